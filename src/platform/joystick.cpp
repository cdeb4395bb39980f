#include "platform/joystick.h"

#include "platform/viewport.h"

namespace ember {
namespace {

/// A thumb that slides this many radii from the centre still holds the knob.
constexpr double grip = 1.6;

} // namespace

void Joystick::step(const Input& input, const Box& visibleScreen) {
    deflection_ = {};
    for (const auto& [finger, position] : input.touches()) {
        const Vec pull = (fromPort(position, visibleScreen) - centre_) * (1 / radius_);
        if (length(pull) <= grip) deflection_ = pull * (1 / std::max(length(pull), 1.0));
    }
}

void Joystick::draw(Pen& pen) const {
    pen.circle(centre_, radius_, {black, 0.2});
    pen.circle(centre_ + deflection_ * (radius_ * 0.75), radius_ * 0.22, {white, 0.35});
}

} // namespace ember

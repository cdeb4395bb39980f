#pragma once

#include "platform/input.h"
#include "platform/pen.h"

namespace ember {

/// An on-screen stick whose knob follows a touch. It is only for show: the virtual keys beneath it do the steering. Its
/// measures are those of the screen layer.
class Joystick {
public:
    Joystick(Vec centre, double radius) : centre_(centre), radius_(radius) {}

    void step(const Input& input, const Box& visibleScreen);
    void draw(Pen& pen) const;

private:
    Vec centre_;
    double radius_;
    Vec deflection_; ///< at most 1 long
};

} // namespace ember

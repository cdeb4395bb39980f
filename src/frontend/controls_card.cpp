/*
 * Counts the card's remaining steps down from show() and draws it with a bar of the time left.
 */
#include "frontend/controls_card.h"

#include <utility>

#include "assets/catalogue.h"

namespace ember {
namespace {

constexpr int stepsShown = seconds(3);
constexpr HealthBar timeBar{
    .from = {440, 676}, .to = {840, 682}, .background = {71, 41, 94}, .low = {255, 122, 38}, .high = {255, 203, 71}};

const SpriteRef card = "ControlsCard";

} // namespace

void ControlsCard::load() {
    toReport_.push_back({{"type", std::string(advertLoaded)}});
}

void ControlsCard::show() {
    stepsLeft_ = stepsShown;
}

std::vector<Notification> ControlsCard::takeNotifications() {
    // The exchange empties the queue as it is handed over, so no report is delivered twice.
    return std::exchange(toReport_, {});
}

void ControlsCard::step(const Input& input) {
    stepsLeft_ = input.anyPressed() ? 0 : stepsLeft_ - 1;
}

void ControlsCard::draw(Pen& pen) const {
    pen.sprite(card, 0, {});
    // Halfway through, the bar gets 50. The 100.0 keeps the division from being a whole-number
    // one.
    pen.healthBar(timeBar, 100.0 * stepsLeft_ / stepsShown);
}

} // namespace ember

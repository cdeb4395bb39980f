/*
 * Places an instance's shape, keeps its timers by the room's step count, and draws its sprite by
 * default.
 */
#include "platform/instance.h"

#include "platform/room.h"

namespace ember {

Shape Instance::shapeAt(Vec point) const {
    return {mask ? *mask : sprite != nullptr ? sprite->shape : Box{}, {point, scale, angle}};
}

void Instance::arm(TimerId timer, int steps) {
    timersDue_.at(timer.index) = room.stepCount() + steps;
}

std::optional<int> Instance::stepsLeft(TimerId timer) const {
    const std::int64_t due = timersDue_.at(timer.index);
    // Zero marks a disarmed timer; one armed for 5 at step 100 has 2 left at step 103.
    if (due == 0 || due < room.stepCount()) return std::nullopt;
    return static_cast<int>(due - room.stepCount());
}

void Instance::onDraw(Pen& pen) const {
    pen.sprite(sprite, frame, transform(), tint);
}

} // namespace ember

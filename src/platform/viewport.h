#pragma once

#include "platform/host.h"

namespace ember {

/// What the port shows of a view: all of it, centred and with square pixels, and a little more where their shapes
/// differ.
constexpr Box visibleThroughPort(const Box& view) {
    return Box::around(view.centre(), portSize * std::max(view.width() / portSize.x, view.height() / portSize.y));
}

/// The point of `visible` that lies under a point of the port.
constexpr Vec fromPort(Vec point, const Box& visible) {
    return Vec{visible.left, visible.top} + point * (visible.width() / portSize.x);
}

/// The point of the port over a point of `visible`.
constexpr Vec toPort(Vec point, const Box& visible) {
    return (point - Vec{visible.left, visible.top}) * (portSize.x / visible.width());
}

} // namespace ember

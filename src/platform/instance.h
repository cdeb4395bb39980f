#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/advert_service.h"
#include "platform/pen.h"

namespace ember {

class Room;

/// What an instance is. A kind is known by its address, and an instance also counts as one of each of its kind's
/// parents.
struct Kind {
    std::string_view name;
    const Kind* parent = nullptr;

    constexpr bool is(const Kind& other) const {
        const Kind* kind = this;
        while (kind != nullptr && kind != &other) kind = kind->parent;
        return kind != nullptr;
    }
};

inline constexpr std::size_t timerCount = 7;

/// One of an instance's timers. Each class names its own with an enumeration.
struct TimerId {
    std::size_t index;

    explicit constexpr TimerId(std::size_t number) : index(number) {}
    template <class Name>
    requires std::is_enum_v<Name>
    constexpr TimerId(Name name) : index(static_cast<std::size_t>(name)) {}

    friend constexpr bool operator==(TimerId, TimerId) = default;
};

/// Something in a room. Made by `Room::create`, it lasts until it is destroyed or its room ends.
class Instance {
public:
    Instance(Room& room, const Kind& kind, Vec at = {}) : room(room), kind(kind), x(at.x), y(at.y) {}
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    Room& room;
    const Kind& kind;

    Real x;
    Real y;
    Vec speed;     ///< pixels a step, by which the room moves the instance after the steps
    int depth = 0; ///< larger is further back; of two at one depth the older is in front

    const Sprite* sprite = nullptr;
    std::optional<Box> mask; ///< a shape to use in place of the sprite's
    Real frame;
    Real frameSpeed = 1; ///< frames a step
    Vec scale{1, 1};     ///< a negative scale mirrors
    double angle = 0;    ///< degrees, counter-clockwise
    Tint tint;
    bool visible = true;

    Vec position() const { return {x, y}; }
    void moveTo(Vec point) {
        x = point.x;
        y = point.y;
    }
    Transform transform() const { return {position(), scale, angle}; }

    /// The shape that the instance would have at `point`; empty with neither mask nor sprite.
    Shape shapeAt(Vec point) const;
    Shape shape() const { return shapeAt(position()); }
    Real gapTo(const Instance& other) const { return gapBetween(shape().bounds(), other.shape().bounds()); }

    bool onLastFrame() const { return sprite != nullptr && frame >= sprite->frames - 1; }

    /// The timer fires `steps` steps from now, in place of any count that it was on.
    void arm(TimerId timer, int steps);
    void disarm(TimerId timer) { timersDue_.at(timer.index) = 0; }
    /// 0 in the step in which the timer fires; nothing for one that is not running.
    std::optional<int> stepsLeft(TimerId timer) const;

    /// Safe in any event: the instance is gone at once for everyone, and its memory lasts until the step is over.
    void destroy() { alive_ = false; }
    bool alive() const { return alive_; }

protected:
    // The events, in the order in which a step sends them.

    /// Runs once the instance is in its room, so that whatever it creates is younger than itself.
    virtual void onCreate() {}
    virtual void onNotification(const Notification& /*notification*/) {}
    virtual void onBeginStep() {}
    virtual void onTimer(TimerId /*timer*/) {}
    virtual void onKeyPress(Key /*key*/) {}
    virtual void onPointerPress() {}
    /// Also sent in the step of the press.
    virtual void onPointerHold() {}
    virtual void onPointerRelease() {}
    virtual void onStep() {}
    /// The kinds whose instances are reported to `onCollision`.
    virtual std::span<const Kind* const> collidesWith() const { return {}; }
    virtual void onCollision(Instance& /*other*/) {}
    virtual void onAnimationEnd() {}
    /// Once everything has stepped, moved and collided: the place to settle what this step's frame is drawn with.
    virtual void onEndStep() {}
    /// Draws the instance's own sprite unless overridden.
    virtual void onDraw(Pen& pen) const;
    virtual void onDrawScreen(Pen& /*pen*/) const {}

private:
    friend class Room;

    bool alive_ = true;
    std::uint64_t serial_ = 0;
    std::array<std::int64_t, timerCount> timersDue_{}; ///< by the room's count of steps
};

} // namespace ember

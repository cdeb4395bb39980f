/*
 * Runs one room: it owns the instances, sends them their events step by step, and draws them. Each
 * instance sits in one owning list and in a list for its kind and every parent kind, all oldest
 * first, which the queries search. Destroyed instances stay in these lists until the sweep that
 * closes the step, so the passes and queries check who is alive. The view and pointer queries
 * convert between room, screen layer and port.
 */
#include "platform/room.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/viewport.h"

namespace ember {

void Room::adopt(std::unique_ptr<Instance> owner) {
    // The reference is to the instance itself, not to its slot, so it holds even when `onCreate`
    // makes more instances and the list moves.
    Instance& instance = *instances_.emplace_back(std::move(owner));
    instance.serial_ = instancesMade_++;
    // Listed before `onCreate` runs, so that the handler's own queries already find the new
    // instance.
    for (const Kind* kind = &instance.kind; kind != nullptr; kind = kind->parent) byKind_[kind].push_back(&instance);
    instance.onCreate();
}

// The span points into the kind's list, so creating an instance of that kind or sweeping may leave
// it dangling. Destroyed instances are still in it.
std::span<Instance* const> Room::ofKind(const Kind& kind) const {
    const auto found = byKind_.find(&kind);
    return found == byKind_.end() ? std::span<Instance* const>{} : found->second;
}

// A list of its own, which the caller can walk while creating instances.
std::vector<Instance*> Room::all(const Kind& kind) const {
    std::vector<Instance*> living;
    std::ranges::copy_if(ofKind(kind), std::back_inserter(living), &Instance::alive);
    return living;
}

void Room::destroyAll(const Kind& kind) {
    std::ranges::for_each(ofKind(kind), &Instance::destroy);
}

Instance* Room::nearest(Vec point, const Kind& kind) const {
    const auto candidates = all(kind);
    const auto distance = [point](const Instance* instance) { return length(instance->position() - point); };
    // Of equals, `min` gives the first, which is the oldest. It must not be given an empty list.
    return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, distance);
}

Instance* Room::at(Vec point, const Kind& kind) const {
    for (Instance* instance : ofKind(kind)) {
        if (instance->alive() && instance->shape().contains(point)) return instance;
    }
    return nullptr;
}

bool Room::overlaps(const Shape& shape, const Kind& kind) const {
    return std::ranges::any_of(ofKind(kind), [&shape](const Instance* instance) {
        return instance->alive() && shape.overlaps(instance->shape());
    });
}

Box Room::visibleArea() const {
    // In a room 1000 wide with a view of 400, following x 900 asks for a left edge of 700 and gets
    // 600. In a room 300 wide the edge is -100.
    const Vec wanted = view.follows != nullptr ? view.follows->position() - view.size * 0.5 : Vec{};
    // In a room smaller than the view, the right and bottom edges win.
    const Vec corner{std::min(std::max(wanted.x, 0.0), size.x - view.size.x),
                     std::min(std::max(wanted.y, 0.0), size.y - view.size.y)};
    return visibleThroughPort(Box::sized(corner, view.size));
}

Box Room::visibleScreen() const {
    return visibleThroughPort(Box::sized({}, screenSize));
}

Vec Room::pointerPosition() const {
    return fromPort(runtime.input().pointerPosition(), visibleArea());
}

void Room::addVirtualKey(Key key, const Box& area) {
    const Vec corner = toPort({area.left, area.top}, visibleScreen());
    // Kept in port coordinates, as touches are, so a repeated key is recognised only if its area
    // also lands on the same place in the port.
    const Box inPort = Box::sized(corner, toPort({area.right, area.bottom}, visibleScreen()) - corner);
    const auto same = [&](const VirtualKey& other) { return other.key == key && other.area == inPort; };
    if (std::ranges::none_of(virtualKeys_, same)) virtualKeys_.push_back({key, inPort});
}

/// Reaches the instances that exist when it starts, unless they are destroyed before their turn.
template <class Event>
void Room::forEachInstance(Event event) {
    // By index, because an event that creates an instance may move the list.
    const std::size_t count = instances_.size();
    // The indices hold through a pass because entries are taken out only in `sweep`, after the
    // last one.
    for (std::size_t index = 0; index < count; ++index) {
        if (instances_[index]->alive()) event(*instances_[index]);
    }
}

void Room::step(std::span<const Notification> notifications) {
    // Counted first, because the timers below compare their due step with the new number.
    ++stepCount_;
    for (const Notification& notification : notifications) {
        forEachInstance([&](Instance& instance) { instance.onNotification(notification); });
    }
    forEachInstance([](Instance& instance) { instance.onBeginStep(); });
    forEachInstance([this](Instance& instance) { fireTimers(instance); });
    sendKeyPresses();
    sendPointerEvents();

    // After a timer or a button has asked to leave the room, nothing in it steps; the steps, once begun, play out.
    if (!runtime.leavingRoom()) {
        forEachInstance([](Instance& instance) { instance.onStep(); });
        // Everything moves before anything collides, so contacts are judged on final positions,
        // whatever the order of the list.
        forEachInstance([](Instance& instance) { instance.moveTo(instance.position() + instance.speed); });
        forEachInstance([this](Instance& instance) { collide(instance); });
        forEachInstance(animate);
        forEachInstance([](Instance& instance) { instance.onEndStep(); });
    }
    sweep();
}

void Room::fireTimers(Instance& instance) const {
    for (std::size_t timer = 0; timer < timerCount; ++timer) {
        // A timer fires only on the exact step it is due. Life is checked for each timer, since an
        // earlier one may have destroyed the instance.
        if (instance.timersDue_[timer] == stepCount_ && instance.alive()) instance.onTimer(TimerId(timer));
    }
}

void Room::sendKeyPresses() {
    for (int code = 0; code < keyCount; ++code) {
        const auto key = static_cast<Key>(code);
        if (runtime.input()[key].pressed()) forEachInstance([key](Instance& instance) { instance.onKeyPress(key); });
    }
}

void Room::sendPointerEvents() {
    const Switch& pointer = runtime.input().pointer();
    if (!pointer.held() && !pointer.released()) return;
    // The point is worked out once, before the first handler, so a handler that moves the view
    // does not shift it for the rest.
    forEachInstance([&, point = pointerPosition()](Instance& instance) {
        if (!instance.shape().contains(point)) return;
        if (pointer.pressed()) instance.onPointerPress();
        if (pointer.held() && instance.alive()) instance.onPointerHold();
        if (pointer.released()) instance.onPointerRelease();
    });
}

void Room::collide(Instance& instance) {
    for (const Kind* kind : instance.collidesWith()) {
        // A handler may create instances and so move the list: look it up afresh after each contact.
        auto others = ofKind(*kind);
        // The count is taken once for each kind, so instances created by a handler are not met in
        // this walk.
        for (std::size_t index = 0, count = others.size(); index < count && instance.alive(); ++index) {
            Instance& other = *others[index];
            if (&other == &instance || !other.alive() || !instance.shape().overlaps(other.shape())) continue;

            const bool mutual = std::ranges::any_of(other.collidesWith(),
                                                    [&](const Kind* wanted) { return instance.kind.is(*wanted); });
            // If 3 and 7 each collide with the other's kind, 3's turn tells both and 7's turn
            // skips the pair. If only 7 asks, it is told in its own turn.
            if (mutual && other.serial_ < instance.serial_) continue; // reported in the older one's turn

            // One contact, two reactions: the second runs even if the first has destroyed either party.
            instance.onCollision(other);
            if (mutual) other.onCollision(instance);
            others = ofKind(*kind);
        }
    }
}

void Room::animate(Instance& instance) {
    instance.frame += instance.frameSpeed;
    // The index advances even without a sprite. For a `Real`, 3.999995 counts as having reached 4
    // frames.
    if (instance.sprite == nullptr || instance.frame < instance.sprite->frames) return;
    const double frames = instance.sprite->frames;
    // Takes off whole rounds and keeps the rest: 4.5 of 4 frames becomes 0.5. The tolerance makes
    // 3.999995 a full round too, leaving a value that compares as 0. However many rounds one step
    // covers, the end is told once.
    instance.frame = std::max(instance.frame - frames * std::floor((instance.frame + tolerance) / frames), Real(0));
    instance.onAnimationEnd();
}

void Room::sweep() {
    const auto dead = [](const auto& instance) { return !instance->alive(); };
    if (std::ranges::none_of(instances_, dead)) return;
    // The view must let go before the instance is freed, or the next `visibleArea` would read a
    // dead pointer.
    if (view.follows != nullptr && dead(view.follows)) view.follows = nullptr;
    // The kind lists go first: they hold bare pointers, and the test reads each instance, which
    // erasing from the owning list frees.
    for (auto& [kind, instances] : byKind_) std::erase_if(instances, dead);
    std::erase_if(instances_, dead);
}

void Room::draw(Canvas& canvas, Pen& pen, const Sprite* background) const {
    std::vector<const Instance*> backToFront;
    for (const auto& instance : instances_) {
        if (instance->visible && instance->alive()) backToFront.push_back(instance.get());
    }
    // Descending by depth, then by serial: depth 10 is drawn before 5, and at equal depth 7 before
    // 3, so the older instance ends on top.
    std::ranges::sort(backToFront, std::greater{},
                      [](const Instance* instance) { return std::pair(instance->depth, instance->serial_); });

    const Box visible = visibleArea();
    canvas.look(visible, sharpestView ? visibleThroughPort(Box::sized({}, *sharpestView)).width() : visible.width());
    pen.sprite(background, 0, {});
    for (const Instance* instance : backToFront) instance->onDraw(pen);
    const Box screen = visibleScreen();
    // From here on coordinates are those of the screen layer, which covers the whole room since it
    // is drawn last.
    canvas.look(screen, screen.width());
    for (const Instance* instance : backToFront) instance->onDrawScreen(pen);
}

} // namespace ember

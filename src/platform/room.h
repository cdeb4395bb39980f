#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/instance.h"
#include "platform/joystick.h"

namespace ember {

class Runtime;

/// The game lists its rooms; the runtime only tells them apart.
enum class RoomId : std::uint8_t;

/// The part of the room that is shown. It never reaches outside the room.
struct View {
    Vec size;
    const Instance* follows = nullptr; ///< kept in the middle; with none, the view is at the room's top-left corner
};

/// A screen of the game, and the owner of everything on it.
class Room {
public:
    Room(Runtime& runtime, RoomId id, Vec size) : runtime(runtime), id(id), size(size), view{size}, screenSize(size) {}

    Runtime& runtime;
    const RoomId id;
    const Vec size;
    View view;
    Vec screenSize; ///< of the layer drawn over the room
    /// The size of the narrowest view that the room will show, where it zooms in and out: its pictures are painted
    /// for that one. None for a room whose view keeps its size.
    std::optional<Vec> sharpestView;
    std::optional<Joystick> joystick;

    /// Makes a `T(room, arguments...)`. One made during the steps moves, collides and is drawn in this frame, and
    /// first steps in the next.
    template <class T, class... Arguments>
    T& create(Arguments&&... arguments) {
        auto owner = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& instance = *owner;
        adopt(std::move(owner));
        return instance;
    }

    /// The oldest instance of the kind, or null. The caller vouches that the kind's instances are `T`s.
    template <class T = Instance>
    T* find(const Kind& kind) const {
        for (Instance* instance : ofKind(kind)) {
            if (instance->alive()) return static_cast<T*>(instance);
        }
        return nullptr;
    }
    bool exists(const Kind& kind) const { return find(kind) != nullptr; }
    /// Oldest first.
    std::vector<Instance*> all(const Kind& kind) const;
    std::size_t instanceCount() const { return instances_.size(); }
    void destroyAll(const Kind& kind);

    /// By position, not by shape. The older of two that are equally near.
    Instance* nearest(Vec point, const Kind& kind) const;
    Instance* at(Vec point, const Kind& kind) const;
    bool overlaps(const Shape& shape, const Kind& kind) const;

    /// What the port shows of the room, and of the screen layer.
    Box visibleArea() const;
    Box visibleScreen() const;
    /// In the room's coordinates.
    Vec pointerPosition() const;

    /// `area` is on the screen layer. Adding a key again changes nothing; the keys end with the room.
    void addVirtualKey(Key key, const Box& area);
    std::span<const VirtualKey> virtualKeys() const { return virtualKeys_; }

    std::int64_t stepCount() const { return stepCount_; }

private:
    friend class Runtime;

    void step(std::span<const Notification> notifications);
    void draw(Canvas& canvas, Pen& pen, const Sprite* background) const;

    void adopt(std::unique_ptr<Instance> owner);
    std::span<Instance* const> ofKind(const Kind& kind) const;
    template <class Event>
    void forEachInstance(Event event);
    void fireTimers(Instance& instance) const;
    void sendKeyPresses();
    void sendPointerEvents();
    void collide(Instance& instance);
    static void animate(Instance& instance);
    void sweep();

    std::vector<std::unique_ptr<Instance>> instances_;               ///< oldest first
    std::unordered_map<const Kind*, std::vector<Instance*>> byKind_; ///< each also under its kind's parents
    std::vector<VirtualKey> virtualKeys_;
    std::int64_t stepCount_ = 0;
    std::uint64_t instancesMade_ = 0;
};

} // namespace ember

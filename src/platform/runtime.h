#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "platform/room.h"

namespace ember {

struct RoomPlan {
    RoomId id;
    Vec size;
    /// Fills the room. Runs when the room starts afresh, not when a kept room resumes.
    std::function<void(Room&)> start;
    const Sprite* background = nullptr; ///< drawn at the room's origin, behind everything
};

/// Runs the rooms, one step at a time. A run is a function of the host's input and clock.
class Runtime {
public:
    Runtime(const Host& host, AdvertService& adverts) : host(host), adverts(adverts) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Host host;
    AdvertService& adverts;
    Random random;

    /// The order of these calls is the room order. The game starts in the first room.
    void addRoom(RoomPlan plan);

    void step();
    void draw(Canvas& canvas);

    const Input& input() const { return input_; }
    /// There is none before the first step.
    Room& room() const { return *room_; }
    /// Holds instances that outlive every room change, until the game is restarted. It steps first and is never drawn.
    Room& lastingRoom() const { return *lastingRoom_; }

    // The room changes as the next step begins, and the last request counts. A room has stepped before it is first
    // drawn, unless it opens behind an advert.
    void goTo(RoomId id) { nextRoom_ = id; }
    /// From the last room there is nowhere to go.
    void goToNextRoom();
    void restartRoom();
    void restartGame() { restartingGame_ = true; }
    bool leavingRoom() const { return nextRoom_ || restartingGame_; }

    /// A kept room waits, with all its instances, when it is left, and resumes as it was when it is entered again.
    /// Clearing the mark ends the waiting.
    void setKept(RoomId id, bool kept);
    bool isKept(RoomId id) const { return slots_[indexOf(id)].kept; }

    void setBackground(RoomId id, const Sprite* background) { slots_[indexOf(id)].plan.background = background; }
    const Sprite* background(RoomId id) const { return slots_[indexOf(id)].plan.background; }

private:
    struct Slot {
        RoomPlan plan;
        bool kept = false;
        std::unique_ptr<Room> waiting;
    };

    std::size_t indexOf(RoomId id) const;
    void beginGame();
    void enter(RoomId id);

    std::vector<Slot> slots_;
    std::unique_ptr<Room> lastingRoom_;
    std::unique_ptr<Room> room_;
    std::optional<RoomId> nextRoom_;
    bool restartingGame_ = true;
    Input input_;
    TextStyle textStyle_;
};

} // namespace ember

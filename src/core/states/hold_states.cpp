// What a fighter does while its beam or ball is in the air.

#include "core/effects.h"
#include "core/projectiles.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"

namespace ember {
namespace {

constexpr Pose holdPose(Special special) {
    return special == Special::One ? Pose::Special1Hold : Pose::Special2Hold;
}

/// Ends the close-up, so that the opponent may answer, and waits until the special's heads are gone.
void hold(Fighter& f, Special special) {
    f.room.destroyAll(objSpecialWall);
    if (f.takePose(holdPose(special))) f.endCloseUp();
    if (anyHeadOf(f.side.pair(special), f.room)) return;
    f.room.destroyAll(f.side.beamBody);
    f.enter(f.side.normal);
}

/// Holds the pose of whichever beam is out, until either fighter leaves the clash.
void strain(Fighter& f) {
    f.endCloseUp();
    for (const Special special : {Special::One, Special::Two}) {
        if (anyHeadOf(f.side.pair(special), f.room)) f.action = holdPose(special);
    }
    if (!f.clash || !f.opponent().clash) f.enter(f.side.normal);
}

bool shove(const Room& room, const Kind& kind, double pixels) {
    Instance* instance = room.find(kind);
    if (instance != nullptr) instance->x += pixels;
    return instance != nullptr;
}

/// The heads that meet when player one stands on the left, and those that meet when it stands on the right.
constexpr std::array headsWithPlayerLeft{&objPlayer1Special1, &objPlayer1Special3, &objPlayer2Special1,
                                         &objPlayer2Special3};
constexpr std::array headsWithPlayerRight{&objPlayer1Special2, &objPlayer1Special4, &objPlayer2Special2,
                                          &objPlayer2Special4};

/// Moves every head toward the computer, and calls `moved(kind, shift)` for each that there is.
template <class Moved>
void shoveHeads(const Room& room, double towardComputer, Moved moved) {
    for (const auto& [heads, shift] :
         {std::pair(headsWithPlayerLeft, towardComputer), {headsWithPlayerRight, -towardComputer}}) {
        for (const HeadKind* head : heads) {
            if (shove(room, *head, shift)) moved(*head, shift);
        }
    }
}

} // namespace

constinit const Routine PlayerState_Special1Hold{[](Fighter& f) { hold(f, Special::One); }};

constinit const Routine PlayerState_Special2Hold{[](Fighter& f) {
    f.xspeed = 0;
    hold(f, Special::Two);
}};

constinit const Routine EnemyState_Special1Hold{[](Fighter& f) { hold(f, Special::One); }};
constinit const Routine EnemyState_Special2Hold{[](Fighter& f) { hold(f, Special::Two); }};

/// Player one pushes hard with each press of attack.
constinit const Routine PlayerState_Clash{[](Fighter& f) {
    f.room.destroyAll(objFlash2);
    strain(f);
    if (!f.input_attack) return;
    shoveHeads(f.room, 15, [&f](const HeadKind& head, double /*shift*/) {
        if (&head.side == &playerSide) shove(f.room, objClash, 15);
    });
}};

/// The computer pushes back a little all the time.
constinit const Routine IAState_Clash{[](Fighter& f) {
    strain(f);
    shoveHeads(f.room, -1.5, [&f](const HeadKind& /*head*/, double shift) { shove(f.room, objClash, shift); });
}};

} // namespace ember

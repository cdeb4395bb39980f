// Morvat: one form, whose chain ends from right over the opponent, and two balls.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_MorvatAttack    {playerHit1,       {.sprite = "MorvatHitbox1"}};
const Melee PlayerState_MorvatAttack2   {playerHit2,       {.sprite = "MorvatHitbox2"}};
const Melee PlayerState_MorvatAttack3   {playerHit3,       {.sprite = "MorvatHitbox3"}};
// Landing and areaSpeed replace what teleportHit5 gives, so onTop(30) stands in for Landing{35,
// 10}. The window of 20, the drift of 0 and the clearing of the combo at the end still come from
// the style.
const Melee PlayerState_MorvatAttack5   {teleportHit5,     {.sprite = "MorvatHitbox5", .inFront = 10,
                                                            .areaSpeed = fightersOwnSpeed, .landing = onTop(30)}};
// Shares its sprite with the fifth hit and the third air hit, so a change to MorvatHitbox5 shows
// in three moves.
const Melee PlayerState_MorvatAttackDown{playerDownAttack, {.sprite = "MorvatHitbox5", .drift = 0.3}};
const Melee PlayerState_MorvatAirAttack {playerAirHit1,    {.sprite = "MorvatHitbox6", .endFrame = 4}};
const Melee PlayerState_MorvatAirAttack2{airHit2OrDown,    {.sprite = "MorvatHitbox7"}};
const Melee PlayerState_MorvatAirAttack3{playerAirHit3,    {.kind = &objHitbox3, .sprite = "MorvatHitbox5"}};

// Not in the table itself: PlayerState_MorvatAttack4 runs it and then corrects the height.
const Melee fourthHit{teleportHit4, {.kind = &objHitbox4, .sprite = "MorvatHitbox4", .inFront = 16}};
/// Teleports only across, and so keeps its own height.
constinit const Routine PlayerState_MorvatAttack4{[](Fighter& f) {
    // Has to be read before the hit runs, because the teleport may write f.y.
    const Real height = f.y;
    fourthHit.run(f);
    // Undoes just the vertical part. If f.y was 200 and the hit left it at 180, it is 200 again,
    // while a change to f.x stays.
    f.y = height;
}};

const Launcher PlayerState_MorvatSpecial1{
    blast, {.special = Special::One, .fireFrame = 6, .shot = ball({"sFighter2Special", {5, 0}}), .speed = 22,
            .echo = true}};
// Names its own brake, which the blast family leaves at the default, and mirrors its sprite for a
// throw to the left.
const Launcher PlayerState_MorvatSpecial2{
    blast, {.special = Special::Two, .fireFrame = 7, .shot = ball({.sprite = "sMorvatSpecial", .mirroredLeft = true}),
            .speed = 18, .brake = Brake::Horizontal, .echo = true}};
// clang-format on

} // namespace

// The table holds addresses of objects with static storage, which are constants, and so it can be
// constinit. Slots that are not named, such as transform and charge, keep their default.
constinit const MoveSet morvat{"Morvat",
                               {.attack = &PlayerState_MorvatAttack,
                                .attack2 = &PlayerState_MorvatAttack2,
                                .attack3 = &PlayerState_MorvatAttack3,
                                .attack4 = &PlayerState_MorvatAttack4,
                                .attack5 = &PlayerState_MorvatAttack5,
                                .attackdown = &PlayerState_MorvatAttackDown,
                                .airattack = &PlayerState_MorvatAirAttack,
                                .airattack2 = &PlayerState_MorvatAirAttack2,
                                .airattack3 = &PlayerState_MorvatAirAttack3,
                                .form0special1 = &PlayerState_MorvatSpecial1,
                                .form0special2 = &PlayerState_MorvatSpecial2}};

} // namespace ember::extra_player

// Haskel: one form, whose chain ends from right over the opponent, and two balls.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

// clang-format off
const Melee PlayerState_HaskelAttack    {playerHit1,       {.sprite = "HaskelHitbox1"}};
const Melee PlayerState_HaskelAttack2   {playerHit2,       {.sprite = "HaskelHitbox2"}};
const Melee PlayerState_HaskelAttack3   {playerHit3,       {.sprite = "HaskelHitbox3"}};
// Replaces the hit area and the landing of teleportHit4; the window is still the style's.
const Melee PlayerState_HaskelAttack4   {teleportHit4,     {.kind = &objHitbox4, .sprite = "HaskelHitbox4",
                                                            .inFront = 10, .landing = Landing{30}}};
// The area keeps pace with the fighter through fightersOwnSpeed. The move ends on frame 4, and
// onTop(40) sets the landing over the opponent, where Brenik's fifth hit uses 30.
const Melee PlayerState_HaskelAttack5   {teleportHit5,     {.sprite = "HaskelHitbox5", .areaSpeed = fightersOwnSpeed,
                                                            .endFrame = 4, .landing = onTop(40)}};
// A positive above is used here, where the opponent-side moves that set it use -5, so the area is
// shifted the other way vertically.
const Melee PlayerState_HaskelAttackDown{playerDownAttack, {.sprite = "HaskelHitbox9", .inFront = 10, .above = 5,
                                                            .drift = 0.3}};
const Melee PlayerState_HaskelAirAttack {playerAirHit1,    {.sprite = "HaskelHitbox6", .inFront = 10}};
const Melee PlayerState_HaskelAirAttack2{airHit2OrDown,    {.sprite = "HaskelHitbox7"}};
// Shortens or lengthens the style only through its last frame, 4; the hit area and window are
// inherited.
const Melee PlayerState_HaskelAirAttack3{playerAirHit3,    {.sprite = "HaskelHitbox8", .endFrame = 4}};

// One loop is enough, as there is a single form.
const Charge PlayerState_HaskelCharge{quietCharge, {.loop = FrameLoop{4, 1}}};

// The shot's fields are named because mirroredLeft is set as well as the sprite. It asks for the
// picture to be mirrored when the ball goes left, so a sprite with a clear front does not fly
// backwards.
const Launcher PlayerState_HaskelSpecial1{
    blast, {.special = Special::One, .fireFrame = 7, .shot = ball({.sprite = "HaskelSpecial", .mirroredLeft = true}),
            .speed = 18}};
// Uses the same sprite name as Yuvane's first special, here with mirroring. Both speed and fall
// are set here, and together they fix the slope: 15 down for 18 along. Changing one alone makes
// the throw steeper or flatter, so it would come down at another distance. Brake::Horizontal
// replaces the brake of the family.
const Launcher PlayerState_HaskelSpecial2{
    overheadBlast, {.special = Special::Two, .fireFrame = 11,
                    .shot = ball({.sprite = "YuvaneSpecial", .mirroredLeft = true}), .speed = 18, .fall = 15,
                    .brake = Brake::Horizontal}};
// clang-format on

} // namespace

// The second form's slots and the transformation are not named and keep their defaults. Only
// addresses are stored, so editing a move above needs no change here, but a new move has no effect
// on the set until it is entered.
constinit const MoveSet haskel{"Haskel",
                               {.attack = &PlayerState_HaskelAttack,
                                .attack2 = &PlayerState_HaskelAttack2,
                                .attack3 = &PlayerState_HaskelAttack3,
                                .attack4 = &PlayerState_HaskelAttack4,
                                .attack5 = &PlayerState_HaskelAttack5,
                                .attackdown = &PlayerState_HaskelAttackDown,
                                .airattack = &PlayerState_HaskelAirAttack,
                                .airattack2 = &PlayerState_HaskelAirAttack2,
                                .airattack3 = &PlayerState_HaskelAirAttack3,
                                .charge = &PlayerState_HaskelCharge,
                                .form0special1 = &PlayerState_HaskelSpecial1,
                                .form0special2 = &PlayerState_HaskelSpecial2}};

} // namespace ember::extra_player

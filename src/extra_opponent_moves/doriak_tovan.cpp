// DoriakTovan: one form, a slow beam, and a ball that is thrown after a dash.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_DoriakTovanAttack    {computerHit1,       {.sprite = "DoriakTovanHitbox1"}};
const Melee IAState_DoriakTovanAttack2   {computerHit2,       {.sprite = "DoriakTovanHitbox2"}};
const Melee IAState_DoriakTovanAttack3   {groundHit3,         {.sprite = "DoriakTovanHitbox3"}};
// Landing{35} fills only the first member and leaves the others, such as the tilt that Pramel's
// fifth hit names, at their defaults.
const Melee IAState_DoriakTovanAttack4   {teleportHit4,       {.sprite = "DoriakTovanHitbox4", .inFront = 16,
                                                               .landing = Landing{35}}};
// This is the one hit in the set that names its own kind of hit area and its own hit frame; the
// others leave both to the defaults.
const Melee IAState_DoriakTovanAttack5   {teleportHit5,       {.kind = &objPlayer2Hitbox2,
                                                               .sprite = "DoriakTovanHitbox5", .inFront = 10,
                                                               .hitFrame = 2}};
const Melee IAState_DoriakTovanAttackDown{computerDownAttack, {.sprite = "DoriakTovanHitbox9", .inFront = 16}};
const Melee IAState_DoriakTovanAirAttack {computerAirHit1,    {.sprite = "DoriakTovanHitbox6", .inFront = 10,
                                                               .notesPress = true}};
// This style goes with a first air hit that sets notesPress, here as with KolbernTovan, Olvast and
// Perlin. Because this hit also chains on a press, look at both states before changing either one.
const Melee IAState_DoriakTovanAirAttack2{airHit2OrDown,      {.sprite = "DoriakTovanHitbox7", .chain = Chain::OnPress,
                                                               .exit = &EnemyState_Normal}};
const Melee IAState_DoriakTovanAirAttack3{airHit3,            {.sprite = "DoriakTovanHitbox8"}};

const Charge IAState_DoriakTovanCharge{quietCharge, {.loop = FrameLoop{4, 2}}};

const Launcher IAState_DoriakTovanSpecial1{
    hummingShot, {.special = Special::One, .fireFrame = 14, .shot = finalFlashBeam(), .speed = 36,
                  .endsCloseUp = true}};
// The dash has to come before the throw, so fireFrame 10 must stay later than the dash if its
// timing is changed.
const Launcher IAState_DoriakTovanSpecial2{
    hummingShot, {.special = Special::Two, .fireFrame = 10, .shot = ball({"Orvanta"}), .speed = 36, .dash = Dash{5, 35},
                  .endsCloseUp = true}};
// clang-format on

} // namespace

// With constinit the build fails if this table would need run-time initialisation. Addresses of
// static objects meet that demand even when the states they point to are filled in later, so the
// pointers are valid from the start, but code that runs during static initialisation should not
// count on the contents behind them.
constinit const MoveSet doriakTovan{"DoriakTovan",
                                    {.attack = &IAState_DoriakTovanAttack,
                                     .attack2 = &IAState_DoriakTovanAttack2,
                                     .attack3 = &IAState_DoriakTovanAttack3,
                                     .attack4 = &IAState_DoriakTovanAttack4,
                                     .attack5 = &IAState_DoriakTovanAttack5,
                                     .attackdown = &IAState_DoriakTovanAttackDown,
                                     .airattack = &IAState_DoriakTovanAirAttack,
                                     .airattack2 = &IAState_DoriakTovanAirAttack2,
                                     .airattack3 = &IAState_DoriakTovanAirAttack3,
                                     .charge = &IAState_DoriakTovanCharge,
                                     .form0special1 = &IAState_DoriakTovanSpecial1,
                                     .form0special2 = &IAState_DoriakTovanSpecial2}};

} // namespace ember::extra_opponent

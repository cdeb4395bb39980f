// Olvast: two forms, which share every hit but the last in the air.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_OlvastAttack    {computerHit1,       {.sprite = "GOlvastHitbox1", .notesPress = true}};
// A single value serves both forms, which is how the two forms share this hit without a list.
const Melee IAState_OlvastAttack2   {computerHit2,       {.sprite = "OlvastHitbox2", .notesPress = true}};
const Melee IAState_OlvastAttack3   {groundHit3,         {.sprite = "OlvastHitbox3"}};
const Melee IAState_OlvastAttack4   {teleportHit4,       {.sprite = "OlvastHitbox4", .inFront = 8, .above = -4,
                                                          .landing = Landing{35}}};
const Melee IAState_OlvastAttack5   {teleportHit5,       {.sprite = "OlvastHitbox5", .inFront = 10,
                                                          .landing = Landing{35}}};
// OlvastHitbox5 is also the sprite of the fifth hit and of the last air hit in form 1, so one
// change to it reaches three states.
const Melee IAState_OlvastAttackDown{computerDownAttack, {.sprite = "OlvastHitbox5"}};
const Melee IAState_OlvastAirAttack {computerAirHit1,    {.sprite = "GOlvastHitbox6", .notesPress = true}};
// As with the other sets that use this style, the first air hit sets notesPress, so the two
// entries belong together.
const Melee IAState_OlvastAirAttack2{airHit2OrDown,      {.sprite = "GOlvastHitbox7"}};
// This is the one hit that differs by form. Form 0 strikes at frame 2 with an offset of 10 and
// OlvastHitbox8; form 1 strikes at frame 1 with no offset and OlvastHitbox5. The lists are read by
// position, so the order has to be the same in all four of them.
const Melee IAState_OlvastAirAttack3{airHit3,            {.kind = {&objPlayer2Hitbox3, &objPlayer2Hitbox4},
                                                          .sprite = {"OlvastHitbox8", "OlvastHitbox5"},
                                                          .inFront = {10, 0}, .hitFrame = {2, 1}}};

const Charge IAState_OlvastCharge{quietCharge, {.loop = FrameLoop{2, 0}}};
const Transformation IAState_OlvastTransform{{.endFrame = 17}};

const Launcher IAState_OlvastForm0Special1{
    hummingBall, {.special = Special::One, .fireFrame = 7, .shot = flippedBall(), .speed = 36}};
// KolbernTovan fires the same beam from a different pair of numbers, 155 and 10, so the pair is
// set for each fighter and not inside the beam.
const Launcher IAState_OlvastForm0Special2{
    flashingBlast, {.special = Special::Two, .fireFrame = 5, .shot = wendrikBeam({170, 25}), .speed = 36}};
/// Its hum runs on under the bang.
const Launcher IAState_OlvastForm1Special1{
    overheadBlast, {.special = Special::One, .fireFrame = 6, .shot = ball({"sFighter2Special2", shoulder}),
                    .windUp = WindUp::Hum}};
// A speed of 36 is given even though the shot is wrapped in stillAt, unlike Perlin's standing
// ball, which gives none.
const Launcher IAState_OlvastForm1Special2{
    blast, {.special = Special::Two, .fireFrame = 9, .shot = stillAt(4, groundBall("OlvastSpecialAttack2")),
            .speed = 36}};
// clang-format on

} // namespace

// The forms share the hit slots and the charge slot, so only the specials have separate entries
// for form 0 and form 1.
constinit const MoveSet olvast{"Olvast",
                               {.attack = &IAState_OlvastAttack,
                                .attack2 = &IAState_OlvastAttack2,
                                .attack3 = &IAState_OlvastAttack3,
                                .attack4 = &IAState_OlvastAttack4,
                                .attack5 = &IAState_OlvastAttack5,
                                .attackdown = &IAState_OlvastAttackDown,
                                .airattack = &IAState_OlvastAirAttack,
                                .airattack2 = &IAState_OlvastAirAttack2,
                                .airattack3 = &IAState_OlvastAirAttack3,
                                .charge = &IAState_OlvastCharge,
                                .transform = &IAState_OlvastTransform,
                                .form0special1 = &IAState_OlvastForm0Special1,
                                .form0special2 = &IAState_OlvastForm0Special2,
                                .form1special1 = &IAState_OlvastForm1Special1,
                                .form1special2 = &IAState_OlvastForm1Special2}};

} // namespace ember::extra_opponent

// KolbernTovan: a beam and an overhead ball, and in the second form a rush that ends in an unseen eruption.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_KolbernTovanAttack    {computerHit1,       {.sprite = "KolbernTovanHitbox1"}};
const Melee IAState_KolbernTovanAttack2   {computerHit2,       {.sprite = "KolbernTovanHitbox2"}};
// It reuses the sprite of the second hit but with another kind of hit area, so the two hits can
// differ although their shapes come from one image. perSecond takes a rate: 12 a second is one
// step about every 83 milliseconds.
const Melee IAState_KolbernTovanAttack3   {groundHit3,         {.kind = &objPlayer2Hitbox3,
                                                                .sprite = "KolbernTovanHitbox2", .inFront = 10,
                                                                .areaSpeed = perSecond(12), .window = 20,
                                                                .drift = 0.3}};
// The chain rule is set here only for this hit; the others in the set follow their defaults.
const Melee IAState_KolbernTovanAttack4   {teleportHit4,       {.sprite = "KolbernTovanHitbox4", .inFront = 17,
                                                                .areaSpeed = perSecond(12),
                                                                .chain = Chain::OnTossWithoutReseed}};
const Melee IAState_KolbernTovanAttack5   {teleportHit5,       {.kind = &objPlayer2Hitbox2,
                                                                .sprite = "KolbernTovanHitbox5", .inFront = 10,
                                                                .endFrame = 4}};
const Melee IAState_KolbernTovanAttackDown{computerDownAttack, {.sprite = "KolbernTovanHitbox9", .inFront = 10,
                                                                .window = 30}};
// The down attack uses this sprite as well, at an offset of 10 instead of 1, so editing the image
// changes a ground state and an air state together.
const Melee IAState_KolbernTovanAirAttack {computerAirHit1,    {.sprite = "KolbernTovanHitbox9", .inFront = 1,
                                                                .notesPress = true}};
// At 19 a second a step takes about 53 milliseconds, so this area runs faster than those of the
// third and fourth ground hits, which use 12.
const Melee IAState_KolbernTovanAirAttack2{airHit2OrDown,      {.sprite = "KolbernTovanHitbox7",
                                                                .areaSpeed = perSecond(19)}};
const Melee IAState_KolbernTovanAirAttack3{airHit3,            {.kind = &objPlayer2Hitbox3,
                                                                .sprite = "KolbernTovanHitbox8", .window = 25}};

const Charge IAState_KolbernTovanCharge{quietCharge, {.loop = FrameLoop{5, 3}}};
const Transformation IAState_KolbernTovanTransform{{.endFrame = 19}};

// Called while the second special of form 1 is being initialised, so the Shot is built once and
// kept in that timeline instead of being made anew for each attack. It has to be defined above
// that timeline. The left side names a sprite of Perlin's, so the two directions do not share an
// image, and the launch that uses it also turns its flash off.
Shot unseenEruption() {
    return unseen(stillAt(0, {.right = {{.sprite = "KolbernSpecial"}}, .left = {{.sprite = "PerlinSpecial2"}}}));
}

const Launcher IAState_KolbernTovanSpecial1{
    flashingBlast, {.special = Special::One, .fireFrame = 8, .shot = wendrikBeam({155, 10}), .speed = 36,
                    .endsCloseUp = true}};
// The value of special repeats the slot that holds the state in the move set below, here
// form0special2. The two are written separately, so a state that moves to another slot needs both
// changed.
const Launcher IAState_KolbernTovanSpecial2{
    overheadBlast, {.special = Special::Two, .fireFrame = 10, .shot = ball({"Orvanta", shoulder}),
                    .endsCloseUp = true}};
// This is the overhead ball of form 0 again, moved to the first slot and fired one frame earlier,
// at 9 instead of 10. A change meant for both forms has to be made in both states.
const Launcher IAState_KolbernTovan2Special1{
    overheadBlast, {.special = Special::One, .fireFrame = 9, .shot = ball({"Orvanta", shoulder}), .endsCloseUp = true}};

/// It runs to its end whether or not the opener lands.
const Timeline IAState_KolbernTovan2Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AlwaysAtOwnDepth)}),
    atFrame(1, {dashLevelWith(35)}),
    atFrame(9, {strike(knockBackBlow(objPlayer2Hitbox2Special, 12))}),
    atFrame(11, {dashLevelWith(35)}),
    betweenFrames(11, 22, {pinOpponentAcross()}),
    fromFrame(22, {endCloseUp(), pay(),
                   launch({.pair = Special::Two, .shot = unseenEruption(), .release = Release::Bang, .flash = false})}),
}};
// clang-format on

} // namespace

// Each form has two specials of its own, and the hits and the charge are shared. Swapping the form
// 0 and form 1 entries would still compile where the types match, since first specials are
// launchers in both forms.
constinit const MoveSet kolbernTovan{"KolbernTovan",
                                     {.attack = &IAState_KolbernTovanAttack,
                                      .attack2 = &IAState_KolbernTovanAttack2,
                                      .attack3 = &IAState_KolbernTovanAttack3,
                                      .attack4 = &IAState_KolbernTovanAttack4,
                                      .attack5 = &IAState_KolbernTovanAttack5,
                                      .attackdown = &IAState_KolbernTovanAttackDown,
                                      .airattack = &IAState_KolbernTovanAirAttack,
                                      .airattack2 = &IAState_KolbernTovanAirAttack2,
                                      .airattack3 = &IAState_KolbernTovanAirAttack3,
                                      .charge = &IAState_KolbernTovanCharge,
                                      .transform = &IAState_KolbernTovanTransform,
                                      .form0special1 = &IAState_KolbernTovanSpecial1,
                                      .form0special2 = &IAState_KolbernTovanSpecial2,
                                      .form1special1 = &IAState_KolbernTovan2Special1,
                                      .form1special2 = &IAState_KolbernTovan2Special2}};

} // namespace ember::extra_opponent

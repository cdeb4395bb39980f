// Fighter2: two forms, each with its own hit areas and its own two specials.

#include "extra_opponent_moves/extra_opponent_moves.h"
#include "extra_opponent_moves/styles.h"

namespace ember::extra_opponent {
namespace {

// clang-format off
const Melee IAState_Fighter2Attack{computerHit1, {
    .sprite = {"Fighter2Form0Hitbox1", "Fighter2Form1Hitbox1", {}}, .notesPress = true}};
// A braced list holds one value per form, form 0 first and form 1 second. The list has room for
// one more entry than Fighter2 has forms, and the {} leaves that entry empty.
const Melee IAState_Fighter2Attack2{computerHit2, {
    .sprite = {"Fighter2Form0Hitbox2", "Fighter2Form1Hitbox2", {}}, .notesPress = true}};
// Lists and single values can be mixed: kind and sprite differ by form, while the offset of 10 and
// the window of 20 are written once and serve both.
const Melee IAState_Fighter2Attack3{groundHit3, {
    .kind = {&objPlayer2Hitbox2, &objPlayer2Hitbox3, {}}, .sprite = {"Fighter2Form0Hitbox3", "Fighter2Form1Hitbox3"},
    .inFront = 10, .window = 20}};
// Form 0 uses an offset of 0 and form 1 an offset of 10, so swapping the two entries would move
// both hits. Chain::Never switches off the follow-up from this hit, though the set still lists a
// fifth one.
const Melee IAState_Fighter2Attack4{teleportHit4, {
    .kind = {&objPlayer2Hitbox2, &objPlayer2Hitbox4, {}}, .sprite = {"Fighter2Form0Hitbox4", "Fighter2Form1Hitbox4"},
    .inFront = {0, 10}, .endFrame = 4, .chain = Chain::Never}};
const Melee IAState_Fighter2Attack5{teleportHit5, {
    .kind = &objPlayer2Hitbox2, .sprite = {"Fighter2Form0Hitbox5", "Fighter2Form1Hitbox5", {}}, .inFront = 10}};
const Melee IAState_Fighter2AttackDown{computerDownAttack, {
    .sprite = {"Fighter2Form0Hitbox9", "Fighter2Form1Hitbox9", {}}, .inFront = 10, .window = 30}};
const Melee IAState_Fighter2AirAttack{computerAirHit1, {
    .sprite = {"Fighter2Form0Hitbox6", "Fighter2Form1Hitbox6", {}}, .inFront = 1}};
const Melee IAState_Fighter2AirAttack2{computerAirHit2, {
    .sprite = {"Fighter2Form0Hitbox7", "Fighter2Form1Hitbox7", {}}}};
const Melee IAState_Fighter2AirAttack3{airHit3, {
    .kind = &objPlayer2Hitbox4, .sprite = {"Fighter2Form0Hitbox8", "Fighter2Form1Hitbox8", {}}, .window = 25}};

// Form 0 loops with the pair 4 and 1, form 1 with 5 and 3. The higher frame is written first in
// each pair.
const Charge IAState_Fighter2Charge{quietCharge, {.loop = {FrameLoop{4, 1}, FrameLoop{5, 3}}}};
const Transformation IAState_Fighter2Transform{{.endFrame = 11}};

const Launcher IAState_Fighter2Form0Special1{
    blast, {.special = Special::One, .fireFrame = 6, .shot = ball({"sFighter2Special"}), .speed = 22}};
const Launcher IAState_Fighter2Form0Special2{
    overheadBlast, {.special = Special::Two, .fireFrame = 7, .shot = ball({"Orvanta", shoulder})}};
// It differs from the first special of form 0 only in firing at frame 5 instead of 6.
const Launcher IAState_Fighter2Form1Special1{
    blast, {.special = Special::One, .fireFrame = 5, .shot = ball({"sFighter2Special"}), .speed = 22}};

// The opener lands at frame 4 and is checked at frame 6, where abortUnless stands first so that a
// miss ends the move before the jump behind the opponent, the pin and the turn. The cost is paid
// in the last step, from frame 11, so an aborted run never reaches it. The launch names the same
// pair as the special itself; a different pair would keep the hold state from waiting for the
// ball, as it does for Lusk.
const Timeline IAState_Fighter2Form1Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AlwaysAtOwnDepth)}),
    atFrame(3, {dashLevelWith(45)}),
    atFrame(4, {strike(knockBackBlow(objPlayer2Hitbox2Special, 4))}),
    atFrame(6, {abortUnless(PlayerState_Hurt2Special), getBehind(50), pinOpponentAcross(), turnToOpponent()}),
    duringFrames(9, 10, {strikeUnless(PlayerState_Hurt, flurryBlow(objHitbox1, perSecond(8)))}),
    fromFrame(11, {pay(), launch({.pair = Special::Two, .shot = ball({"sFighter2Special", shoulder}), .speed = {36, 0},
                                  .release = Release::Bang})}),
}};
// clang-format on

} // namespace

// Form 1 has its own specials, while the hits and the charge are listed once and carry their
// differences between forms inside the states.
constinit const MoveSet fighter2{"Fighter2",
                                 {.attack = &IAState_Fighter2Attack,
                                  .attack2 = &IAState_Fighter2Attack2,
                                  .attack3 = &IAState_Fighter2Attack3,
                                  .attack4 = &IAState_Fighter2Attack4,
                                  .attack5 = &IAState_Fighter2Attack5,
                                  .attackdown = &IAState_Fighter2AttackDown,
                                  .airattack = &IAState_Fighter2AirAttack,
                                  .airattack2 = &IAState_Fighter2AirAttack2,
                                  .airattack3 = &IAState_Fighter2AirAttack3,
                                  .charge = &IAState_Fighter2Charge,
                                  .transform = &IAState_Fighter2Transform,
                                  .form0special1 = &IAState_Fighter2Form0Special1,
                                  .form0special2 = &IAState_Fighter2Form0Special2,
                                  .form1special1 = &IAState_Fighter2Form1Special1,
                                  .form1special2 = &IAState_Fighter2Form1Special2}};

} // namespace ember::extra_opponent

// Fighter2: two forms, each with its own hit areas and its own two specials.

#include "second_player_moves/second_player_moves.h"
#include "second_player_moves/styles.h"

namespace ember::second_player {
namespace {

// clang-format off
const Melee EnemyState_Fighter2Attack{groundHit1, {
    .sprite = {"Fighter2Form0Hitbox1", "Fighter2Form1Hitbox1", {}}}};
// The sprites are listed by form, the first form's ahead of the second's. The last entry is empty
// because this set has no third form.
const Melee EnemyState_Fighter2Attack2{groundHit2, {
    .sprite = {"Fighter2Form0Hitbox2", "Fighter2Form1Hitbox2", {}}}};
// The kind changes with the form as well: objPlayer2Hitbox2 in the first, objPlayer2Hitbox3 in the
// second. The reach of 10 and the window of 20 hold for both.
const Melee EnemyState_Fighter2Attack3{groundHit3, {
    .kind = {&objPlayer2Hitbox2, &objPlayer2Hitbox3, {}}, .sprite = {"Fighter2Form0Hitbox3", "Fighter2Form1Hitbox3"},
    .inFront = 10, .window = 20}};
// The first form strikes at 0 in front and the second at 10, while endFrame and landing are common
// to them.
const Melee EnemyState_Fighter2Attack4{teleportHit4, {
    .kind = {&objPlayer2Hitbox2, &objPlayer2Hitbox4, {}}, .sprite = {"Fighter2Form0Hitbox4", "Fighter2Form1Hitbox4"},
    .inFront = {0, 10}, .endFrame = 4, .landing = Landing{40}}};
// The combo is cleared as this blow ends, which suits the last of the chain; on an earlier blow
// the flag would cut the chain short.
const Melee EnemyState_Fighter2Attack5{teleportHit5, {
    .kind = &objPlayer2Hitbox2, .sprite = {"Fighter2Form0Hitbox5", "Fighter2Form1Hitbox5", {}}, .inFront = 10,
    .landing = Landing{40}, .clearsComboAtEnd = true}};
const Melee EnemyState_Fighter2AttackDown{downAttack, {
    .sprite = {"Fighter2Form0Hitbox9", "Fighter2Form1Hitbox9", {}}, .inFront = 10, .window = 30}};
const Melee EnemyState_Fighter2AirAttack{airHit1, {
    .sprite = {"Fighter2Form0Hitbox6", "Fighter2Form1Hitbox6", {}}, .inFront = 1}};
const Melee EnemyState_Fighter2AirAttack2{airHit2OrDown, {
    .sprite = {"Fighter2Form0Hitbox7", "Fighter2Form1Hitbox7", {}}}};
const Melee EnemyState_Fighter2AirAttack3{airHit3, {
    .kind = &objPlayer2Hitbox4, .sprite = {"Fighter2Form0Hitbox8", "Fighter2Form1Hitbox8", {}}, .window = 25}};

const Charge EnemyState_Fighter2Charge{slowCharge, {.loop = FrameLoop{4, 1}}};
const Transformation EnemyState_Fighter2Transform{{.endFrame = 11, .cost = 0, .exit = &EnemyState_Normal}};

// The second form's version below is this row with fireFrame 5 instead of 6. The two are written
// out separately, so a new ball or speed has to be entered in both.
const Launcher EnemyState_Fighter2Form0Special1{
    blast, {.special = Special::One, .fireFrame = 6, .shot = ball({"sFighter2Special"}), .speed = 11}};
// The style is the overhead one, but the ball starts from the shoulder: the starting point comes
// from the shot and not from the style.
const Launcher EnemyState_Fighter2Form0Special2{
    overheadBlast, {.special = Special::Two, .fireFrame = 7, .shot = ball({"Orvanta", shoulder})}};
const Launcher EnemyState_Fighter2Form1Special1{
    blast, {.special = Special::One, .fireFrame = 5, .shot = ball({"sFighter2Special"}), .speed = 11}};

/// Knocks the opponent back, gets behind it, and ends a flurry with a ball.
const Timeline EnemyState_Fighter2Form1Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(4, {strike(knockBackBlow(objPlayer2Hitbox2Special, 4))}),
    atFrame(8, {abortUnless(PlayerState_Hurt2Special, &EnemyState_Normal),
                getBehind(50), pinOpponentAcross(), turnToOpponent()}),
    duringFrames(11, 17, {strikeUnless(PlayerState_Hurt, flurryBlow(objHitbox1, perSecond(8)))}),
    fromFrame(18, {pay(), launch({.pair = Special::Two, .shot = ball({"Orvanta", shoulder}), .speed = {18, 15},
                                  .release = Release::Bang})}),
}};
// clang-format on

} // namespace

// The second form's second special is a timeline that lives on its first blow, at frame 4. If the
// opponent is not in PlayerState_Hurt2Special at frame 8, the move is called off, and nothing has
// been paid, since pay() waits until 18. The fighter turns only after getBehind(50), because the
// opponent is on its other side by then. During the flurry a new blow is struck only when the
// opponent has left PlayerState_Hurt, so blows do not pile up.
constinit const MoveSet fighter2{"Fighter2",
                                 {.attack = &EnemyState_Fighter2Attack,
                                  .attack2 = &EnemyState_Fighter2Attack2,
                                  .attack3 = &EnemyState_Fighter2Attack3,
                                  .attack4 = &EnemyState_Fighter2Attack4,
                                  .attack5 = &EnemyState_Fighter2Attack5,
                                  .attackdown = &EnemyState_Fighter2AttackDown,
                                  .airattack = &EnemyState_Fighter2AirAttack,
                                  .airattack2 = &EnemyState_Fighter2AirAttack2,
                                  .airattack3 = &EnemyState_Fighter2AirAttack3,
                                  .charge = &EnemyState_Fighter2Charge,
                                  .transform = &EnemyState_Fighter2Transform,
                                  .form0special1 = &EnemyState_Fighter2Form0Special1,
                                  .form0special2 = &EnemyState_Fighter2Form0Special2,
                                  .form1special1 = &EnemyState_Fighter2Form1Special1,
                                  .form1special2 = &EnemyState_Fighter2Form1Special2}};

} // namespace ember::second_player

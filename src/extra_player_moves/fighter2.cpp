// Fighter2: two forms, each with hit areas of its own, and four specials that end in a ball.

#include "extra_player_moves/extra_player_moves.h"
#include "extra_player_moves/styles.h"

namespace ember::extra_player {
namespace {

/// To the opponent's right, or to its left if a wall leaves no room there.
void catchUp(Fighter& f) {
    // Probes 40 to the right although the move is only 30, so 10 of spare room is needed. The
    // probe uses this fighter's own height, not the opponent's.
    const bool cornered = f.overlapsWallAt({f.opponent().x + 40, f.y});
    // With the opponent at x = 200, the probe looks at 240: if it is free the fighter goes to 230,
    // otherwise to 170. The zero in the offset also puts it at the opponent's height.
    f.moveTo(f.opponent().position() + Vec{cornered ? -30.0 : 30.0, 0});
}

// clang-format off
const Melee PlayerState_Fighter2Attack{playerHit1, {
    .sprite = {"Fighter2Form0Hitbox1", "Fighter2Form1Hitbox1", {}}}};
// The entries are picked by form: the first two name the sprites of the two forms, and the third
// is left empty.
const Melee PlayerState_Fighter2Attack2{playerHit2, {
    .sprite = {"Fighter2Form0Hitbox2", "Fighter2Form1Hitbox2", {}}}};
// The forms differ in more than the sprite: the first uses objHitbox2 at 12 per second, the second
// objHitbox4 at 10 per second. The entries of each list must stay in form order, or a form would
// get the other's area or speed.
const Melee PlayerState_Fighter2Attack3{playerHit3, {
    .kind = {&objHitbox2, &objHitbox4, {}}, .sprite = {"Fighter2Form0Hitbox3", "Fighter2Form1Hitbox3"}, .inFront = 10,
    .areaSpeed = {perSecond(12), perSecond(10)}, .window = 20}};
// Here too the hit area goes by form, while reach, last frame, window, landing and drift are
// single values shared by both.
const Melee PlayerState_Fighter2Attack4{teleportHit4, {
    .kind = {&objHitbox2, &objHitbox3, {}}, .sprite = {"Fighter2Form0Hitbox4", "Fighter2Form1Hitbox4"}, .inFront = 10,
    .endFrame = 4, .window = 20, .landing = Landing{40}, .drift = 0.6}};
// One hit area serves both forms, so only the sprite is listed by form.
const Melee PlayerState_Fighter2Attack5{teleportHit5, {
    .kind = &objHitbox2, .sprite = {"Fighter2Form0Hitbox5", "Fighter2Form1Hitbox5", {}}, .inFront = 10,
    .landing = Landing{40}, .drift = 0.6}};
const Melee PlayerState_Fighter2AttackDown{playerDownAttack, {
    .sprite = {"Fighter2Form0Hitbox9", "Fighter2Form1Hitbox9", {}}, .inFront = 10}};
const Melee PlayerState_Fighter2AirAttack{playerAirHit1, {
    .sprite = {"Fighter2Form0Hitbox6", "Fighter2Form1Hitbox6", {}}, .inFront = 1}};
const Melee PlayerState_Fighter2AirAttack2{airHit2OrDown, {
    .sprite = {"Fighter2Form0Hitbox7", "Fighter2Form1Hitbox7", {}}}};
const Melee PlayerState_Fighter2AirAttack3{playerAirHit3, {
    .kind = &objHitbox3, .sprite = {"Fighter2Form0Hitbox8", "Fighter2Form1Hitbox8", {}}}};

// The second form loops with {5, 3} instead of {4, 1}; no third entry is written.
const Charge PlayerState_Fighter2Charge{quietCharge, {.loop = {FrameLoop{4, 1}, FrameLoop{5, 3}}}};
const Transformation PlayerState_Fighter2Transform{{.endFrame = 11}};

const Launcher PlayerState_Fighter2Form0Special1{
    blast, {.special = Special::One, .fireFrame = 6, .shot = ball({"sFighter2Special"}), .speed = 22, .echo = true}};
// Brakes only horizontally, unlike the timelines here that use Brake::Both, so vertical movement
// is not braked by this setting.
const Launcher PlayerState_Fighter2Form0Special2{
    overheadBlast, {.special = Special::Two, .fireFrame = 7, .shot = lowBall("sFighter2Special2"),
                    .brake = Brake::Horizontal, .echo = true}};

// The same ball as in the first form, thrown one frame earlier, on 5 instead of 6.
const Launcher PlayerState_Fighter2Form1Special1{
    blast, {.special = Special::One, .fireFrame = 5, .shot = ball({"sFighter2Special"}), .speed = 22, .echo = true}};
// The order within frame 5 matters. The opponent is pinned first, then the special aborts unless
// the blow of frame 4 has led to EnemyState_Damage2Special, so catchUp moves the fighter only
// after a hit. turnToOpponent() comes last because catchUp may have changed sides. Frames 9 and 10
// strike again only if the opponent is not already in EnemyState_Damage, and payment waits until
// frame 11.
const Timeline PlayerState_Fighter2Form1Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AtOwnDepth)}),
    atFrame(2, {dashLevelWith(45)}),
    atFrame(4, {strike(knockBackBlow(objHitbox2Special, 4))}),
    atFrame(5, {pinOpponentAcross(), abortUnless(EnemyState_Damage2Special), catchUp, turnToOpponent()}),
    duringFrames(9, 10, {strikeUnless(EnemyState_Damage, flurryBlow(objHitboxSpecial, perSecond(8)))}),
    fromFrame(11, {pay(), launch({.pair = Special::Two, .shot = lowBall("sFighter2Special"), .speed = {36, 0},
                                  .release = Release::Bang, .flash = false})}),
}};
// clang-format on

} // namespace

// The hits and the charge fill one slot each and choose their values by form inside the move,
// while the specials have separate slots and separate objects for each form.
constinit const MoveSet fighter2{"Fighter2",
                                 {.attack = &PlayerState_Fighter2Attack,
                                  .attack2 = &PlayerState_Fighter2Attack2,
                                  .attack3 = &PlayerState_Fighter2Attack3,
                                  .attack4 = &PlayerState_Fighter2Attack4,
                                  .attack5 = &PlayerState_Fighter2Attack5,
                                  .attackdown = &PlayerState_Fighter2AttackDown,
                                  .airattack = &PlayerState_Fighter2AirAttack,
                                  .airattack2 = &PlayerState_Fighter2AirAttack2,
                                  .airattack3 = &PlayerState_Fighter2AirAttack3,
                                  .charge = &PlayerState_Fighter2Charge,
                                  .transform = &PlayerState_Fighter2Transform,
                                  .form0special1 = &PlayerState_Fighter2Form0Special1,
                                  .form0special2 = &PlayerState_Fighter2Form0Special2,
                                  .form1special1 = &PlayerState_Fighter2Form1Special1,
                                  .form1special2 = &PlayerState_Fighter2Form1Special2}};

} // namespace ember::extra_player

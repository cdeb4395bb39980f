// The Challenger on the computer's side: one form, two fixed specials, no layers.

#include "core/base_fighter/base_fighter.h"
#include "core/base_fighter/base_moves.h"

namespace ember {

// clang-format off
const Melee IAState_Fighter1Attack    {computerHit1,       {.sprite = "Fighter1Form0Hitbox1"}};
// Each move joins a profile shared by the computer's fighters with the few values that are this
// fighter's own. A change to the profile reaches beyond this fighter, while a change in the second
// braces stays here.
const Melee IAState_Fighter1Attack2   {computerHit2,       {.sprite = "Fighter1Form0Hitbox2"}};
const Melee IAState_Fighter1Attack3   {computerHit3,       {.sprite = "Fighter1Form0Hitbox3", .window = 20}};
const Melee IAState_Fighter1Attack4   {computerHit4,       {.sprite = "Fighter1Form0Hitbox4", .inFront = 10}};
// Borrows the fourth attack's hit box sprite and its distance in front, but sets a hit frame and a
// landing of its own. An edit to that sprite therefore alters both attacks.
const Melee IAState_Fighter1Attack5   {computerHit5,       {.sprite = "Fighter1Form0Hitbox4", .inFront = 10, .hitFrame = 2,
                                                            .landing = Landing{.distance = 40, .tilt = 15}}};
const Melee IAState_Fighter1AttackDown{computerDownAttack, {.sprite = "Fighter1Form0Hitbox9"}};
const Melee IAState_Fighter1AirAttack {computerAirHit1,    {.sprite = "Fighter1Form0Hitbox6", .inFront = 10}};
const Melee IAState_Fighter1AirAttack2{computerAirHit2,    {.sprite = "Fighter1Form0Hitbox7"}};
const Melee IAState_Fighter1AirAttack3{computerAirHit3,    {.sprite = "Fighter1Form0Hitbox8"}};
// clang-format on

const Charge IAState_Fighter1Charge{computerCharge, {.loop = FrameLoop{4, 2}, .aura = "sAura"}};
const Transformation IAState_Fighter1Transform{{.endFrame = 12}};

// The strike keeps the address of the kind, so the kind must outlive it; the callers here pass
// objects that last for the whole program. The frame becomes the strike's start frame, and the
// other values are the same for every blow.
Strike risingBeamBlow(const HitAreaKind& kind, int frame) {
    return {.kind = &kind, .sprite = "Fighter1Form1Special2Hitbox", .startFrame = frame, .areaSpeed = perSecond(8)};
}

// clang-format off
const Launcher IAState_BaseSolvane{
    beamSpecial, {.special = Special::One, .fireFrame = 10, .shot = lumoBeam(), .speed = 25}};
// No speed is given here, unlike for the beam above, so the launcher's default holds.
const Launcher IAState_BaseOrvanta{
    computerOverheadSpecial, {.special = Special::Two, .fireFrame = 10, .shot = ball({"Orvanta", overhead})}};

// The steps run by the move's frame. It opens with a close-up, dashes at frame 5, and gives the
// close-up back at frame 6 together with the first blow. Blows follow at 8 and 10, and each passes
// its own frame number to risingBeamBlow, so the two numbers on a line must be changed together.
// The last blow uses a different hit area kind from the first two. The check at 12 comes before
// the payment and the launch at 13, so a move that finishes there goes no further. The beam's
// speed has a negative y, which points up the screen.
const Timeline IAState_Fighter1Form1Special2{Special::Two, Brake::Both, {
    onEntry({closeUp(Wall::AlwaysAtOwnDepth)}),
    atFrame(5, {dashLevelWith(45)}),
    atFrame(6, {endCloseUp(), strike(risingBeamBlow(objHitbox1Special, 6))}),
    atFrame(8, {strike(risingBeamBlow(objHitbox1Special, 8))}),
    atFrame(10, {strike(risingBeamBlow(objPlayer2Hitbox4Special, 10))}),
    fromFrame(12, {finishUnless(PlayerState_Hurt3Special)}),
    fromFrame(13, {pay(),
                   launch({.pair = Special::Two, .shot = risingBeam(), .speed = {36, -30}, .release = Release::Bang})}),
}};
// clang-format on

const FighterKind objIABase{
    .kind = {"objIABase", &objPlayer2},
    .moves = {.attack = &IAState_Fighter1Attack,
              .attack2 = &IAState_Fighter1Attack2,
              .attack3 = &IAState_Fighter1Attack3,
              .attack4 = &IAState_Fighter1Attack4,
              .attack5 = &IAState_Fighter1Attack5,
              .airattack = &IAState_Fighter1AirAttack,
              .airattack2 = &IAState_Fighter1AirAttack2,
              .airattack3 = &IAState_Fighter1AirAttack3,
              .charge = &IAState_Fighter1Charge,
              .form0special1 = &IAState_BaseSolvane,
              .form0special2 = &IAState_BaseOrvanta},
    .poses = computerPoses({"Base"},
                           {
                               {.poses = {Pose::Special2}, .suffix = "Special7"},
                               {.poses = {Pose::Special2Hold}, .suffix = "Special7Hold"},
                           }),
};

} // namespace ember

// The Challenger on player one's side: nine specials to choose from, and five transformations.

#include "core/base_fighter/base_fighter.h"
#include "core/base_fighter/base_moves.h"
#include "core/effects.h"

namespace ember {

// clang-format off
const Melee PlayerState_Fighter1Attack    {playerHit1,       {.sprite = "Fighter1Form0Hitbox1"}};
// As on the computer's side, a shared profile comes first and this fighter's own values second.
// The profiles differ between the sides, so tuning one side's blow leaves the other's alone.
const Melee PlayerState_Fighter1Attack2   {playerHit2,       {.sprite = "Fighter1Form0Hitbox2"}};
const Melee PlayerState_Fighter1Attack3   {playerHit3,       {.sprite = "Fighter1Form0Hitbox3"}};
const Melee PlayerState_Fighter1Attack4   {playerHit4,       {.sprite = "Fighter1Form0Hitbox4", .inFront = 16}};
// The hit area takes its speed from the fighter instead of a fixed number, so that it keeps up
// with the body during the blow.
const Melee PlayerState_Fighter1Attack5   {playerHit5,       {.sprite = "Fighter1Form0Hitbox5", .inFront = 10,
                                                              .areaSpeed = fightersOwnSpeed}};
const Melee PlayerState_Fighter1AttackDown{playerDownAttack, {.sprite = "Fighter1Form0Hitbox9", .drift = 0.3}};
const Melee PlayerState_Fighter1AirAttack {playerAirHit1,    {.sprite = "Fighter1Form0Hitbox6", .inFront = 10,
                                                              .areaSpeed = 0.4}};
// All three air attacks use the same area speed, 0.4, so they should be tuned together.
const Melee PlayerState_Fighter1AirAttack2{playerAirHit2,    {.sprite = "Fighter1Form0Hitbox7", .areaSpeed = 0.4}};
const Melee PlayerState_Fighter1AirAttack3{playerAirHit3,    {.sprite = "Fighter1Form0Hitbox8", .areaSpeed = 0.4}};
// clang-format on

ByForm<SpriteRef> baseAuras() {
    // The position is the form, counted from 0, so form 3 gets sAuraGod. The empty entry at the
    // end stands for the forms past 5, the highest that objBase allows.
    return {"sAura", "sAuraBurst", "sAuraBurst2", "sAuraGod", "sBlueAura", "sTrevylAura", {}};
}

// Only the control is borrowed from playerCharge. The other settings of the profile are written
// here or left at their defaults, so a change to them in playerCharge does not reach this move.
const Charge PlayerState_Fighter1Charge{{.falls = true, .auraForemost = true, .control = playerCharge.control},
                                        {.loop = FrameLoop{4, 2}, .aura = baseAuras()}};

namespace {

// Indexed by the form that the fighter is leaving, which is why there are five entries for six
// forms: the step from form 0 to 1 shows sAuraTransform, and the step from 4 to 5 shows
// sTrevylTransform.
const ByForm<SpriteRef> transformationEffects{"sAuraTransform", "sAuraTransform2", "sGodTransform", "sblueTransform",
                                              "sTrevylTransform"};

} // namespace

/// The fighter stands idle inside an effect, whose frames time the move.
constinit const Routine PlayerState_Fighter1Transform{
    [](Fighter& f) {
        // This function runs again on every step of the move, so the halt and the idle pose are
        // renewed each time.
        f.halt();
        f.takePose(Pose::Idle);
        // The move object is constant and keeps no progress of its own. Progress lives in the
        // effect, and finding it in the room is how a later step knows that the move has already
        // begun.
        Aura* effect = f.room.find<Aura>(objTransformPlayer);
        // Reached on the first step only, before the form is raised. The effect thus keeps the
        // sprite of the old form even after the fighter has changed.
        if (effect == nullptr)
            effect = &f.room.create<Aura>(objTransformPlayer, f, transformationEffects.in(f.form), foremost);
        f.beginCloseUp();
        // The frame stays at 3 or above for many steps, but the form may rise only once. The
        // exchange clears the flag on the first of them, so a fighter in form 0 becomes form 1
        // there and is still form 1 at frame 7. The frame is tested first so that the flag is not
        // used up early.
        if (effect->frame >= 3 && std::exchange(effect->canTransform, false)) ++f.form;
        // The fighter already has its new form from frame 3, but stays in the move until the
        // effect reaches frame 8.
        if (effect->frame < 8) return;
        // The effect has to go, or the next transformation would find it, with its old sprite and
        // its spent flag, and would never raise the form.
        effect->destroy();
        finishTransformation(f);
    },
    // The effect moves on a picture a step from its first.
    [](const Fighter& f, Pen& pen) {
        // Reads the same table by the same form as the creation above, so the two have to change
        // together.
        pen.expect(transformationEffects.in(f.form), {1, 1}, 0, 3);
    }};

// clang-format off
const Launcher PlayerState_BaseSolvane{
    beamSpecial, {.special = Special::One, .fireFrame = 10, .shot = lumoBeam(), .speed = 10}};
// The special named in each launcher agrees with the table that offers it: One for the rows of
// special1Table, Two for those of special2Table. A move shifted to the other table needs this
// value changed too.
const Launcher PlayerState_BasePunchWave{
    beamSpecial, {.special = Special::One, .fireFrame = 7, .shot = punchBeam(), .speed = 10}};
const Launcher PlayerState_BaseTirrel{
    beamSpecial, {.special = Special::One, .fireFrame = 6, .shot = tirrelBeam(), .speed = 10}};
const Launcher PlayerState_BaseSuperSolvane{
    beamSpecial, {.special = Special::One, .fireFrame = 10, .shot = redLumoBeam(), .speed = 10}};
// The one first special here that is a blast and not a beam. It names a wall and a mirrored
// sprite, and leaves the speed at the launcher's default.
const Launcher PlayerState_BaseBigBang{
    blastSpecial, {.special = Special::One, .fireFrame = 8, .shot = ball({.sprite = "sBigBang", .mirroredLeft = true}),
                   .wall = Wall::AtCasterDepth}};

// Differs from the computer's Orvanta only in the profile; the fire frame and the ball are the
// same in both.
const Launcher PlayerState_BaseOrvanta{
    playerOverheadSpecial, {.special = Special::Two, .fireFrame = 10, .shot = ball({"Orvanta", overhead})}};
// Fires the same beam at the same speed as PlayerState_BaseFinalFlash, but at frame 7 instead of
// 11. A change to finalFlashBeam affects both.
const Launcher PlayerState_BaseBigBangSolvane{
    beamSpecial, {.special = Special::Two, .fireFrame = 7, .shot = finalFlashBeam(), .speed = 10}};
// At speed 12, this is the fastest of player one's beams here; the others move at 10.
const Launcher PlayerState_BaseDragonFist{
    beamSpecial, {.special = Special::Two, .fireFrame = 8, .shot = dragonBeam(), .speed = 12}};
const Launcher PlayerState_BaseFinalFlash{
    beamSpecial, {.special = Special::Two, .fireFrame = 11, .shot = finalFlashBeam(), .speed = 10}};
// clang-format on

const FighterKind objBase{
    .kind = {"objBase", &objPlayer1},
    .formMax = 5,
    .moves = {.attack = &PlayerState_Fighter1Attack,
              .attack2 = &PlayerState_Fighter1Attack2,
              .attack3 = &PlayerState_Fighter1Attack3,
              .attack4 = &PlayerState_Fighter1Attack4,
              .attack5 = &PlayerState_Fighter1Attack5,
              .attackdown = &PlayerState_Fighter1AttackDown,
              .airattack = &PlayerState_Fighter1AirAttack,
              .airattack2 = &PlayerState_Fighter1AirAttack2,
              .airattack3 = &PlayerState_Fighter1AirAttack3,
              .charge = &PlayerState_Fighter1Charge,
              .transform = &PlayerState_Fighter1Transform},
    .poses = playerPoses({"Base"},
                         {
                             {.poses = {Pose::Blast}, .speed = perSecond(12)},
                             {.poses = {Pose::DownAttack}, .suffix = "Combo2Attack4"},
                             {.poses = {Pose::AirBlock, Pose::AirBlockStun}, .suffix = "AirBlock"},
                             {.poses = {Pose::Charge}, .speed = 0.4},
                             {.poses = {Pose::Hurt2}, .suffix = "Damage2"},
                             {.poses = {Pose::Hurt3}, .suffix = "Damage4"},
                             {.poses = {Pose::Hurt4}, .suffix = "Damage5"},
                             {.poses = {Pose::Transform}, .suffix = "Transform"},
                         }),
};

} // namespace ember

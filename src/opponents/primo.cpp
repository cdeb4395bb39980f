// Primo, as an opponent, has a ball from overhead, and a rush that ends by launching player one.

#include "core/moves/moves.h"
#include "opponents/opponents.h"

namespace ember {
namespace {

// The settings after computerCharge override just what they name; the preset supplies the rest.
const Charge IAState_PrimoCharge{computerCharge, {.loop = FrameLoop{4, 1}, .aura = "sBlueAura"}};

// clang-format off
const Melee IAState_PrimoAttack    {computerHit1,    {.sprite = "PrimoHitbox1"}};
const Melee IAState_PrimoAttack2   {computerHit2,    {.sprite = "PrimoHitbox2"}};
const Melee IAState_PrimoAttack3   {computerHit3,    {.sprite = "PrimoHitbox3"}};
// The one hit of this fighter with a .landing of its own; the 35 fills the first member, and the
// others keep their defaults.
const Melee IAState_PrimoAttack4   {computerHit4,    {.sprite = "PrimoHitbox4", .landing = Landing{35}}};
const Melee IAState_PrimoAttack5   {computerHit5,    {.sprite = "PrimoHitbox5", .inFront = 1, .endFrame = 4}};
const Melee IAState_PrimoAirAttack {computerAirHit1, {.sprite = "PrimoHitbox6", .inFront = 1}};
const Melee IAState_PrimoAirAttack2{computerAirHit2, {.sprite = "PrimoHitbox7"}};
const Melee IAState_PrimoAirAttack3{computerAirHit3, {.sprite = "PrimoHitbox8", .endFrame = 4}};

// The value overhead takes the place of the offset, so the start of this ball follows any change
// to that shared constant.
const Launcher IAState_PrimoSpecial1{
    computerOverheadSpecial, {.special = Special::One, .fireFrame = 8, .shot = ball({"Orvanta", overhead})}};
// The frames must stay in rising order: the flurry lies between 4 and 12, the finisher comes on 15
// and the move ends on 19. An .endFrame of 15 or less would leave no room for the finisher that
// launches player one.
const Rush IAState_PrimoSpecial2{
    computerRush, {.special = Special::Two, .sprite = "PrimoSpecial2", .flurryAfter = 4, .flurryBefore = 12,
                   .finisherFrame = 15, .endFrame = 19}};
// clang-format on

} // namespace

// Special2Hold is hidden because the rush is the second special here; Boss5 hides Special1Hold for
// its rush in the first slot.
const FighterKind objIAPrimo{
    .kind = {"objIAPrimo", &objPlayer2},
    .moves = {.attack = &IAState_PrimoAttack,
              .attack2 = &IAState_PrimoAttack2,
              .attack3 = &IAState_PrimoAttack3,
              .attack4 = &IAState_PrimoAttack4,
              .attack5 = &IAState_PrimoAttack5,
              .airattack = &IAState_PrimoAirAttack,
              .airattack2 = &IAState_PrimoAirAttack2,
              .airattack3 = &IAState_PrimoAirAttack3,
              .charge = &IAState_PrimoCharge,
              .form0special1 = &IAState_PrimoSpecial1,
              .form0special2 = &IAState_PrimoSpecial2},
    .poses = computerPoses({"Primo"}, {{.poses = {Pose::Special2Hold, Pose::DownAttack}, .hidden = true}}),
};

} // namespace ember

#include "core/pose.h"

#include <string>

namespace ember {
namespace {

using enum Pose;

constexpr double tenASecond = perSecond(10);
constexpr double reeling = 0.08;

/// What both sides have in common. Entrance, Dead and Win leave the speed to their states.
std::vector<PoseRule> sharedRules() {
    return {
        {.poses = {Entrance}, .suffix = "Entrance"},
        {.poses = {Idle}, .suffix = "Idle", .speed = tenASecond},
        {.poses = {WalkLeft}, .suffix = "Left", .speed = tenASecond, .turn = Turn::ToOpponentElseLeft},
        {.poses = {WalkRight}, .suffix = "Right", .speed = tenASecond, .turn = Turn::ToOpponentElseLeft},
        {.poses = {Rise}, .suffix = "Up", .speed = perSecond(5)},
        {.poses = {Fall}, .suffix = "Down", .speed = perSecond(5)},
        {.poses = {Blast}, .suffix = "Shoot", .speed = tenASecond},
        {.poses = {Special1}, .suffix = "Special1", .speed = tenASecond},
        {.poses = {Special2}, .suffix = "Special2", .speed = tenASecond},
        {.poses = {Special1Hold}, .suffix = "Special1Hold", .speed = tenASecond},
        {.poses = {Special2Hold}, .suffix = "Special2Hold", .speed = tenASecond},
        {.poses = {Hit1}, .suffix = "Combo1Attack1", .speed = tenASecond},
        {.poses = {Hit2}, .suffix = "Combo1Attack2", .speed = tenASecond},
        {.poses = {Hit3}, .suffix = "Combo1Attack3", .speed = tenASecond},
        {.poses = {Hit4}, .suffix = "Combo1Attack4", .speed = tenASecond},
        {.poses = {Hit5}, .suffix = "Combo1Attack5", .speed = tenASecond},
        {.poses = {DownAttack}, .suffix = "Combo2Attack4", .speed = tenASecond},
        {.poses = {AirHit1}, .suffix = "Combo2Attack1", .speed = tenASecond},
        {.poses = {AirHit2}, .suffix = "Combo2Attack2", .speed = tenASecond},
        {.poses = {AirHit3}, .suffix = "Combo2Attack3", .speed = tenASecond},
        {.poses = {AirBlock, AirBlockStun, Block, BlockStun}, .suffix = "Block", .speed = tenASecond},
        {.poses = {AirCharge, Charge}, .suffix = "Charge", .speed = perSecond(14)},
        {.poses = {Hurt1}, .suffix = "Damage1", .speed = reeling},
        {.poses = {Hurt2}, .suffix = "Damage4", .speed = reeling},
        {.poses = {Hurt3, Hurt4}, .suffix = "Damage3", .speed = reeling},
        {.poses = {Dead}, .suffix = "Dead"},
        {.poses = {Teleport}, .sprite = "sTeleport", .speed = 0.08},
        {.poses = {Pose::Transform}, .hidden = true, .speed = perSecond(12)},
        {.poses = {Win}, .suffix = "Win"},
    };
}

void apply(const PoseRule& rule, std::string_view prefix, PoseRow& row) {
    if (rule.untouched) row = {};
    if (!rule.suffix.empty()) row.sprite = &spriteNamed(std::string(prefix).append(rule.suffix));
    if (!rule.sprite.empty()) row.sprite = &spriteNamed(rule.sprite);
    if (rule.hidden) row.sprite = SpriteRef{};
    if (rule.speed) row.speed = rule.speed;
    if (rule.turn) row.turn = *rule.turn;
}

std::vector<PoseTable> tablesFor(const std::vector<std::string_view>& prefixes, const std::vector<PoseRule>& sideRules,
                                 const std::vector<PoseRule>& exceptions) {
    const std::vector<PoseRule> shared = sharedRules();
    std::vector<PoseTable> tables(prefixes.size());
    for (const auto* rules : {&shared, &sideRules, &exceptions}) {
        for (const PoseRule& rule : *rules) {
            for (std::size_t form = 0; form < tables.size(); ++form) {
                if (rule.form.value_or(form) != form) continue;
                for (const Pose pose : rule.poses) apply(rule, prefixes[form], tables[form][static_cast<int>(pose)]);
            }
        }
    }
    return tables;
}

/// The poses that a fighter's normal state takes without starting them over, as a move ends, a jump turns into a
/// fall or a walk sets off: from whatever the frame had come to in the pose before.
constexpr std::array takingOver{Idle, WalkLeft, WalkRight, Rise, Fall};

/// Of each, from the picture of the frame on: the painters take a step or two over one, and the frame moves on by a
/// picture every step or two.
constexpr int picturesTakenOver = 4;

} // namespace

void expectPoseAt(Pen& pen, const PoseRow& row, Vec size, Real frame) {
    const Sprite* shown = row.sprite.value_or(SpriteRef{});
    if (shown != nullptr && row.speed) pen.expect(shown, size, pictureAt(*shown, frame + *row.speed), 1);
}

/// Any pose may begin in any step, and its first frame shows the picture that it opens with: that of its speed, since
/// the pose begins at its first frame and moves on before it is drawn. Without a speed of its own, the state's.
void expectPoses(Pen& pen, Vec size, Real frame, const std::function<PoseRow(Pose)>& rowOf) {
    for (std::size_t pose = 0; pose < poseCount; ++pose) {
        const PoseRow row = rowOf(static_cast<Pose>(pose));
        if (row.speed) {
            expectPoseAt(pen, row, size, 0);
        } else {
            pen.expect(row.sprite.value_or(SpriteRef{}), size, 0, 2);
        }
    }
    for (const Pose next : takingOver) {
        const Sprite* shown = rowOf(next).sprite.value_or(SpriteRef{});
        if (shown != nullptr) pen.expect(shown, size, pictureAt(*shown, frame), picturesTakenOver);
    }
}

std::vector<PoseTable> playerPoses(const std::vector<std::string_view>& prefixes,
                                   const std::vector<PoseRule>& exceptions) {
    const std::vector<PoseRule> rules{
        {.poses = {Entrance, Idle, Rise, Fall, Blast, Special2}, .turn = Turn::ToOpponentElseLeft},
        {.poses = {Charge}, .turn = Turn::ToOpponentElseRight},
        {.poses = {Blast}, .speed = perSecond(14)},
        {.poses = {DownAttack}, .hidden = true},
        {.poses = {AirCharge}, .speed = tenASecond},
        {.poses = {Hurt4}, .suffix = "Damage2"},
        {.poses = {Teleport}, .speed = 0.16},
    };
    return tablesFor(prefixes, rules, exceptions);
}

std::vector<PoseTable> computerPoses(const std::vector<std::string_view>& prefixes,
                                     const std::vector<PoseRule>& exceptions) {
    const std::vector<PoseRule> rules{
        {.poses = {Entrance, Idle, Rise, Fall, Special2}, .turn = Turn::ToOpponentElseRight},
        {.poses = {Special1Hold}, .speed = perSecond(12)},
    };
    std::vector<PoseTable> tables = tablesFor(prefixes, rules, exceptions);

    // A transformation shows the entrance of the form to come; the last form shows its own.
    for (std::size_t form = 0; form < tables.size() && tables.size() > 1; ++form) {
        const std::string_view next = prefixes[std::min(form + 1, prefixes.size() - 1)];
        apply({.suffix = "Entrance"}, next, tables[form][static_cast<int>(Pose::Transform)]);
    }
    return tables;
}

} // namespace ember

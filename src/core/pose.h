#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/catalogue.h"
#include "platform/pen.h"

namespace ember {

/// What a fighter looks like it is doing. A state sets the pose; the fighter's pose table turns it into a sprite.
enum class Pose : std::uint8_t {
    Entrance = 0,
    Idle,
    WalkLeft,
    WalkRight,
    Rise,
    Fall,
    Blast,
    Special1 = 7,
    Special2,
    Special1Hold,
    Special2Hold,
    Hit1 = 11,
    Hit2,
    Hit3,
    Hit4,
    Hit5,
    DownAttack = 16,
    AirHit1,
    AirHit2,
    AirHit3,
    AirBlock = 20,
    AirBlockStun, ///< no state takes it
    Block,
    BlockStun,
    AirCharge = 24, ///< no state takes it
    Charge,
    Hurt1 = 26,
    Hurt2,
    Hurt3,
    Hurt4,
    Dead = 30,
    Teleport,
    Transform,
    Win = 33,
};
inline constexpr std::size_t poseCount = static_cast<std::size_t>(Pose::Win) + 1;

/// How a pose mirrors its fighter. Sprites face left.
enum class Turn : std::uint8_t {
    Kept,
    ToOpponentElseLeft,  ///< toward the opponent; left when both stand at one x
    ToOpponentElseRight, ///< toward the opponent; right when both stand at one x
};

/// The horizontal scale that `turn` gives to something at `x` whose scale is now `current`.
constexpr double mirroringAfter(Turn turn, Real x, Real opponentX, double current) {
    switch (turn) {
        case Turn::ToOpponentElseLeft: return opponentX > x ? -1 : 1;
        case Turn::ToOpponentElseRight: return opponentX < x ? 1 : -1;
        case Turn::Kept: break;
    }
    return current;
}

/// The walk sprites are drawn for a fighter that faces left, so one that faces right shows them the other way about.
constexpr Pose poseShown(Pose pose, bool opponentIsRight) {
    if (opponentIsRight && pose == Pose::WalkLeft) return Pose::WalkRight;
    if (opponentIsRight && pose == Pose::WalkRight) return Pose::WalkLeft;
    return pose;
}

/// What a pose does to its fighter after the state has run. An absent value stays as it was.
struct PoseRow {
    std::optional<SpriteRef> sprite; ///< a null sprite hides the fighter
    std::optional<double> speed;     ///< frames a step
    Turn turn = Turn::Kept;
};

/// One row for each pose, in one form.
using PoseTable = std::array<PoseRow, poseCount>;

/// Says that some poses look thus; whatever it does not name stays as earlier rules had it.
struct PoseRule {
    std::optional<std::size_t> form; ///< the one form that it holds for; otherwise all
    std::vector<Pose> poses;
    std::string_view suffix; ///< the sprite is the form's prefix and this
    std::string_view sprite; ///< the sprite's whole name
    bool hidden = false;     ///< there is no sprite
    std::optional<double> speed;
    std::optional<Turn> turn;
    bool untouched = false; ///< the pose leaves sprite, speed and mirroring alone
};

/// Asks for the picture that a pose with a speed of its own shows in the step after its frame was set to `frame`.
void expectPoseAt(Pen& pen, const PoseRow& row, Vec size, Real frame);
/// Asks for the pictures that a body at `frame` may show in the coming steps: the one that each pose opens with, and
/// those that a pose would land on if it took over the frame as it runs, as a fall does at the top of a jump. `rowOf`
/// gives the sprite and speed of each pose.
void expectPoses(Pen& pen, Vec size, Real frame, const std::function<PoseRow(Pose)>& rowOf);

/// A fighter's tables, one for each form: its side's common rules for each sprite prefix, then its own exceptions.
std::vector<PoseTable> playerPoses(const std::vector<std::string_view>& prefixes,
                                   const std::vector<PoseRule>& exceptions = {});
std::vector<PoseTable> computerPoses(const std::vector<std::string_view>& prefixes,
                                     const std::vector<PoseRule>& exceptions = {});

} // namespace ember

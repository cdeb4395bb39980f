#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

// A fighter's sprite is named by the prefix of its form followed by the suffix of a pose: `Boss1` + `Idle`.

namespace ember {

/// A further form comes straight after the one that it transforms from.
inline constexpr auto fighterPrefixes = std::to_array<std::string_view>(
    {"Base", "Boss1", "Boss2", "Boss2Form1", "Boss5", "Boss5Pellis", "FinalBoss", "FinalBoss1", "FinalBoss2",
     "RealBoss", "RealBoss1", "Rogue", "Sting", "Telay", "White", "Nembra", "Primo", "Boss6"});

/// Holds any fighter in any pose, with its cloth, its smears and the energy in its hands.
inline constexpr Box fighterExtent{-58, -70, 62, 42};

struct PoseSprite {
    std::string_view suffix;
    int frames = 1;
    int picturesPerFrame = 3;
};

/// Any fighter may be given any special move, so a launch outlasts the longest of them.
inline constexpr int launchFrames = 29;
inline constexpr int holdFrames = 2;
inline constexpr int hitFrames = 6;

/// What every form of every fighter has. A pose that plays once and stops has an odd number of frames, because at
/// 12 frames a second the frame index lands only on the even ones.
inline constexpr auto commonPoseSprites = std::to_array<PoseSprite>({
    {"Entrance", 41}, // lasts the round intro
    {"Idle", 8},
    {"AirIdle", 41},
    {"Left", 4},
    {"Right", 4},
    {"Up", 2, 6},
    {"Down", 2, 6},
    {"Shoot", 6},
    {"Special1", launchFrames},
    {"Special2", launchFrames},
    {"Special1Hold", holdFrames},
    {"Special2Hold", holdFrames},
    {"Combo1Attack1", hitFrames},
    {"Combo1Attack2", hitFrames},
    {"Combo1Attack3", hitFrames},
    {"Combo1Attack4", hitFrames},
    {"Combo1Attack5", hitFrames},
    {"Combo2Attack1", hitFrames},
    {"Combo2Attack2", hitFrames},
    {"Combo2Attack3", hitFrames},
    {"Combo2Attack4", hitFrames},
    {"Block", 4},
    {"AirBlock", 4},
    {"Charge", 6},
    // The hurt poses creep along at 0.08 frames a step.
    {"Damage1", 4, 12},
    {"Damage2", 4, 12},
    {"Damage3", 4, 12},
    {"Damage4", 4, 12},
    {"Damage5", 4, 12},
    {"Dead", 11},
    {"Win", 61}, // lasts until the match ends
});

/// What only the base fighter has: the special moves that a player can choose, and a transformation of its own.
inline constexpr auto basePoseSprites = std::to_array<PoseSprite>({
    {"Special3", launchFrames},
    {"Special4", launchFrames},
    {"Special5", launchFrames},
    {"Special6", launchFrames},
    {"Special7", launchFrames},
    {"Special8", launchFrames},
    {"Special9", launchFrames},
    {"Special3Hold", holdFrames},
    {"Special4Hold", holdFrames},
    {"Special5Hold", holdFrames},
    {"Special6Hold", holdFrames},
    {"Special7Hold", holdFrames},
    {"Special8Hold", holdFrames},
    {"Special9Hold", holdFrames},
    {"Transform", 29},
});

} // namespace ember

#pragma once

#include <cstdint>

#include "assets/arena.h"

// A pose is written once, for the standard build, in sprite pixels: the fighter faces left, so -x is forward and -y is
// up. It stands three-quarters on, so that its far arm and leg lead and its near ones are to the rear. Angles are
// degrees counter-clockwise: a positive one tips forward.

namespace ember::art {

/// Where the soles of a standing fighter are.
inline constexpr double floorY = arena::fighterShape.bottom;

struct Expression {
    double eyes = 1;  ///< 0 shut, 1 open, more to stare
    double frown = 0; ///< -1 pained to 1 furious
    double mouth = 0; ///< 0 shut to 1 a full shout
    double smile = 0; ///< -1 to 1
    double teeth = 0; ///< 1 clenched
};

namespace mood {
inline constexpr Expression calm{.eyes = 0.9, .frown = 0.2, .smile = 0.2};
inline constexpr Expression serene{.eyes = 0, .frown = 0.1, .smile = 0.3};
inline constexpr Expression focused{.eyes = 0.9, .frown = 0.7, .smile = -0.3};
inline constexpr Expression smug{.eyes = 0.75, .frown = 0.55, .smile = 0.9};
inline constexpr Expression grinning{.frown = 0.5, .mouth = 0.3, .smile = 1, .teeth = 1};
inline constexpr Expression cheering{.frown = 0.3, .mouth = 0.8, .smile = 1};
inline constexpr Expression straining{.eyes = 0.75, .frown = 1, .mouth = 0.25, .smile = -0.8, .teeth = 1};
inline constexpr Expression shouting{.eyes = 1.05, .frown = 1, .mouth = 1, .smile = -0.3};
inline constexpr Expression wincing{.eyes = 0, .frown = 0.9, .mouth = 0.35, .smile = -0.9, .teeth = 1};
inline constexpr Expression stunned{.eyes = 1.35, .frown = -0.9, .mouth = 0.9, .smile = -0.7};
inline constexpr Expression howling{.eyes = 0, .frown = -0.8, .mouth = 1, .smile = -0.8};
inline constexpr Expression senseless{.eyes = 0, .frown = -0.6, .mouth = 0.3, .smile = -0.4};
} // namespace mood

enum class Grip : std::uint8_t {
    Fist,
    Palm,  ///< open and bent back at the wrist, as if pushing
    Blade, ///< open and in line with the forearm
    Claw,
    Point,
};

struct Hand {
    double x = 0;
    double y = 0;
    Grip grip = Grip::Fist;
    double bend = 1; ///< 1 drops the elbow, -1 lifts it, and between them it points at the viewer
};

/// On the floor a foot lies flat, or rises onto its toes by itself.
struct Foot {
    double x = 0;
    double y = floorY;
    double bend = 1;   ///< 1 turns the knee and toes forward, -1 back
    double point = 45; ///< how far the toes are pointed once off the floor; 0 strikes with the heel
};

struct Pose {
    Vec hip{0, 2};
    double lean = 0;
    double curl = 0;   ///< hunches the back; negative arches it
    double turn = 0.7; ///< 1 shows the chest, 0 the side, -1 the back with the near shoulder leading
    double nod = 0;
    Hand farHand;
    Hand nearHand;
    Foot farFoot{-9};
    Foot nearFoot{9};
    Expression face = mood::focused;
    Vec wind{0.25, 0};     ///< blows cloth and hair; 1 is as strong as their weight
    double roll = 0;       ///< turns the whole pose about the hip
    double shake = 0;      ///< pixels of trembling
    double orb = 0;        ///< radius of the energy in the hands
    double orbHand = 0;    ///< where that is: -1 in the far hand, 0 between both, 1 in the near hand
    double flame = 0;      ///< 0 to 1: the far fist burns
    double ward = 0;       ///< 0 to 1: a sheen of energy stands in front of the guard
    double blaze = 0;      ///< 0 to 1: the body flares white
    double aim = 0;        ///< 1 keeps the hands at their written height in any build, to meet a beam
    bool airborne = false; ///< neither foot stands, however low it hangs
    bool folded = false;   ///< the far forearm crosses in front of the body
    bool away = false;     ///< faces the other way, in the middle of a spin
};

} // namespace ember::art

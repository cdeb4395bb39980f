// Primo: a wrestler who plays to the back row.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Turns constant poses and shared strikes into the Style that makes Primo move. primo() hands the
// poses to helpers that build the dash, the charge, the entrance and the win, while rush()
// assembles its special blow by blow. `stance` joins them: rush() starts from it and idles in it,
// the entrance settles into it and the win leaves it. The helpers here sit in an unnamed namespace
// because wisp.cpp defines a rush() of the same signature, and the two would otherwise clash at
// link time.
constexpr Pose stance{.hip = {2, 6},
                      .lean = 20,
                      .curl = 6,
                      .turn = 0.9,
                      .nod = -8,
                      .farHand = {-19, -7, Grip::Claw},
                      .nearHand = {0, -2, Grip::Claw},
                      .farFoot = {-11},
                      .nearFoot = {13},
                      .face = mood::grinning};

// Both feet are at 0, so this pose gives sprinting() a lean, a head and hands, but no spread of
// the legs.
constexpr Pose rushing{.hip = {-1, 3},
                       .lean = 24,
                       .curl = -4,
                       .turn = 0.7,
                       .nod = -6,
                       .farHand = {-11, -1},
                       .nearHand = {-1, 0},
                       .farFoot = {0},
                       .nearFoot = {0},
                       .face = mood::grinning};

constexpr Pose akimbo{.hip = {0, -0.3},
                      .lean = -4,
                      .curl = -9,
                      .turn = 1,
                      .nod = -8,
                      .farHand = {-5.5, -3, Grip::Fist, -1},
                      .nearHand = {6, -3},
                      .farFoot = {-8},
                      .nearFoot = {8, floorY, -0.6},
                      .face = mood::grinning,
                      .wind = {1.5, -0.3}};

// Hands at -13 and 13 and feet at -12 and 12 mirror each other. The special, the charge, the
// entrance and the win all use this pose, so an edit shows in all four.
constexpr Pose flexing{.hip = {0, 3},
                       .lean = -2,
                       .curl = -8,
                       .turn = 1,
                       .nod = -6,
                       .farHand = {-13, -20},
                       .nearHand = {13, -20, Grip::Fist, -1},
                       .farFoot = {-12},
                       .nearFoot = {12, floorY, -0.9},
                       .face = mood::grinning,
                       .wind = {1.2, -0.4}};

constexpr Pose skyward{.hip = {1, 3},
                       .lean = -12,
                       .curl = -8,
                       .turn = 1,
                       .nod = -18,
                       .farHand = {-18, -25, Grip::Point},
                       .nearHand = {17, -17, Grip::Fist, -1},
                       .farFoot = {-13},
                       .nearFoot = {11, floorY, -0.9},
                       .face = mood::cheering,
                       .wind = {1.4, -0.4}};

/// Rams its victim on frame 2, pummels it from frame 4 to frame 12, and launches it on frame 15.
Special rush() {
    using namespace strikes;
    Motion motion{.keys = {{0, stance}, {1, shoulderRam.windUp}}, .rippleFrames = 2};
    addBlow(motion, shoulderRam, 2);
    motion.keys.push_back({3, shoulderRam.hit});
    const std::array flurry{jab, bodyBlow, chop, cross, knee, lariat, headbutt, overhand};
    // The eight blows get frames 4 to 11, as frame++ passes on the old value. A ninth would take
    // frame 12, only 1.3 frames before the uppercut's wind-up.
    for (double frame = 4; const Strike& blow : flurry) addBlow(motion, blow, frame++);
    motion.keys.push_back({13.3, uppercut.windUp});
    addBlow(motion, uppercut, 15);
    // The calls apply from the inside out: the shout, then aloft(), then 5 units up, since y grows
    // downward.
    motion.keys.insert(motion.keys.end(),
                       {{16.6, shifted(aloft(withFace(uppercut.hit, mood::shouting)), {0, -5}), Ease::Snap},
                        {19, flexing, Ease::Drive}});
    return {motion, idling(stance, {})};
}

} // namespace

Style primo() {
    using namespace strikes;
    // A pose keyed twice is held in between: skyward arrives on frame 16 and stays until 21.
    return {
        .stance = stance,
        .breath = {.body = {1.6, 0.7}, .hands = {1, 0.8}, .beats = 2},
        .dash = sprinting(rushing, 9),
        .groundChain = {chop, headbutt, dropKick, uppercut, hammer},
        .airChain = {elbow, lariat, flipKick},
        .charge = charging(withFace(flexing, mood::shouting), 1, 4),
        .specials = {launching(launches::hurlDown, stance, 8, effects::amber), rush()},
        .entrance = descending({{0, akimbo},
                                {13, akimbo},
                                {16, skyward, Ease::Snap},
                                {21, skyward},
                                {24, flexing, Ease::Snap},
                                {29, flexing},
                                {34, stance}}),
        .win = celebrating({{0, stance},
                            {2.4, skyward, Ease::Snap},
                            {5, skyward},
                            {7, swayed(flexing, {0, 3})},
                            {9, flexing, Ease::Snap}}),
    };
}

} // namespace ember::art::styles

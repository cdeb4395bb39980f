// Wisp: barely touches the ground, and strikes with open hands.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Builds two related Styles: wisp() makes the full set of moves, and wispUnmasked() copies that
// result and replaces a few fields. Poses become motions through the shared helpers, except in
// rush(), which lays out its own keys in two bursts with a pause between. `furled` and `unfurled`
// carry the closing and opening of the arms through the special, the entrance and the win. The
// unnamed namespace keeps this rush() apart from the one in primo.cpp.
constexpr Pose stance{.hip = {0, -0.5},
                      .lean = 3,
                      .curl = -6,
                      .turn = 0.8,
                      .nod = 6,
                      .farHand = {-16, -13, Grip::Blade},
                      .nearHand = {13, -6, Grip::Blade, -0.6},
                      .farFoot = {-3, 15, 1, 70},
                      .nearFoot = {2},
                      .face = mood::calm,
                      .wind = {0.5, -0.2}};

// Both feet have heights of their own and `airborne` is set, whereas the plain stance still rests
// on its near foot.
constexpr Pose hauntingStance{.hip = {1, -2},
                              .lean = 14,
                              .curl = -4,
                              .turn = 0.9,
                              .nod = 4,
                              .farHand = {-20, -12, Grip::Claw},
                              .nearHand = {15, -12, Grip::Claw, 0.6},
                              .farFoot = {-2, 13, 1, 70},
                              .nearFoot = {6, 19, 1, 70},
                              .face = mood::smug,
                              .wind = {0.8, -0.8},
                              .airborne = true};

constexpr Pose drifting{.hip = {-1, 0},
                        .lean = 38,
                        .curl = -14,
                        .turn = 0.6,
                        .nod = -14,
                        .farHand = {4, -3, Grip::Blade},
                        .nearHand = {10, -6, Grip::Blade},
                        .farFoot = {9, 18, 1, 70},
                        .nearFoot = {19, 14, 1, 70},
                        .face = mood::calm};

// Replaces the crossedGuard that a Style has by default. Both hands are on the far side, at -13
// and -12, one above the other.
constexpr Pose veiled{.hip = {2, 1},
                      .lean = 2,
                      .curl = 10,
                      .turn = 0.2,
                      .nod = 14,
                      .farHand = {-13, -15, Grip::Palm},
                      .nearHand = {-12, -8, Grip::Palm},
                      .farFoot = {-3, 16, 1, 70},
                      .nearFoot = {5},
                      .face = mood::serene};

constexpr Pose furled{.hip = {0, -1},
                      .lean = 4,
                      .curl = 8,
                      .turn = 0.5,
                      .nod = 20,
                      .farHand = {3, -8, Grip::Blade, -0.8},
                      .nearHand = {-6, -8, Grip::Blade},
                      .farFoot = {-1, 20, 1, 70},
                      .nearFoot = {2, 19, 1, 70},
                      .face = mood::serene,
                      .folded = true};

constexpr Pose unfurled{.hip = {0, -2},
                        .lean = -5,
                        .curl = -10,
                        .turn = 1,
                        .nod = -12,
                        .farHand = {-20, -18, Grip::Blade},
                        .nearHand = {20, -17, Grip::Blade, -1},
                        .farFoot = {-2, 15, 1, 70},
                        .nearFoot = {2, 19, 1, 70},
                        .face = mood::calm,
                        .wind = {0.6, -1}};

constexpr Pose curtsey{.hip = {2, 5},
                       .lean = 26,
                       .curl = 6,
                       .turn = 0.9,
                       .nod = 16,
                       .farHand = {-20, 2, Grip::Blade},
                       .nearHand = {15, -10, Grip::Blade, -0.5},
                       .farFoot = {-7},
                       .nearFoot = {9},
                       .face = mood::serene};

/// Touches its victim on frame 2, gathers itself, and strikes without pause from frame 14 to frame 25.
Special rush() {
    using namespace strikes;
    Motion motion{.keys = {{0, stance}, {1, drifting}}, .rippleFrames = 2};
    addBlow(motion, withGrip(cross, Grip::Palm), 2);
    // unfurled is constant and also serves the charge, the entrance and the win, so the blaze goes
    // on a copy and stays out of them.
    Pose gathered = unfurled;
    gathered.blaze = 0.4;
    // Keys have to follow one another in time, so these go in after the first touch and before the
    // flurry. The touch is held until 4 with the same palm grip, and furled is held from 7 to 9 to
    // make the pause.
    motion.keys.insert(motion.keys.end(),
                       {{4, withGrip(cross, Grip::Palm).hit}, {7, furled}, {9, furled}, {12.5, gathered}});
    const std::array flurry{withGrip(jab, Grip::Blade), withGrip(cross, Grip::Blade), snapKick, chop, roundhouse,
                            withGrip(rake, Grip::Blade)};
    // Ten blows come from six strikes, since the remainder wraps round: blows 6 to 9 repeat the
    // first four. They get frames 14 to 23, ending on chop, which leaves 24 free for the
    // doublePalm.
    for (int blow = 0; blow < 10; ++blow) addBlow(motion, flurry[blow % flurry.size()], 14 + blow);
    addBlow(motion, doublePalm, 24);
    return {motion, idling(stance, {})};
}

} // namespace

Style wisp() {
    using namespace strikes;
    // The win turns unfurled away on frame 4 and shows it facing again on 6, so the spin needs
    // both keys to keep the same arms.
    return {
        .stance = stance,
        .breath = {.body = {0.8, 0.6}, .hands = {1.2, 1.8}},
        .dash = gliding(drifting),
        .guard = veiled,
        .groundChain = {withGrip(jab, Grip::Blade), withGrip(cross, Grip::Palm), risingKick, doublePalm, axeKick},
        .airChain = {chop, snapKick, spinKick},
        .charge = charging(unfurled, 1, 3),
        .specials = {rush(), launching(launches::castDown, stance, 8, effects::amber)},
        .entrance = descending({{0, furled}, {16, furled}, {20, unfurled}, {26, unfurled}, {33, stance}}),
        .win = celebrating({{0, stance}, {2, furled}, {4, turnedAway(unfurled)}, {6, unfurled}, {11, curtsey}}),
    };
}

Style wispUnmasked() {
    // Starting from a finished Style means that an edit to wisp() reaches both forms, apart from
    // the fields set below. Motions that wisp() has built around `stance` keep it, because
    // assigning style.stance does not rebuild them.
    Style style = wisp();
    style.stance = hauntingStance;
    // Only the body's share changes; the hands keep the {1.2, 1.8} set in wisp().
    style.breath.body = {1, 1.2};
    style.blastGrip = Grip::Claw;
    return style;
}

} // namespace ember::art::styles

// Sting: twitchy, with both blades raised like a mantis.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Describes Sting's movement as still poses and the timings that join them. sting() passes the
// poses to the motion helpers and returns a finished Style, keeping nothing between calls. A
// borrowed strike gets bladed hands only where withGrip() asks for them, so a strike added without
// it keeps its own grip. `crossed` and `spread` form a pair that both the entrance and the win
// play.
constexpr Pose stance{.hip = {1, 5.5},
                      .lean = 20,
                      .curl = 6,
                      .turn = 0.8,
                      .nod = -4,
                      .farHand = {-19, -10, Grip::Blade},
                      .nearHand = {3, -17, Grip::Blade, -0.9},
                      .farFoot = {-11},
                      .nearFoot = {13}};

// Unlike a sprinting pose, this one places the feet itself, because it goes to gliding(). At 8 and
// 19 they trail well behind the leading hand at -28.
constexpr Pose darting{.hip = {-2, 1},
                       .lean = 58,
                       .curl = -8,
                       .turn = 0.3,
                       .nod = -24,
                       .farHand = {-28, -6, Grip::Blade},
                       .nearHand = {6, -7, Grip::Blade},
                       .farFoot = {8, 11, 1, 70},
                       .nearFoot = {19, 8, 1, 70}};

// The hands swap sides: the far one is at 3 and the near one at -10, against -19 and 3 in the
// stance. The guard is this pose moved by swayed(), so an edit alters blocking as well as the
// entrance and the win.
constexpr Pose crossed{.hip = {0, 3},
                       .lean = 6,
                       .curl = 6,
                       .turn = 0.6,
                       .nod = 8,
                       .farHand = {3, -9, Grip::Blade, -0.7},
                       .nearHand = {-10, -10, Grip::Blade},
                       .farFoot = {-9},
                       .nearFoot = {10},
                       .folded = true};

constexpr Pose spread{.hip = {0, 4},
                      .lean = 4,
                      .curl = -8,
                      .turn = 1,
                      .nod = -4,
                      .farHand = {-21, 1, Grip::Blade, 0.3},
                      .nearHand = {20, 1, Grip::Blade, -0.3},
                      .farFoot = {-12},
                      .nearFoot = {12, floorY, -0.8},
                      .face = mood::grinning};

constexpr Pose poised{.hip = {0, -0.5},
                      .lean = -4,
                      .curl = -8,
                      .turn = 1,
                      .nod = -8,
                      .farHand = {-14, -29, Grip::Blade},
                      .nearHand = {18, 0, Grip::Blade, -0.3},
                      .farFoot = {-4, 11, 1, 70},
                      .nearFoot = {3},
                      .face = mood::grinning};

} // namespace

Style sting() {
    using namespace strikes;
    // The roll of -720 is two full turns, undone over 13 frames at about 55 degrees a frame, and
    // Ease::Even keeps that speed steady. The arms go from crossed to spread in 1.2 frames both
    // times, from 22 to 23.2 and from 2 to 3.2, so keep those gaps equal if the timing moves.
    return {
        .stance = stance,
        .breath = {.body = {0.6, 0.5}, .hands = {1, 0.4}, .beats = 3},
        .dash = gliding(darting),
        .guard = swayed(crossed, {2, 2}),
        .blastGrip = Grip::Blade,
        .groundChain = {withGrip(jab, Grip::Blade), withGrip(rake, Grip::Blade), withGrip(doublePalm, Grip::Blade),
                        withGrip(hammer, Grip::Blade), sideKick},
        .airChain = {chop, withGrip(cross, Grip::Blade), spinKick},
        .charge = charging(spread, 1, 3),
        .specials = {launching(launches::bracedPalm, stance, 9, effects::azure),
                     launching(launches::thunderclap, stance, 12, effects::volt)},
        .entrance = descending({{0, rolled(curledUp, -720)},
                                {13, curledUp, Ease::Even},
                                {16, crossed, Ease::Snap},
                                {22, crossed},
                                {23.2, spread, Ease::Drive, Striker::NearHand},
                                {28, spread},
                                {32, stance}}),
        .win = celebrating({{0, stance},
                            {2, crossed},
                            {3.2, spread, Ease::Drive, Striker::NearHand},
                            {6, spread},
                            {8, poised, Ease::Swing, Striker::FarHand}}),
    };
}

} // namespace ember::art::styles

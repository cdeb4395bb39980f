// Rogue: low and still, with the hands of a swordsman who needs no sword.

#include "art/figure/styles/styles.h"

namespace ember::art::styles {
namespace {

// Assembles Rogue's Style from a few poses, shared strikes and two ready-made launches. rogue()
// feeds the poses to sprinting(), charging(), descending() and celebrating(), and gives some
// borrowed strikes a bladed hand through withGrip(). The entrance puts the keys of a strike
// between Rogue's own poses and then settles into `stance`, where the win begins.
constexpr Pose stance{.hip = {2, 7},
                      .lean = 22,
                      .curl = 4,
                      .turn = 0.6,
                      .farHand = {-17, -3, Grip::Blade},
                      .nearHand = {4, 2, Grip::Blade},
                      .farFoot = {-12},
                      .nearFoot = {14},
                      .wind = {0.7, 0}};

// The negative nod lifts the head against a lean of 48, so that the face still looks ahead. The
// feet stay at 0, as in the other poses given to sprinting().
constexpr Pose stealing{.hip = {-2, 5},
                        .lean = 48,
                        .turn = 0.4,
                        .nod = -18,
                        .farHand = {-22, -14, Grip::Claw},
                        .nearHand = {6, -1, Grip::Blade},
                        .farFoot = {0},
                        .nearFoot = {0}};

constexpr Pose hatLow{.hip = {0, -0.3},
                      .lean = 2,
                      .curl = 6,
                      .turn = 0.7,
                      .nod = 20,
                      .farHand = {-10, -20, Grip::Claw},
                      .nearHand = {5, 3, Grip::Fist, 0.4},
                      .farFoot = {-4},
                      .nearFoot = {6},
                      .face = mood::serene,
                      .wind = {1.3, -0.1}};

constexpr Pose centred{.hip = {0, 5},
                       .lean = 6,
                       .curl = 4,
                       .turn = 0.7,
                       .nod = 12,
                       .farHand = {-10, -9, Grip::Point},
                       .nearHand = {-7, -4},
                       .farFoot = {-12},
                       .nearFoot = {12, floorY, -0.8},
                       .face = mood::serene};

// Works as a pair with hatLow. The far hand only rises from -20 to -24 while the nod goes from 20
// to -4, so the head comes up beneath a nearly still hand. Moving the hand in one pose alone would
// spoil the gesture.
constexpr Pose hatTipped{.hip = {0, -0.3},
                         .lean = -3,
                         .curl = -3,
                         .turn = 0.8,
                         .nod = -4,
                         .farHand = {-10, -24, Grip::Point},
                         .nearHand = {5, -2},
                         .farFoot = {-5},
                         .nearFoot = {6},
                         .face = mood::smug,
                         .wind = {1.5, -0.2}};

} // namespace

Style rogue() {
    using namespace strikes;
    // The entrance's backfist is made of plain keys: the wind-up on 26, the hit 1.2 frames later,
    // and the same hit on 29 to hold it. Both hits go through withGrip() with the same grip, so
    // the hand keeps its shape during the hold.
    return {
        .stance = stance,
        .breath = {.body = {0.9, 0.4}},
        .dash = sprinting(stealing, 0.5),
        .blastGrip = Grip::Blade,
        .groundChain = {withGrip(backfist, Grip::Blade), lowKick, chop, withGrip(rake, Grip::Blade), flipKick},
        .airChain = {withGrip(jab, Grip::Blade), roundhouse, flipKick},
        .charge = charging(centred, 1, 4),
        .specials = {launching(launches::castDown, stance, 13, effects::violet),
                     launching(launches::drawCut, stance, 10, effects::scarlet)},
        .entrance = descending({{0, hatLow},
                                {16, hatLow},
                                {19, hatTipped},
                                {24, hatTipped},
                                {26, backfist.windUp},
                                {27.2, withGrip(backfist, Grip::Blade).hit, Ease::Swing, Striker::FarHand},
                                {29, withGrip(backfist, Grip::Blade).hit},
                                {33, stance}}),
        .win = celebrating({{0, stance}, {4, hatTipped}, {7, hatTipped}, {11, hatLow}}),
    };
}

} // namespace ember::art::styles

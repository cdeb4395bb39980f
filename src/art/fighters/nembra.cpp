// Nembra: a storm dancer with a white ponytail as long as she is, in a flaring crimson coat stitched with lightning.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

constexpr Paint skin = rgb(0xf0b896);
constexpr Paint hair = rgb(0xf6f4ff);
constexpr Paint crimson = rgb(0xd01f52);
constexpr Paint thunder = rgb(0x352a5c);
constexpr Paint gold = theme::gold;
constexpr Paint spark = rgb(0x6fe0f0);

void paintMakeUp(cairo_t* cr, const Figure& figure) {
    const Expression& face = figure.pose.face;
    patch(cr, crimson, sharp({{0.9, -0.5}, {2.6, -1.2}, {1.4, 0.5}}));
    patch(cr, spark, sharp({{0.6, 1.5}, {1.3, 1.5}, {0.8, 2.3}, {1.3, 2.3}, {0.1, 3.7}, {0.4, 2.7}, {0, 2.7}}));
    // The lips below are drawn for a closed mouth, so they are left off once it opens to 0.12.
    if (face.mouth >= 0.12) return;
    // A smile lifts the near corner: at 1 it rises from 3.55 to 3.1. The ink line between the lips
    // rises slightly more, by 0.5, and should be changed along with it.
    patch(cr, crimson, {{-3, 3.5, corner}, {-2.1, 3.4}, {-0.9, 3.55 - 0.45 * face.smile, corner}, {-2, 4.3}});
    line(cr, theme::ink, 0.14, {{-3, 3.5}, {-2, 3.75}, {-0.8, 3.55 - 0.5 * face.smile}});
}

void paintHair(cairo_t* cr, const Figure& figure) {
    const Vec blown = sway(figure, figure.head) * 0.5;
    // The binding runs up toward the clasp at {4.2, -7.8} where `paintPonytail` starts. It comes
    // before the hair, which covers its lower end.
    cord(cr, gold, 2.4, {{3, -5.6}, {4.2, -7.6}});
    solid(cr, hair,
          {{-0.4, -3.9, corner},
           {-2.6, -2.2},
           {-4.6, -1},
           {Vec{-5.6, 3.4} + blown, corner},
           {-6, -1.8},
           {-3.8, -5.8},
           {0.6, -6.6},
           {4.6, -4.8},
           {5.6, -1.4},
           {4.8, 1.4, corner},
           {4, -0.8},
           {2.9, -0.4, corner},
           {Vec{2.4, 5} + blown, corner},
           {1.9, -1.2}},
          0.9);
    // The earring takes 0.4 of an offset that is already halved, a fifth of the full sway, so it
    // swings less than the locks beside it.
    circle(cr, Vec{3.7, 3.6} + blown * 0.4, 1.2);
    stroke(cr, gold, 0.5);
    // Single hairs 0.16 wide are worth drawing only in a close view; they share one stroke.
    if (!isCloseUp(cr)) return;
    curve(cr, {{-0.6, -4.8}, {-3, -3.9}, {-4.9, -1.9}});
    curve(cr, {{0.4, -4.2}, {1.6, -5.2}, {3, -5.5}});
    curve(cr, {{2.6, -2}, {3.2, -3.8}, {3.8, -4.8}});
    stroke(cr, shadeOf(hair), 0.16);
}

void paintBodice(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // The lightning begins at 0.72, just under the neckline, which ends at 0.74. Corners at every
    // knot keep the zigzag from being rounded off.
    line(cr, gold, 0.65, onFront(torso, sharp({{0, 0.72}, {0.35, 0.58}, {-0.1, 0.52}, {0.25, 0.38}})));
    stud(cr, spark, torso.onFront(0, 0.27), 1);
}

void paintCollar(cairo_t* cr, const Figure& /*figure*/) {
    cord(cr, gold, 0.7, {{-1.7, -3.2}, {0, -2.8}, {2, -3.5}});
    solid(cr, crimson, {{0.6, -0.6, corner}, {2, -3.4}, {5, -6, corner}, {4, -2.2, corner}});
    // Follows the front edge of the collar through the same first knots and stops short of its
    // tip, leaving the point crimson.
    line(cr, gold, 0.4, {{0.6, -0.6}, {2, -3.4}, {4.8, -5.8}});
}

void paintWristRibbon(cairo_t* cr, const Figure& figure, const Limb& arm) {
    // With no stiffness the ribbon hangs freely from the wrist. The other `offbeat` for the far
    // arm keeps the two from fluttering in step.
    const Strand ribbon{.length = 13, .stiffness = 0, .weight = 0.6, .ripple = 2.2, .offbeat = arm.isNear ? 0.0 : 2.5};
    // The root at 1.8 lies under the gold cuff, which spans 1.6 to 1.92 and is painted over it
    // with the arm.
    paintRibbon(cr, pathOf(ribbon, figure, arm.at(1.8)), std::array{0.8, 1.5, 1.5, 0.1}, spark);
}

void paintPonytail(cairo_t* cr, const Figure& figure) {
    const Frame& head = figure.head;
    // Pathways of hair are worked out in the sprite's coordinates, since this ornament is not
    // drawn within the head's frame. `at` converts the clasp as a point, and `along` converts the
    // resting directions.
    const Vec clasp = head.at({4.2, -7.8});
    const Strand lock{.length = 22, .rest = head.along({1, -0.2}), .weight = 2, .ripple = 1.5, .offbeat = 2};
    // The short lock goes first and so lies behind the main tail. Its own rest and `offbeat` let
    // it part from the tail as both move.
    paintRibbon(cr, pathOf(lock, figure, clasp), std::array{2.0, 3.0, 3.0, 1.8, 0.1}, hair);
    const Strand tail{.length = 31, .rest = head.along({1, -1}), .stiffness = 0.8, .weight = 1.6, .ripple = 1.3};
    const StrandPath path = pathOf(tail, figure, clasp);
    paintRibbon(cr, path, std::array{2.0, 5.4, 5.4, 4.3, 2.7, 0.1}, hair);
    if (!isCloseUp(cr)) return;
    // The strands reuse the tail's path and so follow its motion. They all start at the clasp, and
    // their offsets of at most 1.56 stay within the tail, which is 5.4 wide there and so reaches
    // 2.7 to either side.
    for (const Vec aside : {Vec{0, -1.2}, Vec{0, -0.1}}) {
        line(cr, shadeOf(hair), 0.16, {path[0], path[1] + aside, path[2] + aside * 1.3, path[3] + aside});
    }
}

} // namespace

Look nembra() {
    Look look{
        .build = {.arms = 0.68, .legs = 0.86, .chest = 0.8, .waist = 0.72, .hands = 0.76, .feet = 0.78},
        .skin = skin,
        .face = {.iris = rgb(0x1fa8c8), .brows = thunder, .browWeight = 0.5, .eyeHeight = 1.05, .jaw = 0.7},
        .energy = spark,
        .attire = {
            .torso = {{crimson}, {.paint = thunder, .from = 0.16, .to = 0.38, .puff = 0.25}},
            .neckline = Neckline{.width = 0.36, .bottom = 0.74, .trim = gold},
            .arms = {{.paint = crimson, .to = 1.3, .puff = 0.15, .flare = 0.6},
                     {.paint = gold, .from = 1.6, .to = 1.92, .puff = 0.3}},
            .legs = {{.paint = gold, .from = 1.7, .to = 1.9, .puff = 0.3}, {.paint = thunder, .to = 1.7, .slack = 0.5}},
            .shoes = crimson,
            .ornaments = {{Depth::Behind, paintPonytail},
                          loose(Skirt{.paint = crimson, .hem = gold, .length = 21, .tatter = 2, .opening = 0.58}),
                          {Depth::Torso, paintBodice},
                          onChest(paintCollar, Depth::Neck),
                          onHead(paintMakeUp),
                          onHead(paintHair)},
        }};
    // This appends to the ornaments, so it must come after the look has been given its list.
    addUnderArms(look.attire, paintWristRibbon);
    return look;
}

} // namespace ember::art::looks

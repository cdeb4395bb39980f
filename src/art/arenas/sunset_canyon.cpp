/*
 * Paints a desert canyon at sunset, from the farthest layer to the nearest: sky, rocks on the
 * horizon, floor, and the cliffs at both walls. Nothing is sorted by depth, so the order of the
 * calls is what makes near things cover far ones. The sky, the canyon and the floor use the room's
 * coordinates, while `cliff` works in the mirrored frame of `atBothWalls`. Shapes that need chance
 * take it from their position, which keeps neighbouring tiles in step.
 */
#include "art/arenas/arenas.h"
#include "art/arenas/ground.h"
#include "art/arenas/land.h"
#include "art/arenas/sky.h"
#include "art/arenas/wash.h"

namespace ember::art::scenery {
namespace {

// The clouds, the sunbeams, the glow on the floor and the lit side of the buttes all refer to this
// point, so moving it moves the light as a whole.
constexpr Vec sunAt{968, 684};
constexpr Paint sunlight = rgb(0xffc078);
constexpr Paint dusk = rgb(0x2a1330);

constexpr Rock farRock{rgb(0xcf6f70), rgb(0xb85c70), rgb(0xffb67c), rgb(0xf29a70), 0.35};
constexpr Rock middleRock{rgb(0x843858), rgb(0x54244c), rgb(0xffa468), rgb(0xd97a68, 0.9), 0.45, 0.8};
constexpr Rock nearRock{rgb(0x6c2c44), rgb(0x3a1838), rgb(0xf9935a), rgb(0xa05058, 0.65), 0.7, 1};
constexpr Rock fallenRock{rgb(0x9c4838), rgb(0x54222e), rgb(0xffa25a), rgb(0x4a2032, 0.6), 1.2, 0.7};
constexpr Rock wallRock{rgb(0x72302f), rgb(0x32142c), rgb(0xffa25a), rgb(0x3a1830, 0.45), 1, 1};

void eveningSky(cairo_t* cr) {
    sky(cr, {{40, rgb(0x141238)},
             {380, rgb(0x33245f)},
             {540, rgb(0x74397a)},
             {625, rgb(0xc8566f)},
             {685, rgb(0xf58a5c)},
             {740, rgb(0xffc474)}});
    // The stars lie under the sun and the clouds. They fade between 380 and 520, where the sky
    // starts to redden.
    stars(cr, band(40, 520), 500);
    sun(cr, sunAt, 27, rgb(0xfff4cf), rgb(0xffcf70, 0.9));
    clouds(cr, {band(300, 650), {120, 26}, 0.54, 0.07, sunAt, rgb(0xffab78), rgb(0x8c4078, 0.85)});
    clouds(cr, {band(625, 725), {130, 9}, 0.52, 0.1, sunAt, rgb(0xffe6a8), rgb(0xdd6868, 0.8)});
    birds(cr, {840, 628, 930, 660}, 6, rgb(0x5a2650));
}

/// A table of rock on a skirt of scree; `cap` is the part with sheer sides.
void butte(cairo_t* cr, const Box& cap, const Rock& rock) {
    // The skirt widens with the height of the cap above the floor: a cap that ends at 716 gets
    // (775 - 716) * 1.5 = 88.5 to each side.
    const double skirt = (floorBack - cap.bottom) * 1.5;
    const double step = cap.width() * 0.13;
    // The ledge on the left side sits 15 to 50 percent down the cap. Seeding by the centre gives
    // each butte its own ledge, the same in every tile.
    const double ledge = mix(cap.top, cap.bottom, scatterAt(cap.centre()).between(0.15, 0.5));
    // Runs from the left foot over the top to the right foot, both 4 below the floor's far edge so
    // that the floor covers them. The last argument turns the light toward the sun: a cap starting
    // at 380 is lit from the right, one starting at 1008 from the left.
    crag(cr,
         {{cap.left - skirt, floorBack + 4},
          {cap.left - skirt * 0.35, cap.bottom + skirt * 0.28},
          {cap.left - 2, cap.bottom},
          {cap.left, ledge},
          {cap.left + step, ledge - 2},
          {cap.left + step + 2, cap.top},
          {cap.right - step, cap.top + 1},
          {cap.right - 2, cap.top + 5},
          {cap.right + 2, cap.bottom},
          {cap.right + skirt * 0.4, cap.bottom + skirt * 0.3},
          {cap.right + skirt, floorBack + 4}},
         rock, Vec{cap.left < sunAt.x ? 3.0 : -3.0, -1.5} * rock.grain);
}

void stoneArch(cairo_t* cr) {
    // One line goes over the outside from left to right and comes back along the inside, so the
    // opening is never filled and the distance shows through it.
    crag(cr, {{672, 779}, {694, 735}, {698, 690}, {708, 660}, {734, 643}, {772, 638}, {808, 648},
              {829, 672}, {834, 712}, {842, 745}, {872, 779}, {800, 779}, {812, 738}, {811, 700},
              {801, 672}, {778, 657}, {750, 661}, {733, 682}, {729, 722}, {738, 752}, {760, 779}},
         middleRock, {1.8, -0.8});
}

void canyon(cairo_t* cr) {
    hills(cr, band(712, 779), 70, rgb(0xe88a74), rgb(0xfbb27a));
    for (const Box& cap :
         {Box{380, 690, 470, 716}, Box{560, 680, 640, 715}, Box{745, 704, 792, 722}, Box{862, 694, 912, 720},
          Box{922, 700, 930, 724}, Box{1008, 702, 1090, 724}, Box{1250, 686, 1370, 716}}) {
        butte(cr, cap, farRock);
    }
    // The beams come after the far buttes and before the arch and the middle buttes, which
    // therefore stand in front of the light.
    sunbeam(cr, sunAt, {820, 800}, 70, sunlight.faded(0.25));
    sunbeam(cr, sunAt, {1050, 810}, 60, sunlight.faded(0.25));
    stoneArch(cr);
    for (const Box& cap :
         {Box{345, 650, 420, 715}, Box{1052, 664, 1064, 722}, Box{1074, 642, 1140, 716}, Box{1390, 640, 1470, 712}}) {
        butte(cr, cap, middleRock);
    }
    // The mist veils the skirts of the buttes; the low hills and boulders painted after it stay
    // clear and so look nearer.
    mist(cr, band(728, 790), rgb(0xf0946c, 0.6));
    hills(cr, band(750, 779), 60, rgb(0xc0686a), rgb(0xd07c64));
    strew(cr, band(764, 774), 70, 12,
          [&](Vec at, Scatter& scatter) { boulder(cr, at, scatter.between(1, 5), rgb(0xb05c5c), rgb(0xe08c68)); });
}

void cactus(cairo_t* cr, Vec root, double scale, Paint skin) {
    const Placed placed(cr, root, 0, scale);
    if (!shows(cr, {-18, -56, 18, 5})) return;
    const auto limbs = [&](double shift, Paint paint, double width) {
        // The shift is in the cactus's own units, since this frame sits inside the scaled one.
        const Placed shifted(cr, {shift, 0});
        polyline(cr, {{0, -2}, {0, -48}});
        polyline(cr, {{0, -17}, {-8, -18}, {-11, -22}, {-11, -34}});
        polyline(cr, {{0, -24}, {7, -25}, {10, -29}, {10, -40}});
        stroke(cr, paint, width);
    };
    // The sunlit copy lies 0.9 to the right, and the body painted over it leaves a thin bright
    // edge. The last pass adds a faint line near the middle of the limbs.
    limbs(0.9, mix(skin, sunlight, 0.7), 6);
    limbs(0, skin, 6);
    limbs(0.6, mix(skin, sunlight, 0.18), 1);
}

void crackedClay(cairo_t* cr) {
    block(cr, floorArea, rgb(0x6c3038));
    pave(cr, {{34, 30}, 1, 1.1, 0.7, rgb(0xb05e48), rgb(0xc26e4e), sunlight.faded(0.45)});
    drifts(cr, {120, 70}, 0.52, 0.1, rgb(0xbe6a4c), rgb(0xd68656));
    // The glow lies under the sun, 10 below the floor's far edge. It precedes the litter, so the
    // stones and grass keep their own colours.
    bloom(cr, {sunAt.x, 785}, {210, 70}, sunlight.faded(0.55));
    litter(cr, 170, [&](Vec at, double scale, Scatter& scatter) {
        boulder(cr, at, scatter.between(0.5, 2) * scale, rgb(0x74363c), rgb(0xe09462));
    });
    litter(cr, 45, [&](Vec at, double scale, Scatter& scatter) {
        grassTuft(cr, at, scatter.between(4, 8) * scale, rgb(0x6e4038));
        // A paler tuft one unit to the right of the dark one gives the grass a lit side.
        grassTuft(cr, at + Vec{1, 0}, 5 * scale, rgb(0xdca05c));
    });
    // Comes last so that the litter darkens together with the clay.
    deepenFloor(cr, rgb(0xcc7660), dusk.faded(0.85));
}

void cliff(cairo_t* cr, int side) {
    // 0 at the left wall and 34 at the right. It lowers the top of the rear rock and raises that
    // of the wall, so the two sides don't look like mirror images.
    const double lift = side * 34;
    // Stands behind the wall and reaches up to 66 into the arena. Its foot ends 13 above the floor
    // line, which sets it farther back.
    crag(cr,
         {{-20, -13},
          {-20, -326 + lift},
          {12, -318 + lift},
          {20, -240 + lift},
          {14, -196 + lift},
          {30, -186 + lift},
          {34, -120},
          {28, -84},
          {42, -50},
          {66, -13}},
         nearRock, {2, -1});
    cactus(cr, {72.0 + lift, -14}, 0.62, rgb(0x8c4a58));
    // The shadow falls on the rear rock and its cactus but not on the wall, which is painted after
    // it.
    wallShadow(cr, 185, dusk.faded(0.6));
    // Here x = 0 is the wall's inner face. The points on that side stay within 6 of it, so that
    // the painted rock agrees with the edge of the arena.
    crag(cr,
         {{-190, 6},
          {-160, -50},
          {-146, -150},
          {-126, -164},
          {-118, -300},
          {-96, -312},
          {-90, -420 - lift},
          {-50, -436 - lift},
          {-6, -424 - lift},
          {4, -380},
          {-6, -330},
          {5, -262},
          {6, -226},
          {-4, -204},
          {1, -140},
          {-3, -70},
          {1, 4},
          {-60, 10}},
         wallRock, {2.6, -1.2});
    // A fallen slab in front of the wall: its foot is 13 below the floor line, and it stops 18
    // short of the inner face.
    crag(cr,
         {{-128, 13},
          {-116, -52},
          {-98, -60},
          {-92, -108 + lift},
          {-56, -114 + lift},
          {-44, -96 + lift},
          {-42, -44},
          {-28, -34},
          {-18, 13}},
         fallenRock, {2, -2});
    cactus(cr, {-218, 4}, 1.35, rgb(0x3c4838));
    // These feet all have a negative x, which keeps the boulders and grass on the wall's side and
    // out of the arena.
    for (const Vec foot : {Vec{-150, 16}, Vec{-22, 16}, Vec{-250, 9}}) {
        boulder(cr, foot, 15, rgb(0x4a2032), rgb(0xb45c44));
        boulder(cr, foot + Vec{-19, 4}, 7, rgb(0x4a2032), rgb(0xb45c44));
        grassTuft(cr, foot + Vec{12, 5}, 13, rgb(0xb87c48));
    }
}

} // namespace

void paintSunsetCanyon(cairo_t* cr) {
    eveningSky(cr);
    canyon(cr);
    crackedClay(cr);
    // Painted last, since the cliffs stand in front of the canyon and the floor.
    atBothWalls(cr, [&](int side) { cliff(cr, side); });
}

} // namespace ember::art::scenery

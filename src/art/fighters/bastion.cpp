// Bastion: a castle that walks, with a turret on each shoulder and a portcullis in his chest. The furnace behind it
// first melts his seams, and then fires him to obsidian.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// The painters below branch on this stage, not on the colours. Molten adds fire to the turrets;
// Obsidian swaps them for shards and adds the crown, burning hair and longer knee spikes. Cold
// alone keeps the cracks for close-ups.
enum class Heat : std::uint8_t { Cold, Molten, Obsidian };

// The colours of one stage, shared by all the painters. The looks hold references to these
// objects, so each must last as long as the looks made from it.
struct Armour {
    Heat heat;
    Paint plate;
    Paint edge; ///< where the plate catches the light
    // Also serves as the skin colour, so any part of the body that no plate covers looks like
    // mail.
    Paint mail;
    Paint trim;
    // Used for the cracks, the slits in the helm and turret, and the jewel of the crown. It fills
    // the chest gate only in the cold stage; after that the gate is white-hot.
    Paint seam;
    Paint horn;
    Paint eyes;
};

constexpr Paint lava = rgb(0xff7a1e);
constexpr Paint whiteHeat = rgb(0xffe680);
constexpr Armour slate{Heat::Cold,    rgb(0x7d8ba6), rgb(0xb9c6da), rgb(0x4c5474),
                       rgb(0xd89a48), rgb(0x2a2a44), rgb(0xf2e4c4), rgb(0xffb347)};
constexpr Armour molten{Heat::Molten, rgb(0x5e6078), rgb(0xffa23a), lava, whiteHeat, rgb(0xff8f24), lava, whiteHeat};
constexpr Armour obsidian{Heat::Obsidian, rgb(0x3e3060), rgb(0x9a86d8), rgb(0xb81d2d),
                          theme::gold,    rgb(0xff4a2a), rgb(0x403260), effects::whiteHot};

// Takes knots in whatever space the caller is drawing in: head, torso, shoulder or limb. Cold
// cracks are hairlines of 0.14, skipped except in close-ups; in the later stages they are 0.7 wide
// and are painted at every size.
void paintCracks(cairo_t* cr, const Armour& armour, const Knots& knots) {
    if (armour.heat == Heat::Cold && !isCloseUp(cr)) return;
    // A crack has corners, and they are quicker to paint than round ones.
    const Saved saved(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    line(cr, armour.seam, armour.heat == Heat::Cold ? 0.14 : 0.7, sharp(knots));
}

// `side` mirrors the horn by its sign and foreshortens it by its size. With -0.8 and a cold root
// at {-4, -2.6}, the tip offset {4.6, -9} lands at {-7.68, -11.6}. The hot stages scale the
// offsets by 1.3, but the thickness passed stays 3.6.
void paintHorn(cairo_t* cr, const Armour& armour, Vec root, double side) {
    const double size = armour.heat == Heat::Cold ? 1 : 1.3;
    const auto at = [&](double x, double y) { return root + Vec{x * side, y} * size; };
    taper(cr, armour.horn, 3.6, {root, at(3.4, -0.4), at(5.8, -2.8), at(6, -6), at(4.6, -9)});
    line(cr, armour.trim, 0.9, {at(1.3, -1.4), at(1.6, 1.2)});
}

void paintCrown(cairo_t* cr, const Armour& armour) {
    solid(cr, armour.trim,
          sharp({{-5.8, -3.4},
                 {-7.4, -9.6},
                 {-4.2, -6.6},
                 {-2.2, -11.6},
                 {0.2, -6.6},
                 {3, -10.6},
                 {4, -6.4},
                 {7.4, -9},
                 {5.8, -3.2},
                 {-2.2, -2.8}}));
    patch(cr, shadeOf(armour.trim), sharp({{4, -6.4}, {7.4, -9}, {5.8, -3.2}, {3.4, -3.1}}));
    stud(cr, armour.seam, {-2.2, -5}, 1);
}

// Paints from back to front: fire, far horn, helm, face, near horn, crown. The helm has to come
// between the horns, since it covers the root of the far one, while the near one stands in front
// of it.
void paintHelm(cairo_t* cr, const Figure& figure, const Armour& armour) {
    if (armour.heat == Heat::Obsidian) {
        paintFire(cr, figure, figure.head, effects::fire,
                  {{{-3.6, -6}, {-6, -17}, 6}, {{0, -6}, {0, -22}, 9}, {{3.6, -6}, {7, -17}, 6}});
    }
    paintHorn(cr, armour, {-4, -2.6}, -0.8);
    solid(cr, armour.plate,
          {{-2, -7, corner},
           {-5.4, -4.4},
           {-5.9, 0},
           {-5.8, 5, corner},
           {-2.4, 7.6, corner},
           {5.8, 5, corner},
           {5.7, -1},
           {3.8, -5.4}});
    patch(cr, shadeOf(armour.plate), {{3.8, -5.4, corner}, {5.7, -1}, {5.8, 5, corner}, {2.4, 6.1, corner}, {3.2, 0}});
    patch(cr, armour.edge, sharp({{-2.1, -6.6}, {-4.9, -4.2}, {-5.4, -1.8}, {-2.5, -1}}));
    // The dark visor must come before the eyes, which glow on top of it.
    patch(cr, theme::ink, sharp({{-5.6, -1.5}, {-2.2, -0.5}, {2.6, -1.6}, {2.2, 1.4}, {-2.2, 1.7}, {-5.4, 1.4}}));
    paintGlowingEyes(cr, figure.pose.face, armour.eyes);
    // The slits lengthen as the mouth opens, which is how a helm without lips shows speech or a
    // shout.
    const double gape = 4.8 + figure.pose.face.mouth * 0.8;
    for (const double x : {-4.7, -3.4, -1.5, 0.1})
        rectangle(cr, {x, 2.8, x + 0.65, gape + (x > -4 && x < 0 ? 0.9 : 0.2)});
    fill(cr, armour.seam);
    cord(cr, armour.trim, 0.8, sharp({{-5.7, -2}, {-2.2, -1.1}, {5.5, -2.4}}));
    paintCracks(cr, armour, {{0.8, -6}, {0.2, -4.6}, {1.2, -3.8}, {0.6, -2.4}});
    if (isCloseUp(cr)) {
        for (const Vec rivet : {Vec{2.4, 4.8}, Vec{4.4, 4.1}, Vec{4.4, 1.8}}) stud(cr, armour.edge, rivet, 0.33);
    }
    paintHorn(cr, armour, {4, -2.6}, 1);
    if (armour.heat == Heat::Obsidian) paintCrown(cr, armour);
}

// Every point goes through onFront(), in fractions of the torso rather than in units, so that the
// gate and cracks follow the torso's pose and build.
void paintBreastplate(cairo_t* cr, const Torso& torso, const Armour& armour) {
    patch(cr, armour.edge, onFront(torso, sharp({{-0.9, 0.92}, {0.7, 0.94}, {0.5, 0.87}, {-0.8, 0.85}})));
    // Only one half of the arch is listed; mirrored() supplies the other.
    const Knots gate = onFront(torso, mirrored({{0, 0.82, corner}, {0.3, 0.72}, {0.38, 0.46, corner}}));
    contour(cr, gate);
    stroke(cr, armour.trim, 1.3);
    // Filled after the stroke, so the furnace covers the inner half of the frame and the trim
    // shows mainly outside the gate.
    inlay(cr, armour.heat == Heat::Cold ? armour.seam : whiteHeat, gate);
    // The middle bar rises to 0.8 and the others to 0.76, to suit the arch. The factor 1.1 spreads
    // the outer bars slightly toward the bottom, from 0.17 to 0.187.
    for (const double x : {-0.17, 0.0, 0.17}) curve(cr, onFront(torso, {{x, x == 0 ? 0.8 : 0.76}, {x * 1.1, 0.47}}));
    for (const double y : {0.56, 0.67}) curve(cr, onFront(torso, {{-0.33, y}, {0.33, y}}));
    // Strokes all five bars at once. Over the white-hot furnace they are dark, as silhouettes;
    // over the cold gate they are light.
    stroke(cr, armour.heat == Heat::Cold ? armour.edge : theme::ink, 0.45);
    paintCracks(cr, armour, onFront(torso, {{0.42, 0.6}, {0.62, 0.66}, {0.7, 0.55}, {1.1, 0.6}}));
    paintCracks(cr, armour, onFront(torso, {{-0.42, 0.62}, {-0.6, 0.7}, {-0.9, 0.66}}));
    stud(cr, armour.trim, torso.onFront(0, 0.18), 2);
}

// Expects the shoulder's frame to be in force on `cr` already; `shoulder` is passed as well
// because paintFire() needs it. The flames come first, so the battlements hide their roots.
void paintTurret(cairo_t* cr, const Figure& figure, const Frame& shoulder, const Armour& armour) {
    if (armour.heat == Heat::Molten) {
        paintFire(cr, figure, shoulder, effects::fire, {{{0.6, -5}, {0.6, -14}, 5}, {{3.4, -5}, {6, -18}, 6.4}});
    }
    solid(cr, armour.plate,
          sharp({{-2, 2},
                 {-2, -2.8},
                 {-2.8, -3.6},
                 {-2.8, -6.4},
                 {-0.8, -6.4},
                 {-0.8, -4.9},
                 {0.6, -4.9},
                 {0.6, -6.4},
                 {2.6, -6.4},
                 {2.6, -4.9},
                 {4, -4.9},
                 {4, -6.4},
                 {6, -6.4},
                 {6, -3.6},
                 {5.2, -2.8},
                 {5.6, 2},
                 {1.8, 3}}),
          1.3);
    line(cr, armour.edge, 0.6, {{-2.2, -3.5}, {5.2, -3.5}});
    line(cr, armour.trim, 0.9, sharp({{-1.6, 1.7}, {1.8, 2.5}, {5.2, 1.7}}));
    line(cr, armour.seam, 0.9, {{1.6, -1.7}, {1.6, 0.4}});
    if (!isCloseUp(cr)) return;
    for (const double y : {-1.6, -0.2}) {
        // These lines and the next only extend the path; the single stroke after the loop paints
        // all the joints of the masonry.
        polyline(cr, {{-1.9, y}, {0.4, y}, {0.4 + y * 0.1, y - 1.2}});
        polyline(cr, {{5.2, y + 0.5}, {3, y + 0.5}, {3, y - 0.6}});
    }
    stroke(cr, shadeOf(shadeOf(armour.plate)), 0.12);
}

void paintShards(cairo_t* cr, const Armour& armour) {
    solid(cr, armour.plate,
          sharp({{-2.6, 1.4},
                 {-2.8, -4},
                 {-0.8, -8.4},
                 {0.8, -4.4},
                 {5, -12.4},
                 {4.8, -4},
                 {9, -6},
                 {6, 0},
                 {7, 2.4},
                 {2, 3.2}}));
    // The three lit facets share one fill, each set inside a spike of the outline above.
    polygon(cr, {{-2.4, -3.8}, {-0.9, -7.6}, {-0.6, -1}});
    polygon(cr, {{1, -4}, {4.6, -11}, {2.4, -0.6}});
    polygon(cr, {{5, -3.6}, {8.2, -5.4}, {4, -0.6}});
    fill(cr, armour.edge);
    paintCracks(cr, armour, {{-2, 1}, {1, 0.2}, {2.4, 1.8}, {6.4, 1.4}});
}

void paintArm(cairo_t* cr, const Figure& figure, const Limb& arm, const Armour& armour) {
    {
        const Within forearm(cr, arm.lower);
        line(cr, armour.trim, 0.8, {{-2.7, 5.6}, {0, 6}, {2.7, 5.6}});
        paintCracks(cr, armour, {{-2.4, 1.6}, {-0.6, 2.8}, {0.4, 1.8}, {1, 4.2}, {2.6, 4.4}});
    }
    const Frame frame = shoulderOf(figure, arm);
    const Within shoulder(cr, frame);
    // Cold and molten share the turret; only obsidian replaces it.
    armour.heat == Heat::Obsidian ? paintShards(cr, armour) : paintTurret(cr, figure, frame, armour);
}

void paintLeg(cairo_t* cr, const Limb& leg, const Armour& armour) {
    {
        const Within thigh(cr, leg.upper);
        solid(cr, tinted(armour.plate, leg), sharp({{-3.8, -2}, {3.8, -2}, {5, 4.4}, {0, 6.4}, {-5, 4.4}}));
        // A band along the lower edge of the plate: its lower three points repeat the plate's own,
        // so the two must be changed together.
        patch(cr, tinted(armour.trim, leg), sharp({{4.8, 3.4}, {5, 4.4}, {0, 6.4}, {-5, 4.4}, {-4.8, 3.4}, {0, 5.3}}));
    }
    const Within shin(cr, leg.lower);
    // Height of the knee spike. Its base lies near -1.4, so it stands about 2 units tall at first
    // and 5.6 in obsidian.
    const double spike = armour.heat == Heat::Obsidian ? -7 : -3.4;
    solid(cr, tinted(armour.edge, leg),
          sharp({{-3.4, -1.4}, {-1.6, spike}, {1.6, -1.6}, {1.4, 1.6}, {-1.4, 3}, {-3.6, 1}}));
    paintCracks(cr, armour, {{-1.6, 4}, {0.2, 5.4}, {-0.6, 7}, {1, 9}});
}

// Builds what the three stages have in common; the callers add the cloth. The callbacks capture
// `armour` by reference and run long after this returns, so pass only an object that outlives the
// look, such as the constants above, never a temporary. The built-in head is switched off because
// paintHelm() draws a whole one.
Look armoured(const Armour& armour, double height) {
    const Paint plate = armour.plate;
    return {
        .build = {.height = height,
                  .arms = 1.25,
                  .legs = 1.15,
                  .chest = 1.36,
                  .waist = 1.3,
                  .head = 0.82,
                  .hands = 1.25,
                  .feet = 1.1},
        .skin = armour.mail,
        .hasHead = false,
        .energy = lava,
        .attire = {
            .torso = {{.paint = plate, .from = 0.38, .puff = 0.6},
                      {.paint = shadeOf(plate), .from = 0.08, .to = 0.27, .puff = 0.7}},
            .arms = {{.paint = armour.mail, .to = 1}, {.paint = plate, .from = 1, .puff = 0.7, .flare = 0.6}},
            .legs = {{.paint = plate, .to = 1, .puff = 0.4}, {.paint = plate, .from = 1, .puff = 0.2, .flare = 1.2}},
            .gloves = armour.heat == Heat::Cold ? armour.edge : lava,
            .shoes = plate,
            .onArms = [&armour](cairo_t* cr, const Figure& figure,
                                const Limb& arm) { paintArm(cr, figure, arm, armour); },
            .onLegs = [&armour](cairo_t* cr, const Figure&, const Limb& leg) { paintLeg(cr, leg, armour); },
            .ornaments = {{Depth::Torso,
                           [&armour](cairo_t* cr, const Figure& figure) {
                               paintBreastplate(cr, figure.torso, armour);
                           }},
                          onHead([&armour](cairo_t* cr, const Figure& figure) { paintHelm(cr, figure, armour); })},
        }};
}

} // namespace

// Each stage is a little taller than the last: 1.18, 1.21, then 1.24. The skirt is appended after
// the shared ornaments, but its depth puts it behind the figure.
Look bastion() {
    Look look = armoured(slate, 1.18);
    look.attire.ornaments.push_back(
        loose(Skirt{.paint = rgb(0x9c2f3a), .hem = slate.trim, .length = 16, .opening = 0.1, .depth = Depth::Behind}));
    return look;
}

// Same skirt, a unit longer, with a tattered hem in fire colours.
Look bastionMolten() {
    Look look = armoured(molten, 1.21);
    look.attire.ornaments.push_back(loose(Skirt{.paint = effects::fire.edge,
                                                .hem = molten.edge,
                                                .length = 17,
                                                .tatter = 5,
                                                .opening = 0.1,
                                                .depth = Depth::Behind}));
    return look;
}

// A tattered cape takes the place of the skirt here.
Look bastionCrowned() {
    Look look = armoured(obsidian, 1.24);
    look.attire.ornaments.push_back(loose(Cape{.paint = rgb(0xd8302c), .length = 28, .tatter = 5}));
    return look;
}

} // namespace ember::art::looks

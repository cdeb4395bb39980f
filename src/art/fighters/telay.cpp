// Telay: a small, round old monk, all eyebrows and beard, in wide saffron sleeves and a string of great beads.

#include <cmath>

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Builds an old monk's Look, with hair, beard, beads and stole drawn by painters over saffron
// cloth. Hair and beard are fixed at the face and give way to the sway at their tips. The hanging
// sleeves need the arm as well as the figure, so telay() adds their painter to the finished attire
// before it returns the Look.
constexpr Paint skin = rgb(0xdc9f70);
constexpr Paint saffron = rgb(0xffa31f);
constexpr Paint maroon = rgb(0x9a2638);
constexpr Paint snow = rgb(0xfbf8f4);
constexpr Paint jade = rgb(0x2fae8a);

void paintAge(cairo_t* cr, const Figure& figure) {
    // Sway reaches the last point alone, so the topknot stays rooted under the maroon tie drawn
    // next.
    taper(cr, snow, 2.2, {{1.4, -5.6}, {1.8, -8}, {3.6, -9.4}, Vec{6, -8.6} + sway(figure, figure.head) * 0.5});
    cord(cr, maroon, 0.9, {{0.5, -6.1}, {2.4, -6.1}});
    ellipse(cr, {-1.8, -4.4}, {1.5, 0.6}, -0.35);
    fill(cr, highlightOf(skin));
    stud(cr, theme::gold, {3.5, 3.2}, 0.8);
    if (!isCloseUp(cr)) return;
    curve(cr, {{-3.8, -2.9}, {-2, -3.2}, {0.4, -3}});
    curve(cr, {{-0.9, 1.6}, {0.3, 1.9}, {1.4, 1.4}});
    curve(cr, {{-4.3, 1.5}, {-3.7, 1.7}, {-3.2, 1.55}});
    // Shading twice makes the wrinkles darker than the age spots, which are shaded once.
    stroke(cr, shadeOf(shadeOf(skin)), 0.13);
    for (const Vec spot : {Vec{1.2, -4.4}, Vec{2, -3.7}, Vec{0.9, -3.7}}) circle(cr, spot, 0.22);
    fill(cr, shadeOf(skin));
}

void paintBeard(cairo_t* cr, const Figure& figure) {
    const Frame& head = figure.head;
    // The beard's root follows the jaw: a mouth value of 0 puts it at 4.6, and 1 at 6.2.
    const double chin = 4.6 + figure.pose.face.mouth * 1.6;
    // The strand is laid out in the figure's own space, through head.at() and head.along(), so it
    // must be painted before the face frame opens below. This is also why telay() lists the
    // painter with a plain depth and not through onHead().
    const StrandPath beard =
        pathOf({.length = 10.5, .rest = head.along({-0.35, 1}), .stiffness = 1}, figure, head.at({-1.9, chin}));
    paintRibbon(cr, beard, std::array{4.4, 5.0, 3.0, 0.1}, snow);
    // Reads points 1 to 4, so the path must hold at least five.
    if (isCloseUp(cr)) line(cr, shadeOf(snow), 0.14, {beard[1], beard[2], beard[3], beard[4]});

    const Within face(cr, head);
    const Vec blown = sway(figure, head) * 0.5;
    taper(cr, snow, 1.2, {{-2.8, 2.9}, {-4.3, 3.2}, {-5.2, 5}, Vec{-5.2, 8} + blown});
    taper(cr, snow, 1.3, {{-2, 2.9}, {-0.2, 3.1}, {1.1, 4.9}, Vec{1.4, 8} + blown});
    // A frown of 1 lowers the inner ends of the brows from -1.5 to -0.8 while the rest stays.
    // These are the figure's brows; telay() gives the face a browWeight of 0.
    const double knit = 0.7 * figure.pose.face.frown;
    taper(cr, snow, 1.3, {{-3, -1.5 + knit}, {-5.2, -2.4}, {-7.6, -1.6}, Vec{-9.4, 2} + blown});
    taper(cr, snow, 1.5, {{-1.2, -1.5 + knit}, {1.6, -2.3}, {5.4, -2.2}, Vec{9, 1.4} + blown});
}

void paintStole(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    inlay(cr, maroon,
          onFlank(torso, {{0.3, 1.03, corner},
                          {-0.3, 0.62},
                          {-1.05, 0.42, corner},
                          {-1.05, 0.2, corner},
                          {0.2, 0.36},
                          {1.05, 0.85, corner}}));
    line(cr, theme::gold, 0.4, onFlank(torso, {{-0.95, 0.27}, {0.15, 0.42}, {0.9, 0.85}}));
}

void paintBeads(cairo_t* cr, const Figure& figure) {
    // Goes from the shoulders inwards, so the beads nearer the centre overlap the outer ones and
    // the large middle bead lies on top.
    for (const double place : {-1.0, 1.0, -0.7, 0.7, -0.37, 0.37, 0.0}) {
        // The square makes the string sag as a parabola: height 0.98 at the ends, about 0.75 at
        // 0.7 and 0.52 in the middle.
        const Vec at = figure.torso.onFront(place * 1.05, 0.52 + 0.46 * place * place);
        stud(cr, jade, at, place == 0 ? 1.7 : 1.35);
    }
}

/// The slack of a sleeve, which hangs from the forearm.
void paintSleeve(cairo_t* cr, const Figure& figure, const Limb& arm) {
    const Vec wrist = arm.at(1.8);
    // Measured along the whole arm, 0.6 is still on the upper half, so the slack spans the joint.
    const Vec elbow = arm.at(0.6);
    // Mostly straight down, since y grows downwards. The sine alone moves the end of a 12 unit
    // drop by just under one unit to either side.
    const Vec fall{0.08 * std::sin(figure.phase) + 0.15 * figure.air[1].x, 1};
    const auto hanging = [&](Vec from, double drop) {
        const Vec to = from + fall * drop;
        // Stops the cloth half a unit above the floor when the arm is low; the sideways drift is
        // kept.
        return Vec{to.x, std::min(to.y, figure.floor - 0.5)};
    };
    const Vec low = hanging(mix(wrist, elbow, 0.1), 12);
    const Vec belly = hanging(mix(wrist, elbow, 0.7), 9);
    solid(cr, tinted(saffron, arm), {{wrist, corner}, {low, corner}, belly, {elbow, corner}});
    patch(cr, shadeOf(saffron), {{low, corner}, belly, {elbow, corner}, mix(wrist, belly, 0.65)});
    // The hem begins at 1.55, where the maroon cuff layer in telay() starts, so the two join. Move
    // them together.
    patch(cr, tinted(maroon, arm), sharp({wrist, low, mix(low, belly, 0.35), arm.at(1.55)}));
}

} // namespace

Look telay() {
    Look look{.build = {.height = 0.9, .arms = 0.95, .legs = 0.9, .chest = 1.05, .waist = 1.4, .head = 1.14},
              .skin = skin,
              .face = {.browWeight = 0, .eyeHeight = 0.6, .jaw = 1.1},
              .energy = rgb(0xffe08a),
              .attire = {
                  .torso = {{.paint = saffron, .puff = 0.4, .slack = 0.6}},
                  .arms = {{.paint = saffron, .to = 1.6, .flare = 1.5, .slack = 1},
                           {.paint = maroon, .from = 1.55, .to = 1.8, .puff = 1.6, .slack = 1}},
                  .legs = {{.paint = snow, .from = 1.4}, {.paint = rgb(0x5a3a48), .to = 1.55, .puff = 0.7, .slack = 1}},
                  .shoes = snow,
                  .soles = rgb(0x8a5434),
                  .ornaments = {loose(Streamer{.paint = maroon,
                                               .anchor = Anchor::Chest,
                                               .root = {4, -1.6},
                                               .strand = {.length = 19, .rest = {1, -0.1}, .stiffness = 0.7},
                                               .widths = {3, 4, 4.6, 4.6}}),
                                loose(Skirt{.paint = saffron, .hem = maroon, .length = 14}),
                                {Depth::Torso, paintStole},
                                {Depth::Neck, paintBeads},
                                onHead(paintAge),
                                {Depth::Head, paintBeard}},
              }};
    // Without this call the arms would keep their fitted layers but lose the hanging cloth. It
    // changes the attire in place, which is why the Look is built as a local variable first.
    addUnderArms(look.attire, paintSleeve);
    return look;
}

} // namespace ember::art::looks

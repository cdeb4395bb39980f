// The on-screen keys. They are shown half transparent, so they are painted in strong contrast.

#include <algorithm>

#include "art/display/display.h"
#include "art/effects/energy.h"
#include "art/lettering.h"
#include "art/theme.h"
#include "assets/touch_layout.h"

namespace ember::art::display {
namespace {

using namespace effects;

// Each icon is white and about 12 units across, about the origin.

void arrowIcon(cairo_t* cr, double radians) {
    // The arrow is drawn pointing right, and turns are clockwise, so -pi / 2 points it up.
    const Placed pointing(cr, {}, radians);
    polygon(cr, {{4.5, 0}, {-3.5, 5}, {-1.5, 0}, {-3.5, -5}});
    fill(cr, whiteHot);
}

void beamIcon(cairo_t* cr) {
    polygon(cr, {{-7, -1}, {2, -2.2}, {2, 2.2}, {-7, 1}});
    // The shaft's points are already in the path and stay where they are. Only the star moves to
    // the end of the shaft, and one fill paints both.
    const Placed head(cr, {2.5, 0});
    star(cr, {.points = 8, .inner = 3.2, .outer = 6});
    fill(cr, whiteHot);
}

void ballIcon(cairo_t* cr) {
    star(cr, {.points = 6, .inner = 3.8, .outer = 6.4, .twist = 0.8});
    fill(cr, whiteHot);
}

void transformIcon(cairo_t* cr) {
    for (const double y : {-5.5, -0.5}) {
        polygon(cr, {{0, y}, {5, y + 3.6}, {5, y + 6.6}, {0, y + 3}, {-5, y + 6.6}, {-5, y + 3.6}});
    }
    fill(cr, whiteHot);
}

void pauseIcon(cairo_t* cr) {
    for (const double x : {-2.3, 2.3}) rectangle(cr, Box::around({x, 0}, {2.8, 9}), 0.7);
    fill(cr, whiteHot);
}

void chargeIcon(cairo_t* cr) {
    const Placed foot(cr, {0, 2}, 0, 6);
    emberOutline(cr);
    fill(cr, whiteHot);
    // This nests inside the foot's placement, so the heart is drawn at 6 * 0.4 = 2.4 units and its
    // origin is 1.5 below the foot's.
    const Placed heart(cr, {0, 0.25}, 0, 0.4);
    emberOutline(cr);
    fill(cr, theme::ink);
}

void attackIcon(cairo_t* cr) {
    const Placed small(cr, {0.5, 0.4}, 0, 0.32);
    fist(cr, [cr] {
        // The path is kept so that the stroke can follow the same outline. The line is scaled as
        // well, so 1.7 comes out about 0.54 wide.
        fillAndKeep(cr, whiteHot);
        stroke(cr, theme::ink, 1.7);
    });
}

void blastIcon(cairo_t* cr) {
    const Placed nose(cr, {3, 0});
    comet(cr, 3.6, 11, 3, 0);
    fill(cr, whiteHot);
}

void blockIcon(cairo_t* cr) {
    // The four bows run clockwise from the top point, and each starts where the last one ended, so
    // their order makes the shield.
    cairo_move_to(cr, 0, -5.6);
    bowTo(cr, {2, -4}, {4.8, -4});
    bowTo(cr, {5.2, 3}, {0, 6});
    bowTo(cr, {-5.2, 3}, {-4.8, -4});
    bowTo(cr, {-2, -4}, {0, -5.6});
    fill(cr, whiteHot);
}

// The icon is a plain function pointer, so a lambda used for it cannot capture anything. It is
// called without a check, so every face needs one.
struct Face {
    Key key;
    std::string_view letter;
    std::string_view action; ///< empty where the arrow says it all
    Paint colour;
    void (*icon)(cairo_t*);
};

// The length is tied to touchKeys, so a key added there needs a row here too. The rows are also
// the painting order.
constexpr std::array<Face, touchKeys.size()> faces{{
    {Key::Z, "Z", "SPECIAL 1", theme::haze, beamIcon},
    {Key::X, "X", "SPECIAL 2", theme::haze, ballIcon},
    {Key::H, "H", "TRANSFORM", theme::haze, transformIcon},
    {Key::Escape, "ESC", "PAUSE", theme::haze, pauseIcon},
    {Key::Y, "Y", "CHARGE", theme::gold, chargeIcon},
    {Key::R, "R", "ATTACK", theme::ember, attackIcon},
    {Key::F, "F", "BLAST", theme::ki, blastIcon},
    {Key::T, "T", "BLOCK", jade.light, blockIcon},
    {Key::W, "W", "", theme::cream, [](cairo_t* cr) { arrowIcon(cr, -pi / 2); }},
    {Key::A, "A", "", theme::cream, [](cairo_t* cr) { arrowIcon(cr, pi); }},
    {Key::D, "D", "", theme::cream, [](cairo_t* cr) { arrowIcon(cr, 0); }},
    {Key::S, "S", "", theme::cream, [](cairo_t* cr) { arrowIcon(cr, pi / 2); }},
}};

Box areaOf(Key key) {
    // The entry found is read at once, so the key has to be listed in touchKeys.
    return std::ranges::find(touchKeys, key, &TouchKey::key)->area;
}

/// The part of a key's rectangle that is on the screen and that no other cap covers.
Box capOf(Key key) {
    constexpr double screenBottom = 180;
    constexpr double gap = 0.7;
    Box cap = areaOf(key);
    // W gives way to the row of A, and A and D give way to S, so that each cap ends where the next
    // one begins.
    if (key == Key::W) cap.bottom = areaOf(Key::A).top;
    if (key == Key::A || key == Key::D) cap.bottom = areaOf(Key::S).top;
    // The pause key takes the standard button size, centred two units above the middle of its
    // area, in place of the area itself.
    if (key == Key::Escape) cap = Box::around(cap.centre() - Vec{0, 2}, touchButtonSize);
    // The bottom is held to the screen before the gap comes off, so an area that reaches 190 ends
    // at 179.3. Two areas that touch leave 1.4 between their caps.
    return {cap.left + gap, cap.top + gap, cap.right - gap, std::min(cap.bottom, screenBottom) - gap};
}

constexpr double cornerRadius = 4.5;

void legend(cairo_t* cr, const Face& face, const Box& cap) {
    const bool captioned = !face.action.empty();
    if (captioned) {
        Lettering caption{.size = 3.9};
        // The caption shrinks until it fits the cap less 3.5 units, and is never enlarged past
        // 3.9.
        caption.size *= std::min(1.0, (cap.width() - 3.5) / widthOf(face.action, caption));
        text(cr, face.action, {cap.centre().x, cap.bottom - 4}, caption);
        text(cr, face.letter, {cap.left + 2.2, cap.top + 4.2},
             {.size = face.letter.size() > 1 ? 3.9 : 5.6, .align = Align::Left});
    } else {
        // D has its letter on the left and its arrow on the right, and the other three arrow keys
        // have them the other way round.
        text(cr, face.letter, cap.centre() + Vec{face.key == Key::D ? -6.0 : 6.0, 0}, {.size = 7.5});
    }
    // Caption and letter are both in the path by now, so one fill paints them. It has to come
    // before the icon starts a path of its own.
    fill(cr, whiteHot);
    const Vec beside{face.key == Key::D ? 5.0 : -5.0, 0};
    const Placed centred(cr, cap.centre() + (captioned ? Vec{0.6, -0.4} : beside), 0, 0.92);
    face.icon(cr);
}

void paintKey(cairo_t* cr, const Face& face, Paint top, Paint bottom, Paint rim) {
    const Box cap = capOf(face.key);
    rectangle(cr, cap, cornerRadius);
    useLinear(cr, {0, cap.top}, {0, cap.bottom}, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
    stroke(cr, rim, 0.7);
    legend(cr, face, cap);
}

void paintKeys(cairo_t* cr, double /*frame*/) {
    for (const Face& face : faces) paintKey(cr, face, theme::night.faded(0.85), theme::ink, face.colour);
}

void paintLit(cairo_t* cr, Key key, const Energy& energy) {
    // The three strokes overlap into a glow. Close to the edge all three coats add up to about
    // 0.73 opacity, further out two give 0.58, and the last gives 0.35 up to 3 units from the
    // edge.
    for (const double width : {6.0, 4.0, 2.4}) {
        rectangle(cr, capOf(key), cornerRadius);
        stroke(cr, energy.light.faded(0.35), width);
    }
    // The key goes on after the glow and covers the half of the strokes that falls inside the cap.
    paintKey(cr, *std::ranges::find(faces, key, &Face::key), mix(energy.body, energy.light, 0.45), energy.body,
             whiteHot);
}

} // namespace

void addTouchKeys(Studio& studio) {
    // The ready pictures repaint single keys at the coordinates they have in this one, as capOf
    // places them all.
    studio.add("sTouchKeys", paintKeys);
    studio.add("sSpecialReady", [](cairo_t* cr, double /*frame*/) {
        for (const Key key : {Key::Z, Key::X}) paintLit(cr, key, {azure.edge, rgb(0x00d0ff), azure.light});
    });
    studio.add("sTransformReady", [](cairo_t* cr, double /*frame*/) {
        paintLit(cr, Key::H, {fire.edge, rgb(0xff9a10), volt.body});
    });
}

} // namespace ember::art::display

// Every button is one plate in four looks, with words, an icon or both on it.

#include "art/screens/screens.h"
#include "art/screens/widgets.h"
#include "assets/catalogue.h"
#include "assets/screen_layout.h"

namespace ember::art::screens {
namespace {

// Each icon is an outline about 12 units across, about the origin, to be filled by the even-odd rule.

void forward(cairo_t* cr) {
    polygon(cr, {{-1.5, -6}, {4.5, 0}, {-1.5, 6}, {-3.8, 3.7}, {-0.1, 0}, {-3.8, -3.7}});
}

void backward(cairo_t* cr) {
    // A half turn takes the tip from x 4.5 to -4.5. Cairo stores path points already transformed,
    // so the outline stays turned when it is filled later.
    const Placed turned(cr, {}, pi);
    forward(cr);
}

void minus(cairo_t* cr) {
    rectangle(cr, Box::around({}, {12, 3.2}));
}

void plus(cairo_t* cr) {
    constexpr double arm = 6;
    constexpr double half = 1.6;
    // Three corners a quarter turn make one outline of twelve points. Two crossing bars would not
    // do, since the even-odd rule would leave a hole where they overlap.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Placed turned(cr, {}, quarter * pi / 2);
        for (const Vec corner : {Vec{half, -half}, Vec{arm, -half}, Vec{arm, half}}) {
            // With no current point, cairo takes the first line_to as a move_to, so this needs an
            // empty path to start from.
            cairo_line_to(cr, corner.x, corner.y);
        }
    }
    cairo_close_path(cr);
}

void bolt(cairo_t* cr) {
    polygon(cr, {{2.6, -6.8}, {-4.8, 1.2}, {-0.8, 1.2}, {-2.6, 6.8}, {4.8, -1.4}, {0.8, -1.4}});
}

void crown(cairo_t* cr) {
    polygon(cr, {{-6.5, -4}, {-3, -0.8}, {0, -6}, {3, -0.8}, {6.5, -4}, {5, 2.8}, {-5, 2.8}});
    rectangle(cr, {-5, 3.8, 5, 5.4});
}

void target(cairo_t* cr) {
    // Under the even-odd rule the circles alternate: filled from 6.2 to 4.8, open to 3.3, filled
    // to 1.9, open to 0.9, then a filled dot.
    for (const double radius : {6.2, 4.8, 3.3, 1.9}) circle(cr, {}, radius);
    circle(cr, {}, 0.9);
}

void star(cairo_t* cr) {
    effects::star(cr, {.points = 5, .inner = 2.9, .outer = 6.8, .radians = -pi / 2});
}

void play(cairo_t* cr) {
    polygon(cr, {{-3.8, -5.5}, {5.4, 0}, {-3.8, 5.5}});
}

void page(cairo_t* cr) {
    rectangle(cr, Box::around({}, {10.5, 11.5}), 1);
    // These bars lie inside the sheet, so the even-odd rule cuts them out as lines of text.
    for (const double y : {-2.8, 0.0, 2.8}) rectangle(cr, Box::around({0, y}, {6.6, 1.3}));
}

void landscape(cairo_t* cr) {
    rectangle(cr, Box::around({}, {12.5, 10.5}), 1);
    polygon(cr, {{-4.8, 3.8}, {-1.8, -1.2}, {0.8, 2}, {2.4, 0.6}, {4.8, 3.8}});
    circle(cr, {2.8, -2.2}, 1.3);
}

void cross(cairo_t* cr) {
    const Placed turned(cr, {}, pi / 4);
    plus(cr);
}

// Empty `words` give a plate with a lone icon, and an empty `hint` gives one centred line.
// `sprite` names both the painter and the catalogue entry that sets the plate's shape.
struct Face {
    std::string_view sprite;
    void (*icon)(cairo_t*);
    std::string_view words;
    std::string_view hint; ///< a second, quieter line
    bool leading = false;  ///< the one that a player most likely wants
};

constexpr auto faces = std::to_array<Face>({
    {"sprSimpleMatch", bolt, "SINGLE MATCH", "One fight against the computer", true},
    {"sprTournament", crown, "TOURNAMENT", "Thirteen fights on one life bar"},
    {"sprPractice", target, "PRACTICE", "Try your moves on an idle rival"},
    {"sprCredits", star, "CREDITS", "What the game is made of"},
    {"sprResume", play, "RESUME", "Back to the fight", true},
    {"sprPauseExit", cross, "QUIT FIGHT", "Give up and go to the main menu"},
    {"sprNewsLink", page, "NEWS"},
    {"sprPhotosLink", landscape, "PHOTOS"},
    {"sprVideosLink", play, "VIDEOS"},
    {"sprExit", backward, "MAIN MENU"},
    {"sprBack", cross, "UNDO MY PICK"},
    {"sprStartMatch", bolt, "FIGHT!", "", true},
    {"sprLeft", backward},
    {"sprRight", forward},
    {"sprMinus", minus},
    {"sprPlus", plus},
});

// The last three paints default to cream, so a look may give just its plate and rim.
struct Finish {
    Paint top;
    Paint bottom;
    Paint rim;
    Paint words = theme::cream;
    Paint hint = theme::cream;
    Paint icon = theme::cream;
};

// `leading` changes the resting look alone. A value outside the four looks also ends up as
// resting.
constexpr Finish finishOf(ButtonLook look, bool leading) {
    using namespace theme;
    switch (look) {
        case ButtonLook::Hovered: return {rgb(0xffe27a), rgb(0xff9a2e), cream, ink, wine, wine};
        case ButtonLook::Pressed: return {wine, crimson, gold};
        // theme::dusk is spelled out because this namespace also has a function called dusk.
        case ButtonLook::Spent: return {night, night, theme::dusk, haze, haze, mix(theme::dusk, haze, 0.15)};
        case ButtonLook::Resting: break;
    }
    if (leading) return {rgb(0xf0602a), rgb(0xb01f34), gold};
    return {rgb(0x553070), rgb(0x2c1944), rgb(0x9a6fb8), cream, rgb(0xcdbbe0), gold};
}

void plate(cairo_t* cr, const Box& box, const Finish& finish) {
    const double cut = box.height() * 0.26;
    chamfered(cr, box, cut);
    shade(cr, box, finish.top, finish.bottom);
    stroke(cr, theme::ink, 2);
    chamfered(cr, box.grown({-1.5, -1.5}), cut - 0.8);
    stroke(cr, finish.rim, 1.1);

    const Saved saved(cr);
    // The sheen covers the part above y 0, which is the upper half only if the box is centred on
    // the origin. `saved` confines the clip to this function, or the legend would lose its lower
    // half.
    rectangle(cr, {box.left, box.top, box.right, 0});
    cairo_clip(cr);
    chamfered(cr, box.grown({-2, -2}), cut - 1);
    fill(cr, finish.rim.faded(0.12));
}

void stamp(cairo_t* cr, const Face& face, Vec at, double size, Paint paint) {
    // Icons are drawn about 12 units across, so a size of 21 scales them by 1.75.
    const Placed placed(cr, at, 0, size / 12);
    face.icon(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill(cr, paint);
}

void legend(cairo_t* cr, const Face& face, const Box& box, const Finish& finish) {
    if (face.words.empty()) return stamp(cr, face, {}, box.height() * 0.46, finish.icon);
    if (!face.hint.empty()) {
        stamp(cr, face, {box.left + 27, 0}, 21, finish.icon);
        write(cr, face.words, {box.left + 50, -6.5}, brisk(19, Align::Left), finish.words);
        return write(cr, face.hint, {box.left + 49, 10}, {.size = 11, .align = Align::Left}, finish.hint);
    }
    // The icon counts as two more letters.
    const double widthAtSizeOne = widthOf(face.words, brisk(1)) + 1.45;
    // Text width grows in step with size, so dividing the free width by the width at size one
    // gives the largest size that fits. If that width is 6.45, a box 147 wide allows 20. At a
    // height of 40 a plain button takes 14.4 from the height instead, and a leading one, allowed
    // 24, is held to 20.
    const double size = std::min(box.height() * (face.leading ? 0.6 : 0.36), (box.width() - 18) / widthAtSizeOne);
    const double left = -widthAtSizeOne * size / 2;
    stamp(cr, face, {left + size * 0.45, 0}, size * 0.9, finish.icon);
    write(cr, face.words, {left + size * 1.35, 0}, brisk(size, Align::Left), finish.words);
}

void paintButton(cairo_t* cr, const Face& face, const Box& shape, ButtonLook look) {
    constexpr double thickness = 2.5;
    const Box box = shape.grown({-1, -1.5});
    const double cut = box.height() * 0.26;
    if (look == ButtonLook::Hovered) {
        // The strokes overlap, so the glow is strongest near the plate and thins outwards. The
        // outline is built anew each time because stroking uses it up.
        for (const double width : {15.0, 11.0, 7.0}) {
            chamfered(cr, box, cut);
            stroke(cr, theme::ember.faded(0.2), width);
        }
    }
    // The dark slab 2.5 units lower is the plate's visible side. It stays put when the button is
    // pressed, while the plate sinks by the same 2.5 and covers it.
    chamfered(cr, box.shifted({0, thickness}).grown({1, 0}), cut);
    fill(cr, theme::ink.faded(0.8));

    const Placed sunk(cr, {0, look == ButtonLook::Pressed ? thickness : 0});
    const Finish finish = finishOf(look, face.leading);
    plate(cr, box, finish);
    legend(cr, face, box, finish);
}

} // namespace

void addButtons(Studio& studio) {
    for (const Face& face : faces) {
        // The frame number is the look, so the sprites' frames must keep the order of ButtonLook.
        // `face` may be held by reference because the table is static, while `shape` is a copy.
        studio.add(face.sprite, [&face, shape = spriteNamed(face.sprite).shape](cairo_t* cr, double frame) {
            paintButton(cr, face, shape, static_cast<ButtonLook>(frame));
        });
    }
}

} // namespace ember::art::screens

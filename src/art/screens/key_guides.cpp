// The two pictures that teach the keys: the pause menu lists them all, and the card between matches shows the few that
// win fights, briefly enough to be read in three seconds.

#include "art/screens/screens.h"
#include "art/screens/widgets.h"
#include "assets/catalogue.h"
#include "assets/screen_layout.h"
#include "platform/host.h"

namespace ember::art::screens {
namespace {

// An empty second key means that one key does the job, and an empty action ends the column.
struct Binding {
    std::array<std::string_view, 2> keys;
    std::string_view action;
    std::string_view note;
};

struct Column {
    std::string_view heading;
    Paint colour;
    std::array<Binding, 5> bindings; ///< the last may be left out
};

// clang-format off
constexpr std::array<Column, 3> columns{{
    {"FIGHT", theme::ember, {{
        {{"A", "D"}, "Walk", "left and right"},
        {{"W"}, "Jump", "you can attack in the air"},
        {{"S"}, "Down", "no move needs it"},
        {{"R"}, "Attack", "tap again to chain hits"},
        {{"T"}, "Block", "hold the key"}}}},
    {"KI", theme::ki, {{
        {{"Y"}, "Charge ki", "hold the key"},
        {{"F"}, "Ki blast", "hold the key; 5 ki a shot"},
        {{"G"}, "Teleport", "30 ki"},
        {{"Z", "X"}, "Specials 1 and 2", "100 ki each"},
        {{"H"}, "Transform", "100 ki; not every fighter"}}}},
    {"ALSO IN A FIGHT", theme::gold, {{
        {{"O", "P"}, "Change hair", "Challenger only"},
        {{"U", "I"}, "Change outfit", "Challenger only"},
        {{"ESC"}, "Pause", "opens this screen"},
        {{"F5"}, "Restart the game", "back to the title"}}}},
}};
// clang-format on

void keycap(cairo_t* cr, std::string_view key, Vec at, double size) {
    const Placed placed(cr, at, 0, size / 28);
    // The cap runs from -15 to 11 and its side reaches 4 lower, to 15, so the whole key is centred
    // on `at`. It is 28 wide, which is why the scale is size / 28.
    constexpr Box cap{-14, -15, 14, 11};
    rectangle(cr, {cap.left, cap.top, cap.right, cap.bottom + 4}, 5);
    shade(cr, cap, theme::haze, mix(theme::haze, theme::dusk, 0.4));
    stroke(cr, theme::ink, 2);
    rectangle(cr, cap.grown({-1, -1}), 4);
    fill(cr, theme::cream);
    // Names of three letters or more, such as ESC, get the smaller type to fit the cap. F5 still
    // gets the large one.
    write(cr, key, cap.centre(), {.size = key.size() > 2 ? 11.5 : 17}, theme::ink);
}

void listKeys(cairo_t* cr, const Column& column, const Box& box) {
    constexpr double capSize = 28;
    panel(cr, box);
    write(cr, column.heading, {box.left + 18, box.top + 22}, brisk(17, Align::Left), column.colour);
    rectangle(cr, {box.left + 16, box.top + 37, box.right - 16, box.top + 38});
    fill(cr, column.colour.faded(0.5));

    Vec at{box.left + 46, box.top + 66};
    for (const auto& [keys, action, note] : column.bindings) {
        // A column with fewer than five bindings leaves the rest empty, as the third does, and the
        // list stops at the first of them.
        if (action.empty()) break;
        // Two keys move 16 units apart from the middle, half a cap plus 2, which leaves a gap of
        // 4. The pair then reaches 30 to the right, clear of the text at 42.
        const Vec aside{keys[1].empty() ? 0 : capSize / 2 + 2, 0};
        keycap(cr, keys[0], at - aside, capSize);
        if (!keys[1].empty()) keycap(cr, keys[1], at + aside, capSize);
        write(cr, action, at + Vec{42, -7}, {.size = 16, .align = Align::Left});
        write(cr, note, at + Vec{42, 9}, {.size = 12, .align = Align::Left}, theme::haze);
        at.y += 48;
    }
}

void dimmedDusk(cairo_t* cr) {
    // A sun this low has the top of its disc at y 342, far below both headlines.
    dusk(cr, {320, 470});
    block(cr, screen::backdrop, theme::ink.faded(0.2));
}

void paintPause(cairo_t* cr, double /*frame*/) {
    dimmedDusk(cr);
    headline(cr, "PAUSED", {320, 52}, 58);
    // The columns centre on x 64, 320 and 576. At 244 wide with a step of 256 they stand 12 apart.
    Box box = Box::around({320 - 256, 249}, {244, 292});
    for (const Column& column : columns) {
        listKeys(cr, column, box);
        box = box.shifted({256, 0});
    }
}

// `effectAt` and `effectScale` are in the fighter's own units, before demonstrate mirrors and
// enlarges the pair.
struct Lesson {
    std::string_view key;
    std::string_view action;
    std::string_view note;
    std::string_view sprite;
    double frame;
    std::string_view effect; ///< painted over the fighter, if any
    Vec effectAt;
    double effectScale = 1;
};

constexpr std::array<Lesson, 4> lessons{{
    {"R", "ATTACK", "Tap again to chain hits", "Boss1Combo1Attack1", 1, "sHit", {-26, -8}, 0.45},
    {"T", "BLOCK", "Hold to guard", "RogueBlock", 1},
    {"Y", "CHARGE", "Hold to gather ki", "BaseCharge", 2, "sAuraBurst", {0, 8}, 0.66},
    {"Z", "SPECIAL", "Or X; each costs 100 ki", "NembraSpecial1Hold", 0, "sBigBang", {-28, -7}, 0.42},
}};

void demonstrate(cairo_t* cr, const Studio& studio, const Lesson& lesson, Vec at) {
    constexpr double size = 2.25;
    // The negative x scale mirrors fighter and effect together, and the shift keeps the pair near
    // the middle of the card. For ATTACK, the x of -26 moves the fighter 16.9 left and puts the
    // effect 58.5 to its right, so 41.6 right of the middle.
    const Placed stage(cr, at + Vec{lesson.effectAt.x * 0.65, 0}, 0, {-size, size});
    studio.paintInto(cr, spriteNamed(lesson.sprite), lesson.frame);
    if (lesson.effect.empty()) return;

    // Still inside `stage`, so the scales multiply: 0.45 becomes about 1 on the card.
    studio.place(cr, spriteNamed(lesson.effect), 1, {lesson.effectAt, Vec{1, 1} * lesson.effectScale});
}

void teach(cairo_t* cr, const Studio& studio, const Lesson& lesson, const Box& box) {
    // Leaves early when no part of the card would show. The box is widened by 4 to count what is
    // painted just past its edge.
    if (!shows(cr, box.grown({4, 4}))) return;
    const double middle = box.centre().x;
    panel(cr, box);
    glow(cr, {middle, box.top + 92}, 84, theme::ember.faded(0.4));
    demonstrate(cr, studio, lesson, {middle, box.top + 104});
    keycap(cr, lesson.key, {middle, box.top + 192}, 44);
    write(cr, lesson.action, {middle, box.top + 234}, brisk(22), theme::gold);
    write(cr, lesson.note, {middle, box.top + 257}, {.size = 13});
}

void paintCard(cairo_t* cr, const Studio& studio) {
    // Fits the room to the port's height and centres it across, so everything below can use room
    // coordinates. A room of 640 by 480 in a port of 1600 by 900 would be scaled by 1.875 to a
    // width of 1200, and start at x 200.
    const double scale = portSize.y / screen::size.y;
    const Placed asRoom(cr, {(portSize.x - screen::size.x * scale) / 2, 0}, 0, scale);
    dimmedDusk(cr);
    headline(cr, "KNOW YOUR MOVES", {320, 52}, 44);
    constexpr double pitch = 190;
    // Starting one and a half steps left of 320 centres four cards at 35, 225, 415 and 605. Their
    // edges run from -54 to 694, so they need a port wider than the room.
    Box box = Box::around({320 - 1.5 * pitch, 234}, {178, 278});
    for (const Lesson& lesson : lessons) {
        teach(cr, studio, lesson, box);
        box = box.shifted({pitch, 0});
    }
    writeEdged(cr, "A and D walk, W jumps, F fires ki blasts. Esc pauses and lists every key.", {320, 398},
               {.size = 15});
    write(cr, "PRESS ANYTHING TO GO ON", {320, 436}, caption(11), theme::haze);
}

} // namespace

void addKeyGuides(Studio& studio) {
    studio.add("PauseBackdrop", paintPause);
    // Unlike the pause picture, this one paints other sprites, so it keeps a reference to the
    // studio.
    studio.add("ControlsCard", [&studio](cairo_t* cr, double /*frame*/) { paintCard(cr, studio); });
}

} // namespace ember::art::screens

/*
 * Shows a column of names that climbs half a unit a step and comes round again after leaving at
 * the top. The text is joined once, when the scrolling object is made, and after that only its
 * height changes. The screen also resets the rounds and offers a button back to the main menu.
 */
#include "frontend/credits.h"

namespace ember {
namespace {

constexpr Kind objCreditsScrolling{"objCreditsScrolling"};

// The size must match the list. With fewer names the spare entries would be empty, and creditsText
// would add a bare # for each.
constexpr std::array<std::string_view, 28> contributors{
    "Emberfist fighter: Challenger",   "Emberfist fighter: Cinder",      "Emberfist fighter: Marshal",
    "Emberfist fighter: Wisp",         "Emberfist fighter: Bastion",     "Emberfist fighter: Eclipse",
    "Emberfist fighter: Rogue",        "Emberfist fighter: Sting",       "Emberfist fighter: Telay",
    "Emberfist fighter: White",        "Emberfist fighter: Nembra",      "Emberfist fighter: Primo",
    "Emberfist fighter: Thorn",        "Emberfist arena: Sunset Canyon", "Emberfist arena: Temple Court",
    "Emberfist arena: Night Rooftops", "Emberfist arena: Glacier",       "Emberfist arena: Volcano",
    "Emberfist arena: Bamboo Grove",   "Emberfist arena: Desert Ruin",   "Emberfist arena: Orbital Deck",
    "Emberfist hair and outfits",      "Emberfist beams and auras",      "Emberfist portraits and menus",
    "Cairo graphics library",          "FreeType font engine",           "Simple DirectMedia Layer",
    "League Spartan typeface",
};

std::string creditsText() {
    std::string text = "   SPRITES BY:#";
    for (const std::string_view name : contributors) text.append("#").append(name);
    return text + "#";
}

class ScrollingCredits : public Instance {
public:
    explicit ScrollingCredits(Room& room) : Instance(room, objCreditsScrolling, {screen::creditsLeft, startY}) {}

protected:
    void onStep() override {
        y -= rise;
        // The first pass starts at 120 and reaches -60 after 360 steps; the next step gives -60.5,
        // which sends it to 510. Later passes start from there and take 1141 steps.
        if (y < lastY) y = firstY;
    }

    void onDraw(Pen& pen) const override {
        pen.text(message, position(), white);
        pen.setFont(font0);
    }

private:
    static constexpr double startY = 120;
    static constexpr double firstY = 510;
    static constexpr double lastY = -60;
    static constexpr double rise = 0.5;

    const std::string message = creditsText();
};

} // namespace

const ButtonKind objCreditsExit{.kind = {"objCreditsExit"}, .sprite = "sprExit", .act = goingTo(RoomId::MainMenu)};

void startCredits(Room& room) {
    resetRounds(gameOf(room).global);
    room.create<ScrollingCredits>();
    room.create<Button>(objCreditsExit, Vec{70, 443});
    kindleEmbers(room);
}

} // namespace ember

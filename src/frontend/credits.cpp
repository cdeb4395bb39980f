#include "frontend/credits.h"

namespace ember {
namespace {

constexpr Kind objCreditsScrolling{"objCreditsScrolling"};

constexpr std::array<std::string_view, 28> contributors{
    "Emberfist: Challenger",      "Emberfist: Cinder",
    "Emberfist: Marshal",         "Emberfist: Wisp",
    "Emberfist: Bastion",         "Emberfist: Eclipse",
    "Emberfist: Rogue",           "Emberfist: Sting",
    "Emberfist: Telay",           "Emberfist: White",
    "Emberfist: Nembra",          "Emberfist: Primo",
    "Emberfist: Thorn",           "Emberfist: Sunset Canyon",
    "Emberfist: Temple Court",    "Emberfist: Night Rooftops",
    "Emberfist: Glacier",         "Emberfist: Volcano",
    "Emberfist: Bamboo Grove",    "Emberfist: Desert Ruin",
    "Emberfist: Orbital Deck",    "Emberfist: Hair and Outfits",
    "Emberfist: Beams and Auras", "Emberfist: Portraits and Menus",
    "Cairo graphics library",     "FreeType font engine",
    "Simple DirectMedia Layer",   "League Spartan typeface",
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

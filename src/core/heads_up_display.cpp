#include "core/heads_up_display.h"

namespace ember {
namespace {

constexpr Color red{255, 68, 48};
constexpr Color green{66, 244, 167};
constexpr Color orange{255, 136, 0};
constexpr Color yellow{255, 250, 0};

/// One side's corner of the screen. Each bar fills from its first corner, the outer one.
struct Corner {
    std::array<Vec, 2> health;
    std::array<Vec, 2> ki;
    Transform frame;
    bool lapsEndFull; ///< a lap holds its top, as 100 on the first; otherwise it begins there
};

constexpr Corner playerCorner{{{{22, 11}, {131, 17}}}, {{{25, 7}, {63, 11}}}, {{1, 13}, {0.72, 0.72}}, false};
constexpr Corner computerCorner{
    {{{295.8, 10.5}, {187, 17}}}, {{{295, 7}, {254.7, 12}}}, {{319, 13}, {-0.72, 0.72}}, true};

const SpriteRef sLifeBar = "sLifeBar";
const SpriteRef sWin = "sWin";
const SpriteRef sLose = "sLose";
const SpriteRef sRound1 = "sRound1";
const SpriteRef sRound2 = "sRound2";
const SpriteRef sRound3 = "sRound3";

void drawBanners(Pen& pen, const Director& director) {
    constexpr Vec bannerScale{0.4, 0.4};
    const auto banner = [&](SpriteRef sprite, Vec at = fightScreenSize * 0.5) {
        pen.sprite(sprite, 0, {at, bannerScale, 1}, {.alpha = std::min<double>(director.transparence, 1)});
    };
    // A knock-out may come in any step, and its frame shows the banner whole.
    for (const SpriteRef ending : {sWin, sLose}) pen.expect(ending, bannerScale);
    if (director.player1Won) banner(sWin);
    if (director.player2Won) banner(sLose);
    if (director.transparence >= 1) return;
    if (director.global.round1) banner(sRound1);
    if (director.global.round2) banner(sRound2, fightScreenSize);
    if (director.global.round3) banner(sRound3, fightScreenSize);
}

/// Ki reads as three laps of 100, each drawn over the colour of the one before. A hit may give ki beyond the top after
/// the fighter has clamped it, and until its next step that shows no bar at all.
void drawKi(Pen& pen, const Corner& corner, Real ki) {
    constexpr std::array colors{black, red, orange, yellow};
    if (ki > fullKi) return;
    const auto beyond = [&corner, ki](double top) { return corner.lapsEndFull ? ki > top : ki >= top; };
    const std::size_t lap = beyond(200) ? 2 : beyond(100) ? 1 : 0;
    pen.healthBar({corner.ki[0], corner.ki[1], colors[lap], colors[lap + 1], colors[lap + 1]}, ki - 100 * lap);
}

void drawCorner(Pen& pen, const Corner& corner, Real health, Real ki) {
    pen.healthBar({corner.health[0], corner.health[1], black, red, green}, health);
    drawKi(pen, corner, ki);
    pen.sprite(sLifeBar, 0, corner.frame);
}

} // namespace

void drawHeadsUpDisplay(Pen& pen, const Director& director) {
    const Room& room = director.room;
    if (room.joystick) room.joystick->draw(pen);
    drawBanners(pen, director);
    drawCorner(pen, playerCorner, director.playerHealth(), fighterOf(room, playerSide).ki);
    const Fighter& computer = fighterOf(room, computerSide);
    drawCorner(pen, computerCorner, computer.hp, computer.ki);
}

} // namespace ember

/*
 * Drives the whole game without a player, by queueing pointer, key and focus events on the fake
 * input and by writing the game's globals directly. Queued events wait for the game to step, so a
 * caller queues a step's input first and then calls `step`.
 */
#include "brawl.h"

#include "app/emberfist.h"
#include "assets/arena.h"
#include "assets/screen_layout.h"
#include "core/fighter.h"
#include "opponents/opponents.h"
#include "platform/viewport.h"
#include "roster/roster.h"

namespace ember::bench {
namespace {

/// What player one does for a while: `key` is held, or else tapped as fast as a player can.
struct Tactic {
    Key key;
    bool held = false;
    bool advances = false;
    bool jumps = false;
};

constexpr auto tactics = std::to_array<Tactic>({
    {Key::Z},
    {.key = Key::R, .advances = true},
    {Key::H},
    {.key = Key::F, .held = true},
    {Key::X},
    {.key = Key::R, .advances = true, .jumps = true},
    {Key::G},
    {.key = Key::Y, .held = true},
});

} // namespace

std::vector<Bout> allBouts() {
    const auto players = playerFighters();
    const auto computers = tournamentOpponents();
    std::vector<Bout> bouts;
    for (std::size_t index = 0; index < players.size(); ++index) {
        // Opponents are taken from the end of their list, the first player against the last of
        // them, so that list must be at least as long as the players'.
        bouts.push_back({players[index], computers.rbegin()[index], static_cast<int>(index % arena::mapCount)});
    }
    return bouts;
}

Brawl::Brawl(Speaker* speaker)
    : game_({speaker != nullptr ? *speaker : fakes_.speaker, fakes_.input, fakes_.clock, fakes_.storage, fakes_.browser,
             fakes_.log},
            adverts_) {
    assembleEmberfist(game_);
}

void Brawl::step() {
    game_.step();
    fakes_.speaker.advance(perSecond(1));
}

void Brawl::choose(const Bout& bout) {
    Globals& global = game_.global;
    global.hairNumber = global.ropaNumber = 3;
    global.player1Character = bout.player;
    global.player2Character = bout.computer;
    global.imapa = bout.map;
    global.songs = bout.map % screen::trackCount; // every track in turn, since each is made as it plays
}

void Brawl::click(Vec inRoom) {
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        fakes_.input.pending.emplace_back(PointerEvent{phase, toPort(inRoom, game_.room().visibleArea())});
    }
}

void Brawl::fight(int stepNumber) {
    Fighter& player = fighterOf(game_.room(), playerSide);
    for (Fighter* fighter : {&player, &player.opponent()}) {
        if (fighter->hp < fullHealth / 2) fighter->hp = fullHealth;
        if (fighter->ki <= specialCost) fighter->ki = fullKi;
    }

    // Each of the eight tactics lasts an eighth of `length`, 1.75 seconds. A number outside 0 to
    // `length` - 1 makes `at` throw.
    const Tactic& now = tactics.at(stepNumber * tactics.size() / length);
    for (const Tactic& tactic : tactics) {
        // Keys are compared, not entries: R stands in the table twice and must not be let go while
        // it is in use.
        if (tactic.key != now.key) hold(tactic.key, false);
    }
    // A tapped key is down for two steps and up for two: down at steps 0 and 1, up at 2 and 3.
    hold(now.key, now.held || stepNumber % 4 < 2);
    hold(Key::A, now.advances && player.opponentIsLeft());
    hold(Key::D, now.advances && player.opponentIsRight());
    hold(Key::W, now.jumps);
}

void Brawl::letGo() {
    fakes_.input.pending.emplace_back(FocusLostEvent{});
}

void Brawl::hold(Key key, bool down) {
    // Only a change is queued, so a key held over many steps gives no repeated presses.
    if (game_.input().heldDirectly(key) != down) fakes_.input.pending.emplace_back(KeyEvent{key, down});
}

} // namespace ember::bench

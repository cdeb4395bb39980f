/*
 * Registers the three fight rooms and fills one when it starts. The fighters are chosen and
 * checked before anything is created, so a bad choice leaves for the main menu with the room still
 * empty. Then come the director and the walls, the two fighters and the music.
 */
#include "core/fight_rooms.h"

#include "assets/arena.h"
#include "core/computer_fighter.h"
#include "core/heads_up_display.h"
#include "core/touch_controls.h"
#include "core/walls.h"

namespace ember {
namespace {

constexpr Vec playerStart{700, 679};
constexpr Vec computerStart{1100, 679};
constexpr std::array tracks{&music1, &music2, &music3, &music4};

/// The list is shuffled anew for every fight, so a run may meet one fighter twice.
const FighterKind* drawTournamentOpponent(Game& game, std::vector<const FighterKind*> list) {
    // The list is a copy, so shuffling leaves the order in the setup alone. `global.i` then picks
    // the place, and no valid place gives null, which `fightsOn` turns down.
    game.random.shuffle(std::span(list));
    const auto place = choiceAmong(list.size(), game.global.i);
    return place ? list[*place] : nullptr;
}

bool fightsOn(const Side& side, const FighterKind* fighter) {
    return fighter != nullptr && fighter->kind.is(side.fighters);
}

void furnish(Room& room) {
    room.screenSize = fightScreenSize;
    room.joystick.emplace(Vec{39, 152}, 25);
    room.create<Director>();
    placeWalls(room);
    placeTouchControls(room);
}

void startFight(Room& room, const FightSetup& setup) {
    Game& game = gameOf(room);
    Globals& global = game.global;
    const bool tournament = room.id == RoomId::Fight_Tournament;

    if (tournament) global.room_behind_pause2 = room.id;
    if (game.isKept(room.id)) {
        if (tournament) ++global.i;
        return game.restartRoom();
    }

    const FighterKind* player = global.player1Character;
    const FighterKind* computer =
        tournament ? drawTournamentOpponent(game, setup.tournamentOpponents) : global.player2Character;
    if (!fightsOn(playerSide, player) || !fightsOn(computerSide, computer)) return game.goTo(RoomId::MainMenu);

    // Has to come before the fighters: their constructor looks up the director and dereferences
    // what it finds.
    furnish(room);
    if (player == &objBase) {
        room.create<BaseFighter>(playerStart, setup.baseFighterLayers);
    } else {
        room.create<PlayerFighter>(*player, playerStart);
    }
    room.create<ComputerFighter>(*computer, computerStart);

    game.host.speaker.stopAll();
    // Without a valid choice the fight stays silent, as all sound has just been stopped.
    if (const auto track = choiceAmong(tracks.size(), global.songs)) game.host.speaker.loop(*tracks[*track], 1);
}

} // namespace

void addFightRooms(Game& game, const FightSetup& setup) {
    for (const RoomId id : {RoomId::Fight_LocalVS, RoomId::Fight_Practice, RoomId::Fight_Tournament}) {
        // The setup is captured by value, since the caller's reference need not live until the
        // room starts.
        game.addRoom({id, arena::roomSize, [setup](Room& room) { startFight(room, setup); }});
    }
}

} // namespace ember

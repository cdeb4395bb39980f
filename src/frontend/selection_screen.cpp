/*
 * Builds the screens where fighters, map and music are chosen, one for each entry in selections.
 * The picker gathers the fighters, and the controller watches it every step: a tournament starts
 * its fight at player one's pick, while the other modes bring up a start button once both picks
 * stand. The arrows change imapa and songs in the globals, which the displays and the controller
 * read back.
 */
#include "frontend/selection_screen.h"

#include "assets/arena.h"
#include "core/fighter.h"
#include "frontend/picker.h"
#include "frontend/selection_guide.h"

namespace ember {
namespace {

constexpr Kind objCharacterSelect{"objCharacterSelect"};
constexpr Kind objMap{"objMap"};
constexpr Kind objMusic{"objMusic"};

constexpr Vec startButtonAt{320, 443};

const std::array<SpriteRef, screen::trackCount> trackTitles{"sprMusic", "sprMusic2", "sprMusic3", "sprMusic4"};

const Selection& selectionOf(const Room& room) {
    // The search result is used unchecked, so the room's id must be in selections.
    return *std::ranges::find(selections, room.id, &Selection::room);
}

void startFight(Game& game) {
    const RoomId fight = selectionOf(game.room()).fight;
    game.setKept(fight, false); // One that was quit from the pause menu may still be waiting there.
    game.goTo(fight);
}

class StartButton : public Button {
public:
    explicit StartButton(Room& room) : Button(room, objStartMatch, startButtonAt) {}

protected:
    void onStep() override {
        // Going back withdraws player one's pick, and the button must not outlast it. The
        // controller makes a new one when both picks stand again.
        if (!pickerOf(room).bothPicked()) destroy();
    }
};

/// Shows the chosen map, and moves on once the picks stand.
class SelectionController : public Object {
public:
    explicit SelectionController(Room& room) : Object(room, objCharacterSelect) {}

protected:
    void onCreate() override {
        // Fighters left from an earlier visit would otherwise be marked as picked before anyone
        // had chosen.
        global.player1Character = global.player2Character = nullptr;
        showMap(); // A screen that opens behind an advert is drawn once before its first step.
    }

    void onStep() override {
        showMap();
        const Picker& picker = pickerOf(room);
        if (selection_.mode == GameMode::Tournament) {
            if (picker.alreadySelect) startFight(game);
        } else if (picker.bothPicked()) {
            game.setKept(selection_.fight, false);
            // This runs at every step while the picks stand, so without the check the buttons
            // would pile up.
            if (!room.exists(objStartMatch.kind)) room.create<StartButton>();
        }
    }

private:
    void showMap() {
        // Repeated each step so that the arrows take effect at once, both here and in the fight to
        // come. at() throws if imapa is outside the lists, which the arrows prevent by stopping at
        // 0 and mapCount - 1.
        game.setBackground(room.id, global.miniMapas.at(global.imapa));
        game.setBackground(selection_.fight, global.mapas.at(global.imapa));
    }

    const Selection& selection_ = selectionOf(room);
};

class MapDisplay : public Object {
public:
    MapDisplay(Room& room, Vec at) : Object(room, objMap, at) { sprite = SpriteRef("sprMap"); }

protected:
    void onDraw(Pen& pen) const override { pen.sprite(sprite, global.imapa, transform()); }
};

class TrackDisplay : public Object {
public:
    TrackDisplay(Room& room, Vec at) : Object(room, objMusic, at) {}

protected:
    // Sets the sprite at once, so that a draw before the first step has a title to show.
    void onCreate() override { onStep(); }
    void onStep() override {
        // A song out of range leaves the former title in place.
        if (const auto track = choiceAmong(trackTitles.size(), global.songs)) sprite = trackTitles[*track];
    }
};

/// Steps `choice` by `change` until it reaches `end`.
ButtonKind arrow(std::string_view name, int Globals::*choice, int change, int end) {
    // The button is spent when the sign of the distance left differs from `change`. At map 0 the
    // left arrow gets sign 0, not -1, and greys out, while the right arrow still gets 1.
    return {.kind = {name},
            .sprite = change < 0 ? "sprLeft" : "sprRight",
            .act = [=](Game& game) { game.global.*choice += change; },
            .spent = [=](const Globals& global) { return sign(end - global.*choice) != change; }};
}

template <class Display>
void placeChooser(Room& room, const ButtonKind& left, const ButtonKind& right, Vec at) {
    // For the map row, centred on 184, the arrows stand at 76 and 292.
    constexpr Vec beside{108, 0};
    room.create<Button>(left, at - beside);
    room.create<Display>(at);
    room.create<Button>(right, at + beside);
}

} // namespace

const ButtonKind objMapLeft = arrow("objMapLeft", &Globals::imapa, -1, 0);
const ButtonKind objMapRight = arrow("objMapRight", &Globals::imapa, 1, arena::mapCount - 1);
const ButtonKind objMusicLeft = arrow("objMusicLeft", &Globals::songs, -1, 0);
const ButtonKind objMusicRight = arrow("objMusicRight", &Globals::songs, 1, screen::trackCount - 1);

const ButtonKind objExit{
    .kind = {"objExit"}, .sprite = "sprExit", .trigger = Trigger::Hold, .act = goingTo(RoomId::MainMenu)};
const ButtonKind objBack{.kind = {"objBack"}, .sprite = "sprBack", .trigger = Trigger::Hold, .act = [](Game& game) {
                             // Only player one's pick is withdrawn. The computer's stays, so both
                             // picks stand again as soon as player one chooses anew.
                             pickerOf(game.room()).alreadySelect = false;
                         }};
const ButtonKind objStartMatch{.kind = {"objStartMatch"}, .sprite = "sprStartMatch", .act = startFight};

void startSelectionScreen(Room& room) {
    const Selection& selection = selectionOf(room);
    // The tiles come first because the picker looks for the nearest one at its first step, and the
    // picker must exist before the guide, which binds to it.
    placeTiles(room, selection.mode);
    room.create<Picker>();
    room.create<SelectionController>();
    placeChooser<MapDisplay>(room, objMapLeft, objMapRight, {184, 392});
    placeChooser<TrackDisplay>(room, objMusicLeft, objMusicRight, {456, 392});
    room.create<Button>(objExit, Vec{124, startButtonAt.y});
    // A tournament leaves for the fight at the first pick, so there is nothing to go back to.
    if (selection.mode != GameMode::Tournament) room.create<Button>(objBack, Vec{516, startButtonAt.y});
    placeSelectionGuide(room, selection.mode);

    Globals& global = gameOf(room).global;
    resetRounds(global);
    // The pause menu's resume button returns to this room.
    global.room_behind_pause2 = selection.fight;
    if (selection.mode == GameMode::Tournament) {
        // A run that was lost or abandoned must leave nothing to the next.
        global.hp = fullHealth;
        global.i = 0;
    }
}

} // namespace ember

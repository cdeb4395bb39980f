/*
 * Checks how fighters, map and track are chosen before a fight, by pointing and clicking in a
 * running game and reading the chosen fighters, the buttons and the drawn portraits. The ordinary
 * picker gives the first pick to player one and later ones to the computer, and each release locks
 * it for some steps, so the spacing of clicks matters here. The pad selector is a second way to
 * set the computer's fighter; the tests create it in the room themselves. It bypasses the picker's
 * lock and does not bring up the start button.
 */
#include <gmock/gmock.h>

#include "frontend/pad_selector.h"
#include "frontend/picker.h"
#include "opponents/opponents.h"
#include "roster/roster.h"
#include "whole_game/whole_game.h"

namespace ember::testing {
namespace {

using enum PointerEvent::Phase;
using ::testing::ElementsAre;

// A point clear of the tiles. A release here picks nobody but still counts as a release for the
// picker's lock.
constexpr Vec nowhere{320, 20};

// A game already standing on the single-match selection screen, since the constructor opens it.
// Hovering includes a step, so the room has taken in the pointer's new place by the time it
// returns.
struct SingleMatchScreen : WholeGame {
    explicit SingleMatchScreen(const Launch& launch = {}) : WholeGame(launch) { open(GameMode::SingleMatch); }

    bool offersStart() const { return room().exists(objStartMatch.kind); }
    void hover(const FighterKind& fighter) {
        point(Move, tileOf(fighter).position());
        step();
    }
};

// Lists the tiles in the order in which the room holds them and checks each tile's pairing on the
// way. The first three letters are cut off, so objRogue becomes Rogue, and its computer side must
// then be objIARogue.
std::vector<std::string> tileOrderOf(GameMode mode) {
    WholeGame g;
    g.open(mode);
    std::vector<std::string> names;
    for (const Instance* instance : g.room().all(objCharacters)) {
        const auto& tile = static_cast<const SelectionTile&>(*instance);
        names.emplace_back(tile.Character1->kind.name.substr(3));
        EXPECT_EQ(tile.Character2->kind.name, "objIA" + names.back());
        // The base fighter's face depends on the customisation and not on its name, so it has a
        // test of its own.
        if (tile.Character1 != &objBase) {
            EXPECT_EQ(tile.sprite->name, names.back() + "Face");
        }
    }
    return names;
}

TEST(Selection, TheTournamentHasTheSameTilesInAnOrderOfItsOwn) {
    EXPECT_THAT(tileOrderOf(GameMode::SingleMatch),
                ElementsAre("FinalBoss", "Boss5", "Boss2", "Nembra", "RealBoss", "White", "Rogue", "Sting", "Base",
                            "Boss1", "Telay", "Primo", "Boss6"));
    EXPECT_EQ(tileOrderOf(GameMode::Practice), tileOrderOf(GameMode::SingleMatch));
    EXPECT_THAT(tileOrderOf(GameMode::Tournament),
                ElementsAre("FinalBoss", "Boss5", "Telay", "White", "Boss2", "Sting", "RealBoss", "Nembra", "Boss1",
                            "Rogue", "Base", "Primo", "Boss6"));
}

TEST(Selection, EveryScreenChoosesMapAndTrackAndOnlyThoseWithAStartButtonHaveBack) {
    for (const GameMode mode : {GameMode::SingleMatch, GameMode::Practice, GameMode::Tournament}) {
        SCOPED_TRACE(static_cast<int>(mode));
        WholeGame g;
        g.open(mode);
        for (const ButtonKind* button : {&objMapLeft, &objMapRight, &objMusicLeft, &objMusicRight, &objExit}) {
            EXPECT_TRUE(g.room().exists(button->kind)) << button->kind.name;
        }
        EXPECT_NE(g.draw().find("sprMusic"), nullptr);
        // The tournament screen lacks Back, while the two other modes have it.
        EXPECT_EQ(g.room().exists(objBack.kind), mode != GameMode::Tournament);
        EXPECT_FALSE(g.room().exists(objSelect2));
    }
}

TEST(Selection, EvenATilesCornersAreNearestToThatTile) {
    SingleMatchScreen g;
    for (const Instance* tile : g.room().all(objCharacters)) {
        const Box box = tile->shape().bounds();
        // All alike, and an eighth of the screen's height or more, which on a phone is a thumb's breadth.
        EXPECT_EQ(box.size(), g.tileOf(objBase).shape().bounds().size());
        EXPECT_GE(std::min(box.width(), box.height()), screen::size.y / 8);
        // The corners are the points of a tile farthest from its middle, so they are where a
        // neighbour would be the first to win. Both ends on each axis are combined to reach all
        // four.
        for (const double x : {box.left, box.right}) {
            for (const double y : {box.top, box.bottom}) EXPECT_EQ(tileNearest(g.room(), {x, y}), tile);
        }
    }
}

TEST(Selection, TheBaseFightersTileFollowsTheCustomisation) {
    struct Case {
        double hair;
        double outfit;
        std::string face;
        SpriteRef portrait;
    };
    // The stored numbers are not the numbers in the sprite names. Outfit 4 shows as Ropa5 on the
    // face and as 5 in the portrait, while outfit 5 shows as Ropa0 and 4. Hair 6 uses the Hair2
    // face but keeps its 6 in the portrait. A number past the table, such as hair 7, or a
    // fraction, such as outfit 0.5, gives the plain face and a default portrait reference.
    for (const auto& [hair, outfit, face, portrait] :
         {Case{0, 0, "Hair0Ropa0Face", "BasePortrait00"}, Case{6, 4, "Hair2Ropa5Face", "BasePortrait65"},
          Case{4, 5, "Hair4Ropa0Face", "BasePortrait44"}, Case{5, 6, "Hair5Ropa3Face", "BasePortrait56"},
          Case{7, 0, "PlainFace"}, Case{1, 0.5, "PlainFace"}}) {
        WholeGame g;
        g.global.hairNumber = hair;
        g.global.ropaNumber = outfit;
        g.open(GameMode::Practice);
        EXPECT_EQ(g.tileOf(objBase).sprite->name, face);
        EXPECT_EQ(g.tileOf(objBase).spriteFace, portrait);
    }
}

TEST(Selection, TheFirstPickIsThePlayersAndEveryLaterOneTheComputers) {
    SingleMatchScreen g;
    g.pick(objFinalBoss);
    EXPECT_FALSE(g.offersStart());
    g.pick(objBoss6);
    EXPECT_EQ(g.global.player2Character, &objIABoss6);
    // A third pick replaces the computer's fighter and leaves the player's alone. It must not add
    // a second start button either, which the count below checks.
    g.pick(objSting);
    EXPECT_EQ(g.global.player1Character, &objFinalBoss);
    EXPECT_EQ(g.global.player2Character, &objIASting);
    EXPECT_EQ(g.room().all(objStartMatch.kind).size(), 1U);
    EXPECT_EQ(g.placeOf(objStartMatch), (Vec{320, 443}));
}

TEST(Selection, AnyReleaseLocksPickingForTenStepsWhichOthersDoNotProlong) {
    SingleMatchScreen g;
    const Vec tile = g.tileOf(objRogue).position();
    g.click(nowhere);
    // A click takes two steps. The release over nothing starts the lock, and the four clicks at
    // steps 2, 4, 6 and 8 fall inside it. The next one, at step 10, picks, which it could not do
    // if any of the four had started the lock afresh.
    for (int steps = 2; steps < 10; steps += 2) g.click(tile);
    EXPECT_EQ(g.global.player1Character, nullptr);
    g.click(tile);
    EXPECT_EQ(g.global.player1Character, &objRogue);
}

TEST(Selection, APickClicksOnlyWhileSoundEffectsAreOn) {
    for (const bool effects : {true, false}) {
        SingleMatchScreen g;
        g.global.volume = effects;
        // Read after the screen is open, so that the sound of getting here does not count towards
        // the picks.
        const int clicks = g.speaker.timesStarted(soundSelect);
        g.pick(objRogue);
        g.pick(objWhite);
        EXPECT_EQ(g.speaker.timesStarted(soundSelect), clicks + (effects ? 2 : 0));
    }
}

TEST(Selection, BackUndoesOnlyThePlayersPick) {
    SingleMatchScreen g;
    g.pick(objRogue);
    g.pick(objWhite);
    const int clicks = g.speaker.timesStarted(soundSelect);
    g.point(Down, g.placeOf(objBack));
    g.step(3);
    g.point(Up, g.placeOf(objBack));
    g.step();
    // Back sounds on each of the three steps it is held for, where a mode button on the main menu
    // sounds once.
    EXPECT_EQ(g.speaker.timesStarted(soundSelect), clicks + 3);
    EXPECT_FALSE(g.offersStart());

    // With the player's place empty again, the next pick fills it. The computer still has White
    // from before, so one pick is enough to bring the start button back.
    g.pick(objPrimo);
    g.press(objStartMatch);
    EXPECT_EQ(&g.player().fighterKind, &objPrimo);
    EXPECT_EQ(&g.computer().fighterKind, &objIAWhite);
}

TEST(Selection, ThePlayersPortraitStaysOnceItIsPickedAndTheComputersFollowsThePointer) {
    SingleMatchScreen g;
    g.hover(objTelay);
    EXPECT_EQ(g.draw().find("PlaceholderPortrait"), nullptr);
    g.pick(objRogue);
    // As soon as the player has picked, the computer's side shows a placeholder until the pointer
    // chooses somebody.
    EXPECT_NE(g.draw().find("PlaceholderPortrait"), nullptr);
    g.pick(objWhite);
    g.hover(objSting);

    const RecordingCanvas canvas = g.draw();
    using ::testing::FieldsAre;
    ASSERT_TRUE(canvas.find("RoguePortrait") && canvas.find("StingPortrait"));
    // The two portraits stand 170 pixels to either side of x = 320. The negative horizontal scale
    // mirrors the player's.
    EXPECT_THAT(canvas.find("RoguePortrait")->transform, FieldsAre(Vec{150, 85}, Vec{-0.8, 0.8}, 0));
    EXPECT_THAT(canvas.find("StingPortrait")->transform, FieldsAre(Vec{490, 85}, Vec{0.8, 0.8}, 0));
    EXPECT_NE(canvas.find("WhiteName"), nullptr) << "the screen still names the fighter who was picked";
}

TEST(Selection, MapAndTrackStopAtTheirEndsAndLastFromScreenToScreenIntoTheFight) {
    SingleMatchScreen g;
    g.press(objMapLeft);
    g.press(objMusicLeft);
    // Eight presses run past both ends. The map stays at 7, and one press back from the last track
    // gives track 3. Had either list wrapped round, other numbers would come out.
    for (int presses = 0; presses < 8; ++presses) {
        g.press(objMapRight);
        g.press(objMusicRight);
    }
    g.press(objMusicLeft);
    // The first start is from opening the screen. The rest are 2 presses to the left, 16 to the
    // right and 1 back, so a press that cannot move any further sounds as well.
    EXPECT_EQ(g.speaker.timesStarted(soundSelect), 1 + 19);

    g.press(objExit);
    g.open(GameMode::Tournament);
    EXPECT_EQ(g.draw().spriteNames().front(), "ArenaPreview7");
    EXPECT_NE(g.draw().find("sprMusic3"), nullptr);
    g.startFight(objRogue, objIABase);
    EXPECT_EQ(g.draw().spriteNames().front(), "Arena7");
    EXPECT_TRUE(g.speaker.isPlaying(music3));
}

TEST(PadSelector, TheConnectedPadsDecideWhichOneInputSelects) {
    // Inputs 0 to 5 are pad slots, and the two numbers after them stand for the Enter key and the
    // mouse, so one loop can try them all.
    constexpr int enter = 6;
    constexpr int mouse = 7;
    // Each case pairs the connected slots with the one input that may select. Two pads are not
    // always enough for a pad to do it: with 0 and 5 it falls to Enter, as it does with 4 alone. A
    // pad in slot 2 alone leaves it to the mouse, just as if there were none.
    const std::vector<std::pair<std::vector<int>, int>> cases{{{0, 1, 4, 5}, 1}, {{0, 4, 5}, 4}, {{0, 5}, enter},
                                                              {{4, 5}, 5},       {{4}, enter},   {{2}, mouse}};
    for (const auto& [pads, selecting] : cases) {
        SingleMatchScreen g;
        g.room().create<PadSelector>(g.tileOf(objTelay).position());
        for (const int slot : pads) g.send(PadPlugEvent{slot, true});
        g.hover(objTelay);
        std::vector<std::string> named;
        for (const auto& line : g.draw().lines) named.push_back(line.text);
        for (const int slot : {4, 5}) {
            // A connected slot 4 or 5 is named on the screen exactly once, and an unconnected one
            // not at all.
            EXPECT_EQ(std::ranges::count(named, "Gamepad " + std::to_string(slot)), std::ranges::count(pads, slot));
        }
        for (int input = 0; input <= mouse; ++input) {
            // Cleared before each input, or a pick made by an earlier one would pass for this
            // one's.
            g.global.player2Character = nullptr;
            if (input == mouse) {
                // The mouse has to come last, because its click is also the player's own first
                // pick, after which the selector follows the pointer.
                g.click(g.tileOf(objTelay).position());
            } else {
                g.send(input == enter ? InputEvent(KeyEvent{Key::Enter, true})
                                      : PadButtonEvent{input, PadButton::Face1, true});
                g.step();
            }
            EXPECT_EQ(g.global.player2Character == &objIATelay, input == selecting) << selecting << " " << input;
        }
    }
}

TEST(PadSelector, WithNoPadEveryReleaseOverATilePicksThoughThePickerIsLocked) {
    SingleMatchScreen g;
    g.room().create<PadSelector>(g.tileOf(objTelay).position());
    g.pick(objRogue);
    // One release serves twice here: the picker gives Rogue to the player, and the selector gives
    // the computer's Rogue to the other side.
    EXPECT_EQ(g.global.player2Character, &objIARogue) << "it follows the pointer from the step of the player's pick";
    g.click(g.tileOf(objSting).position());
    // The lock from the click is still on, so the change to Sting can only have come from the
    // selector.
    EXPECT_FALSE(pickerOf(g.room()).canSelect);
    EXPECT_EQ(g.global.player2Character, &objIASting);
    EXPECT_FALSE(g.offersStart());
}

TEST(PadSelector, RestsOnItsTileUntilThePlayerHasPickedAndNeverOffersTheStart) {
    SingleMatchScreen g;
    g.room().create<PadSelector>(g.tileOf(objTelay).position() + Vec{5, 5});
    g.send(PadPlugEvent{4, true});
    // Moves the pointer, presses Enter and reports the computer's fighter. With only pad 4
    // connected, Enter is the input that selects.
    const auto selectOver = [&g](Vec point) {
        g.point(Move, point);
        g.tap(Key::Enter);
        g.step();
        return g.global.player2Character;
    };
    EXPECT_EQ(selectOver(nowhere), nullptr);
    // The pointer is over Sting, yet Telay is taken, because the selector stays on its own tile
    // until the player has picked. After that pick the same call gives Sting.
    EXPECT_EQ(selectOver(g.tileOf(objSting).position()), &objIATelay);
    g.pick(objRogue);
    EXPECT_EQ(selectOver(g.tileOf(objSting).position()), &objIASting);
    EXPECT_FALSE(g.offersStart());
    EXPECT_THAT(g.draw().lines, ElementsAre(::testing::Field(&RecordingCanvas::DrawnLine::text, "Gamepad 4")));

    // With the selector in the room, F1 leads from the single-match screen to the practice one.
    g.tap(Key::F1);
    g.step();
    EXPECT_EQ(g.roomId(), RoomId::Character_Select_Practice);
}

} // namespace
} // namespace ember::testing

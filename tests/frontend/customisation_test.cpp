/*
 * Drives the customisation controls in the whole game and checks the three places where a choice
 * shows: the global value, the settings file and the drawn preview with its labels. A press
 * changes the value by one within its range and writes that one key. Values read from the file are
 * not corrected, so several tests begin from settings that are out of range or fractional.
 */
#include "frontend/customisation.h"

#include <gmock/gmock.h>

#include "whole_game/whole_game.h"

namespace ember::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// The layers of the frontmost preview, back to front.
std::vector<std::string> previewOf(WholeGame& g) {
    std::vector<std::string> layers;
    for (const auto& drawn : g.draw().sprites) {
        // The preview's layers are recognised by their shared place and scale; other sprites are
        // passed over.
        if (drawn.transform.position != Vec{480, 150} || drawn.transform.scale != Vec{5, 5}) continue;
        // This is the bottom layer, so meeting it again means that another preview begins in
        // front. Dropping what was collected leaves the frontmost one.
        if (drawn.sprite->name == "BaseWin") layers.clear();
        layers.push_back(drawn.sprite->name);
        // All layers must stand on the same frame, number 5, or the clothes would not fit the
        // body.
        EXPECT_EQ(drawn.picture, 5 * drawn.sprite->picturesPerFrame);
    }
    return layers;
}

TEST(Settings, AFirstRunWritesSevenZeros) {
    WholeGame g;
    EXPECT_THAT(g.settings(),
                HasSubstr("[Caracter]\nHair=0\nRopa=0\nSpecial1=0\nSpecial2=0\nForm1=0\nForm2=0\nForm3=0\n"));
}

TEST(Settings, AreReadAsTheyStandAndWrittenAKeyAtATime) {
    // Holds values outside the range, a fraction, and only some of the keys. Missing keys are read
    // as 0 but are not added to the file, even when another key is written.
    const std::string saved = "[Caracter]\nHair=9\nRopa=-2\nSpecial1=1.5\nForm1=5\n";
    WholeGame g({saved});
    EXPECT_EQ(g.global.hairNumber, 9);
    EXPECT_EQ(g.global.ropaNumber, -2);
    EXPECT_EQ(g.global.special1, 1.5);
    EXPECT_EQ(g.global.special2, 0);
    EXPECT_EQ(g.settings(), saved);

    g.press(objHairMinus);
    EXPECT_EQ(g.settings(), "[Caracter]\nHair=8\nRopa=-2\nSpecial1=1.5\nForm1=5\n");
}

TEST(Settings, AFileThatIsGoneOrLockedStillLetsTheChoicesChange) {
    WholeGame g;
    g.storage.writable = false;
    g.press(objHairPlus);
    // The write fails, so the file keeps the old value while the choice itself moves to 1.
    EXPECT_THAT(g.settings(), HasSubstr("Hair=0"));

    g.storage.writable = true;
    g.storage.files.clear();
    g.press(objHairPlus);
    EXPECT_THAT(g.storage.files, IsEmpty());
    // Both presses counted, although neither reached a file, and the missing file was not created
    // again.
    EXPECT_EQ(g.global.hairNumber, 2);
}

TEST(Customisation, EachPairOfControlsWalksItsRangeInSilenceAndStopsAtTheEnds) {
    struct Case {
        const ButtonKind& minus;
        const ButtonKind& plus;
        Real Globals::*value;
        std::string key;
        // Highest valid choice; the lowest is 0 for each pair.
        int last;
    };
    for (const auto& [minus, plus, value, key, last] :
         {Case{objHairMinus, objHairPlus, &Globals::hairNumber, "Hair=", 6},
          Case{objRopaMinus, objRopaPlus, &Globals::ropaNumber, "Ropa=", 6},
          Case{objSpecial1Minus, objSpecial1Plus, &Globals::special1, "Special1=", 4},
          Case{objSpecial2Minus, objSpecial2Plus, &Globals::special2, "Special2=", 3}}) {
        SCOPED_TRACE(key);
        WholeGame g;
        // One press more than the range has room for. With a last choice of 6, the seventh press
        // must leave the value at 6.
        for (int presses = 1; presses <= last + 1; ++presses) {
            g.press(plus);
            EXPECT_EQ(g.global.*value, std::min(presses, last));
        }
        EXPECT_THAT(g.settings(), HasSubstr(key + std::to_string(last)));
        for (int presses = 1; presses <= last + 1; ++presses) g.press(minus);
        EXPECT_EQ(g.global.*value, 0);
        EXPECT_THAT(g.settings(), HasSubstr(key + "0"));
        // These buttons must not start the selection sound.
        EXPECT_EQ(g.speaker.timesStarted(soundSelect), 0);
    }
}

TEST(Customisation, AChoiceOutOfRangeShowsNothingAndOnlyStepsBackTowardIt) {
    WholeGame g({"[Caracter]\nHair=7\nRopa=-2\nSpecial1=5\nSpecial2=0.5\n"});
    EXPECT_THAT(previewOf(g), ElementsAre("BaseWin"));
    EXPECT_THAT(g.draw().lines, IsEmpty());

    // Hair at 7 ignores plus and outfit at -2 ignores minus, since both lead further away. The
    // other two presses bring hair to 6, which is drawn, and the outfit to -1, which still is not.
    for (const ButtonKind* control : {&objHairPlus, &objRopaMinus, &objHairMinus, &objRopaPlus}) g.press(*control);
    EXPECT_EQ(g.global.ropaNumber, -1);
    EXPECT_THAT(previewOf(g), ElementsAre("BaseWin", "Hair6Win"));
}

TEST(Customisation, ThePreviewWearsTheOutfitUnderTheHair) {
    WholeGame g;
    // Each round presses both plus buttons once, so the rows stand for choices 1 to 6 in order.
    // The numbers in the sprite names do not follow that order.
    for (const auto& [outfit, hair] : {std::pair{"Ropa1Win", "Hair3Win"},
                                       {"Ropa2Win", "TessunHairWin"},
                                       {"Ropa3Win", "RasmirHairWin"},
                                       {"Ropa5Win", "HairQuaraWin"},
                                       {"Ropa4Win", "Hair5Win"},
                                       {"Ropa6Win", "Hair6Win"}}) {
        g.press(objRopaPlus);
        g.press(objHairPlus);
        EXPECT_THAT(previewOf(g), ElementsAre("BaseWin", outfit, hair));
    }
}

TEST(Customisation, TheLabelsNameTheChosenSpecials) {
    WholeGame g({"[Caracter]\nSpecial1=2\nSpecial2=3\n"});
    using ::testing::FieldsAre;
    // The order in which the two labels are drawn is left open.
    EXPECT_THAT(g.draw().lines,
                ::testing::UnorderedElementsAre(FieldsAre("Eternal Sunshine", Vec{440, 285}, &font1, white),
                                                FieldsAre("Final Stream", Vec{467, 316}, &font1, white)));
}

TEST(Customisation, EveryChoiceHasItsOwnLabelAtItsOwnPlace) {
    using Label = std::pair<std::string, Vec>;
    const std::vector<Label> special1Labels{{"Special Wave", {466, 285}},
                                            {"Punch Wave", {470, 285}},
                                            {"Eternal Sunshine", {440, 285}},
                                            {"Special Wave x10", {450, 285}},
                                            {"Death Explosion", {447, 285}}};
    const std::vector<Label> special2Labels{{"Purity Bomb", {472, 316}},
                                            {"Shooting Stream", {446, 316}},
                                            {"Dragon Strike", {461, 316}},
                                            {"Final Stream", {467, 316}}};
    for (std::size_t choice = 0; choice < special1Labels.size(); ++choice) {
        const std::string number = std::to_string(choice);
        std::string settings = "[Caracter]\nSpecial1=" + number;
        settings += "\nSpecial2=" + number + "\n";
        WholeGame g({settings});
        std::vector<Label> drawn;
        for (const auto& line : g.draw().lines) drawn.emplace_back(line.text, line.corner);
        std::vector<Label> expected{special1Labels[choice]};
        // The second special has one choice fewer. At 4 its setting is out of range, and only the
        // first label may appear.
        if (choice < special2Labels.size()) expected.push_back(special2Labels[choice]);
        EXPECT_THAT(drawn, ::testing::UnorderedElementsAreArray(expected)) << number;
    }
}

} // namespace
} // namespace ember::testing

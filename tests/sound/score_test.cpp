/*
 * Feeds small scores to read and compares the resulting notes as step, length and key. Steps run
 * on from section to section, 16 to a chord, and a malformed score must throw.
 */
#include "sound/music/score.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace ember::sound {
namespace {

using testing::ElementsAre;
using StepLengthKey = std::array<int, 3>;

const Instrument piano{.lowest = "C4"};

std::vector<StepLengthKey> notesOf(std::vector<Section> sections) {
    std::vector<StepLengthKey> notes;
    for (const Note& note : read({.sections = std::move(sections)}).notes) {
        notes.push_back({note.step, note.length, note.key});
    }
    return notes;
}

TEST(Score, ATuneFollowsTheSectionsBeforeIt) {
    // The first section fills steps 0 to 15, so C4 starts at 16. After its 3 steps and a rest of
    // 1, F#4 starts at 20, and the next bar at 32.
    EXPECT_THAT(notesOf({{"C"}, {"C G", {{&piano, "C4:3 r:1 F#4:12 | Bb3:16", 1}}}}),
                ElementsAre(StepLengthKey{16, 3, 72}, StepLengthKey{20, 12, 78}, StepLengthKey{32, 16, 70}));
}

TEST(Score, AFigureFollowsTheChordsAndEndsOnItsFill) {
    // The 3 picks the chord's third, F (65) in Dm and G sharp (68) in E, and the dashes stretch it
    // to 3 steps. The last bar takes the fill, whose x strikes the whole chord.
    EXPECT_THAT(notesOf({{"Dm E Am", {}, {{&piano, "..3--...........", "x-.............."}}}}),
                ElementsAre(StepLengthKey{2, 3, 65}, StepLengthKey{18, 3, 68}, StepLengthKey{32, 2, 69},
                            StepLengthKey{32, 2, 60}, StepLengthKey{32, 2, 64}));
}

TEST(Score, SlipsOfThePenAreRefused) {
    const std::vector<Section> slips{
        {"Cwhat"},
        {"C", {{&piano, "C4:15"}}},
        {"C", {{&piano, "H4:16"}}},
        {"C C", {{&piano, "C4:16"}}},
        {"C", {}, {{&piano, "x..."}}},
        {"C", {}, {{&piano, "x..............?"}}},
    };
    for (const Section& slip : slips) EXPECT_THROW(notesOf({slip}), std::invalid_argument);
}

} // namespace
} // namespace ember::sound

// A library may end the process with `exit`, on any thread and at any moment, which destroys the statics while the
// painters paint and the mixer's threads make and stream the sounds. None of the statics may be one that they read.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "art/studio.h"
#include "assets/catalogue.h"
#include "assets/sounds.h"
#include "sound/workshop.h"

namespace ember::testing {
namespace {

/// What the painters and the mixer's threads work with.
struct Work {
    const art::Studio& studio;
    std::vector<std::unique_ptr<const Tape>> tracks;
    std::vector<std::unique_ptr<Stream>> streams;
};

/// As the threads may: paints every sprite, letters a line, and reads on from every track's stream.
void doThe(Work& work) {
    for (const Sprite& sprite : allSprites()) {
        if (sprite.extent.empty()) continue;
        const double thumbnail = 48 / std::max(sprite.extent.width(), sprite.extent.height());
        work.studio.paint(sprite, 0, thumbnail, sprite.extent);
    }
    work.studio.letter("Emberfist", {.name = "any", .size = 24, .lineHeight = 30}, 1);
    Samples second(std::size_t{2} * sampleRate);
    for (const auto& stream : work.streams) stream->read(second);
}

Work* workAfterExit = nullptr;

/// Made before any other static, so that `exit` does the work only once it has destroyed every one of them.
struct DoneLastAtExit {
    DoneLastAtExit() {
        std::atexit([] {
            if (workAfterExit != nullptr) doThe(*workAfterExit);
        });
    }
} doneLastAtExit __attribute__((init_priority(101)));

TEST(Exit, LeavesThePaintersAndTheSoundsAllThatTheyRead) {
    const auto exitWithWorkToDo = [] {
        const art::Studio studio;
        const sound::Workshop workshop;
        Work work{studio};
        for (const Sound* track : {&music1, &music2, &music3, &music4}) {
            work.tracks.push_back(workshop.tape(*track));
            work.streams.push_back(work.tracks.back()->play(0));
        }
        doThe(work); // as a game does before it ends, which makes whatever is made on first use
        workAfterExit = &work;
        std::exit(EXIT_SUCCESS); // which destroys nothing on the stack
    };
    EXPECT_EXIT(exitWithWorkToDo(), ::testing::ExitedWithCode(EXIT_SUCCESS), ::testing::IsEmpty());
}

} // namespace
} // namespace ember::testing

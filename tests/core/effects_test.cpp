#include <gtest/gtest.h>

#include "core/effects.h"
#include "support/fight.h"

namespace ember::testing {
namespace {

/// No move makes the brief flash, so it is tried in the fight's view, which reaches the room's bottom.
TEST(Effects, ABriefFlashTintsTheWholeViewForFiveSteps) {
    Fight fight;
    fight.room().create<BriefFlash>();
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        const RecordingCanvas frame = fight.draw();
        const auto* flash = frame.find("sFlash");
        ASSERT_NE(flash, nullptr);
        const Box seen = frame.views.front();
        const Box covered = Shape{flash->sprite->extent, flash->transform}.bounds();
        EXPECT_EQ(covered.within(seen), seen)
            << "the flash ends at y " << covered.bottom << ", the view at " << seen.bottom;
        fight.step();
    }
    EXPECT_EQ(fight.count(objFlash), 0);
}

} // namespace
} // namespace ember::testing

// What the camera shows of a special move or a transformation, frame by frame, for all twenty-six fighters.

#include <gtest/gtest.h>

#include "core/effects.h"
#include "platform/viewport.h"
#include "roster/every_form.h"

namespace ember::testing {
namespace {

/// Every frame is drawn with the view of the world mode that its step has left: a close-up centred on whoever holds
/// it, or the fight's view centred between the fighters.
void expectViewOfTheMode(const MoveTrial& trial, const RecordingCanvas& frame) {
    const Box seen = frame.views.front();
    switch (trial.mode()) {
        case WorldMode::PlayerCloseUp:
        case WorldMode::ComputerCloseUp: {
            const Fighter& holder = trial.mode() == WorldMode::PlayerCloseUp ? trial.player() : trial.computer();
            EXPECT_EQ(seen, visibleThroughPort(Box::around(holder.position(), {480, 240})));
            break;
        }
        case WorldMode::Fight: {
            const Vec between = (trial.player().position() + trial.computer().position()) * 0.5;
            EXPECT_EQ(seen, visibleThroughPort(Box::around(between, {560, 320})));
            break;
        }
        case WorldMode::Intro: ADD_FAILURE() << "the intro is long over"; break;
    }
}

/// Whenever the wall is drawn, its picture reaches past every edge of what the frame shows.
void expectTheWallFillsTheView(const MoveTrial& trial, const RecordingCanvas& frame, int& wallsSeen) {
    const auto* wall = frame.find("sSpecialWall");
    if (wall == nullptr) {
        if (trial.count(objSpecialWall) != 0) {
            EXPECT_EQ(trial.mode(), WorldMode::Fight);
        }
        return;
    }
    ++wallsSeen;
    const Box seen = frame.views.front();
    const Box covered = Shape{wall->sprite->extent, wall->transform}.bounds();
    EXPECT_EQ(covered.within(seen), seen) << "the wall's edge shows in step " << trial.room().stepCount();
}

/// Every flash that exists is drawn, and its tint reaches past every edge of what the frame shows.
void expectTheFlashesCoverTheView(const MoveTrial& trial, const RecordingCanvas& frame, int& flashesSeen) {
    const Box seen = frame.views.front();
    int drawn = 0;
    for (const RecordingCanvas::DrawnSprite& flash : frame.sprites) {
        if (flash.sprite->name != "sFlash") continue;
        ++drawn;
        const Box covered = Shape{flash.sprite->extent, flash.transform}.bounds();
        EXPECT_EQ(covered.within(seen), seen) << "the flash's edge shows in step " << trial.room().stepCount();
    }
    EXPECT_EQ(drawn, trial.count(objFlash2) + trial.count(objFlash));
    flashesSeen += drawn;
}

struct Watched {
    int steps = 0;
    int wallsSeen = 0;
    int flashesSeen = 0;
};

Watched watch(MoveTrial& trial, const State& move) {
    Watched watched;
    trial.run(move, [&] {
        const RecordingCanvas frame = trial.draw();
        expectViewOfTheMode(trial, frame);
        expectTheWallFillsTheView(trial, frame, watched.wallsSeen);
        expectTheFlashesCoverTheView(trial, frame, watched.flashesSeen);
        ++watched.steps;
    });
    return watched;
}

TEST(CloseUps, EverySpecialIsFramedFromItsFirstFrameAndNeitherItsWallNorItsFlashShowsAnEdge) {
    int flashesSeen = 0;
    for (const TrialPlan& plan : everyFormAt({150, -300})) {
        for (const Special which : {Special::One, Special::Two}) {
            SCOPED_TRACE(nameOf(plan) + (which == Special::One ? ", special 1" : ", special 2"));
            MoveTrial trial(plan);
            const State* move = trial.fighter().moves.special(plan.fighter == &objBase ? 0 : plan.form, which);
            ASSERT_NE(move, nullptr);
            const Watched watched = watch(trial, *move);
            EXPECT_GT(watched.steps, 10);
            EXPECT_GT(watched.wallsSeen, 0);
            flashesSeen += watched.flashesSeen;
        }
    }
    EXPECT_GT(flashesSeen, 0);
}

TEST(CloseUps, EveryTransformationIsFramedFromItsFirstFrameToItsLast) {
    for (const TrialPlan& plan : everyFormAt({150, -300})) {
        if (plan.form == plan.fighter->formMax || plan.fighter->moves.transform == nullptr) continue;
        SCOPED_TRACE(std::string(plan.fighter->kind.name) + " from form " + std::to_string(plan.form));
        MoveTrial trial(plan);
        EXPECT_GT(watch(trial, *plan.fighter->moves.transform).steps, 5);
        EXPECT_EQ(trial.fighter().form, plan.form + 1);
    }
}

} // namespace
} // namespace ember::testing

/*
 * Settles a special move at construction: the family's usual values and the row's own are merged
 * into one ordered cue list, which Timeline then plays.
 */
#include "core/moves/launcher.h"

namespace ember {
namespace {

std::vector<Cue> cuesOf(const LauncherFamily& family, const LauncherRow& row) {
    std::vector<Cue> cues;
    if (family.leap == Leap::BeforeWall) cues.push_back(onEntry({leapOver()}));
    cues.push_back(onEntry({closeUp(row.wall.value_or(family.wall), row.windUp.value_or(family.windUp))}));
    if (family.leap == Leap::AfterWall) cues.push_back(onEntry({leapOver()}));
    if (row.dash) cues.push_back(atFrame(row.dash->frame, {dashTo(row.dash->distance)}));
    // Stands ahead of the firing cue because Timeline drops everything left once a verb takes the
    // fighter out of this state.
    if (row.endsCloseUp) cues.push_back(fromFrame(row.fireFrame, {endCloseUp()}));

    // An explicit zero in the row still overrides the family: only an absent value falls back.
    const Launch shot{.pair = row.special,
                      .shot = row.shot,
                      .speed = {row.speed.value_or(family.speed), row.fall.value_or(family.fall)},
                      .release = row.release.value_or(family.release),
                      .flash = row.flash.value_or(family.flash),
                      .echo = row.echo};
    cues.push_back(fromFrame(row.fireFrame, {pay(), launch(shot)}));
    return cues;
}

} // namespace

Launcher::Launcher(const LauncherFamily& family, const LauncherRow& row)
    : Timeline(row.special, row.brake.value_or(family.brake), cuesOf(family, row)) {}

} // namespace ember

/*
 * Builds a rush as a cue list for Timeline: opener on frame 2, flinch check on frame 3, then
 * flurry, optional finisher and ending. Payment sits in the last cue, so a rush called off earlier
 * never reaches it.
 */
#include "core/moves/rush.h"

namespace ember {
namespace {

std::vector<Cue> cuesOf(const RushStyle& style, const RushRow& row) {
    // The address is that of the kind the style refers to, not of a member inside the style.
    const Strike opener{.kind = &style.opener, .sprite = row.sprite, .startFrame = 2, .areaSpeed = style.areaSpeed};
    const Strike flurry = flurryBlow(style.flurry, style.areaSpeed);
    std::vector<Cue> cues{
        onEntry({closeUp(row.wall, WindUp::Fanfare)}),
        atFrame(1, {dashLevelWith(35)}),
        atFrame(2, {strike(opener)}),
        atFrame(3, {abortUnless(style.flinch), resumeCloseUp()}),
        betweenFrames(row.flurryAfter, row.flurryBefore, {strikeUnless(style.flinch, flurry), drain()}),
    };
    if (const auto frame = row.finisherFrame) {
        const Strike finisher{
            .kind = &style.finisher, .sprite = row.sprite, .startFrame = *frame, .areaSpeed = fightersOwnSpeed};
        cues.push_back(atFrame(*frame, {strike(finisher)}));
    }
    // With an end frame of 20, `afterFrame` waits until the frame is past 20, while `fromFrame`
    // already acts at 20. `finish` comes last so that the close-up and the payment are dealt with
    // first.
    cues.push_back(style.ending(row.endFrame, {endCloseUp(), pay(), finish()}));
    return cues;
}

} // namespace

Strike rushOpener(const HitAreaKind& kind, double areaSpeed) {
    return {.kind = &kind, .sprite = "LuskSpecial2", .startFrame = 2, .areaSpeed = areaSpeed};
}

Strike knockBackBlow(const HitAreaKind& kind, int startFrame) {
    Strike blow = flurryBlow(kind, perSecond(8));
    blow.inFront = 10;
    blow.startFrame = startFrame;
    return blow;
}

Strike flurryBlow(const HitAreaKind& kind, double areaSpeed) {
    return {.kind = &kind, .sprite = "Fighter2Form1Special2Hitbox", .startFrame = 4, .areaSpeed = areaSpeed};
}

Rush::Rush(const RushStyle& style, const RushRow& row) : Timeline(row.special, Brake::Both, cuesOf(style, row)) {}

} // namespace ember

/*
 * Runs a move as a list of cues, testing each one in order on every step and running the verbs of
 * those that are due.
 */
#include "core/moves/timeline.h"

namespace ember {

Cue onEntry(Verbs verbs) {
    return {[](Real, bool entering) { return entering; }, std::move(verbs)};
}

Cue atFrame(int frame, Verbs verbs) {
    return {[=](Real now, bool) { return now == frame; }, std::move(verbs)};
}

// Due again on each later step, until a verb leaves the state.
Cue fromFrame(int frame, Verbs verbs) {
    return {[=](Real now, bool) { return now >= frame; }, std::move(verbs)};
}

Cue afterFrame(int frame, Verbs verbs) {
    return {[=](Real now, bool) { return now > frame; }, std::move(verbs)};
}

// Leaves out both ends: 4 and 8 cover whole frames 5 to 7, where `duringFrames` would start at 4.
Cue betweenFrames(int after, int before, Verbs verbs) {
    return {[=](Real now, bool) { return now > after && now < before; }, std::move(verbs)};
}

Cue duringFrames(int from, int before, Verbs verbs) {
    return {[=](Real now, bool) { return now >= from && now < before; }, std::move(verbs)};
}

void Timeline::run(Fighter& f) const {
    if (brake_ != Brake::None) f.xspeed = 0;
    if (brake_ == Brake::Both) f.yspeed = 0;
    const bool entering = f.takePose(pose_);
    for (const Cue& cue : cues_) {
        if (!cue.due(f.frame, entering)) continue;
        for (const Verb& verb : cue.verbs) {
            verb(f);
            // Keeps the remaining verbs and cues from acting on a fighter that is already in
            // another state.
            if (!f.isIn(*this)) return;
        }
    }
}

void Timeline::expect(const Fighter& f, Pen& pen) const {
    for (const Cue& cue : cues_) {
        for (const Verb& verb : cue.verbs) verb.expect(f, pen);
    }
}

} // namespace ember

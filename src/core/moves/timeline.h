#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/fighter.h"

// A special move is a list of cues, each of which says at which frames of the fighter's animation some verbs are done:
//
//     const Timeline IAState_Example{Special::Two, Brake::Both, {
//         onEntry({closeUp(Wall::BehindCaster)}),
//         atFrame(5, {dashTo(45), strike({.kind = &objHitbox1Special})}),
//         fromFrame(12, {pay(), finish()}),
//     }};

namespace ember {

class Verb;

/// Whatever a fighter can be made to do, but a verb itself.
template <class Doing>
concept Doable = std::invocable<Doing&, Fighter&> && !std::same_as<std::remove_cvref_t<Doing>, Verb>;

/// One thing that a move does. `verbs.h` has the shared ones; any function of the fighter will do.
class Verb {
public:
    using Act = std::function<void(Fighter&)>;
    using Expect = std::function<void(const Fighter&, Pen&)>;

    template <Doable Doing>
    Verb(Doing act) : act_(std::move(act)) {} // NOLINT(google-explicit-constructor)
    /// One that brings up pictures of its own, which `expect` asks for while its move runs.
    Verb(Act act, Expect expect) : act_(std::move(act)), expect_(std::move(expect)) {}

    void operator()(Fighter& f) const { act_(f); }
    void expect(const Fighter& f, Pen& pen) const {
        if (expect_) expect_(f, pen);
    }

private:
    Act act_;
    Expect expect_;
};
using Verbs = std::vector<Verb>;

struct Cue {
    std::function<bool(Real frame, bool entering)> due;
    Verbs verbs;
};

/// On the move's first step.
Cue onEntry(Verbs verbs);
/// On the one step on which the frame index equals `frame`.
Cue atFrame(int frame, Verbs verbs);
/// On every step from `frame` on.
Cue fromFrame(int frame, Verbs verbs);
/// On every step beyond `frame`.
Cue afterFrame(int frame, Verbs verbs);
/// On every step strictly between the two frames.
Cue betweenFrames(int after, int before, Verbs verbs);
/// On every step from `from` on and short of `before`.
Cue duringFrames(int from, int before, Verbs verbs);

/// Which of the fighter's speeds a move sets to 0 on every step.
enum class Brake : std::uint8_t { Both, Horizontal, None };

/// Takes the pose of its special, then does the verbs of every cue that is due, in order, until one leaves the move.
class Timeline : public State {
public:
    Timeline(Special special, Brake brake, std::vector<Cue> cues)
        : pose_(special == Special::One ? Pose::Special1 : Pose::Special2), brake_(brake), cues_(std::move(cues)) {}
    virtual ~Timeline() = default;

    void run(Fighter& f) const final;
    void expect(const Fighter& f, Pen& pen) const final;

private:
    Pose pose_;
    Brake brake_;
    std::vector<Cue> cues_;
};

} // namespace ember

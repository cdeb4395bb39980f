#pragma once

namespace ember {

class Fighter;
class Pen;

/// What a fighter is doing. A state is a constant that is known by its address and keeps nothing itself: its fighter
/// runs it once a step, and it recognises its own first step by the fighter not yet being in its pose.
class State {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void run(Fighter& fighter) const = 0;
    /// Asks for the pictures that it brings up besides its fighter's poses, such as a shot or an aura, so that they
    /// are painted before they show. A fighter asks for those of the state that it is in, and of its charge and its
    /// transformation, which show theirs from their first step.
    virtual void expect(const Fighter& /*fighter*/, Pen& /*pen*/) const {}

protected:
    constexpr State() = default;
    ~State() = default;
};

/// A state that is one plain function, and perhaps another for the pictures that it asks for.
class Routine final : public State {
public:
    explicit constexpr Routine(void (*body)(Fighter&), void (*expects)(const Fighter&, Pen&) = nullptr)
        : body_(body), expects_(expects) {}

    void run(Fighter& fighter) const override { body_(fighter); }
    void expect(const Fighter& fighter, Pen& pen) const override {
        if (expects_ != nullptr) expects_(fighter, pen);
    }

private:
    void (*body_)(Fighter&);
    void (*expects_)(const Fighter&, Pen&);
};

} // namespace ember

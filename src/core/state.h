#pragma once

namespace ember {

class Fighter;

/// What a fighter is doing. A state is a constant that is known by its address and keeps nothing itself: its fighter
/// runs it once a step, and it recognises its own first step by the fighter not yet being in its pose.
class State {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void run(Fighter& fighter) const = 0;

protected:
    constexpr State() = default;
    ~State() = default;
};

/// A state that is one plain function.
class Routine final : public State {
public:
    explicit constexpr Routine(void (*body)(Fighter&)) : body_(body) {}

    void run(Fighter& fighter) const override { body_(fighter); }

private:
    void (*body_)(Fighter&);
};

} // namespace ember

#pragma once

#include "core/fighter.h"
#include "core/moves/by_form.h"

namespace ember {

/// How one move set charges ki.
struct ChargeStyle {
    bool falls = false; ///< under its own gravity; otherwise it hangs where it is
    bool hums = true;   ///< plays its side's charge loop
    bool stirsDust = true;
    bool auraForemost = false; ///< otherwise the aura takes the fighter's depth, and the fighter steps back by one
    double kiPerStep = 1;
    /// The control whose release ends the charge. With none, only the computer's move timer does.
    const Switch& (*control)(const Input& input) = nullptr;
    const State* exit = nullptr; ///< where it ends, if not in its side's normal state
};

/// On reaching frame `from` the animation goes back to frame `to`.
struct FrameLoop {
    int from = 0; ///< 0 lets the animation run on and wrap
    int to = 0;
};

struct ChargeRow {
    ByForm<FrameLoop> loop;
    ByForm<SpriteRef> aura;       ///< none makes no aura
    bool auraInEveryForm = false; ///< also where `aura` names none, as an aura that shows nothing
};

/// Stands and gathers ki, but only while the fight is on.
class Charge final : public State {
public:
    Charge(const ChargeStyle& style, ChargeRow row) : style_(style), row_(std::move(row)) {}

    void run(Fighter& f) const override;
    void expect(const Fighter& f, Pen& pen) const override;

private:
    void showAura(Fighter& f) const;

    ChargeStyle style_;
    ChargeRow row_;
};

inline constexpr ChargeStyle playerCharge{.falls = true,
                                          .control = [](const Input& input) -> const Switch& { return input[Key::Y]; }};
inline constexpr ChargeStyle computerCharge{};

} // namespace ember

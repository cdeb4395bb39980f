#pragma once

#include <functional>

#include "frontend/screen.h"

namespace ember {

/// What the pointer must do over a button to work it.
enum class Trigger : std::uint8_t { Press, Release, Hold };

using ButtonAction = std::function<void(Game&)>;

struct ButtonKind {
    Kind kind;
    SpriteRef sprite;
    Trigger trigger = Trigger::Press;
    bool clicks = true; ///< before it acts, and even with sound effects switched off
    ButtonAction act;
    /// Where given, the button is greyed and does not act while this holds. It still clicks.
    std::function<bool(const Globals&)> spent;
};

ButtonAction goingTo(RoomId room);

class Button : public Object {
public:
    Button(Room& room, const ButtonKind& plan, Vec at);

protected:
    void onPointerPress() override { respondTo(Trigger::Press); }
    void onPointerHold() override { respondTo(Trigger::Hold); }
    void onPointerRelease() override { respondTo(Trigger::Release); }
    void onDraw(Pen& pen) const override;

private:
    void respondTo(Trigger trigger);
    bool spent() const { return plan_.spent && plan_.spent(global); }
    ButtonLook look() const;

    const ButtonKind& plan_;
};

} // namespace ember

#pragma once

#include <optional>

#include <string_view>

#include "platform/host.h"

namespace ember {

inline constexpr Font defaultFont{"default", 14, 17};

/// The current colour and font, which last from frame to frame until someone changes them.
struct TextStyle {
    Color color = black;
    const Font* font = &defaultFont;
};

struct HealthBar {
    Vec from; ///< the corner on the edge from which the bar fills
    Vec to;
    Color background = black;
    Color low;  ///< of the filled part at amount 0
    Color high; ///< of the filled part at amount 100
};

/// What instances draw with.
/// The picture that a frame index shows. One beyond the last frame wraps.
int pictureAt(const Sprite& sprite, Real frame);

class Pen {
public:
    Pen(Canvas& canvas, TextStyle& style) : canvas_(canvas), style_(style) {}

    /// Draws nothing for no sprite. A frame index beyond the last frame wraps.
    void sprite(const Sprite* sprite, Real frame, const Transform& transform, const Tint& tint = {});

    /// That `count` of the sprite's pictures from `first` on, or all of them, at this enlargement, may show at any
    /// moment.
    void expect(const Sprite* sprite, Vec scale, int first = 0, std::optional<int> count = {}) {
        if (sprite != nullptr)
            canvas_.expect(*sprite, scale, first, count.value_or(sprite->frames * sprite->picturesPerFrame));
    }

    void setColor(Color color) { style_.color = color; }
    void setFont(const Font& font) { style_.font = &font; }
    /// From its top-left corner, in the current font; "#" breaks the line.
    void text(std::string_view text, Vec corner) { this->text(text, corner, style_.color); }
    void text(std::string_view text, Vec corner, Color color);

    /// `amount` is held between 0 and 100.
    void healthBar(const HealthBar& bar, double amount);
    void circle(Vec centre, double radius, const Tint& tint) { canvas_.fillCircle(centre, radius, tint); }

private:
    Canvas& canvas_;
    TextStyle& style_;
};

} // namespace ember

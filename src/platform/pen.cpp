/*
 * Breaks sprites, text and health bars down into plain canvas calls. Text falls back on a font
 * shared through the style reference, which outlasts the pen.
 */
#include "platform/pen.h"

#include <cmath>

namespace ember {
namespace {

constexpr double barBorder = 0.25;

Color blended(Color low, Color high, double share) {
    const auto channel = [share](double from, double to) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, share)));
    };
    return {channel(low.red, high.red), channel(low.green, high.green), channel(low.blue, high.blue)};
}

Box between(Vec a, Vec b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

int pictureAt(const Sprite& sprite, Real frame) {
    // With 2 frames of 3 pictures, index 2.4 gives 7.2, so picture 7, which wraps to 1. A negative
    // index shows picture 0.
    const double picture = std::floor((frame + tolerance) * sprite.picturesPerFrame);
    return static_cast<int>(std::fmod(std::max(picture, 0.0), sprite.frames * sprite.picturesPerFrame));
}

void Pen::sprite(const Sprite* sprite, Real frame, const Transform& transform, const Tint& tint) {
    if (sprite == nullptr || sprite->extent.empty()) return;
    canvas_.drawSprite(*sprite, pictureAt(*sprite, frame), transform, tint);
}

void Pen::text(std::string_view text, Vec corner, Color color) {
    // An empty line still moves the corner down, so "a##b" leaves a blank line between.
    for (; !text.empty(); corner.y += style_.font->lineHeight) {
        const std::string_view line = text.substr(0, text.find('#'));
        if (!line.empty()) canvas_.drawLine(line, corner, *style_.font, color);
        // The last line has no "#" to drop, hence the limit.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

void Pen::healthBar(const HealthBar& bar, double amount) {
    const double share = std::clamp(amount / 100, 0.0, 1.0);
    const Box whole = between(bar.from, bar.to);
    canvas_.fillBox(whole.grown({barBorder, barBorder}), {black});
    canvas_.fillBox(whole, {bar.background});
    if (share == 0) return;
    // Sorting the corners lets a bar fill leftwards: from x 100 to 0, amount 25 covers 75 to 100.
    canvas_.fillBox(between(bar.from, {std::lerp(bar.from.x, bar.to.x, share), bar.to.y}),
                    {blended(bar.low, bar.high, share)});
}

} // namespace ember

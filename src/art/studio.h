#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "art/brush.h"
#include "platform/makers.h"

namespace ember::art {

/// Paints one picture of a sprite about its origin, in the sprite's own pixels. `frame` is below the sprite's frame
/// count, and lies between whole frames only if the sprite has several pictures a frame. Lines have round caps and
/// joins to begin with. A painter keeps no state: it may run on several threads at once, and again for each part of a
/// large picture.
using Painter = std::function<void(cairo_t* cr, double frame)>;

/// Knows how to paint every sprite of the catalogue.
class Studio : public Artist {
public:
    Studio();
    // Some painters call on the studio that holds them.
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    void add(std::string_view spriteName, Painter painter);

    /// Paints into a context of the caller's. Throws `std::out_of_range`, naming the sprite, if it has no painter.
    void paintInto(cairo_t* cr, const Sprite& sprite, double frame) const;
    /// The same as a host would show it: cut to its extent, placed, and laid over what is there. `veil` glazes it.
    void place(cairo_t* cr, const Sprite& sprite, double frame, const Transform& transform, double alpha = 1,
               Paint veil = {.alpha = 0}) const;

    Bitmap paint(const Sprite& sprite, double frame, double scale, const Box& part) const override;
    Bitmap letter(std::string_view line, const Font& font, double scale) const override;

private:
    std::unordered_map<const Sprite*, Painter> painters_;
};

// Each folder of `art` adds the painters of its own sprites.
void addArenas(Studio& studio);
void addDisplay(Studio& studio);
void addEffects(Studio& studio);
void addFighters(Studio& studio);
void addLayers(Studio& studio);
void addPortraits(Studio& studio);
void addScreens(Studio& studio);

} // namespace ember::art

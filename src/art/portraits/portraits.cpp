#include <string>

#include "art/fighters/cast.h"
#include "art/portraits/portrait.h"
#include "art/studio.h"
#include "assets/catalogue.h"
#include "assets/portrait_sprites.h"

namespace ember::art {
namespace {

void addFace(Studio& studio, std::string_view name, std::string_view prefix) {
    studio.add(name, [prefix](cairo_t* cr, double /*frame*/) { paintFace(cr, lookOf(prefix), sittingOf(prefix)); });
}

void addPortrait(Studio& studio, std::string_view name, std::string_view prefix) {
    studio.add(name, [prefix](cairo_t* cr, double /*frame*/) { paintPortrait(cr, lookOf(prefix), sittingOf(prefix)); });
}

/// The base fighter in each hair style and outfit.
void addCustomised(Studio& studio) {
    for (const Sprite& sprite : sections::portraitSprites()) {
        if (sprite.name.starts_with("Hair")) addFace(studio, sprite.name, "Base");
        if (sprite.name.starts_with("Base")) addPortrait(studio, sprite.name, "Base");
    }
}

} // namespace

void addPortraits(Studio& studio) {
    for (const std::string_view prefix : portraitPrefixes) {
        addFace(studio, std::string(prefix) + "Face", prefix);
        addPortrait(studio, std::string(prefix) + "Portrait", prefix);
    }
    addFace(studio, "PlainFace", "Base");
    studio.add("PlaceholderPortrait", [](cairo_t* cr, double /*frame*/) {
        Sitting sitting = sittingOf("Base");
        sitting.lighting = {theme::night, theme::dusk, theme::haze};
        paintStranger(cr, lookOf("Base"), sitting);
    });
    addCustomised(studio);
}

} // namespace ember::art

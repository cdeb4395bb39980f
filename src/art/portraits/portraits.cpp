#include <set>
#include <string>

#include "art/fighters/cast.h"
#include "art/layers/layers.h"
#include "art/portraits/portrait.h"
#include "art/studio.h"
#include "assets/portrait_sprites.h"

namespace ember::art {
namespace {

void addFace(Studio& studio, std::string_view name, std::string_view prefix) {
    studio.add(name, [prefix](cairo_t* cr, double /*frame*/) { paintFace(cr, lookOf(prefix), sittingOf(prefix)); });
}

void addPortrait(Studio& studio, std::string_view name, std::string_view prefix) {
    studio.add(name, [prefix](cairo_t* cr, double /*frame*/) { paintPortrait(cr, lookOf(prefix), sittingOf(prefix)); });
}

using Composition = void (*)(cairo_t*, const Look&, const Sitting&, std::span<const Attire>);

Painter dressed(Composition compose, std::size_t hairStyle, std::size_t outfit) {
    return [=](cairo_t* cr, double /*frame*/) {
        Sitting sitting = sittingOf("Base");
        if (hairStyle != 0) {
            // Room for the hair, above the head and behind it.
            sitting.head = sitting.head + Vec{-8, 8};
            sitting.zoom *= 0.92;
            sitting.faceZoom *= 0.8;
        }
        compose(cr, lookOf("Base"), sitting, std::array{outfitOf(outfit), hairOf(hairStyle)});
    };
}

/// The base fighter in each hair style and outfit. A face that several choices share shows the first of them.
void addCustomised(Studio& studio) {
    std::set<std::string> faces;
    for (std::size_t hairStyle = 0; hairStyle < hairStyleCount; ++hairStyle) {
        for (std::size_t outfit = 0; outfit < outfitCount; ++outfit) {
            studio.add(basePortraitName(hairStyle, outfit), dressed(paintPortrait, hairStyle, outfit));
            const auto [face, isNew] = faces.insert(baseFaceName(hairStyle, outfit));
            if (isNew) studio.add(*face, dressed(paintFace, hairStyle, outfit));
        }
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

/*
 * Registers named painters with a `Studio`, which can run them later to draw faces and portraits.
 * Prefixes supply the look and sitting of the ready-made fighters, while the base fighter is also
 * registered for the combinations of hair style and outfit. Looks and sittings are fetched when a
 * painter runs, not when it is registered.
 */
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
    // The painter keeps a view of `prefix`, not a copy, so the characters must outlive it.
    studio.add(name, [prefix](cairo_t* cr, double /*frame*/) { paintFace(cr, lookOf(prefix), sittingOf(prefix)); });
}

void addPortrait(Studio& studio, std::string_view name, std::string_view prefix) {
    studio.add(name, [prefix](cairo_t* cr, double /*frame*/) { paintPortrait(cr, lookOf(prefix), sittingOf(prefix)); });
}

using Composition = void (*)(cairo_t*, const Look&, const Sitting&, std::span<const Attire>);

/// Leaves room for the hair, above the head and behind it, and sets red hair against a cool fire.
Sitting sittingFor(std::size_t hairStyle) {
    constexpr std::size_t mane = 1;
    constexpr std::size_t braid = 2;
    Sitting sitting = sittingOf("Base");
    // Comes before the early return, so hair style 0 is calmed too.
    sitting.pose.wind = sitting.pose.wind * 0.3;
    if (hairStyle == 0) return sitting;
    // From the base sitting, the head moves from (8, -10) to (0, -2), and the zoom falls from 6 to
    // 5.52.
    sitting.head = sitting.head + Vec{-8, 8};
    sitting.zoom *= 0.92;
    sitting.faceZoom *= 0.8;
    if (hairStyle == mane || hairStyle == braid) sitting.lighting = {rgb(0x10284a), rgb(0x1c9cc8), rgb(0xb0f4ff)};
    return sitting;
}

Painter dressed(Composition compose, std::size_t hairStyle, std::size_t outfit) {
    // Captures by value because the painter outlives this call. The temporary array lasts until
    // `compose` returns, which keeps its span valid; the outfit comes first and the hair after it.
    return [=](cairo_t* cr, double /*frame*/) {
        compose(cr, lookOf("Base"), sittingFor(hairStyle), std::array{outfitOf(outfit), hairOf(hairStyle)});
    };
}

/// The base fighter in each hair style and outfit. A face that several choices share shows the first of them.
void addCustomised(Studio& studio) {
    std::set<std::string> faces;
    for (std::size_t hairStyle = 0; hairStyle < hairStyleCount; ++hairStyle) {
        for (std::size_t outfit = 0; outfit < outfitCount; ++outfit) {
            studio.add(basePortraitName(hairStyle, outfit), dressed(paintPortrait, hairStyle, outfit));
            // The set hands back the stored name and whether it was new, so a face name is
            // registered only once.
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
        // A copy, so that the relighting leaves the shared base sitting alone.
        Sitting sitting = sittingOf("Base");
        sitting.lighting = {theme::night, theme::dusk, theme::haze};
        paintStranger(cr, lookOf("Base"), sitting);
    });
    addCustomised(studio);
}

} // namespace ember::art

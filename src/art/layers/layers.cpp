/*
 * Builds the wardrobe's two tables, hair by style and tag and outfits by number, and gives the
 * studio a painter for each pairing of a layer family with a motion suffix. A table is filled on
 * its first lookup and lives until the process ends, so painters can hold references into it.
 * addLayers picks an entry for each family and hands it to paintLayer along with the base body and
 * the moment of the motion.
 */
#include "art/layers/layers.h"

#include "art/fighters/cast.h"
#include "art/figure/painter.h"
#include "art/figure/repertoire.h"
#include "art/layers/hair.h"
#include "art/layers/outfit.h"
#include "art/studio.h"

namespace ember::art {
namespace {

/// By style and then by tag.
using Hairdos = std::array<std::array<Attire, hairTags.size()>, hairStyleCount>;

Hairdos allHairdos() {
    using namespace hairstyles;
    // The order here is the style number that callers pass to hairOf, so a new style goes at the
    // end unless the numbers change elsewhere too.
    const std::array<HairStyle, hairStyleCount> styles{flameCrown(), mane(),  braid(), topknot(),
                                                       mohawk(),     curls(), bob()};
    Hairdos hairdos;
    for (std::size_t style = 0; style < hairStyleCount; ++style) {
        for (const HairTag tag : hairTags) {
            // Style 0 without a tag keeps its default Attire, the bare head; its tagged entries
            // are still filled with the flame crown.
            if (style == 0 && tag == HairTag::None) continue;
            hairdos[style][static_cast<std::size_t>(tag)] = attireOf(styles[style], tag);
        }
    }
    return hairdos;
}

} // namespace

const Attire& hairOf(std::size_t style, HairTag tag) {
    // Never destroyed, since painters may still read it as the process exits; nor is the outfits' table.
    static const auto& hairdos = *new Hairdos(allHairdos());
    // Both indexes are checked: a style or tag beyond the table throws std::out_of_range.
    return hairdos.at(style).at(static_cast<std::size_t>(tag));
}

const Attire& outfitOf(std::size_t outfit) {
    using namespace looks::outfits;
    // Position is the outfit number: 0 is the empty Attire and 1 is the monk.
    static const auto& all =
        *new std::array<Attire, outfitCount>{Attire{}, monk(), ranger(), knight(), pilot(), dancer(), nomad()};
    return all.at(outfit);
}

void addLayers(Studio& studio) {
    const Look& body = lookOf("Base");
    const std::vector<LayerFamily> families = layerFamilies();
    for (const std::string_view suffix : layerSuffixes()) {
        const Motion& motion = motionOf("Base", suffix);
        for (const LayerFamily& family : families) {
            // Outfit 0 marks a family as hair. Both branches yield references into the lasting
            // tables, so `layer` is bound without a copy and the reference captured below stays
            // valid after the loop.
            const Attire& layer = family.outfit != 0 ? outfitOf(family.outfit) : hairOf(family.hairStyle, family.tag);
            studio.add(layerSpriteName(family.prefix, suffix), [&body, &motion, &layer](cairo_t* cr, double frame) {
                paintLayer(cr, body, momentOf(motion, body.build, frame), layer);
            });
        }
    }
}

} // namespace ember::art

/*
 * Shows the layered fighter, a base body with an outfit and hair over it, in its many
 * combinations. The free function place stacks the three sprites for one costume, and the
 * previews, combinations, forms and poses differ only in which costumes, poses and cells they pass
 * to it. The selection sheets take another path: they collect finished sprite names and hand them
 * to writeGrid. writeLayers runs them all, and each sheet is written when its function ends.
 */
#include <string>

#include "assets/catalogue.h"
#include "assets/portrait_sprites.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

struct Costume {
    int hairStyle = 0;
    int outfit = 0;
    HairTag tag = HairTag::None;
};

/// The picture of the main menu's preview.
constexpr double previewFrame = 5;

/// Stacks the three sprites as the game does. The layers may show another pose's, which they borrow.
void place(Sheet& sheet, const Costume& costume, std::string_view suffix, double frame, Vec at,
           std::string_view borrowed = {}) {
    sheet.place(std::string("Base").append(suffix), frame, {at});
    // The outfit comes before the hair, so hair covers clothes.
    for (const std::string& prefix :
         {std::string(outfitPrefix(costume.outfit)), hairPrefix(costume.hairStyle, costume.tag)}) {
        // A layer without a prefix has no sprite to look up, so the body shows bare there.
        if (prefix.empty()) continue;
        // The frame is the body's even when the layer is borrowed from another pose.
        sheet.place(layerSpriteName(prefix, borrowed.empty() ? suffix : borrowed), frame, {at});
    }
}

void writePreviews(const Gallery& gallery) {
    constexpr Vec cell{68, 60};
    Sheet sheet(gallery, "layers-previews", {cell.x * 3, cell.y * 2}, 7.5);
    // Starts at 1, so choice 0 gets no picture and choice - 1 is the cell. The 3 by 2 sheet holds
    // six.
    for (int choice = 1; choice < outfitCount; ++choice) {
        place(sheet, {choice, choice}, "Win", previewFrame, cornerOf(choice - 1, 3, cell) + Vec{cell.x * 0.42, 34});
    }
}

void writeCombinations(const Gallery& gallery, std::string_view suffix, double frame, double scale) {
    constexpr Vec cell{56, 60};
    Sheet sheet(gallery, "layers-combinations-" + std::string(suffix), {cell.x * hairStyleCount, cell.y * outfitCount},
                scale);
    for (int outfit = 0; outfit < outfitCount; ++outfit) {
        for (int style = 0; style < hairStyleCount; ++style) {
            place(sheet, {style, outfit}, suffix, frame, {cell.x * (style + 0.45), cell.y * outfit + 35});
        }
    }
}

/// Head and shoulders: a style to a column and a tag to a row.
void writeForms(const Gallery& gallery) {
    constexpr Vec cell{40, 38};
    Sheet sheet(gallery, "layers-forms", {cell.x * hairStyleCount, cell.y * hairTags.size()}, 5.6);
    for (double top = 0; const HairTag tag : hairTags) {
        for (int style = 0; style < hairStyleCount; ++style) {
            // Clips only narrow, so without a fresh saved state for each cell the second would
            // have nothing left to draw in.
            const art::Saved saved(sheet.context());
            art::rectangle(sheet.context(), Box::sized({cell.x * style, top}, cell));
            cairo_clip(sheet.context());
            // The origin is 42 down a cell of 38, below its lower edge, so the clip leaves just
            // the upper part of the figure. The style number serves as the outfit too.
            place(sheet, {style, style, tag}, "Idle", 0, {cell.x * style + 18, top + 42});
        }
        top += cell.y;
    }
}

/// Every pose, a third of the way through.
void writePoses(const Gallery& gallery, const Costume& costume) {
    constexpr int columns = 10;
    static constexpr Vec cell{64, 74};
    // The file is named after the hair alone, so a second costume with the same hair would
    // overwrite the first. Ten columns by five rows hold at most 50 poses.
    Sheet sheet(gallery, "layers-poses-" + hairPrefix(costume.hairStyle, costume.tag), {cell.x * columns, cell.y * 5},
                2.5);
    int count = 0;
    const auto add = [&](std::string_view suffix, std::string_view borrowed) {
        const Vec at = cornerOf(count++, columns, cell) + Vec{cell.x / 2, 45};
        const int frames = spriteNamed(std::string("Base").append(suffix)).frames;
        // Whole-number division: 10 frames give frame 3, and fewer than three give frame 0. Combos
        // show frame 1 whatever their length.
        place(sheet, costume, suffix, suffix.starts_with("Combo") ? 1 : frames / 3, at, borrowed);
        sheet.caption(borrowed.empty() ? std::string(suffix) : std::string(suffix) + " as " + std::string(borrowed),
                      at + Vec{0, 26}, 3.5);
    };
    for (const std::string_view suffix : layerSuffixes()) add(suffix, {});
    // These bodies wear another pose's layers, and the caption names both, as in "Special2 as
    // Special1".
    add("Special2", "Special1");
    add("Special2Hold", "Special1Hold");
    add("Special5Hold", "Special5");
    add("Special6Hold", "Special6");
}

/// The selection screen's picture of every choice.
void writeSelection(const Gallery& gallery, std::string_view name, std::string (*spriteName)(std::size_t, std::size_t),
                    double scale) {
    std::vector<std::string> sprites;
    // Outfits outside and styles inside match writeGrid's filling by rows, so each column is one
    // style.
    for (int outfit = 0; outfit < outfitCount; ++outfit) {
        for (int style = 0; style < hairStyleCount; ++style) sprites.push_back(spriteName(style, outfit));
    }
    writeGrid(gallery, name, sprites, hairStyleCount, scale);
}

} // namespace

void writeLayers(const Gallery& gallery) {
    writeSelection(gallery, "layers-faces", baseFaceName, 2.5);
    writeSelection(gallery, "layers-portraits", basePortraitName, 0.9);
    writePreviews(gallery);
    writeForms(gallery);
    writeCombinations(gallery, "Win", previewFrame, 4);
    writeCombinations(gallery, "Idle", 0, 2.25);
    // Sleeves against the hair: before the face, and raised overhead.
    writeCombinations(gallery, "Block", 2, 4);
    writeCombinations(gallery, "Special7", 5, 4);
    for (const LayerFamily& family : layerFamilies()) {
        // Families of the other outfits are passed over, since writePoses chooses an outfit
        // itself.
        if (family.outfit != 0) continue;
        // Each tag of a style is shown over another outfit.
        const int outfit = (family.hairStyle + static_cast<int>(family.tag) + 5) % (outfitCount - 1) + 1;
        // The remainder plus one runs from 1 to outfitCount - 1, so outfit 0 is never picked. With
        // seven outfits, a sum of 8 gives 8 % 6 + 1 = 3.
        writePoses(gallery, {family.hairStyle, outfit, family.tag});
    }
}

} // namespace ember::gallery

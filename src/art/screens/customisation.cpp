// The panel under the main menu's preview.

#include "art/screens/screens.h"
#include "art/screens/widgets.h"
#include "assets/layer_sprites.h"
#include "assets/screen_layout.h"

namespace ember::art::screens {
namespace {

// The frame of the choice sprite is the index here, so the order must match the hair styles. Too
// few names would still compile and leave blanks.
constexpr std::array<std::string_view, hairStyleCount> hairNames{"Cropped", "Mane",  "Braid", "Topknot",
                                                                 "Mohawk",  "Curls", "Bob"};
constexpr std::array<std::string_view, outfitCount> outfitNames{"Trainee", "Monk",   "Ranger", "Knight",
                                                                "Pilot",   "Dancer", "Nomad"};

void paintPanel(cairo_t* cr, double /*frame*/) {
    constexpr Box box = screen::customisePanel;
    // Labels pair with the rows by position, and the array takes its length from choiceRows.
    constexpr std::array<std::string_view, screen::choiceRows.size()> names{"SPECIAL 1", "SPECIAL 2", "HAIR", "OUTFIT"};
    panel(cr, box);
    for (std::size_t row = 0; row < names.size(); ++row) {
        write(cr, names[row], {box.left + 68, screen::choiceRows[row].y}, {.size = 11.5, .align = Align::Right},
              theme::haze);
    }
    write(cr, "CUSTOMISE THE CHALLENGER", {box.centre().x, box.bottom - 17}, brisk(13), theme::gold);
}

void addChoices(Studio& studio, std::string_view sprite, std::span<const std::string_view> names) {
    // The span is copied but not the names, so callers must pass a table that outlives the
    // painter, as the two static ones do.
    studio.add(sprite, [names](cairo_t* cr, double frame) {
        // A span's index is not checked, so the frame must be at least 0 and below the number of
        // names.
        const int choice = static_cast<int>(frame);
        write(cr, names[choice], {0, -2.5}, {.size = 17.5}, rgb(0xffffff));
        pips(cr, Box::around({0, 9.5}, {98, 2}), static_cast<int>(names.size()), choice);
    });
}

} // namespace

void addCustomisation(Studio& studio) {
    studio.add("sprCustomisePanel", paintPanel);
    // The empty field is a sprite of its own, and the choices paint just their name and pips.
    studio.add("sprLabel", [](cairo_t* cr, double /*frame*/) { well(cr, Box::around({}, screen::choiceField)); });
    addChoices(studio, "sprHairChoice", hairNames);
    addChoices(studio, "sprOutfitChoice", outfitNames);
}

} // namespace ember::art::screens

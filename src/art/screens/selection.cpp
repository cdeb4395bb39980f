// What a selection screen lays over the arena's preview. Player one's side is fire, and the computer's is ki blue.

#include "art/screens/screens.h"
#include "art/screens/widgets.h"
#include "assets/arena.h"
#include "assets/portrait_sprites.h"
#include "assets/screen_layout.h"

namespace ember::art::screens {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

constexpr auto fighterNames = std::to_array<Pair>({
    {"RivalsName", "ALL COMERS"},
    {"BaseName", "CHALLENGER"},
    {"Boss1Name", "CINDER"},
    {"Boss2Name", "MARSHAL"},
    {"Boss5Name", "WISP"},
    {"FinalBossName", "BASTION"},
    {"RealBossName", "ECLIPSE"},
    {"RogueName", "ROGUE"},
    {"StingName", "STING"},
    {"TelayName", "TELAY"},
    {"WhiteName", "WHITE"},
    {"NembraName", "NEMBRA"},
    {"PrimoName", "PRIMO"},
    {"Boss6Name", "THORN"},
});

// The frame of sprMap is the index here, so the names must follow the order of the maps.
constexpr std::array<std::string_view, arena::mapCount> mapNames{"Sunset Canyon", "Temple Court", "Night Rooftops",
                                                                 "Glacier",       "Volcano",      "Bamboo Grove",
                                                                 "Desert Ruin",   "Orbital Deck"};

// Tracks have a sprite each, and the position in this table sets which pip is lit.
constexpr std::array<Pair, screen::trackCount> trackNames{{{"sprMusic", "Iron Gate"},
                                                           {"sprMusic2", "Ember Rising"},
                                                           {"sprMusic3", "Bamboo Rain"},
                                                           {"sprMusic4", "Escape Velocity"}}};

// The row is the frame of sprModeTitle: first the name, then the line under it.
constexpr std::array<Pair, gameModeCount> modeNames{
    {{"SINGLE MATCH", "One round"}, {"PRACTICE", "You cannot lose"}, {"TOURNAMENT", "Thirteen fights"}}};

struct Livery {
    std::string_view tag;
    Paint deep;
    Paint body;
    Paint light;
};

// Frame 0 is the player's corner and frame 1 the computer's, in every sprite that has a livery.
constexpr std::array<Livery, cornerCount> liveries{
    {{"YOU", rgb(0x5c1028), theme::crimson, theme::gold}, {"CPU", rgb(0x141c5c), rgb(0x2468d8), theme::ki}}};

// Drops the fraction of the frame, so 2.9 gives row 2. An index past the end throws
// std::out_of_range instead of reading beyond the table. The result refers into the table, which
// must outlive it.
template <class Table>
constexpr const auto& rowOf(const Table& table, double frame) {
    return table.at(static_cast<std::size_t>(frame));
}

// The portrait at its drawn scale with 3 units to spare on all sides. The name plate takes its
// width from this too.
constexpr Box cardBox = portraitExtent.scaled(screen::portraitScale).grown({3, 3});

void paintCard(cairo_t* cr, double frame) {
    const Livery& livery = rowOf(liveries, frame);
    chamfered(cr, cardBox, 14);
    // Stroked before the fill, which then hides the inner half and leaves an ink edge of 3.5
    // outside the card.
    stroke(cr, theme::ink, 7);
    {
        const Saved saved(cr);
        chamfered(cr, cardBox, 14);
        shade(cr, cardBox, livery.deep, livery.body);
        // The rays reach 190 from the hub, so they need the clip to stay on the card. It uses the
        // outline that shade leaves in place.
        cairo_clip(cr);
        constexpr Vec hub{0, 30};
        constexpr int rays = 18;
        for (int ray = 0; ray < rays; ++ray) {
            // The rays start 20 degrees apart and are 10 wide: the first covers 0 to 10, the next
            // 20 to 30. They gather in one path and are filled once.
            polygon(cr, {hub, hub + polar(190, 2 * pi * ray / rays), hub + polar(190, 2 * pi * (ray + 0.5) / rays)});
        }
        fill(cr, livery.light.faded(0.1));
        glow(cr, hub, 100, livery.light.faded(0.5));
    }
    // The clip has ended with its block, so the outer half of this rim is not cut off.
    chamfered(cr, cardBox, 14);
    stroke(cr, livery.light, 2);
}

void badge(cairo_t* cr, std::string_view word, double width, Paint paint) {
    const Box box = Box::around({}, {width, 16});
    chamfered(cr, box, 4);
    shade(cr, box, paint, paint);
    stroke(cr, theme::ink, 1.8);
    write(cr, word, {-0.5, 0}, brisk(11), theme::ink);
}

void paintTag(cairo_t* cr, double frame) {
    badge(cr, rowOf(liveries, frame).tag, 34, rowOf(liveries, frame).light);
}

// The outline is built twice because the first stroke uses it up. The fill then covers the inner
// half of the ink and leaves 2.5 outside.
void signboard(cairo_t* cr, const Box& box, Paint rim) {
    chamfered(cr, box, 8);
    stroke(cr, theme::ink, 5);
    chamfered(cr, box, 8);
    shade(cr, box, theme::night, theme::ink);
    stroke(cr, rim, 1.6);
}

// Ten units wider than the card, so it juts out by 5 on both sides.
void paintPlate(cairo_t* cr, double frame) {
    signboard(cr, Box::around({}, {cardBox.width() + 10, 26}), rowOf(liveries, frame).light);
}

void paintTileFrame(cairo_t* cr, double /*frame*/) {
    rectangle(cr, faceBox, 2);
    stroke(cr, theme::ink, 5);
    rectangle(cr, faceBox, 2);
    stroke(cr, mix(theme::dusk, theme::haze, 0.5), 1.3);
}

void paintTileRing(cairo_t* cr, double frame) {
    const Livery& livery = rowOf(liveries, frame);
    for (const double width : {10.0, 7.0}) {
        // Growing the box by half the stroke's width puts the inner edge of the glow on the edge
        // of the face. The two strokes cover 0 to 10 and 0 to 7 outwards, so the glow is stronger
        // close in.
        rectangle(cr, faceBox.grown({width / 2, width / 2}), width);
        stroke(cr, livery.light.faded(0.22), width);
    }
    rectangle(cr, faceBox.grown({1, 1}), 3);
    stroke(cr, livery.light, 4);
}

void paintModeTitle(cairo_t* cr, double frame) {
    const auto& [name, summary] = rowOf(modeNames, frame);
    signboard(cr, Box::around({0, -55}, {120, 38}), theme::ember);
    write(cr, name, {0, -61}, brisk(13.5), theme::gold);
    write(cr, summary, {0, -45.5}, {.size = 11}, theme::haze);
    // Moves the origin for the rest of the function, so the burst and the VS share a centre 22
    // units down.
    const Placed lower(cr, {0, 22});
    // The fixed seed gives the burst the same ragged edge in every mode.
    effects::star(cr, {.points = 12, .inner = 32, .outer = 54, .ragged = 0.3}, Scatter(3));
    shade(cr, Box::around({}, {90, 90}), theme::night, theme::ink);
    stroke(cr, theme::ember, 1.6);
    headline(cr, "VS", {-1, -1}, 46);
}

void paintPrompt(cairo_t* cr, double frame) {
    // The frame picks the row, so the order must match the numbers that callers use for prompts.
    const std::array<std::pair<std::string_view, Paint>, promptCount> prompts{{
        {"CHOOSE YOUR FIGHTER", theme::gold},
        {"NOW CHOOSE YOUR OPPONENT", theme::ki},
        {"CHOOSE YOUR FIGHTER TO BEGIN", theme::gold},
        {"VS", theme::ember},
    }};
    const auto& [words, paint] = rowOf(prompts, frame);
    writeEdged(cr, words, {}, brisk(17), paint);
}

void paintName(cairo_t* cr, std::string_view name, double frame) {
    // For a name the frame picks the anchor, not the fighter: 0 is centred on the origin, 1 starts
    // there and 2 ends there.
    constexpr std::array<Align, nameAnchorCount> aligns{Align::Centre, Align::Left, Align::Right};
    writeEdged(cr, name, {}, brisk(17, rowOf(aligns, frame)));
}

void chooser(cairo_t* cr, std::string_view heading, std::string_view name, int count, int chosen) {
    well(cr, Box::around({}, {170, 36}));
    write(cr, heading, {-76, -9.5}, caption(8.5, Align::Left), theme::haze);
    pips(cr, {-20, -11, 78, -8}, count, chosen);
    write(cr, name, {0, 6}, {.size = 17});
}

} // namespace

void addSelection(Studio& studio) {
    studio.add("sprSelectionPanel", [](cairo_t* cr, double /*frame*/) { panel(cr, {38, 183, 602, 474}, 0.66); });
    studio.add("sprModeTitle", paintModeTitle);
    studio.add("sprPrompt", paintPrompt);
    studio.add("sprCard", paintCard);
    studio.add("sprPlate", paintPlate);
    studio.add("sprUnknownRival", [](cairo_t* cr, double /*frame*/) {
        write(cr, "?", {0, -4}, brisk(110), theme::ink.faded(0.6));
    });
    studio.add("sprTileFrame", paintTileFrame);
    studio.add("sprTileRing", paintTileRing);
    studio.add("sprTag", paintTag);
    studio.add("sprSwapTag", [](cairo_t* cr, double /*frame*/) { badge(cr, "SWAP?", 46, theme::haze); });
    for (const auto& [sprite, name] : fighterNames) {
        // Copies the view out of the loop's row. The letters themselves are literals and last as
        // long as the program.
        studio.add(sprite, [words = name](cairo_t* cr, double frame) { paintName(cr, words, frame); });
    }

    studio.add("sprMap", [](cairo_t* cr, double frame) {
        chooser(cr, "ARENA", rowOf(mapNames, frame), arena::mapCount, static_cast<int>(frame));
    });
    for (int track = 0; track < screen::trackCount; ++track) {
        // Each track has a painter of its own, so the number is captured by value. A reference
        // would be left dangling by the loop.
        studio.add(trackNames.at(track).first, [track](cairo_t* cr, double /*frame*/) {
            chooser(cr, "MUSIC", trackNames.at(track).second, screen::trackCount, track);
        });
    }
}

} // namespace ember::art::screens

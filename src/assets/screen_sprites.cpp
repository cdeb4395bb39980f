// The front end's pictures. Backdrops and panels are in their room's coordinates, and all else is about its middle.

#include "assets/arena.h"
#include "assets/catalogue.h"
#include "assets/portrait_sprites.h"
#include "assets/screen_layout.h"
#include "platform/host.h"

namespace ember {
namespace {

// Gives a sprite an extent centred on its origin but no shape of its own. The name is taken by
// value so that it can be moved into the sprite, which lets callers pass a literal or a string
// built on the spot.
Sprite picture(std::string name, Vec size, int frames = 1) {
    return {.name = std::move(name), .frames = frames, .extent = Box::around({}, size)};
}

// The frame count comes from ButtonLook, so each button has a picture for every look. The shape
// keeps the size asked for while the extent grows by the glow, so the glow has room to be painted
// without making the shape larger.
Sprite button(std::string name, Vec size) {
    constexpr Vec glow{9, 9};
    const Box shape = Box::around({}, size);
    return {.name = std::move(name), .frames = buttonLookCount, .shape = shape, .extent = shape.grown(glow)};
}

} // namespace

// Builds the list in two steps: the sprites with fixed names first, then the fighters' names,
// which are derived from the portrait prefixes. Frame counts that stand for an enum or a set of
// choices come from shared constants, so a new game mode or hair style widens its sprite without
// an edit here.
std::vector<Sprite> sections::screenSprites() {
    constexpr Vec wideButton{240, 44};
    constexpr Vec linkButton{76, 32};
    constexpr Vec cornerButton{136, 36};
    constexpr Vec arrowButton{40, 36};
    constexpr Vec controlButton{32, 28};
    constexpr Vec display{176, 40};
    // Two pixels more than the field each way, 178 by 30. As both are centred on the same point,
    // the picture reaches one pixel past the field on every side.
    constexpr Vec choice = screen::choiceField + Vec{2, 2};

    std::vector<Sprite> sprites{
        picture("WindowIcon", {64, 64}),
        picture("sprEmber", {16, 16}),
        {.name = "ControlsCard", .extent = Box::sized({}, portSize)},
        {.name = "PauseBackdrop", .extent = screen::backdrop},
        button("sprResume", wideButton),
        button("sprPauseExit", wideButton),
        {.name = "CreditsBackdrop", .extent = screen::backdrop},
        button("sprExit", cornerButton),

        {.name = "MenuBackdrop", .extent = screen::menuBackdrop},
        picture("sprTitle", {420, 200}),
        button("sprSimpleMatch", wideButton),
        button("sprTournament", wideButton),
        button("sprPractice", wideButton),
        button("sprCredits", wideButton),
        button("sprNewsLink", linkButton),
        button("sprPhotosLink", linkButton),
        button("sprVideosLink", linkButton),
        {.name = "sprCustomisePanel", .extent = screen::customisePanel.grown({3, 3})},
        button("sprMinus", controlButton),
        button("sprPlus", controlButton),
        picture("sprLabel", choice),
        picture("sprHairChoice", choice, hairStyleCount),
        picture("sprOutfitChoice", choice, outfitCount),

        {.name = "sprSelectionPanel", .extent = {26, 178, 614, 480}},
        picture("sprModeTitle", {144, 164}, gameModeCount),
        picture("sprPrompt", {400, 30}, promptCount),
        picture("sprCard", {216, 168}, cornerCount),
        picture("sprPlate", {216, 34}, cornerCount),
        picture("sprUnknownRival", {100, 110}),
        picture("sprTileFrame", {72, 72}),
        picture("sprTileRing", {86, 86}, cornerCount),
        picture("sprTag", {38, 20}, cornerCount),
        picture("sprSwapTag", {50, 20}),
        button("sprLeft", arrowButton),
        button("sprRight", arrowButton),
        picture("sprMap", display, arena::mapCount),
        picture("sprMusic", display),
        picture("sprMusic2", display),
        picture("sprMusic3", display),
        picture("sprMusic4", display),
        button("sprBack", cornerButton),
        button("sprStartMatch", {200, 48}),
    };

    // The box is centred on the origin, so a name that starts or ends there has only half of the
    // width, 140 px, to lie in.
    constexpr Vec name{280, 28};
    // These two names have no entry in portraitPrefixes, so the loop below would not produce them.
    sprites.push_back(picture("RivalsName", name, nameAnchorCount));
    sprites.push_back(picture("BaseName", name, nameAnchorCount));
    // A prefix added to that list gets its name sprite here, as "Boss1" gives "Boss1Name". The
    // view is made a string first because a string_view cannot be joined to a literal with +.
    for (const std::string_view prefix : portraitPrefixes)
        sprites.push_back(picture(std::string(prefix) + "Name", name, nameAnchorCount));
    return sprites;
}

} // namespace ember

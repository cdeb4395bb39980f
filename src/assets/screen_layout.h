#pragma once

#include <array>
#include <cstdint>

#include "platform/media.h"

// What the front end's rules and its pictures must agree on: fonts, measures, and what each frame of a sprite shows.

namespace ember {

/// The credits. Their thirty lines must all scroll past within 540 px.
inline constexpr Font font0{"font0", 14, 16};
/// The special moves' labels, each of which is centred between its controls at this size.
inline constexpr Font font1{"font1", 20, 20};

/// The frames of every button.
enum class ButtonLook : std::uint8_t { Resting, Hovered, Pressed, Spent };
inline constexpr int buttonLookCount = 4;

/// The frames of `sprModeTitle`.
enum class GameMode : std::uint8_t { SingleMatch, Practice, Tournament };
inline constexpr int gameModeCount = 3;

/// The frames of `sprPrompt`.
enum class Prompt : std::uint8_t { PickFighter, PickOpponent, PickChampion, Versus };
inline constexpr int promptCount = 4;

/// The frames of `sprCard`, `sprPlate`, `sprTileRing` and `sprTag`, which come in the colours of both sides.
enum class Corner : std::uint8_t { Player, Computer };
inline constexpr int cornerCount = 2;

/// The frames of a fighter's name, whose width only the painter knows: where the words lie against the origin.
enum class NameAnchor : std::uint8_t { Middle, Start, End };
inline constexpr int nameAnchorCount = 3;

template <class Name>
constexpr double frameOf(Name name) {
    return static_cast<double>(name);
}

namespace screen {

/// A front-end room, and what a 16:9 port shows of it.
inline constexpr Vec size{640, 480};
inline constexpr Box backdrop{-107, 0, 747, 480};

/// The main menu looks this far above its room, so that the preview's hair and raised fist are never cut off.
inline constexpr double menuHeadroom = 32;
inline constexpr Box menuBackdrop = backdrop.shifted({0, -menuHeadroom});

// The main menu's right half.
inline constexpr Vec previewAt{480, 150};
inline constexpr double previewScale = 5;
inline constexpr Box customisePanel{322, 272, 656, 436};
/// The middle of each choice, between its two controls: special 1, special 2, hair, outfit.
inline constexpr std::array<Vec, 4> choiceRows{{{520, 297}, {520, 328}, {520, 359}, {520, 390}}};
/// The field that shows a choice, about its middle. The specials' names are written at points of their own, which it
/// holds with room to spare.
inline constexpr Vec choiceField{176, 28};

// The selection screens.
inline constexpr double portraitScale = 0.8;
inline constexpr int trackCount = 4;

inline constexpr double creditsLeft = 220;

} // namespace screen
} // namespace ember

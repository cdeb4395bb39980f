#pragma once

#include "core/hit_areas.h"
#include "core/moves/shots.h"
#include "core/moves/timeline.h"

// The words in which special moves are written.

namespace ember {

/// How a close-up gets its special wall. All but the last make none if there is one already.
enum class Wall : std::uint8_t {
    BehindCaster, ///< at the caster's depth; the caster steps in front of it, for good
    AtCasterDepth,
    AtOwnDepth,
    AlwaysAtOwnDepth,
};

enum class WindUp : std::uint8_t {
    Silent,
    Hum,     ///< `soundLumo`
    Fanfare, ///< player one's `sspecial1`, then `soundLumo` and `soundTeleport`
};

/// Begins the fighter's close-up, with its wall and its sounds.
Verb closeUp(Wall wall, WindUp windUp = WindUp::Silent);
/// Takes the close-up again, after a hit has ended it.
Verb resumeCloseUp();
Verb endCloseUp();

/// To `distance` from the opponent, on the side from which the fighter faces it, at its own height.
Verb dashTo(double distance);
/// The same, at the opponent's height.
Verb dashLevelWith(double distance);
/// To `distance` beyond the opponent, or short of it if it is cornered, at the fighter's own height.
Verb getBehind(double distance);
/// To 50 px beyond the opponent, or short of it if it is cornered, 40 px above it and turned to it.
Verb leapOver();
/// To 30 px from the opponent, at its height: on its left, unless a wall is within 100 px to its right.
Verb sideStep();
/// 90 px toward the opponent: from a side-step, to 60 px beyond it.
Verb passThrough();
/// Toward the opponent, by one pixel in this step.
Verb creep();
/// To the opponent's height, without moving across.
Verb levelWithOpponent();
/// Turns to the opponent at once, for a strike or a dash that follows.
Verb turnToOpponent();
/// Stops the opponent's own motion for this step.
Verb pinOpponent();
/// The same, but lets it rise and fall.
Verb pinOpponentAcross();

Verb strike(const Strike& strike);
/// Strikes only if the opponent has left `reaction`.
Verb strikeUnless(const State& reaction, const Strike& strike);
/// Takes some of the opponent's health, touching or not.
Verb drain(double health = 0.35);

/// Costs 100 ki, whether the fighter has that much or not.
Verb pay();
/// Leaves the move for `exit` or else the side's normal state, and gives back the close-up if it still holds it.
Verb finish(const State* exit = nullptr);
/// Ends any close-up and finishes, unless the opponent is in `reaction`.
Verb abortUnless(const State& reaction, const State* exit = nullptr);
/// Finishes unless the opponent is in `reaction`, leaving a close-up of the opponent's alone.
Verb finishUnless(const State& reaction, const State* exit = nullptr);

enum class Release : std::uint8_t {
    Silent,
    Roar, ///< stops `soundLumo` and plays `soundLumoHold`
    Bang, ///< `soundBigBang`
};

struct Launch {
    Special pair; ///< whose heads are fired
    Shot shot;
    Vec speed; ///< when fired to the right
    Release release = Release::Roar;
    bool flash = true;
    std::optional<Special> hold; ///< whose hold state follows, if not that of the pair
    bool echo = false;           ///< ends with player one's `sspecial1hold`
};

/// Sounds the release, enters the hold state and fires toward the opponent. It does not pay.
Verb launch(Launch launch);
/// Launches a head that stands where the opponent does, but at the caster's height, and hurts as a beam does.
Verb eruptAtOpponent(Special pair, SpriteRef sprite);

} // namespace ember

/*
 * Builds each verb as a closure over its settings. Those are fixed when a move is written, while
 * positions, facing and the opponent's state are read afresh whenever the verb runs. Order within
 * a cue matters: once a verb has entered another state, the timeline does none of those listed
 * after it, so `pay` must come before `launch` or `finish`.
 */
#include "core/moves/verbs.h"

#include "core/effects.h"

namespace ember {
namespace {

void raiseWall(Fighter& f, Wall wall) {
    // Returning here also leaves the caster's depth alone, so a repeated close-up does not bring
    // it forward twice.
    if (wall != Wall::AlwaysAtOwnDepth && f.room.exists(objSpecialWall)) return;
    const bool atCaster = wall == Wall::BehindCaster || wall == Wall::AtCasterDepth;
    f.room.create<SpecialWall>(f.position(), atCaster ? f.depth : SpecialWall::ownDepth);
    // Follows the creation, which needs the old depth: a caster at depth 0 leaves the wall at 0
    // and goes to -1.
    if (wall == Wall::BehindCaster) --f.depth;
}

void soundWindUp(const Fighter& f, WindUp windUp) {
    if (windUp == WindUp::Fanfare) f.speaker.play(*fighterOf(f.room, playerSide).sspecial1, 1);
    if (windUp != WindUp::Silent) f.game.playEffect(soundLumo);
    if (windUp == WindUp::Fanfare) f.game.playEffect(soundTeleport);
}

void soundRelease(const Fighter& f, Release release) {
    if (release == Release::Bang) f.game.playEffect(soundBigBang);
    if (release != Release::Roar) return;
    f.speaker.stop(soundLumo);
    f.game.playEffect(soundLumoHold);
}

void leave(Fighter& f, const State* exit) {
    f.giveBackCloseUp();
    f.enter(exit != nullptr ? *exit : f.side.normal);
}

} // namespace

Verb closeUp(Wall wall, WindUp windUp) {
    return [=](Fighter& f) {
        f.beginCloseUp();
        raiseWall(f, wall);
        soundWindUp(f, windUp);
    };
}

Verb resumeCloseUp() {
    return &Fighter::beginCloseUp;
}

Verb endCloseUp() {
    return &Fighter::endCloseUp;
}

Verb dashTo(double distance) {
    // Facing decides the side: with the opponent at x 200, a distance of 45 gives 245 for a
    // fighter facing left and 155 for one facing right.
    return [=](Fighter& f) { f.x = f.opponent().x + distance * f.mirroring(); };
}

Verb dashLevelWith(double distance) {
    return [=](Fighter& f) { f.moveTo(f.opponent().position() + Vec{distance * f.mirroring(), 0}); };
}

Verb getBehind(double distance) {
    return [=](Fighter& f) { f.crossOver(distance); };
}

Verb leapOver() {
    return [](Fighter& f) {
        f.crossOver(50);
        f.y = f.opponent().y - 40;
        // The first special's pose does not turn by itself, and would throw with the caster's back to the opponent.
        turnToOpponent()(f);
    };
}

Verb sideStep() {
    return [](Fighter& f) {
        // Probed at the fighter's own height, before it moves. With the opponent at x 300, a wall
        // found at 400 sends it to 330, otherwise it goes to 270.
        const bool wallToTheRight = f.overlapsWallAt({f.opponent().x + 100, f.y});
        f.moveTo(f.opponent().position() + Vec{wallToTheRight ? 30.0 : -30.0, 0});
    };
}

Verb passThrough() {
    return [](Fighter& f) { f.x += f.opponentIsRight() ? 90 : -90; };
}

Verb creep() {
    return [](Fighter& f) { f.xspeed = f.opponentIsLeft() ? -1 : 1; };
}

Verb levelWithOpponent() {
    return [](Fighter& f) { f.y = f.opponent().y; };
}

Verb turnToOpponent() {
    return [](Fighter& f) { f.scale.x = f.opponentIsLeft() ? 1 : -1; };
}

Verb pinOpponent() {
    return [](Fighter& f) { f.opponent().halt(); };
}

Verb pinOpponentAcross() {
    return [](Fighter& f) { f.opponent().xspeed = 0; };
}

Verb strike(const Strike& strike) {
    return [=](Fighter& f) { makeHitArea(f, strike); };
}

Verb strikeUnless(const State& reaction, const Strike& strike) {
    // The state is held by reference and must outlive the verb; the strike is copied.
    return [&reaction, strike](Fighter& f) {
        if (!f.opponent().isIn(reaction)) makeHitArea(f, strike);
    };
}

Verb drain(double health) {
    return [=](Fighter& f) { f.opponent().loseHealth(health); };
}

Verb pay() {
    // Charged on every step that its cue is due, unless a verb beside it leaves the move.
    return [](Fighter& f) { f.ki -= specialCost; };
}

Verb finish(const State* exit) {
    return [=](Fighter& f) { leave(f, exit); };
}

Verb abortUnless(const State& reaction, const State* exit) {
    return [&reaction, exit](Fighter& f) {
        if (f.opponent().isIn(reaction)) return;
        f.endCloseUp();
        leave(f, exit);
    };
}

Verb finishUnless(const State& reaction, const State* exit) {
    return [&reaction, exit](Fighter& f) {
        if (!f.opponent().isIn(reaction)) leave(f, exit);
    };
}

Verb launch(Launch launch) {
    // Copied before `launch` is moved into the first closure, because the second needs it too.
    const Shot shot = launch.shot;
    return {[launch = std::move(launch)](Fighter& f) {
                soundRelease(f, launch.release);
                // Comes before firing: outside a clash, a beam's head destroys itself when its
                // caster is not in the hold state of the head's pair.
                f.enter(f.side.pair(launch.hold.value_or(launch.pair)).hold);
                fire(f, launch.pair, launch.shot, launch.speed);
                if (launch.flash) showFlash(f.room);
                if (launch.echo) f.speaker.play(*fighterOf(f.room, playerSide).sspecial1hold, 1);
            },
            [shot](const Fighter& f, Pen& pen) { expect(f, shot, pen); }};
}

Verb eruptAtOpponent(Special pair, SpriteRef sprite) {
    const Barrel here{{.sprite = sprite}};
    return {[=](Fighter& f) {
                // An offset from the caster, already signed: from x 100 to an opponent at 340 it
                // is 240.
                const Barrel there{{.at = {f.opponent().x - f.x, 0}, .sprite = sprite}};
                launch({.pair = pair, .shot = {there, there}})(f);
            },
            [=](const Fighter& f, Pen& pen) {
                expect(f, {here, here}, pen);
            }};
}

} // namespace ember

/*
 * Works out what one contact costs a fighter and puts it into the matching reaction. takeHit sorts
 * the source by kind and hands it to one handler, which shows the effect and looks up the rule.
 * landsOn then settles between guard and hit, and pay moves health and ki and starts the stun.
 * Breakers skip the guard check.
 */
#include "core/hit_handlers.h"

#include "core/effects.h"
#include "core/hit_tables.h"
#include "core/ki_blasts.h"
#include "core/projectiles.h"

namespace ember {
namespace {

/// A beam that stays on its victim hurts once in this many steps.
constexpr int beamHitInterval = 14;

void pay(Fighter& victim, const Toll& toll, FighterTimer timer) {
    victim.loseHealth(toll.damage);
    victim.ki += toll.victimKi;
    victim.opponent().ki += toll.attackerKi;
    victim.arm(timer, toll.stun);
}

void land(Fighter& victim, const HitRule& rule) {
    pay(victim, rule.landed, rule.stunTimer);
    if (rule.sound != nullptr) victim.game.playEffect(*rule.sound);
    victim.enter(*rule.reaction);
}

/// Whether the hit got past the victim's guard. A guard holds from behind and in the air too.
bool landsOn(Fighter& victim, const HitRule& rule, const Sound& blockSound = soundBlock) {
    const bool inBlockStun = victim.isIn(victim.side.blockStun);
    if (!inBlockStun && !victim.isIn(victim.side.block)) {
        land(victim, rule);
        return true;
    }
    Toll toll = rule.blocked;
    // Only the stun differs for a victim already in block-stun. With 28 steps for a block and 18
    // for a repeat, the second hit holds for 18; with no repeat value it holds for 28 again.
    if (inBlockStun) toll.stun = rule.repeatedBlockStun.value_or(toll.stun);
    pay(victim, toll, rule.blockStunTimer);
    victim.game.playEffect(blockSound);
    victim.enter(victim.side.blockStun);
    return false;
}

void breakCloseUp(Fighter& victim) {
    victim.room.destroyAll(objSpecialWall);
    victim.endCloseUp();
}

/// Which hit of the chain has landed is known only from what the attacker is doing now.
void creditChain(Fighter& attacker) {
    if (attacker.state == attacker.moves.attack3) attacker.combo = Combo::Hit3Landed;
    if (attacker.state == attacker.moves.attack4) attacker.combo = Combo::Hit4Landed;
    if (attacker.state == attacker.moves.attack5) {
        attacker.game.playEffect(soundCombo, &attacker.side == &playerSide ? 0 : 1);
        attacker.combo = Combo::None;
    }
}

void takeStrike(Fighter& victim, Instance& area) {
    showHitSpark(victim.room, victim.position());
    area.destroy();
    const HitRule rule = hitRuleFor(victim, area.kind);
    // A blocked strike stops here, so it neither advances the attacker's chain nor clears
    // objSpecialWall.
    if (!landsOn(victim, rule)) return;
    if (rule.countsForChain) creditChain(victim.opponent());
    breakCloseUp(victim);
}

// The blast is not destroyed here, because KiBlast::onCollision does that.
void takeBlast(Fighter& victim, const KiBlast& blast) {
    showSmallExplosion(victim.room, blast.closestApproachTo(victim));
    if (landsOn(victim, hitRuleFor(victim, blast.kind), soundKiExplotion)) breakCloseUp(victim);
}

void takeBeam(Fighter& victim) {
    // The gate closes before the guard is checked, so a blocked touch uses up the interval too.
    if (!std::exchange(victim.canHurt, false)) return;
    victim.arm(FighterTimer::HitGate, beamHitInterval);
    showHitSpark(victim.room, victim.position());
    if (landsOn(victim, hitRuleFor(victim, anyBeam))) breakCloseUp(victim);
}

void takeBall(Fighter& victim, Instance& ball) {
    ball.destroy();
    showHeavyHitSpark(victim.room, victim.position());
    // The result is dropped, so a ball that lands does not call breakCloseUp.
    landsOn(victim, hitRuleFor(victim, anyBall));
}

void takeBreaker(Fighter& victim, Instance& breaker) {
    // takeHit branches off to here before its stopChargeSounds call, so the charge loop is stopped
    // separately.
    victim.speaker.stop(victim.side.chargeLoop);
    victim.room.destroyAll(objSpecial_Parent);
    victim.room.destroyAll(objSpecial2_Parent);
    breaker.destroy();
    showHeavyHitSpark(victim.room, victim.position());
    land(victim, hitRuleFor(victim, objSpecialBreaker));
}

} // namespace

void takeHit(Fighter& victim, Instance& source) {
    victim.clash = false;
    if (source.kind.is(objSpecialBreaker)) return takeBreaker(victim, source);

    victim.stopChargeSounds();
    // Any touch frees the computer from a close-up, also one that is blocked or does no harm.
    if (&victim.side == &computerSide) victim.endCloseUp();

    const Side& attackers = victim.side.other;
    // Hit areas and blasts have to be sorted out first, because whatever is left is cast to
    // Projectile without a check. One with an aura counts as a beam, the rest as balls.
    if (source.kind.is(attackers.hitAreas)) return takeStrike(victim, source);
    if (source.kind.is(attackers.blasts)) return takeBlast(victim, static_cast<KiBlast&>(source));
    if (static_cast<Projectile&>(source).hasAura) return takeBeam(victim);
    takeBall(victim, source);
}

} // namespace ember

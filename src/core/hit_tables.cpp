// What each kind of hit does to each side. A row reads:
//
//     what hits, {{damage, victim's ki, attacker's ki, stun}, sound, hurt state, {the same four when blocked}}

#include "core/hit_tables.h"

#include <algorithm>
#include <stdexcept>

#include "core/hit_areas.h"
#include "core/hit_handlers.h"
#include "core/ki_blasts.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"

namespace ember {
namespace {

// A row whose source is a parent kind serves its children as well: computerBlasts covers
// objBullet3 and objBullet4.
struct Row {
    const Kind& source;
    // Filled in the member order of HitRule, and trailing members left out keep their defaults.
    // The objSpecialBreaker rows give no blocked toll, so it stays zero; takeBreaker calls land
    // directly and does not read it.
    HitRule rule;
};

// clang-format off
constexpr std::array<Row, 11> hitsOnPlayer{{
    {computerBlasts,           {{0.8, 2,   0,   10}, &soundKiExplotion, &PlayerState_Hurt,         {0.3, 1,  0,   10}}},
    {objHitbox1,               {{2,   5,   2.5, 12}, &soundHit1,        &PlayerState_Hurt,         {0.8, 2,  1,   10}}},
    {objPlayer2Hitbox2,        {{1.1, 4,   2,   10}, &soundHit2,        &PlayerState_Hurt2,        {0.5, 2,  1,   20}}},
    {objPlayer2Hitbox3,        {{1.5, 6,   3,   18}, &soundHit3,        &PlayerState_Hurt3,        {0.8, 3,  1.5, 10}}},
    {objPlayer2Hitbox4,        {{1.5, 6,   3,   18}, &soundHit4,        &PlayerState_Hurt4,        {0.8, 3,  1.5, 10}}},
    {objHitbox1Special,        {{2,   5,   2.5, 20}, &soundHit1,        &PlayerState_Hurt,         {0.8, 2,  1,   10}}},
    {objPlayer2Hitbox2Special, {{1.1, 4,   2,   24}, &soundHit2,        &PlayerState_Hurt2Special, {0.5, 2,  1,   20}}},
    {objPlayer2Hitbox4Special, {{1.5, 6,   3,   36}, &soundHit4,        &PlayerState_Hurt3Special, {0.8, 3,  1.5, 10},
                                std::nullopt, /*countsForChain=*/false}},
    {anyBeam,                  {{1.6, 2.5, 0,   14}, &soundHit1,        &PlayerState_Hurt,         {0.6, 1,  0,   10}}},
    {anyBall,                  {{20,  20,  0,   10}, &soundHit2,        &PlayerState_Hurt2,        {5,   13, 0,   10}}},
    {objSpecialBreaker,        {{25,  20,  0,   10}, nullptr,           &PlayerState_Hurt2}},
}};

// These stuns are for a computer-run fighter. An unguarded hit by objHitbox3 costs 1.5 health,
// gives 6 ki to the victim and 3 to the attacker, and holds for 20 steps. Blocked, it holds for
// 28, or for 18 if the victim was already in block-stun.
constexpr std::array<Row, 11> hitsOnComputer{{
    {playerBlasts,      {{0.8, 2,   0,   10}, &soundKiExplotion, &EnemyState_Damage,         {0.3, 1,  0,   15}}},
    {objHitbox,         {{2,   5,   2.5, 22}, &soundHit1,        &EnemyState_Damage,         {0.8, 2,  1,   13}}},
    {objHitbox2,        {{1.1, 4,   2,   13}, &soundHit3,        &EnemyState_Damage2,        {0.5, 2,  1,   15}}},
    {objHitbox3,        {{1.5, 6,   3,   20}, &soundHit2,        &EnemyState_Damage1,        {0.8, 3,  1.5, 28},
                         /*repeatedBlockStun=*/18}},
    {objHitbox4,        {{1.5, 6,   3,   20}, &soundHit4,        &EnemyState_Damage3,        {0.6, 3,  1.5, 18}}},
    {objHitboxSpecial,  {{2,   5,   2.5, 35}, &soundHit1,        &EnemyState_Damage,         {0.8, 2,  1,   25}}},
    {objHitbox2Special, {{1.1, 4,   2,   30}, &soundHit3,        &EnemyState_Damage2Special, {0.5, 2,  1,   25}}},
    {objHitbox4Special, {{1.5, 6,   3,   45}, &soundHit4,        &EnemyState_Damage3Special, {0.6, 3,  1.5, 15}}},
    {anyBeam,           {{1.6, 2.5, 0,   20}, &soundHit1,        &EnemyState_Damage,         {0.6, 1,  0,   10}}},
    {anyBall,           {{20,  20,  0,   10}, &soundHit2,        &EnemyState_Damage2,        {5,   13, 0,   10}}},
    {objSpecialBreaker, {{25,  20,  0,   10}, &soundHit2,        &EnemyState_Damage2}},
}};
// clang-format on

/// A human on the computer's side is held for less. Its block-stun always lasts 10 steps.
struct HumanRow {
    const Kind& source;
    // Replaces the landed stun only; damage and ki stay as in hitsOnComputer.
    int stun;
    FighterTimer stunTimer = FighterTimer::Decision;
    FighterTimer blockStunTimer = FighterTimer::Decision;
    std::optional<int> repeatedBlockStun;
};

// Kinds with no row here, such as anyBeam and anyBall, hold a human as long as the computer. Both
// bullets are listed because the match is on the exact kind, so a row for playerBlasts would not
// catch them.
constexpr std::array<HumanRow, 9> hitsOnSecondPlayer{{
    {.source = objBullet1, .stun = 8, .repeatedBlockStun = 5},
    {.source = objBullet2, .stun = 8},
    {.source = objHitbox, .stun = 6, .blockStunTimer = FighterTimer::BlockStun},
    {.source = objHitbox2, .stun = 5, .stunTimer = FighterTimer::Move, .blockStunTimer = FighterTimer::BlockStun},
    {.source = objHitbox3, .stun = 15},
    {.source = objHitbox4, .stun = 15},
    {.source = objHitboxSpecial, .stun = 15, .blockStunTimer = FighterTimer::BlockStun},
    {.source = objHitbox2Special, .stun = 9},
    {.source = objHitbox4Special, .stun = 40},
}};

HitRule lookUp(std::span<const Row> table, const Kind& source) {
    // The first match wins, so a row for a parent kind must stand after any rows for its children.
    const auto row = std::ranges::find_if(table, [&source](const Row& each) { return source.is(each.source); });
    // A kind missing from the victim's table ends in an exception, so a new kind of hit needs its
    // row first.
    if (row == table.end()) throw std::logic_error(std::string(source.name) + " cannot hit this side");
    return row->rule;
}

// For objHitbox3 the landed stun goes from 20 to 15 and the blocked one from 28 to 10. Its 18 for
// a repeated block is overwritten with nothing, so a repeat holds for 10 as well.
void adaptForSecondPlayer(HitRule& rule, const Kind& source) {
    for (const HumanRow& row : hitsOnSecondPlayer) {
        if (&row.source != &source) continue;
        rule.landed.stun = row.stun;
        rule.blocked.stun = 10;
        rule.repeatedBlockStun = row.repeatedBlockStun;
        rule.stunTimer = row.stunTimer;
        rule.blockStunTimer = row.blockStunTimer;
    }
}

} // namespace

// The rule is a copy, so changing it leaves the tables alone. The player's side keeps the default
// timers, Stun and BlockStun.
HitRule hitRuleFor(const Fighter& victim, const Kind& source) {
    if (&victim.side == &playerSide) return lookUp(hitsOnPlayer, source);

    // The computer's stun is the wait for its next decision.
    HitRule rule = lookUp(hitsOnComputer, source);
    // Has to come before adaptForSecondPlayer, which may pick other timers: objHitbox2 holds a
    // human for 5 steps on Move, or for 10 on BlockStun when blocked.
    rule.stunTimer = rule.blockStunTimer = FighterTimer::Decision;
    if (!victim.isIA) adaptForSecondPlayer(rule, source);
    return rule;
}

} // namespace ember

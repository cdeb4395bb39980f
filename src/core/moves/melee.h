#pragma once

#include <optional>

#include "core/hit_areas.h"
#include "core/moves/by_form.h"

// Every punch and kick of every fighter is one routine with different values. A move names its place in a chain, which
// brings the usual values, and then a row with whatever is its own:
//
//     const Melee PlayerState_RogueAttack3{playerHit3, {.kind = &objHitbox3, .sprite = "RogueHitbox3", .inFront = 16}};

namespace ember {

using ChainFlag = bool Fighter::*;

/// What every fighter's move at one place in a chain has in common.
struct ChainPlace {
    Pose pose;
    ChainFlag clears = nullptr;    ///< on every step of the move
    ChainFlag pressSets = nullptr; ///< when attack is pressed during the move
    Slot next = nullptr;
};

namespace chain_place {
inline constexpr ChainPlace hit1{Pose::Hit1, &Fighter::canAttack, &Fighter::canAttack2, &MoveSlots::attack2};
inline constexpr ChainPlace hit2{Pose::Hit2, &Fighter::canAttack2, &Fighter::canAttack3, &MoveSlots::attack3};
inline constexpr ChainPlace hit3{Pose::Hit3, &Fighter::canAttack3, nullptr, &MoveSlots::attack4};
inline constexpr ChainPlace hit4{Pose::Hit4, nullptr, nullptr, &MoveSlots::attack5};
inline constexpr ChainPlace hit5{Pose::Hit5};
inline constexpr ChainPlace playerDown{Pose::DownAttack, &Fighter::canAttack};
inline constexpr ChainPlace computerDown{Pose::DownAttack, &Fighter::canAttack3};
inline constexpr ChainPlace air1{Pose::AirHit1, &Fighter::canAttack, &Fighter::canAttack2, &MoveSlots::airattack2};
inline constexpr ChainPlace air2{Pose::AirHit2, &Fighter::canAttack2, &Fighter::canAttack3, &MoveSlots::airattack3};
inline constexpr ChainPlace air3{Pose::AirHit3, &Fighter::canAttack3};
} // namespace chain_place

/// When a hit goes on to the next slot of its chain.
enum class Chain : std::uint8_t {
    Never,
    OnPress, ///< attack was pressed during the move
    IfNear,  ///< the opponent is still within reach
    OnToss,  ///< every other time, by chance
    OnTossWithoutReseed,
};

/// How hits 4 and 5 begin: beside the opponent, on the side from which the fighter faced it.
struct Landing {
    double distance = 40;
    double above = 0;
    double tilt = 0; ///< this much lower when coming from the right, and higher when coming from the left
};

/// Right over the opponent, whichever side the fighter came from.
constexpr Landing onTop(double height) {
    return {.distance = 0, .above = height};
}

/// The usual values of one move set at one place.
struct MeleeStyle {
    ChainPlace place;
    const HitAreaKind* kind = nullptr;
    int window = 10; ///< steps after the move during which no new chain starts
    Chain chain = Chain::Never;
    std::optional<Landing> landing;
    double drift = 0.6; ///< pixels a step toward the opponent; a landing with no drift also keeps `facing`
    double areaSpeed = perSecond(10);
    bool notesPress = false;      ///< sets its press flag even though it does not chain on it
    bool opensDownAttack = false; ///< down with attack breaks off into the `attackdown` slot
    bool clearsComboOnLanding = false;
    bool clearsComboAtEnd = false;
    const State* exit = nullptr; ///< where it ends, if not in its side's normal state
};

/// The same hit, but one that reads the controls. It is the only way into a down attack.
constexpr MeleeStyle orDownAttack(MeleeStyle style) {
    style.notesPress = true;
    style.opensDownAttack = true;
    return style;
}

/// One move's own values. What it leaves out is the style's.
struct MeleeRow {
    ByForm<const HitAreaKind*> kind;
    ByForm<SpriteRef> sprite;
    ByForm<double> inFront;
    ByForm<double> above;
    ByForm<double> areaSpeed;
    ByForm<int> hitFrame; ///< usually 1
    int endFrame = 3;
    std::optional<int> window;
    std::optional<Landing> landing;
    std::optional<double> drift;
    std::optional<Chain> chain;
    std::optional<bool> notesPress;
    std::optional<bool> clearsComboAtEnd;
    const State* exit = nullptr;
};

class Melee final : public State {
public:
    Melee(const MeleeStyle& style, MeleeRow row);

    void run(Fighter& f) const override;

private:
    void begin(Fighter& f) const;
    void strike(const Fighter& f) const;
    bool chainsOn(Fighter& f) const;
    void end(Fighter& f) const;

    MeleeStyle style_; ///< with the row's values in place of the usual ones
    MeleeRow row_;
};

// The styles of the fighters that can be picked.

inline constexpr MeleeStyle playerHit1{chain_place::hit1, &objHitbox, 10, Chain::OnPress};
inline constexpr MeleeStyle playerHit2{chain_place::hit2, &objHitbox, 10, Chain::OnPress};
inline constexpr MeleeStyle playerHit3{chain_place::hit3, &objHitbox2, 10};
inline constexpr MeleeStyle playerHit4{
    .place = chain_place::hit4, .kind = &objHitbox3, .window = 10, .landing = Landing{40, 10}, .drift = 0};
inline constexpr MeleeStyle playerHit5{.place = chain_place::hit5,
                                       .kind = &objHitbox4,
                                       .window = 20,
                                       .landing = Landing{35, 10},
                                       .drift = 0,
                                       .clearsComboAtEnd = true};
inline constexpr MeleeStyle playerDownAttack{chain_place::playerDown, &objHitbox3, 30};
inline constexpr MeleeStyle playerAirHit1{chain_place::air1, &objHitbox, 20, Chain::OnPress};
inline constexpr MeleeStyle playerAirHit2{chain_place::air2, &objHitbox, 20, Chain::OnPress};
inline constexpr MeleeStyle playerAirHit3{chain_place::air3, &objHitbox2, 25};

inline constexpr MeleeStyle computerHit1{chain_place::hit1, &objHitbox1, 10, Chain::IfNear};
inline constexpr MeleeStyle computerHit2{chain_place::hit2, &objHitbox1, 10, Chain::IfNear};
inline constexpr MeleeStyle computerHit3{chain_place::hit3, &objPlayer2Hitbox2, 30, Chain::OnToss};
inline constexpr MeleeStyle computerHit4{.place = chain_place::hit4,
                                         .kind = &objPlayer2Hitbox4,
                                         .window = 30,
                                         .chain = Chain::OnToss,
                                         .landing = Landing{40},
                                         .clearsComboOnLanding = true};
inline constexpr MeleeStyle computerHit5{.place = chain_place::hit5,
                                         .kind = &objPlayer2Hitbox3,
                                         .window = 30,
                                         .landing = Landing{40},
                                         .clearsComboOnLanding = true};
inline constexpr MeleeStyle computerDownAttack{chain_place::computerDown, &objPlayer2Hitbox4, 10};
inline constexpr MeleeStyle computerAirHit1{chain_place::air1, &objHitbox1, 20, Chain::IfNear};
inline constexpr MeleeStyle computerAirHit2{chain_place::air2, &objHitbox1, 20, Chain::IfNear};
inline constexpr MeleeStyle computerAirHit3{chain_place::air3, &objPlayer2Hitbox2, 30};

} // namespace ember

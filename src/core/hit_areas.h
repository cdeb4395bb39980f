#pragma once

#include "assets/catalogue.h"
#include "assets/sounds.h"
#include "core/fighter.h"

namespace ember {

/// A strike reaches the opponent through a hit area: an unseen shape that stays where it was made. Its kind picks the
/// victim's reaction, and says how the area ends if it misses.
struct HitAreaKind : Kind {
    // Every kind runs out, even one with no miss sound: a missed area left lying would keep its maker from another.
    int life = 10; ///< steps
    const Sound* missSound = nullptr;
    bool endsOutsideFight = false; ///< silently, as soon as a close-up begins
};

inline constexpr Kind playerHitAreas{"playerHitAreas"};
inline constexpr HitAreaKind objHitbox{{"objHitbox", &playerHitAreas}, 10, &soundMiss1, true};
inline constexpr HitAreaKind objHitbox2{{"objHitbox2", &playerHitAreas}, 10, &soundMiss2, true};
inline constexpr HitAreaKind objHitbox3{{"objHitbox3", &playerHitAreas}, 10, &soundMiss3, true};
inline constexpr HitAreaKind objHitbox4{{"objHitbox4", &playerHitAreas}};
inline constexpr HitAreaKind objHitboxSpecial{{"objHitboxSpecial", &playerHitAreas}};
inline constexpr HitAreaKind objHitbox2Special{{"objHitbox2Special", &playerHitAreas}, 30, &soundMiss2, true};
inline constexpr HitAreaKind objHitbox4Special{{"objHitbox4Special", &playerHitAreas}};

inline constexpr Kind computerHitAreas{"computerHitAreas"};
inline constexpr HitAreaKind objHitbox1{{"objHitbox1", &computerHitAreas}};
inline constexpr HitAreaKind objPlayer2Hitbox2{{"objPlayer2Hitbox2", &computerHitAreas}};
inline constexpr HitAreaKind objPlayer2Hitbox3{{"objPlayer2Hitbox3", &computerHitAreas}};
inline constexpr HitAreaKind objPlayer2Hitbox4{{"objPlayer2Hitbox4", &computerHitAreas}, 10, &soundMiss3};
inline constexpr HitAreaKind objHitbox1Special{{"objHitbox1Special", &computerHitAreas}};
inline constexpr HitAreaKind objPlayer2Hitbox2Special{{"objPlayer2Hitbox2Special", &computerHitAreas}, 30};
inline constexpr HitAreaKind objPlayer2Hitbox4Special{{"objPlayer2Hitbox4Special", &computerHitAreas}};

/// In place of a hit area's own animation speed: that of its fighter at the moment of the strike.
inline constexpr double fightersOwnSpeed = -1;

struct Strike {
    const HitAreaKind* kind = nullptr; ///< with none, nothing is struck
    SpriteRef sprite;                  ///< the area's shape; with none, the usual one
    double inFront = 0;
    double above = 0;
    int startFrame = 0;
    double areaSpeed = perSecond(10);
};

/// Makes the strike's hit area, mirrored like the fighter, unless one of its kind is still about.
void makeHitArea(const Fighter& fighter, const Strike& strike);

} // namespace ember

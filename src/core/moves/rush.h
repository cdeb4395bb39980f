#pragma once

#include "core/moves/verbs.h"
#include "core/states/computer_states.h"
#include "core/states/player_states.h"

// A rush special dashes up to the opponent and opens with one blow. If that makes the opponent flinch, it goes on to a
// flurry that drains health, and pays only at its end. Otherwise it is called off, and costs nothing.

namespace ember {

/// How one side rushes.
struct RushStyle {
    const HitAreaKind& opener;
    const HitAreaKind& flurry; ///< struck whenever the opponent stops flinching
    const HitAreaKind& finisher;
    const State& flinch;
    double areaSpeed;
    Cue (*ending)(int frame, Verbs verbs); ///< whether it ends on reaching its end frame or on passing it
};

struct RushRow {
    Special special;
    SpriteRef sprite; ///< the shape of the opener and of the finisher
    int flurryAfter = 0;
    int flurryBefore = 0;
    std::optional<int> finisherFrame;
    int endFrame = 0;
    Wall wall = Wall::BehindCaster;
};

/// The blow that must make the opponent flinch if a rush is to go on.
Strike rushOpener(const HitAreaKind& kind, double areaSpeed = perSecond(12));
/// Opens a rush that sends the opponent sliding away instead.
Strike knockBackBlow(const HitAreaKind& kind, int startFrame);
/// One of the blows that follow a rush's opener.
Strike flurryBlow(const HitAreaKind& kind, double areaSpeed = perSecond(12));

class Rush final : public Timeline {
public:
    Rush(const RushStyle& style, const RushRow& row);
};

inline constexpr RushStyle playerRush{objHitboxSpecial,  objHitboxSpecial, objHitbox4Special,
                                      EnemyState_Damage, perSecond(12),    afterFrame};
inline constexpr RushStyle computerRush{objHitbox1Special, objHitbox1,    objPlayer2Hitbox4Special,
                                        PlayerState_Hurt,  perSecond(10), fromFrame};

} // namespace ember

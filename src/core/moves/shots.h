#pragma once

#include <optional>

#include "core/fighter.h"
#include "core/moves/by_form.h"

// What a special move fires, and from where. Offsets are from the caster. The two directions are told apart, since they
// are not always mirror images.

namespace ember {

struct HeadRow {
    Vec at;
    ByForm<SpriteRef> sprite;
    SpriteRef trail;
    Vec scale{1, 1};
    double angle = 0;
    double trailAngle = 0;
};

struct BodyRow {
    Vec at;
    SpriteRef sprite; ///< with none, the body's own
    double angle = 0;
    Vec scale{1, 1};
};

inline constexpr Vec mirrored{-1, 1};

struct Barrel {
    HeadRow head;
    std::optional<BodyRow> body;
};

struct Shot {
    Barrel right;
    Barrel left;
    bool isBall = false; ///< leaves no trail, hits once and outlives the hold state
    int startFrame = 0;
    std::optional<double> frameSpeed;
    bool visible = true;
};

/// Creates the head, and the body if there is one, toward the opponent. `speed` is that of a shot to the right.
void fire(Fighter& caster, Special pair, const Shot& shot, Vec speed);

/// Asks for the first pictures of what `fire` creates, in either direction, for as long as `caster` is about to fire.
void expect(const Fighter& caster, const Shot& shot, Pen& pen);

/// An energy ball, alike in both directions.
struct BallRow {
    ByForm<SpriteRef> sprite;
    Vec at{10, 0}; ///< when thrown to the right
    bool mirroredLeft = false;
};
Shot ball(const BallRow& row);
/// Mirrored both ways when thrown to the left.
Shot flippedBall();
/// Rolled along the ground from the caster's feet.
Shot groundBall(SpriteRef sprite);

/// Stays where the caster stands, mirrored like it, and hurts as a beam does.
Shot standingHead(SpriteRef sprite);
/// The same, but hits once.
Shot standingBall(SpriteRef sprite);

/// The shot, shown at one frame for good.
Shot stillAt(int frame, Shot shot);
Shot unseen(Shot shot);

/// Where a ball that is thrown down from over the opponent starts.
inline constexpr Vec overhead{10, -10};
/// Where a ball that is thrown from the shoulder starts.
inline constexpr Vec shoulder{20, -6};

/// How far from the caster a level beam's head and body start.
struct Reach {
    double head = 165;
    double body = 20;
};

// The beams.
Shot lumoBeam(Reach reach = {});
Shot redLumoBeam(Reach reach = {});
Shot roseLumoBeam(Reach reach = {});
Shot wendrikBeam(Reach reach = {});
Shot finalFlashBeam(Reach reach = {});
Shot dragonBeam(Reach reach = {165, 0});
Shot punchBeam();
Shot tirrelBeam();
/// Rises at 40 degrees, after an opponent that has been launched.
Shot risingBeam(Reach reach = {140, 35});

} // namespace ember

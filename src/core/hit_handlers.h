#pragma once

#include "core/fighter.h"

namespace ember {

/// Clears every special move from the arena and hurts whoever touches it, block or no block. No move makes one.
inline constexpr Kind objSpecialBreaker{"objSpecialBreaker"};

/// Applies one contact with a ki blast, a hit area or a special-move projectile of the other side, or with a breaker.
void takeHit(Fighter& victim, Instance& source);

} // namespace ember

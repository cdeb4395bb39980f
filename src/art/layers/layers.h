#pragma once

#include "art/figure/look.h"
#include "assets/layer_sprites.h"

// The base fighter's wardrobe. Choice 0 is nothing at all, but for the crown of a transformed head.

namespace ember::art {

const Attire& hairOf(std::size_t style, HairTag tag = HairTag::None);
const Attire& outfitOf(std::size_t outfit);

} // namespace ember::art

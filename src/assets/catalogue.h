#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/media.h"

namespace ember {

/// Every sprite of the game.
std::span<const Sprite> allSprites();

/// Throws `std::out_of_range`, naming the sprite, if the catalogue lacks it.
const Sprite& spriteNamed(std::string_view name);

/// A sprite or none, as a table writes it: `.sprite = "RogueHitbox3"`. The name is looked up once, when the table is
/// built, so a misspelt one stops the game as it starts and not in the middle of a fight.
class SpriteRef {
public:
    constexpr SpriteRef() = default;
    constexpr SpriteRef(const Sprite* sprite) : sprite_(sprite) {}
    SpriteRef(const char* name) : sprite_(&spriteNamed(name)) {}

    constexpr operator const Sprite*() const { return sprite_; }
    constexpr const Sprite* operator->() const { return sprite_; }

private:
    const Sprite* sprite_ = nullptr;
};

/// The catalogue's sections, each listed by the file of its name.
namespace sections {
std::vector<Sprite> arenaSprites();
std::vector<Sprite> displaySprites();
std::vector<Sprite> effectSprites();
std::vector<Sprite> fighterSprites();
std::vector<Sprite> hitAreaSprites();
std::vector<Sprite> layerSprites();
std::vector<Sprite> portraitSprites();
std::vector<Sprite> screenSprites();
} // namespace sections

} // namespace ember

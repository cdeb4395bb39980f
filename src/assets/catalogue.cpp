/*
 * Gathers the sprites of all sections into one list on first use and indexes them by name. Both
 * lookups share that one instance, so a sprite keeps its address for the whole run and can be
 * known by it.
 */
#include "assets/catalogue.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace ember {
namespace {

struct Catalogue {
    std::vector<Sprite> sprites;
    // Keys and values point into `sprites`, so the list must be complete before the first entry is
    // made and must not change afterwards.
    std::unordered_map<std::string_view, const Sprite*> byName;

    Catalogue() {
        using namespace sections;
        for (const auto section : {arenaSprites, displaySprites, effectSprites, fighterSprites, hitAreaSprites,
                                   layerSprites, portraitSprites, screenSprites}) {
            std::ranges::move(section(), std::back_inserter(sprites));
        }
        for (const Sprite& sprite : sprites) {
            if (!byName.emplace(sprite.name, &sprite).second) {
                throw std::logic_error("two sprites are named " + sprite.name);
            }
        }
    }
};

/// Never destroyed, since painters may still read its sprites as the process exits.
const Catalogue& catalogue() {
    static const auto& instance = *new Catalogue;
    return instance;
}

} // namespace

std::span<const Sprite> allSprites() {
    return catalogue().sprites;
}

const Sprite& spriteNamed(std::string_view name) {
    const auto found = catalogue().byName.find(name);
    if (found == catalogue().byName.end()) throw std::out_of_range("no sprite is named " + std::string(name));
    return *found->second;
}

} // namespace ember

// The shapes of the hit areas. They are never drawn. Like the fighters, they face left.

#include <array>
#include <string>

#include "assets/arena.h"
#include "assets/catalogue.h"

namespace ember {
namespace {

/// A little more than the gap at which fighters strike, or one that stood on the other's head would flail for ever.
constexpr double overAndUnder = 11;

/// From a fighter's back to `ahead` of its origin.
constexpr Box reaching(double ahead) {
    constexpr Box body = arena::fighterShape;
    return {-ahead, body.top - overAndUnder, body.right, body.bottom + overAndUnder};
}

/// Connects across the gap at which fighters strike, and from where a teleport hit lands.
constexpr Box blow = reaching(36);
/// Connects from where a rush's dash lands.
constexpr Box rush = reaching(48);

/// Each has the shapes `Hitbox1` to `Hitbox9`, one for each hit of its chains.
constexpr std::array chainFamilies{
    "Boss6",   "Brenik", "DoriakTovan",  "Fighter1Form0", "Fighter2Form0", "Fighter2Form1", "FinalBoss",
    "GOlvast", "Haskel", "KolbernTovan", "KolbernTovan2", "Lusk",          "Morvat",        "Nembra",
    "Olvast",  "Perlin", "Pramel",       "Primo",         "RasmirTrevyl",  "RasmirVeyl",    "RealBoss1",
    "Rogue",   "Sting",  "Tessun",       "White",         "Yuvane",        "Zorez"};

constexpr std::array rushShapes{"Fighter1Form1Special2Hitbox", "Fighter2Form1Special2Hitbox", "KolbernTovan2Special2",
                                "LuskSpecial2"};

} // namespace

std::vector<Sprite> sections::hitAreaSprites() {
    std::vector<Sprite> sprites{{.name = "sHitbox", .shape = blow}};
    for (const std::string family : chainFamilies) {
        for (char hit = '1'; hit <= '9'; ++hit) sprites.push_back({.name = family + "Hitbox" + hit, .shape = blow});
    }
    for (const char* name : rushShapes) sprites.push_back({.name = name, .shape = rush});
    return sprites;
}

} // namespace ember

// A layer's sprite is the prefix of its hair style or outfit and the suffix of the pose, with the exceptions below.
// Where a layer has no picture of its own for a special move, it borrows one that moves alike.

#include "overlays/layer_tables.h"

#include "assets/layer_sprites.h"
#include "core/base_fighter/base_fighter.h"

namespace ember {
namespace {

using enum Pose;

constexpr SpriteRef nothing;

// clang-format off
/// By pose. The specials and their holds go by the player's choices, and the teleport is one sprite for all.
constexpr std::array<std::string_view, poseCount> poseSuffixes{
    "Entrance", "Idle", "Left", "Right", "Up", "Down", "Shoot", "", "", "", "",
    "Combo1Attack1", "Combo1Attack2", "Combo1Attack3", "Combo1Attack4", "Combo1Attack5",
    "Combo2Attack4", "Combo2Attack1", "Combo2Attack2", "Combo2Attack3",
    "AirBlock", "AirBlock", "Block", "Block", "AirIdle", "Charge",
    "Damage1", "Damage2", "Damage4", "Damage5", "Dead", "", "", "Win"};

/// The launch and the hold, by choice.
using SpecialSuffixes = std::array<std::string_view, 2>;
constexpr std::array<SpecialSuffixes, special1Choices> special1Suffixes{{
    {"Special1", "Special1Hold"}, {"Special3", "Special3Hold"}, {"Special4", "Special4Hold"},
    {"Special1", "Special1Hold"}, {"Special5", "Special5"}}};
constexpr std::array<SpecialSuffixes, special2Choices> special2Suffixes{{
    {"Special7", "Special7Hold"}, {"Special6", "Special6"}, {"Special8", "Special8Hold"}, {"Special9", "Special9Hold"}}};

/// The hair of the down attack, by style and then by tag; null for none.
constexpr std::array<std::array<const char*, 5>, hairStyleCount> downAttackHair{{
    {nullptr, "Hair0KirraCombo1Attack4",
     "Hair0GodCombo1Attack4", "Hair0BlueCombo1Attack4", "Hair0VeylCombo1Attack4"},
    {"TessunHairCombo2Attack4", "Hair3Combo2Attack4",
     "Hair3GodCombo1Attack4", "Hair3BlueCombo1Attack4", "Hair3VeylCombo1Attack4"},
    {"TessunHairCombo2Attack4", "TessunKirraHairCombo2Attack4",
     "TessunGodHairCombo2Attack2", "TessunBlueHairCombo1Attack2", "TessunVeylHairCombo1Attack4"},
    {"RasmirHairCombo2Attack4", "RasmirHairKirraCombo2Attack4",
     "RasmirHairGodIdle", "RasmirHairCombo2Attack4", "RasmirHairVeylCombo2Attack3"},
    {"TessunHairCombo2Attack4", nullptr,
     "HairQuaraGodCombo1Attack4", "HairQuaraBlueCombo1Attack4", "HairQuaraVeylCombo2Attack1"},
    {"TessunHairCombo2Attack4", nullptr,
     "Hair5GodCombo1Attack4", "Hair5BlueCombo1Attack4", nullptr},
    {"TessunHairCombo2Attack4", nullptr,
     "Hair6GodCombo1Attack4", "Hair6BlueCombo1Attack4", "Hair6VeylCombo2Attack2"},
}};
// clang-format on

constexpr std::array tagByForm{HairTag::None, HairTag::Kirra, HairTag::Kirra,
                               HairTag::God,  HairTag::Blue,  HairTag::Veyl};

constexpr bool isSpecial(Pose pose) {
    return pose >= Special1 && pose <= Special2Hold;
}

constexpr bool isHurt(Pose pose) {
    return pose >= Hurt1 && pose <= Hurt4;
}

/// Empty for a special whose choice is out of range.
std::string_view usualSuffix(const Appearance& look) {
    const std::size_t held = look.pose == Special1Hold || look.pose == Special2Hold ? 1 : 0;
    if (look.special1 && (look.pose == Special1 || look.pose == Special1Hold))
        return special1Suffixes[*look.special1][held];
    if (look.special2 && (look.pose == Special2 || look.pose == Special2Hold))
        return special2Suffixes[*look.special2][held];
    return poseSuffixes[static_cast<std::size_t>(look.pose)];
}

std::string_view hairSuffix(const Appearance& look) {
    if (look.style == 2 && look.form == 0 && look.pose == Special2Hold && look.special2 == 1) return "Special6Hold";
    return usualSuffix(look);
}

std::string_view outfitSuffix(const Appearance& look) {
    if (look.style <= 3 && look.pose == Special1 && look.special1 == 3) return "Special2";
    if (look.style == 1 && look.pose == Special1Hold && look.special1 == 3) return "Special2Hold";
    if (look.style == 1 && look.pose == Special2Hold && look.special2 == 1) return "Special6Hold";
    if (look.style == 6 && look.pose == DownAttack) return "Combo2Attack3";
    return usualSuffix(look);
}

/// The computer's side reels in other pictures, and has none for charging in the air.
std::string_view opponentSuffix(Pose pose, std::string_view playerSuffix) {
    switch (pose) {
        case AirCharge: return "Idle";
        case Hurt2: return "Damage5";
        case Hurt3: return "Damage3";
        case Hurt4: return "Damage4";
        default: return playerSuffix;
    }
}

SpriteChoice named(std::string_view prefix, std::string_view suffix) {
    if (prefix.empty()) return nothing;
    if (suffix.empty()) return std::nullopt;
    return &spriteNamed(layerSpriteName(prefix, suffix));
}

/// Some transformed hair has no picture for being hurt.
bool losesHair(const Appearance& look) {
    if (look.style == 2 && look.form == 5 && look.pose == Hurt1) return true;
    return isHurt(look.pose) && look.pose != Hurt1 && (look.style == 0 || (look.style == 2 && look.form > 0));
}

/// Some poses show the plain hair in a transformed form.
bool losesTag(const Appearance& look) {
    if (look.pose == Entrance || look.pose == Dead) return true;
    return look.pose == Block && look.form == 3 && (look.style == 1 || look.style >= 4);
}

} // namespace

SpriteChoice playerHairSprite(const Appearance& look) {
    if (look.pose == Teleport) return SpriteRef("sTeleport");
    if (look.pose == Pose::Transform || losesHair(look)) return nothing;

    const HairTag tag = tagByForm[std::min<std::size_t>(look.form, tagByForm.size() - 1)];
    if (look.pose == DownAttack) {
        const char* name = downAttackHair.at(look.style)[static_cast<std::size_t>(tag)];
        return name != nullptr ? SpriteRef(name) : nothing;
    }
    return named(hairPrefix(look.style, losesTag(look) ? HairTag::None : tag), hairSuffix(look));
}

SpriteChoice playerOutfitSprite(const Appearance& look) {
    if (look.style == 0 || look.pose == Pose::Transform) return nothing;
    if (look.pose == Teleport) return SpriteRef("sTeleport");
    return named(outfitPrefix(look.style), outfitSuffix(look));
}

SpriteChoice opponentHairSprite(const Appearance& look) {
    if (look.style == 0) return nothing;
    if (look.pose == Teleport) return SpriteRef("sTeleport");
    if (look.pose == Pose::Transform) return SpriteRef(look.style == 3 ? "BaseTransform" : "Hair3Transform");

    const bool showsForm = isSpecial(look.pose) || (isHurt(look.pose) && look.style != 2);
    if (showsForm && look.form > 1) return std::nullopt;
    const HairTag tag = showsForm && look.form == 1 ? HairTag::Kirra : HairTag::None;
    return named(hairPrefix(look.style, tag), opponentSuffix(look.pose, hairSuffix(look)));
}

SpriteChoice opponentOutfitSprite(const Appearance& look) {
    if (look.style == 0) return nothing;
    if (look.pose == Teleport) return SpriteRef("sTeleport");
    if (look.pose == Pose::Transform) return SpriteRef("BaseTransform");
    return named(outfitPrefix(look.style), opponentSuffix(look.pose, outfitSuffix(look)));
}

} // namespace ember

#include "art/fighters/cast.h"

#include <map>

#include "art/figure/cloth.h"

namespace ember::art {
namespace {

/// Stands in for a fighter that has no look of its own yet.
Look understudy(std::uint32_t shirt, const Build& build = {}) {
    Look look = looks::challenger();
    look.build = build;
    look.attire.torso.front().paint = rgb(shirt);
    look.attire.arms = {{.paint = rgb(shirt), .to = 1.8, .flare = 1.2, .slack = 1}};
    if (build.height > 1) {
        look.attire.ornaments.push_back(loose(Cape{.paint = shadeOf(rgb(shirt)), .hem = theme::gold}));
    } else {
        look.attire.ornaments.push_back(
            loose(Skirt{.paint = rgb(shirt), .hem = theme::gold, .length = 18, .opening = build.arms < 1 ? 0 : 0.5}));
    }
    return look;
}

} // namespace

const Look& lookOf(std::string_view prefix) {
    constexpr Build huge{
        .height = 1.2, .arms = 1.3, .legs = 1.15, .chest = 1.3, .waist = 1.2, .head = 0.85, .hands = 1.25};
    constexpr Build slight{.arms = 0.8, .legs = 0.85, .chest = 0.82, .waist = 0.85, .hands = 0.85, .feet = 0.85};
    static const std::map<std::string_view, Look> cast{
        {"Base", looks::challenger()},
        {"Boss1", understudy(0xc8302c)},
        {"Boss2", understudy(0x24356e)},
        {"Boss2Form1", understudy(0xe0b030)},
        {"Boss5", understudy(0xe6e0f0, slight)},
        {"Boss5Pellis", understudy(0xf080b0, slight)},
        {"FinalBoss", understudy(0x5a6478, huge)},
        {"FinalBoss1", understudy(0xb85a28, huge)},
        {"FinalBoss2", understudy(0x2a2230, huge)},
        {"RealBoss", understudy(0x50288a, {.height = 1.12})},
        {"RealBoss1", understudy(0xf0e8e8, {.height = 1.12})},
        {"Rogue", understudy(0x3a5a48)},
        {"Sting", understudy(0xf0c020)},
        {"Telay", understudy(0xf09020)},
        {"White", understudy(0xe0f4ff)},
        {"Nembra", understudy(0xb82848, slight)},
        {"Primo", understudy(0x20a050, {.height = 1.06, .arms = 1.25, .chest = 1.25})},
        {"Boss6", understudy(0x607830, {.height = 1.1})},
    };
    return cast.at(prefix);
}

} // namespace ember::art

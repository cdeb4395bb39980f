/*
 * Builds a table of motions by the prefix and suffix of a sprite. A style supplies its stance,
 * chains and specials; `repertoireOf` turns them into motions, adds reactions that are the same
 * for all styles, and lastly adjusts the fighters that hover. `motionOf` builds the whole table on
 * its first call and only looks motions up after that.
 */
#include "art/figure/repertoire.h"

#include <map>
#include <string>

#include "art/figure/motions/reactions.h"
#include "art/figure/styles/styles.h"

namespace ember::art {
namespace {

/// By suffix.
using Repertoire = std::map<std::string, Motion, std::less<>>;

/// A teleport ends further from the victim than a chain starts, and above it.
Strike afterTeleport(const Strike& strike) {
    Strike lunging = aloft(strike);
    // Only the hit is moved, 5 px forward and 1 px down, so the blow lunges further from the same
    // wind-up.
    lunging.hit = shifted(lunging.hit, {-5, 1});
    return lunging;
}

void addChains(Repertoire& motions, const Style& style) {
    const Pose inAir = aloft(style.stance);
    for (std::size_t i = 0; i < style.groundChain.size(); ++i) {
        // From the fourth blow on, the chain starts and ends in the air.
        const bool teleports = i >= 3;
        const Strike& strike = style.groundChain[i];
        motions["Combo1Attack" + std::to_string(i + 1)] =
            teleports ? striking(afterTeleport(strike), inAir) : striking(strike, style.stance);
    }
    for (std::size_t i = 0; i < style.airChain.size(); ++i) {
        motions["Combo2Attack" + std::to_string(i + 1)] = striking(aloft(style.airChain[i]), inAir);
    }
    // Set after the loop, so it replaces a fourth blow that the style's air chain may hold.
    motions["Combo2Attack4"] = striking(strikes::diveKick, inAir);
}

void addSpecials(Repertoire& motions, const Style& style) {
    // Numbered from 1 in the order of the style: the first special gives `Special1` and
    // `Special1Hold`.
    for (int number = 1; const Special& special : style.specials) {
        const std::string suffix = "Special" + std::to_string(number++);
        motions[suffix] = special.launch;
        motions[suffix + "Hold"] = special.hold;
    }
}

Repertoire repertoireOf(const Style& style) {
    Repertoire motions{
        {"Entrance", style.entrance},
        {"Idle", idling(style.stance, style.breath)},
        {"AirIdle", hanging(style.stance)},
        {"Left", style.dash},
        {"Right", backingOff(style.stance)},
        {"Up", rising(style.stance)},
        {"Down", falling(style.stance)},
        {"Shoot", shooting(style.stance, style.blastGrip)},
        {"Block", blocking(style.guard)},
        {"AirBlock", blocking(aloft(style.guard))},
        {"Charge", style.charge},
        {"Damage1", flinching()},
        {"Damage2", doubledOver()},
        {"Damage3", archedBack()},
        {"Damage4", sentFlying()},
        {"Damage5", laidOut()},
        {"Dead", collapsing()},
        {"Win", style.win},
    };
    // Without a transformation the suffix is absent, and `motionOf` throws when asked for it.
    if (style.transformation) motions["Transform"] = *style.transformation;
    addChains(motions, style);
    addSpecials(motions, style);
    // Comes after the chains and specials have been added, so that their keys are changed too.
    if (style.hovers) {
        for (auto& [suffix, motion] : motions) {
            if (suffix == "Dead") continue;
            for (Key& key : motion.keys) key.pose = floating(key.pose);
        }
        // A fighter that never lands shows this one sprite as it enters and as it wins.
        motions["AirIdle"] = style.entrance;
    }
    return motions;
}

/// A further form enters by transforming from the one before, and takes over at `endFrame`.
Style furtherForm(Style style, double endFrame) {
    // The style is a copy, and its entrance has to be replaced before `repertoireOf` reads it.
    style.entrance = transforming(style.stance, endFrame);
    return style;
}

std::map<std::string_view, Repertoire> allRepertoires() {
    using namespace styles;
    // The prefixes are views of string literals, which last as long as the program.
    return {
        {"Base", repertoireOf(challenger())},
        {"Boss1", repertoireOf(cinder())},
        {"Boss2", repertoireOf(marshal())},
        {"Boss2Form1", repertoireOf(furtherForm(marshalUnbound(), 10))},
        {"Boss5", repertoireOf(wisp())},
        {"Boss5Pellis", repertoireOf(furtherForm(wispUnmasked(), 9))},
        {"FinalBoss", repertoireOf(bastion())},
        {"FinalBoss1", repertoireOf(furtherForm(bastion(), 13))},
        {"FinalBoss2", repertoireOf(furtherForm(bastionCrowned(), 13))},
        {"RealBoss", repertoireOf(eclipse())},
        {"RealBoss1", repertoireOf(furtherForm(eclipseShattered(), 15))},
        {"Rogue", repertoireOf(rogue())},
        {"Sting", repertoireOf(sting())},
        {"Telay", repertoireOf(telay())},
        {"White", repertoireOf(white())},
        {"Nembra", repertoireOf(nembra())},
        {"Primo", repertoireOf(primo())},
        {"Boss6", repertoireOf(thorn())},
    };
}

} // namespace

const Motion& motionOf(std::string_view prefix, std::string_view suffix) {
    // Never destroyed, since painters may still read it as the process exits.
    static const auto& repertoires = *new auto(allRepertoires());
    // The reference stays valid, because the table is neither changed nor freed once built. An
    // unknown prefix or suffix makes `at` throw.
    return repertoires.at(prefix).at(std::string(suffix));
}

} // namespace ember::art

/*
 * Builds the look of every fighter once and hands it out by sprite prefix. The first call to
 * lookOf() runs all the builders and fills one map; later calls only search it, so a returned
 * reference stays valid until the process ends.
 */
#include "art/fighters/cast.h"

#include <map>

namespace ember::art {

// Prefixes must match in full: "Boss2Form1" has its own entry and never falls back to "Boss2".
const Look& lookOf(std::string_view prefix) {
    // Never destroyed, since painters may still read it as the process exits.
    static const auto& cast = *new std::map<std::string_view, Look>{
        {"Base", looks::challenger()},
        {"Boss1", looks::cinder()},
        {"Boss2", looks::marshal()},
        {"Boss2Form1", looks::marshalUnbound()},
        {"Boss5", looks::wisp()},
        {"Boss5Pellis", looks::wispUnmasked()},
        {"FinalBoss", looks::bastion()},
        {"FinalBoss1", looks::bastionMolten()},
        {"FinalBoss2", looks::bastionCrowned()},
        {"RealBoss", looks::eclipse()},
        {"RealBoss1", looks::eclipseShattered()},
        {"Rogue", looks::rogue()},
        {"Sting", looks::sting()},
        {"Telay", looks::telay()},
        {"White", looks::white()},
        {"Nembra", looks::nembra()},
        {"Primo", looks::primo()},
        {"Boss6", looks::thorn()},
    };
    return cast.at(prefix);
}

} // namespace ember::art

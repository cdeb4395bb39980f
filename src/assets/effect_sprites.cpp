// The energy, sparks and dust of a fight. A row is a name, its frames, its shape and its extent.

#include "assets/arena.h"
#include "assets/catalogue.h"

namespace ember {
namespace {

constexpr int loopFrames = 6;

constexpr Box square(double reach) {
    return {-reach, -reach, reach, reach};
}

/// Projectiles loop at half a frame a step, so two pictures a frame move them on every step.
Sprite projectile(const char* name, const Box& shape, const Box& extent) {
    return {name, loopFrames, shape, extent, 2};
}

Sprite blast(const char* name) {
    return projectile(name, {-10, -4, 10, 4}, {-36, -12, 18, 12});
}

/// Points right, unless its name ends in 5.
Sprite head(const char* name) {
    return projectile(name, {-16, -14, 16, 14}, {-58, -38, 58, 38});
}

/// Only the flare at the hands is painted, but the shape reaches the head's start, so a beam hits at point blank.
Sprite body(const char* name) {
    return projectile(name, {-6, -10, 165, 10}, {-20, -32, 66, 32});
}

/// The same all along, to be stretched from the body to the head.
Sprite trail(const char* name) {
    return projectile(name, {-16, -9, 16, 9}, {0, -18, 32, 18});
}

Sprite ball(const char* name, double radius = 16) {
    return projectile(name, square(radius), square(radius * 2.4));
}

Sprite overheadBall(const char* name) {
    return ball(name, 22);
}

/// Goes off where it is made, and reaches a fighter who stands next to that place.
Sprite eruption(const char* name) {
    return projectile(name, square(48), square(66));
}

/// An effect that touches nothing.
Sprite show(const char* name, int frames, const Box& extent) {
    return {name, frames, extent, extent};
}

Sprite aura(const char* name) {
    return show(name, 12, {-54, -92, 54, 32});
}

Sprite transformation(const char* name) {
    return show(name, 10, {-90, -142, 90, 70});
}

} // namespace

std::vector<Sprite> sections::effectSprites() {
    return {
        blast("sPlayerBlast"),
        blast("sComputerBlast"),

        head("lumo4"),
        head("lumo5"),
        body("lumo8"),
        trail("lumoTrailRight"),
        trail("lumoTrailLeft"),
        head("Redlumo4"),
        head("Redlumo5"),
        body("Redlumo8"),
        trail("RedlumoTrailRight"),
        trail("RedlumoTrailLeft"),
        head("Roselumo4"),
        head("Roselumo5"),
        body("Roselumo8"),
        trail("RoselumoTrailRight"),
        trail("RoselumoTrailLeft"),
        head("BasePunch4"),
        head("BasePunch5"),
        body("BasePunch8"),
        trail("BasePunchTrailRight"),
        trail("BasePunchTrailLeft"),
        head("Tirrel4"),
        head("Tirrel5"),
        body("Tirrel8"),
        trail("TirrelTrail"),
        head("Dragon4"),
        head("Dragon5"),
        body("Dragon8"),
        trail("DragonTrailRight"),
        trail("DragonTrailLeft"),
        head("FinalFlashHead"),
        body("FinalFlashBody"),
        head("WendrikGunHead"),
        body("WendrikGunBody"),
        trail("WendrikGunTrailRight"),
        trail("WendrikGunTrailLeft"),

        ball("sBigBang"),
        ball("YuvaneSpecial"),
        ball("YuvaneSpecial4"),
        ball("HaskelSpecial"),
        ball("RealBoss1"),
        ball("RealBoss2"),
        ball("RealBoss3"),
        ball("sFighter2Special"),
        ball("sMorvatSpecial"),
        ball("ZorezSpecial"),
        ball("ZorezSpecial2"),
        ball("PramelSpecial"),
        ball("PramelSpecial3"),
        ball("RasmirKirra4Special"),
        ball("OlvastSpecialAttack2"),
        overheadBall("Orvanta"),
        overheadBall("DarkOrvanta"),
        overheadBall("sFighter2Special2"),
        eruption("KolbernSpecial"),
        eruption("PerlinSpecial2"),
        eruption("PramelSpecial4"),

        aura("sAura"),
        aura("sAuraBurst"),
        aura("sAuraBurst2"),
        aura("sAuraGod"),
        aura("sBlueAura"),
        aura("sTrevylAura"),
        aura("sAuraRose"),
        aura("sOverrideAura"),
        transformation("sAuraTransform"),
        transformation("sAuraTransform2"),
        transformation("sGodTransform"),
        transformation("sblueTransform"),
        transformation("sTrevylTransform"),

        show("sHit", 6, square(36)),
        show("sSmallExplosion", 8, square(22)),
        show("sExplosion2", 12, square(60)),
        {"sExplosion", 8, square(72), square(72), 3},
        {"sGroundHit", 8, {-70, -30, 70, 32}, {-70, -30, 70, 32}, 2},
        show("sDust", 12, {-110, -24, 130, 28}),
        show("sSpecialWall", 3, {-264, -158, 264, 158}),
        show("sFlash", 1, {0, 0, 18, 9}),
        show("sClash", 4, {-160, -60, 160, 60}),
        // It stands in for a fighter's body.
        {"sTeleport", 1, arena::fighterShape, {-34, -36, 34, 28}},
    };
}

} // namespace ember

/*
 * Builds the firing of a special move as two motions: a launch that gathers and lets go, and a
 * hold that keeps the release pose. Both entry points choose the opening key and the gathering
 * frame, and leave the rest to `releasing`. `heldRelease` ends the launch, fills the hold and
 * opens a launch made from a hold, so the pose doesn't jump between them.
 */
#include "art/figure/motions/specials.h"

#include "assets/fighter_sprites.h"

namespace ember::art {
namespace {

constexpr Vec backblast{2.4, -0.5};

Pose heldRelease(const Launch& launch) {
    Pose pose = withWind(launch.release, backblast);
    pose.shake = 0.35;
    return pose;
}

/// As `Pose::orbHand`.
double handOf(Striker striker) {
    if (striker == Striker::FarHand) return -1;
    return striker == Striker::NearHand ? 1 : 0;
}

/// From `gather` on `gatherFrame`: the energy swells, the body draws back a last inch, and lets go.
Special releasing(std::vector<Key> keys, const Launch& launch, double gatherFrame, double fireFrame,
                  const effects::Energy& energy) {
    Pose gather = withWind(launch.gather, {0.5, -0.6});
    Pose peak = withWind(launch.peak, {0.9, -1.7});
    peak.shake = 0.4;
    Pose thrust = swayed(heldRelease(launch), {-1.5, 0.3});
    thrust.orb = peak.orb * 0.9;
    thrust.orbHand = handOf(launch.with);
    Pose swelling = peak;
    swelling.orb *= 0.4;

    // `gatherFrame` must come before this frame to keep the keys in order. Gathering at 2.6 and
    // firing at 10 puts the keys at 2.6, 5.16, 9, 9.7 and 10.6.
    const double lastFrame = fireFrame - 1;
    keys.insert(keys.end(), {{gatherFrame, gather, Ease::Sweep},
                             {mix(gatherFrame, lastFrame, 0.4), swelling},
                             {lastFrame, swayed(peak, {1.2, 0.5})},
                             {fireFrame - 0.3, thrust, launch.path, launch.with},
                             {fireFrame + 0.6, heldRelease(launch)}});
    return {.launch = {.keys = std::move(keys), .rippleFrames = holdFrames, .energy = energy.body},
            .hold = {.keys = {{0, heldRelease(launch)}}, .rippleFrames = holdFrames, .energy = energy.body}};
}

} // namespace

Special launching(const Launch& launch, const Pose& stance, double fireFrame, const effects::Energy& energy) {
    // A move gathered in the air must not start with its feet on the floor.
    const Pose start = launch.gather.airborne ? aloft(stance) : stance;
    return releasing({{0, start}}, launch, std::min(fireFrame * 0.28, 2.6), fireFrame, energy);
}

Special launchingFromHold(const Launch& launch, double fireFrame, const effects::Energy& energy) {
    return releasing({{holdFrames, heldRelease(launch)}}, launch, holdFrames + 1.4, fireFrame, energy);
}

} // namespace ember::art

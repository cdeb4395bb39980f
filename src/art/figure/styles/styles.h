#pragma once

#include "art/figure/motions/footwork.h"
#include "art/figure/motions/specials.h"
#include "art/figure/motions/strikes.h"

namespace ember::art {

/// How one fighter moves. The frames that a style names are those on which its moves fire, loop or end.
struct Style {
    Pose stance;
    Breath breath;
    Motion dash;
    Pose guard = crossedGuard;
    Grip blastGrip = Grip::Palm;
    /// From the third on, each blow goes the way that it sends its victim: away, up or down.
    std::array<Strike, 5> groundChain;
    std::array<Strike, 3> airChain;
    Motion charge;
    std::vector<Special> specials;
    Motion entrance; ///< ends in the stance by frame 40
    Motion win;
    std::optional<Motion> transformation;
    bool hovers = false;
};

namespace styles {
Style bastion();
Style bastionCrowned();
Style challenger();
Style cinder();
Style eclipse();
Style eclipseShattered();
Style marshal();
Style marshalUnbound();
Style nembra();
Style primo();
Style rogue();
Style sting();
Style telay();
Style thorn();
Style white();
Style wisp();
Style wispUnmasked();
} // namespace styles

} // namespace ember::art

#pragma once

#include <array>
#include <functional>

#include "art/brush.h"
#include "art/figure/pose.h"

namespace ember::art {

/// Proportions, each as a multiple of the standard fighter's, which is 49 px from crown to sole.
struct Build {
    double height = 1; ///< scales the whole figure about its soles; up to 1.25 fits the sprites' extent
    double arms = 1;   ///< thickness
    double legs = 1;   ///< thickness
    double chest = 1;  ///< width
    double waist = 1;  ///< width
    double head = 1;
    double hands = 1;
    double feet = 1;
};

/// The coordinates of one part of the body. They move, turn and scale with it, and are those of the sprite (-x
/// forward, -y up) when the fighter stands upright with its arms hanging.
struct Frame {
    Vec origin;
    Vec x{1, 0};
    Vec y{0, 1};

    Vec at(Vec local) const { return origin + along(local); }
    Vec along(Vec local) const { return x * local.x + y * local.y; }
    /// A direction of the sprite's, such as the wind, as this part sees it.
    Vec seen(Vec direction) const;
    /// Makes these the context's coordinates.
    void enter(cairo_t* cr) const;
};

/// Enters a frame until the end of the scope.
class Within {
public:
    Within(cairo_t* cr, const Frame& frame) : saved_(cr) { frame.enter(cr); }

private:
    Saved saved_;
};

struct Limb {
    Frame upper; ///< from the shoulder or hip, +y down the bone
    Frame lower; ///< from the elbow or knee, +y down the bone
    /// A hand: from the wrist, fingers to +y, thumb to -x; a fist is 5 long. A foot: from the ankle, toes at x -5.6,
    /// sole at y 2.8.
    Frame end;
    double girth = 1;
    Grip grip = Grip::Fist;
    bool isLeg = false;
    bool isNear = false;

    /// A point of the bones: 0 is the shoulder or hip, 1 the elbow or knee, 2 the wrist or ankle.
    Vec at(double place) const;
};

/// Heights on the torso run from 0 at the hips, by 0.25 at the waist and 0.82 at the shoulders, to 1 at the neck.
struct Torso {
    Frame pelvis; ///< from the hip
    Frame chest;  ///< from the point between the shoulders
    double turn = 0;
    Build build;

    Frame frameAt(double height) const;
    double halfWidth(double height) const;
    /// A point of the silhouette: `across` runs from -1 at its front edge to 1 at its back edge.
    Vec at(double across, double height) const;
    /// A point of the shirt front, which slides out of sight as the body turns: `across` is 0 on the breastbone, -1
    /// under the far arm and 1 under the near arm.
    Vec onFront(double across, double height) const;
};

/// A body in a pose at one moment: all that a painter needs to know.
struct Figure {
    Pose pose;
    Torso torso;
    /// From the middle of the head. The crown is at y -5.7, the chin at (-2.4, 5.7), the brow at x -4.9, the back of
    /// the skull at x 5.2, the eyes at (-3.4, 0.4) and (-0.1, 0.4), the mouth at (-2, 3.7) and the ear at (3.3, 1).
    Frame head;
    Limb farArm;
    Limb nearArm;
    Limb farLeg;
    Limb nearLeg;
    /// The air that the body feels, from the wind and its own motion: now, and then at ever earlier moments, which is
    /// what the far end of a long cloth still follows. 1 is as strong as the cloth's weight.
    std::array<Vec, 4> air;
    /// Radians; a whole number of turns in each loop of the motion. Flames and ripples loop cleanly if they are driven
    /// by whole multiples of it.
    double phase = 0;
    double floor = floorY; ///< where cloth comes to rest
};

Figure posed(const Pose& pose, const Build& build);

void forEachFrame(Figure& figure, const std::function<void(Frame&)>& change);

/// A width or a radius at one place along a shape.
struct Measure {
    double place;
    double size;
};

/// Reads between the measures, which are in order of place.
double sizeAt(std::span<const Measure> profile, double place);

} // namespace ember::art

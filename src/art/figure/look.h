#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "art/figure/ink.h"
#include "art/figure/skeleton.h"

// What a fighter looks like, apart from how it moves. A look is a bare body and its attire. Attire is bands of cloth
// or armour that fit the limbs and torso, and ornaments for everything else: hair, hats, masks, pauldrons, blades,
// flames, and the loose cloth of `cloth.h`. `fighters/challenger.cpp` is a whole example.

namespace ember::art {

/// A stretch of a limb or of the torso, covered. Later bands lie over earlier ones.
struct Band {
    Paint paint;
    double from = 0;   ///< a place on a `Limb` (0 to 2) or a height on the `Torso` (0 to 1)
    double to = 2;     ///< anything past the end means the end
    double puff = 0.1; ///< pixels by which it stands off the body
    double flare = 0;  ///< pixels more at `to`: a bell sleeve, a boot top if negative
    double slack = 0;  ///< 0 follows the muscles, 1 hangs straight past them
};

/// The opening of a shirt, which shows the skin or another colour.
struct Neckline {
    double width = 0.42; ///< as `across` of `Torso::onFront`
    double bottom = 0.68;
    std::optional<Paint> trim;
    std::optional<Paint> inside;
};

/// The order in which a figure is painted. An ornament is painted just after the part that its depth names.
enum class Depth : std::uint8_t {
    Behind, ///< capes, ponytails, rings
    FarArm,
    FarLeg,
    NearLeg, ///< skirts, which the belt then covers
    Torso,   ///< lapels, plates, buckles
    Neck,    ///< collars, scarves, beads, the inside of a hood
    Head,    ///< hair, hats, masks
    NearArm, ///< or before the neck, while the arm is raised overhead
    Front,
};

/// Paints with the strokes of `ink.h` and `brush.h`. It must leave the context's operator alone and use no group,
/// because a layer is cut out by painting the same ornaments as erasers.
using Drawing = std::function<void(cairo_t* cr, const Figure& figure)>;
using LimbDrawing = std::function<void(cairo_t* cr, const Figure& figure, const Limb& limb)>;

struct Ornament {
    Depth depth;
    Drawing draw; ///< in the sprite's coordinates
};

/// An ornament drawn in the coordinates of `Figure::head`.
Ornament onHead(Drawing draw, Depth depth = Depth::Head);
/// An ornament drawn in the coordinates of `Torso::chest`.
Ornament onChest(Drawing draw, Depth depth = Depth::Torso);

struct Attire {
    std::vector<Band> torso;
    std::optional<Neckline> neckline;
    std::vector<Band> arms;
    std::vector<Band> legs; ///< those from 0 also cover the hips
    std::optional<Paint> gloves;
    std::optional<Paint> shoes;
    std::optional<Paint> soles;
    /// Drawn over each arm and its hand, or each leg and its foot, in the sprite's coordinates: enter one of the limb's
    /// frames, and pass colours through `tinted`.
    LimbDrawing onArms;
    LimbDrawing onLegs;
    std::vector<Ornament> ornaments;
};

/// A far limb is a little darker than a near one.
constexpr Paint tinted(Paint paint, const Limb& limb) {
    return limb.isNear ? paint : mix(paint, shadeOf(paint), 0.25);
}

struct Face {
    Paint iris = rgb(0x5a3320);
    Paint brows = rgb(0x2a1a20);
    double browWeight = 1; ///< 0 for none
    double eyeHeight = 1;
    double jaw = 1; ///< 0.7 is pointed, 1.4 a lantern jaw
    bool hasEyes = true;
    bool hasMouth = true; ///< and a nose
    bool hasEar = true;
};

struct Look {
    Build build;
    Paint skin = rgb(0xf0b183);
    Face face;
    bool hasHead = true;      ///< false leaves the whole head to an ornament
    Paint energy = theme::ki; ///< of smears and of what gathers in the hands
    Attire attire;
};

} // namespace ember::art

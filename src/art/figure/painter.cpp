/*
 * Paints a posed figure from back to front with Cairo. `Dresser` walks the parts of the body and
 * paints each one bare, in the look's attire and then in the further layers, so that a near limb
 * covers the clothes of a far one. The same walk paints a layer alone: the body and its own attire
 * then erase, which leaves holes in the layer where nearer parts belong. `paintFighter` and
 * `paintLayer` add the lights around that walk, and `bust` makes a still figure without a motion.
 */
#include "art/figure/painter.h"

#include "art/figure/anatomy.h"
#include "art/figure/lights.h"

namespace ember::art {
namespace {

/// Pixels of the picture by which a curve may stray; Cairo's own 0.1 is slower for no visible gain.
constexpr double curveTolerance = 0.25;

const std::vector<Band>& bandsOn(const Limb& limb, const Attire& attire) {
    return limb.isLeg ? attire.legs : attire.arms;
}

/// How far from the shoulder or hip the bands leave no skin.
double coveredTo(const std::vector<Band>& bands) {
    // Take bands {1, 2} and {0, 1} in that order: the first pass skips {1, 2} and reaches 1, the
    // second reaches 2. A gap stops the growth, and a band of negative puff does not count as
    // cover.
    double covered = 0;
    // A band that joins two others may come after both.
    for (std::size_t pass = 0; pass < bands.size(); ++pass) {
        for (const Band& band : bands) {
            if (band.from <= covered && band.puff >= 0) covered = std::max(covered, band.to);
        }
    }
    return covered;
}

// Lets a layer such as hair skip the farther parts, which would only cut at an empty picture. The
// test of the ornaments depends on the order of the values of `Depth`.
bool isAllAboveTheShoulders(const Attire& attire) {
    return attire.torso.empty() && attire.arms.empty() && attire.legs.empty() && !attire.neckline && !attire.gloves &&
           !attire.shoes && !attire.onArms && !attire.onLegs &&
           std::ranges::all_of(attire.ornaments,
                               [](const Ornament& ornament) { return ornament.depth >= Depth::Neck; });
}

/// An arm that reaches overhead passes behind the head, so that it does not hide the face.
bool raisesNearArm(const Figure& figure) {
    const Frame& head = figure.head;
    const Vec wrist = head.seen(figure.nearArm.at(2) - head.origin);
    return wrist.y < -1 && wrist.x > -5 && figure.pose.turn > 0;
}

/// Paints each part of the body from the farthest to the nearest: bare, and then in each attire.
class Dresser {
public:
    // Keeps references and a span, so the look, figure and layers must outlive it. With
    // `layersOnly` there must be at least one layer, since `paint` reads the first.
    Dresser(cairo_t* cr, const Look& look, const Figure& figure, std::span<const Attire> layers, bool layersOnly)
        : cr_(cr), look_(look), figure_(figure), layers_(layers), layersOnly_(layersOnly) {}

    void paint() const {
        const Saved saved(cr_);
        if (figure_.pose.away) cairo_scale(cr_, -1, 1);
        cairo_set_tolerance(cr_, curveTolerance);
        // In a fight, coarser smoothing saves a third of the time and cannot be seen.
        if (!isCloseUp(cr_)) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_FAST);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);

        if (!layersOnly_ || !isAllAboveTheShoulders(layers_.front())) {
            ornaments(Depth::Behind);
            if (!figure_.pose.folded) limb(figure_.farArm, Depth::FarArm);
            hips();
            limb(figure_.farLeg, Depth::FarLeg);
            limb(figure_.nearLeg, Depth::NearLeg);
            torso();
        }
        // The near arm is painted once, either before or after the head. A folded far arm waits
        // until the torso is done, because it crosses in front.
        const bool raised = raisesNearArm(figure_);
        if (raised) limb(figure_.nearArm, Depth::NearArm);
        head();
        if (figure_.pose.folded) limb(figure_.farArm, Depth::FarArm);
        if (!raised) limb(figure_.nearArm, Depth::NearArm);
        ornaments(Depth::Front);
    }

private:
    /// A part that a layer hides whole is neither painted nor cut out, which costs as much.
    template <typename Bare, typename Dress>
    void part(const Bare& bare, const Dress& dress, bool isHidden = false) const {
        if (!isHidden) {
            // Erasing with the body and the look's attire clears what farther parts of the layer
            // left there. The operator must be back at OVER before the layers themselves paint.
            cairo_set_operator(cr_, layersOnly_ ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
            bare();
            dress(look_.attire);
            cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        }
        for (const Attire& layer : layers_) dress(layer);
    }

    // Places run from 0 at the shoulder or hip through 1 at the joint to 2 at the wrist or ankle.
    // A leg needs shoes as well, because its lower part includes the foot; a layer with sleeves
    // repaints the hand itself.
    bool layerHides(const Limb& limb, Bone bone) const {
        return std::ranges::any_of(layers_, [&](const Attire& layer) {
            const double covered = coveredTo(bandsOn(limb, layer));
            return bone == Bone::Upper ? covered >= 1 : covered >= 2 && (!limb.isLeg || layer.shoes);
        });
    }

    void adorn(const Attire& attire, Depth depth) const {
        for (const Ornament& ornament : attire.ornaments) {
            if (ornament.depth != depth) continue;
            const Saved saved(cr_);
            ornament.draw(cr_, figure_);
        }
    }

    void ornaments(Depth depth) const {
        part([] {}, [&](const Attire& attire) { adorn(attire, depth); });
    }

    /// The lower bone goes over the upper one in every attire, or a bent arm would sink into its own sleeve.
    void limb(const Limb& limb, Depth depth) const {
        part([&] { skin(limb, Bone::Upper); }, [&](const Attire& attire) { bands(attire, limb, Bone::Upper); },
             layerHides(limb, Bone::Upper));
        part([&] { skin(limb, Bone::Lower); },
             [&](const Attire& attire) {
                 // A trouser leg falls over its shoe, but a hand comes out in front of its cuff.
                 if (limb.isLeg) foot(attire, limb);
                 bands(attire, limb, Bone::Lower);
                 if (!limb.isLeg) hand(attire, limb);
                 if (const LimbDrawing& draw = limb.isLeg ? attire.onLegs : attire.onArms) {
                     const Saved saved(cr_);
                     draw(cr_, figure_, limb);
                 }
                 adorn(attire, depth);
             },
             layerHides(limb, Bone::Lower));
    }

    Vec rootedIn(const Limb& limb) const { return figure_.torso.at(0, limb.isLeg ? 0.3 : 0.9); }

    void skin(const Limb& limb, Bone bone) const {
        const double covered = coveredTo(bandsOn(limb, look_.attire));
        // Skin starts 0.2 before the end of the cover, so that no gap opens at the hem: cover up
        // to 1.2 gives skin from 1 to 2.
        if (covered < 2) paintBand(cr_, limb, bone, {look_.skin, std::max(0.0, covered - 0.2), 2, 0}, rootedIn(limb));
    }

    void bands(const Attire& attire, const Limb& limb, Bone bone) const {
        for (const Band& band : bandsOn(limb, attire)) paintBand(cr_, limb, bone, band, rootedIn(limb));
    }

    // The address tells the look's own attire from a layer. The look's attire paints a bare foot
    // if it has no shoes, while a layer without shoes leaves the foot as it is.
    void foot(const Attire& attire, const Limb& leg) const {
        if (attire.shoes || &attire == &look_.attire)
            paintFoot(cr_, leg, attire.shoes.value_or(look_.skin), attire.soles);
    }

    // A layer with sleeves but no gloves paints the hand again, in the look's gloves or skin, to
    // keep it in front of the new cuff.
    void hand(const Attire& attire, const Limb& arm) const {
        if (!attire.gloves && attire.arms.empty() && &attire != &look_.attire) return;
        paintHand(cr_, arm, attire.gloves.value_or(look_.attire.gloves.value_or(look_.skin)));
    }

    // Both legs wear the same bands, so the near one answers for the pair when asking whether a
    // layer hides the hips.
    void hips() const {
        const auto bare = [&] {
            if (coveredTo(look_.attire.legs) == 0) paintHips(cr_, figure_.torso, {look_.skin});
        };
        part(
            bare,
            [&](const Attire& attire) {
                for (const Band& band : attire.legs) {
                    if (band.from == 0) paintHips(cr_, figure_.torso, band);
                }
            },
            layerHides(figure_.nearLeg, Bone::Upper));
    }

    void torso() const {
        const auto bare = [&] {
            if (coveredTo(look_.attire.torso) < 1) paintBand(cr_, figure_.torso, {look_.skin, 0, 1, 0});
        };
        part(
            bare,
            [&](const Attire& attire) {
                for (const Band& band : attire.torso) paintBand(cr_, figure_.torso, band);
                // The neckline is painted over the bands, so it has to follow them.
                if (attire.neckline) paintNeckline(cr_, figure_.torso, *attire.neckline, look_.skin);
                adorn(attire, Depth::Torso);
            },
            std::ranges::any_of(layers_, [](const Attire& layer) { return coveredTo(layer.torso) >= 1; }));
    }

    void head() const {
        part([&] { paintNeck(cr_, figure_, look_.skin); }, [&](const Attire& attire) { adorn(attire, Depth::Neck); });
        const auto bare = [&] {
            if (!look_.hasHead) return;
            const Within within(cr_, figure_.head);
            // While cutting, only the outline of the head matters, so the features are left out
            // and the jaw is kept.
            const Face blank{.jaw = look_.face.jaw, .hasEyes = false, .hasMouth = false, .hasEar = false};
            paintHead(cr_, look_.skin, layersOnly_ ? blank : look_.face, figure_.pose.face);
        };
        part(bare, [&](const Attire& attire) { adorn(attire, Depth::Head); });
    }

    cairo_t* cr_;
    const Look& look_;
    const Figure& figure_;
    std::span<const Attire> layers_;
    bool layersOnly_;
};

} // namespace

// The drawing works in the head's coordinates and so follows its tilt and size. The matrix is not
// restored here; `adorn` saves and restores the context around each ornament.
Ornament onHead(Drawing draw, Depth depth) {
    return {depth, [draw = std::move(draw)](cairo_t* cr, const Figure& figure) {
                figure.head.enter(cr);
                draw(cr, figure);
            }};
}

Ornament onChest(Drawing draw, Depth depth) {
    return {depth, [draw = std::move(draw)](cairo_t* cr, const Figure& figure) {
                figure.torso.chest.enter(cr);
                draw(cr, figure);
            }};
}

// Rays, ward, glow and smears go down first and so lie behind the body; the blaze and the orb go
// over it. A moment's own energy wins over the look's.
void paintFighter(cairo_t* cr, const Look& look, const Moment& moment, std::span<const Attire> layers) {
    const Paint energy = moment.energy.value_or(look.energy);
    paintRays(cr, moment.figure, energy);
    paintWard(cr, moment.figure, energy);
    paintBurningFist(cr, moment.figure);
    paintOrbGlow(cr, moment.figure, energy);
    for (const Smear& smear : moment.smears) paintSmear(cr, smear, energy);
    Dresser(cr, look, moment.figure, layers, false).paint();
    paintBlaze(cr, moment.figure, energy);
    paintOrb(cr, moment.figure, energy);
}

// The lights behind the body are left to the fighter's own picture. The blaze is painted again
// because the layer lies over the first one.
void paintLayer(cairo_t* cr, const Look& look, const Moment& moment, const Attire& layer) {
    const Paint energy = moment.energy.value_or(look.energy);
    Dresser(cr, look, moment.figure, {&layer, 1}, true).paint();
    paintBlaze(cr, moment.figure, energy);
    // The fighter's own orb shows through: a layer may be borrowed from a move of another colour.
    const Saved saved(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    paintOrb(cr, moment.figure, energy);
}

Moment bust(const Build& build, const Expression& expression) {
    const Pose pose{.hip = {0, -0.5},
                    .lean = 3,
                    .curl = -4,
                    .turn = 0.85,
                    .nod = 2,
                    .farHand = {-9, 3},
                    .nearHand = {7, 3, Grip::Fist, 0.6},
                    .farFoot = {-5},
                    .nearFoot = {5},
                    .face = expression,
                    .wind = {0.5, 0}};
    Figure figure = posed(pose, build);
    // Copied before the shift, which also moves the head: a reference would read zero from then on
    // and leave the limbs behind.
    const Vec head = figure.head.origin;
    forEachFrame(figure, [&](Frame& frame) { frame.origin = frame.origin - head; });
    // The floor is a height and not a frame, so `forEachFrame` does not move it.
    figure.floor -= head.y;
    return {figure};
}

} // namespace ember::art

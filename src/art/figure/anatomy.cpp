/*
 * Paints a figure's limbs, torso, neck, hands and feet as outlines in cairo. A band on a limb is
 * handled one bone at a time by `Sleeve`, which goes down the front, round the far end, up the
 * back and round the near end, collecting rims that `paintRims` draws together. A torso band is
 * built as the same kind of loop. Places on a limb run from 0 at the root through 1 at the joint
 * to 2 at the end, while heights on the torso rise from the hips toward 1 at the shoulders.
 * Neighbouring parts overlap a little, so that no gap opens where they meet.
 */
#include "art/figure/anatomy.h"

#include <cmath>

namespace ember::art {
namespace {

/// The radii of a limb's front and back, and of cloth that hangs straight over it.
struct LimbProfile {
    // Front and back must list the same places, because `addSide` takes its places from `front`
    // for both sides.
    std::array<Measure, 8> front;
    std::array<Measure, 8> back;
    std::array<Measure, 3> slack;
};

// Front and back agree at 0 and 1, where the round caps sit, so a cap sized from the front also
// meets the back.
constexpr LimbProfile armProfile{
    .front = {{{0, 2.55}, {0.2, 2.55}, {0.42, 2.2}, {0.68, 2.35}, {1, 1.7}, {1.3, 2.15}, {1.7, 1.75}, {2, 1.5}}},
    .back = {{{0, 2.55}, {0.2, 2.7}, {0.42, 2.35}, {0.68, 2.15}, {1, 1.7}, {1.3, 2.05}, {1.7, 1.7}, {2, 1.5}}},
    .slack = {{{0, 2.6}, {1, 2.4}, {2, 2.2}}}};
constexpr LimbProfile legProfile{
    .front = {{{0, 3}, {0.2, 3.2}, {0.45, 3.25}, {0.75, 2.8}, {1, 2.25}, {1.3, 2.15}, {1.7, 1.7}, {2, 1.6}}},
    .back = {{{0, 3}, {0.2, 3.1}, {0.45, 2.95}, {0.75, 2.55}, {1, 2.25}, {1.3, 2.7}, {1.7, 1.85}, {2, 1.6}}},
    .slack = {{{0, 3.1}, {1, 3.2}, {2, 2.8}}}};

// The figure faces toward negative x: in `paintFoot` the toe reaches -5.7 and the heel 2.2.
constexpr double front = -1;
constexpr double back = 1;

/// The part of a band that lies on one bone of a limb.
class Sleeve {
public:
    // The band is clipped to the bone here. A cuff from 1.65 to 1.85 becomes 1.65 to 1 on the
    // upper bone, which is empty, and stays whole on the lower one. The limb and the band are held
    // by reference and must outlive the object.
    Sleeve(const Limb& limb, const Band& band, bool isLower)
        : limb_(limb),
          band_(band),
          profile_(limb.isLeg ? legProfile : armProfile),
          along_(unit(isLower ? limb.lower.y : limb.upper.y)),
          from_(std::max(band.from, isLower ? 1.0 : 0.0)),
          to_(std::min(band.to, isLower ? 2.0 : 1.0)) {}

    // The steps follow the outline in one direction, so their order cannot change: each one starts
    // where the rims of the last one stopped.
    void paint(cairo_t* cr, Vec body) {
        if (to_ <= from_) return;
        addSide(front);
        // True on the upper bone of a band that runs on past the joint. The exact comparison holds
        // because `std::min` returns the limit itself.
        if (to_ == 1 && band_.to > 1) {
            addCap(to_, 1);
        } else {
            addHem(to_, 1);
        }
        // This side is added in reverse, from `to_` back to `from_`, so the near end can close the
        // loop.
        addSide(back);
        if (from_ == 0) {
            addCap(from_, -1);
            openToward(body);
        } else if (from_ == 1 && band_.from < 1) {
            weldToUpperBone();
        } else {
            addHem(from_, -1);
        }
        paintRims(cr, rims_, tinted(band_.paint, limb_));
    }

private:
    double radius(double side, double place) const {
        // At the elbow the bare radius is 1.7 and the slack one 2.4, so a sleeve with `slack` 1
        // takes 2.4 before girth. Flare is spread over the whole band and not over this bone, so
        // the cloth widens without a step at the joint.
        const double bare = sizeAt(side == front ? profile_.front : profile_.back, place);
        return mix(bare, sizeAt(profile_.slack, place), band_.slack) * limb_.girth + band_.puff +
               band_.flare * progress(place, band_.from, std::min(band_.to, 2.0));
    }

    void addSide(double side) {
        // Remembered so that the reversal below turns round this side's rims and leaves the
        // earlier ones alone.
        const auto start = std::ssize(rims_);
        const Vec outward = across(along_) * side;
        const auto add = [&](double place) {
            const double size = radius(side, place);
            rims_.push_back(rounded(limb_.at(place) + outward * size, outward, size));
        };
        add(from_);
        for (const Measure& measure : profile_.front) {
            // Profile places within 0.1 of an end are dropped, as two knots so close would kink
            // the curve. A cuff from 1.65 to 1.85 keeps just its two ends.
            if (measure.place > from_ + 0.1 && measure.place < to_ - 0.1) add(measure.place);
        }
        add(to_);
        if (side == back) std::reverse(rims_.begin() + start, rims_.end());
    }

    /// A round end; `way` is 1 toward the hand or foot and -1 toward the body.
    void addCap(double place, double way) {
        const double size = radius(front, place);
        for (const double degrees : {-45.0, 0.0, 45.0}) {
            const Vec outward = turned(along_ * way, degrees);
            rims_.push_back(rounded(limb_.at(place) + outward * size, outward, size));
        }
    }

    /// A cut end, which bows a little as it goes round the limb.
    void addHem(double place, double way) {
        // `way` flips both the outward direction and the side, so the first edge is the one where
        // the outline arrives: the front at the far end and the back at the near end.
        const Vec outward = along_ * way;
        const double size = radius(front, place);
        const Vec side = across(along_) * (way * size);
        for (const double edge : {-1.0, 1.0}) {
            Rim rim = rounded({limb_.at(place) + side * edge + outward * 0.05, corner}, unit(side * edge), size);
            rim.ink = rim.ink * 0.8 + outward * 0.7;
            rims_.push_back(rim);
            // The middle knot moves along the bone whichever end this is, so both hems bow the
            // same way, like rings seen from one viewpoint.
            if (edge < 0) rims_.push_back({limb_.at(place) + along_ * (size * 0.2), outward * 0.7});
        }
    }

    void openToward(Vec body) {
        const Vec root = limb_.at(0);
        const Vec inward = unit(body - root);
        for (Rim& rim : rims_) {
            // Leaves the rims down the limb untouched. The round cap and the two side knots at the
            // root pass, with 0.01 of slack for rounding.
            if (dot(rim.knot.at - root, along_) > 0.01) continue;
            // Ink that points toward the body fades out and ink that points away stays, so the
            // shoulder or hip merges into the trunk without a line across it.
            const double closed = 1 - progress(dot(unit(rim.ink), inward), -0.1, 0.6);
            rim.ink = rim.ink * closed;
            rim.light = rim.light * closed;
        }
    }

    /// Starts inside the upper bone's round end without a line, but for the crease of a bent joint.
    void weldToUpperBone() {
        const Vec upper = unit(limb_.upper.y);
        // An outer band starts further up, so that no thread of what it covers shows at the joint.
        const Vec overlap = along_ * -std::clamp(band_.puff * 1.5, 0.0, 0.4);
        // These are the two side rims at the joint, and they are first and last because nothing
        // has been added since the back was reversed. The method must therefore run straight after
        // `addSide(back)`.
        for (Rim* rim : {&rims_.front(), &rims_.back()}) {
            // Measures how far the rim's ink points back up the upper bone. On a straight limb it
            // points sideways, which gives 0 and keeps the line. On a sharply bent one the rim on
            // the inside of the upper bone passes 0.4 and loses it.
            const double buried = progress(-dot(unit(rim->ink), upper), 0.02, 0.4);
            rim->knot = {rim->knot.at + overlap, corner};
            rim->ink = rim->ink * (1 - buried);
            if (length(rim->light) > 0) rim->light = rim->light * (1 - buried * buried * 0.5) - along_ * 0.25;
        }
        // Closes the loop between those two rims at a point 0.4 further up, inside the upper
        // bone's round end.
        rims_.push_back({{limb_.at(1) + overlap - along_ * 0.4, corner}, along_ * 2, along_ * -0.6});
    }

    const Limb& limb_;
    const Band& band_;
    const LimbProfile& profile_;
    Vec along_;
    double from_;
    double to_;
    std::vector<Rim> rims_;
};

void paintFist(cairo_t* cr, Paint paint) {
    // The wrist spans -1.5 to 1.5, matching the 1.5 radius that `armProfile` has at 2. Like the
    // other simple hands it starts at y = -0.1, a little way into the arm, to leave no gap.
    contour(cr, {{-1.5, -0.1}, {-2.6, 1.6}, {-2.4, 4}, {-1.4, 4.9}, {1.4, 4.8}, {2.3, 3.8}, {2.3, 1.4}, {1.5, -0.1}});
    inked(cr, paint, 0.9);
    curve(cr, {{-2.3, 3.1}, {-1, 3}, {-0.6, 1.8}});
    polyline(cr, {{-0.3, 4.7}, {-0.3, 3.7}});
    polyline(cr, {{1, 4.6}, {1, 3.6}});
    crease(cr);
}

void paintPalm(cairo_t* cr, Paint paint) {
    contour(cr, {{-1.4, -0.1},
                 {-2.7, 0.3},
                 {-5, 0.2},
                 {-5.6, 1.3},
                 {-5, 2.8},
                 {-2.4, 3.7},
                 {0.2, 3.8},
                 {1.6, 2.6},
                 {1.4, -0.1}});
    inked(cr, paint, 0.7);
    polyline(cr, {{-5.2, 1.1}, {-3.3, 1.5}});
    polyline(cr, {{-5, 2.1}, {-3.3, 2.5}});
    curve(cr, {{-1.7, 3.6}, {-1.5, 2.5}, {-0.2, 2.1}});
    crease(cr);
}

void paintBlade(cairo_t* cr, Paint paint) {
    contour(cr, {{-1.4, -0.1},
                 {-2.5, 1.6},
                 {-2.9, 3.4},
                 {-2.1, 3.5},
                 {-1.4, 2.7, corner},
                 {-1, 5.6},
                 {0.2, 6.5},
                 {1.4, 5.2},
                 {1.9, 2.2},
                 {1.4, -0.1}});
    inked(cr, paint, 0.8);
    polyline(cr, {{0.2, 6}, {0.3, 3.8}});
    crease(cr);
}

void paintClaw(cairo_t* cr, Paint paint) {
    contour(cr, {{-1.3, -0.1},
                 {-3, 1.4},
                 {-3.7, 3.8, corner},
                 {-1.5, 2.2, corner},
                 {-1.6, 4.2},
                 {-2.7, 6.2, corner},
                 {-0.8, 5.2},
                 {-0.3, 3.7, corner},
                 {-0.1, 5},
                 {-0.6, 7, corner},
                 {0.9, 5.4},
                 {1, 3.6, corner},
                 {1.7, 6.2, corner},
                 {2.4, 4.2},
                 {2, 2},
                 {1.3, -0.1}});
    inked(cr, paint, 0);
}

void paintPointer(cairo_t* cr, Paint paint) {
    contour(cr, {{-1.5, -0.1},
                 {-2.3, 1.8},
                 {-1.9, 4},
                 {-1.7, 7},
                 {-0.7, 7},
                 {-0.4, 4.3, corner},
                 {1.5, 4.2},
                 {2.2, 2.8},
                 {1.5, -0.1}});
    inked(cr, paint, 0.7);
}

} // namespace

// The sleeve is a temporary that lasts for this one call, so the references it holds stay valid.
void paintBand(cairo_t* cr, const Limb& limb, Bone bone, const Band& band, Vec body) {
    Sleeve(limb, band, bone == Bone::Lower).paint(cr, body);
}

void paintBand(cairo_t* cr, const Torso& torso, const Band& band) {
    // The legs grow out from under the lowest edge, and the neck from the highest.
    const double from = band.from == 0 ? 0.14 : band.from;
    const double to = band.to >= 1 ? 1.05 : band.to;
    std::vector<double> heights{from};
    // Inner heights must keep 0.05 from both ends. A sash from 0.24 to 0.36 gets no inner height,
    // while a full shirt from 0.14 to 1.05 gets all five.
    for (const double height : {0.25, 0.45, 0.68, 0.86, 0.97}) {
        if (height > from + 0.05 && height < to - 0.05) heights.push_back(height);
    }
    heights.push_back(to);

    std::vector<Rim> rims;
    for (const double side : {front, back}) {
        for (const double height : heights) {
            const Frame frame = torso.frameAt(height);
            const double bare = torso.halfWidth(height);
            // Below 0.68 slack cloth hangs from the width at 0.6 and skips the waist. Higher up
            // the 0 loses to `bare`, so it fits the body whatever the slack.
            const double size = mix(bare, std::max(bare, height < 0.68 ? torso.halfWidth(0.6) : 0), band.slack) +
                                band.puff + band.flare * progress(height, from, to);
            // Over the shoulders the rims turn to face upward, and the puff lifts the cloth as
            // well as widening it.
            const double slope = progress(height, 0.8, 1);
            const bool isEnd = height == from || height == to;
            Rim rim = rounded({frame.at({side * size, -band.puff * slope}), isEnd},
                              unit(frame.along({side, -1.6 * slope})), size * 0.85);
            // The ink at the ends leans past the edge, down at the bottom and up at the top, so
            // the corner is outlined on both sides.
            if (isEnd) rim.ink = rim.ink + unit(frame.y) * (height == from ? 0.7 : -0.7);
            if (isEnd) rim.light = rim.light + frame.y * (height == from ? 0.1 : 0.2) * length(rim.light);
            rims.push_back(rim);
        }
        const Frame end = torso.frameAt(heights.back());
        // Adds the middle of the edge just reached: the top after the front pass and the bottom
        // after the back pass. The sign of `side` points its ink outward in both cases.
        rims.push_back({end.at({0, heights.back() > 1 ? -band.puff : 0.6}), unit(end.y) * (side * 0.75)});
        // The back pass has to run downward to continue the loop, and this also makes
        // `heights.back()` the bottom edge.
        std::ranges::reverse(heights);
    }
    paintRims(cr, rims, band.paint);
}

void paintHips(cairo_t* cr, const Torso& torso, const Band& band) {
    const double size = torso.halfWidth(0) + band.puff;
    const Frame& pelvis = torso.pelvis;
    // The shape reaches up to 0.25, above the 0.14 where a full torso band ends, so the two
    // overlap.
    contour(cr, {{torso.at(front, 0.25), corner},
                 pelvis.at({-size, 0}),
                 pelvis.at({0, 3.6}),
                 pelvis.at({size, 0.4}),
                 {torso.at(back, 0.25), corner}});
    inked(cr, band.paint, 0);
}

void paintNeckline(cairo_t* cr, const Torso& torso, const Neckline& neckline, Paint skin) {
    // With a bottom of 0.45 the side knots sit at 0.45 + 0.55 * 0.45, about 0.7.
    const double middle = mix(neckline.bottom, 1, 0.45);
    const std::array<Knot, 5> edge{{{torso.onFront(-neckline.width * 1.5, 1.02), corner},
                                    torso.onFront(-neckline.width * 0.7, middle),
                                    {torso.onFront(0, neckline.bottom), corner},
                                    torso.onFront(neckline.width * 0.7, middle),
                                    {torso.onFront(neckline.width * 2.4, 1.03), corner}}};
    if (neckline.trim) {
        // The trim goes first because its stroke straddles the edge and the fill then hides the
        // inner half. The crease comes last, or the fill would cover it too.
        curve(cr, edge);
        stroke(cr, *neckline.trim, 2);
    }
    contour(cr, edge);
    fill(cr, neckline.inside.value_or(skin));
    curve(cr, edge);
    crease(cr);
}

void paintNeck(cairo_t* cr, const Figure& figure, Paint skin) {
    const Frame base = figure.torso.frameAt(0.99);
    // The square root softens the effect of the build: a chest of 0.76 still leaves 87 percent of
    // the width.
    const double size = 1.9 * std::sqrt(figure.torso.build.chest);
    const std::array<Vec, 4> corners{base.at({-size, 0}), figure.head.at({0.6 - size, 3}),
                                     figure.head.at({1 + size, 2}), base.at({size + 0.3, -0.4})};
    // The two sides are stroked and the ends are not, so no line crosses the neck at head or
    // collar. The stroke is doubled because the fill covers its inner half.
    polyline(cr, std::span(corners).first(2));
    polyline(cr, std::span(corners).last(2));
    stroke(cr, theme::ink, inkWidth(cr) * 2);
    contour(
        cr,
        {{corners[0], corner}, {corners[1], corner}, {corners[2], corner}, {corners[3], corner}, base.at({-0.4, 0.9})});
    fill(cr, shadeOf(skin));
}

void paintHand(cairo_t* cr, const Limb& arm, Paint paint) {
    const Within within(cr, arm.end);
    // Tinted before the branch, since `paintFingeredHand` does not receive the limb and could not
    // do it itself.
    paint = tinted(paint, arm);
    if (isCloseUp(cr)) {
        paintFingeredHand(cr, arm.grip, paint);
        return;
    }
    // There is no default, so a new grip paints no hand at this size until it gets a case.
    switch (arm.grip) {
        case Grip::Fist: paintFist(cr, paint); break;
        case Grip::Palm: paintPalm(cr, paint); break;
        case Grip::Blade: paintBlade(cr, paint); break;
        case Grip::Claw: paintClaw(cr, paint); break;
        case Grip::Point: paintPointer(cr, paint); break;
    }
}

void paintFoot(cairo_t* cr, const Limb& leg, Paint paint, std::optional<Paint> sole) {
    const Within within(cr, leg.end);
    contour(cr,
            {{-1.6, -1}, {-2.7, 0.1}, {-4.9, 0.8}, {-5.7, 2.6, corner}, {2.2, 2.6, corner}, {2.2, 0.8}, {1.5, -1.1}});
    inked(cr, tinted(paint, leg), sole ? 0 : 0.8);
    if (!sole) return;
    // The sole shares the shoe's bottom edge at 2.6 and is laid over the finished shoe, so it must
    // come after it.
    polygon(cr, {{-5.5, 1.8}, {2.3, 1.6}, {2.2, 2.6}, {-5.7, 2.6}});
    fill(cr, tinted(*sole, leg));
}

} // namespace ember::art

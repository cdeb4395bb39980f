// A desert nomad: a woven poncho over a long, ragged indigo coat, with a rust-red scarf and a water gourd.

#include "art/layers/outfit.h"

namespace ember::art::looks::outfits {
namespace {

constexpr Paint coat = rgb(0x34428e);
constexpr Paint sand = rgb(0xecc98c);
constexpr Paint linen = rgb(0xf4ecdc);
constexpr Paint rust = rgb(0xcc4a2c);
constexpr Paint turquoise = rgb(0x22a8a4);
constexpr Paint trousers = rgb(0x4a3a44);
constexpr Paint hide = rgb(0x8c5c3a);

void paintGourd(cairo_t* cr, const Figure& figure) {
    figure.torso.frameAt(0.15).enter(cr);
    // Moving to the hanging point before turning makes the gourd swing from the belt. Turned
    // first, it would swing round the middle of the waist instead.
    cairo_translate(cr, 2.6, 0);
    cairo_rotate(cr, -0.2 * sway(figure, figure.torso.pelvis).x);
    circle(cr, {0, 1.9}, 1.1);
    circle(cr, {0, 4.2}, 1.8);
    inked(cr, rgb(0xf0a83c), isCloseUp(cr) ? 0.7 : 0);
    // The two circles span 0.8 to 3 and 2.4 to 6, so 2.7 is the middle of their overlap, the
    // gourd's waist, where the cord is tied.
    polyline(cr, {{-0.9, 2.7}, {0.9, 2.7}});
    stroke(cr, rust, 0.55);
}

/// The poncho's lower edge, which comes to a point over the belt.
struct Hem {
    Vec front;
    Vec point;
    Vec back;
    // Points from the hem towards the neck and is the chest's y axis reversed, so lengths measured
    // along it tilt with the body.
    Vec up;
};

// Each side is walked outwards from the point. Starting at 0.05 rather than 0 keeps the two sides
// from putting a tassel on the same spot. The hem already includes the flutter, and adding it
// again to the tip makes the ends swing twice as far as the roots.
void paintTassels(cairo_t* cr, const Hem& hem, Vec flutter) {
    for (const Vec side : {hem.front, hem.back}) {
        for (const double t : {0.05, 0.25, 0.45, 0.65, 0.85}) {
            const Vec root = mix(hem.point, side, t);
            polyline(cr, {root, root - hem.up * 1.5 + flutter});
        }
    }
    stroke(cr, linen, 0.55);
}

void paintWeave(cairo_t* cr, const Hem& hem) {
    const auto [front, point, back, up] = hem;
    // Shifts the hem's own shape upwards, so the stripes stay parallel to it. Their ends are drawn
    // in by a tenth of the way to the point, which keeps them off the poncho's sides.
    const auto stripe = [&](Vec rise) {
        return sharp({mix(hem.front, hem.point, 0.1) + rise, hem.point + rise, mix(hem.back, hem.point, 0.1) + rise});
    };
    line(cr, rust, 0.7, stripe(up * 1.2));
    line(cr, turquoise, 1.4, stripe(up * 3));
    for (const Vec side : {front, back}) {
        for (const double t : {0.0, 0.25, 0.5, 0.75}) {
            // Centred on the turquoise stripe, also 3 up. The diamonds reach 0.7 above and below,
            // which just fills its width of 1.4. At 0 both sides give the same diamond, so it
            // enters the path twice; a nonzero winding rule still fills it, whereas an even-odd
            // one would cancel it.
            const Vec at = mix(point, side, t) + up * 3;
            polygon(cr, {at + up * 0.7, at + across(up) * 0.55, at - up * 0.7, at - across(up) * 0.55});
        }
    }
    fill(cr, linen);
}

// Only the three hem points take the flutter, so the edge blows about while the shoulders stay
// put. Tassels come before the cloth, which covers their roots, and the weave comes after it.
void paintPoncho(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    const Vec flutter = sway(figure, {}) * 0.35;
    const Hem hem{torso.at(-1.3, 0.62) + flutter, torso.onFront(0, 0.26) + flutter, torso.at(1.35, 0.6) + flutter,
                  torso.chest.y * -1};
    paintTassels(cr, hem, flutter);
    solid(cr, sand,
          {{torso.at(-1.2, 1.04), corner},
           torso.at(-1.15, 0.88),
           {hem.front, corner},
           {hem.point, corner},
           {hem.back, corner},
           torso.at(1.15, 0.88),
           {torso.at(1.2, 1.05), corner}},
          1.4);
    paintWeave(cr, hem);
}

// Serves for arms and legs alike, as the linen starts at 1.2 on the one and 1.3 on the other,
// above the first hoop at 1.52. A slant of 0.1 against a spacing of 0.14 keeps the turns from
// meeting.
void paintWrapping(cairo_t* cr, const Figure& /*figure*/, const Limb& limb) {
    stitch(cr, hide, {hoopOn(limb, 1.52, 1.9, 0.1), hoopOn(limb, 1.66, 1.9, 0.1), hoopOn(limb, 1.8, 1.9, 0.1)});
}

} // namespace

// The rust sleeve band, from 0.4 to 0.62, shows as a trim below the sand one, which ends at 0.5.
// The coat sleeve covers the top of the linen between 1.2 and 1.35. The lambda at the end is there
// because paintCowl takes a colour and no figure.
Attire nomad() {
    return {.torso = {{.paint = coat, .puff = 0.3}, {.paint = rust, .from = 0.09, .to = 0.3, .puff = 0.55}},
            .arms = {{.paint = linen, .from = 1.2, .puff = 0.25},
                     {.paint = coat, .to = 1.35, .puff = 0.2, .flare = 0.6, .slack = 1},
                     {.paint = rust, .from = 0.4, .to = 0.62, .puff = 1.1, .flare = 0.3, .slack = 1},
                     {.paint = sand, .to = 0.5, .puff = 0.4, .flare = 0.9, .slack = 1}},
            .legs = {{.paint = linen, .from = 1.3, .puff = 0.3},
                     {.paint = trousers, .to = 1.45, .puff = 0.3, .slack = 0.8}},
            .shoes = hide,
            .soles = trousers,
            .onArms = paintWrapping,
            .onLegs = paintWrapping,
            .ornaments = {loose(Cape{.paint = sand, .hem = turquoise, .length = 21, .tatter = 1.2}),
                          beltTails(rust),
                          loose(Skirt{.paint = coat, .hem = rust, .length = 17, .tatter = 2, .opening = 0.3}),
                          {Depth::Torso, paintGourd},
                          {Depth::Torso, paintPoncho},
                          onChest([](cairo_t* cr, const Figure& /*figure*/) { paintCowl(cr, rust); }, Depth::Neck)}};
}

} // namespace ember::art::looks::outfits

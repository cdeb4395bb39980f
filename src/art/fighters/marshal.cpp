// Marshal: a whiskered old officer in a cocked hat and a long navy coat. Unbound, he throws off both, and the harness
// beneath sets his arms alight.

#include "art/fighters/cast.h"
#include "art/fighters/parts.h"
#include "art/figure/cloth.h"

namespace ember::art::looks {
namespace {

// Both forms draw on this palette, so a change here shows in the officer and in the unbound
// fighter alike.
constexpr Paint skin = rgb(0xeeb08c);
constexpr Paint navy = rgb(0x2c48a8);
// The hat, the panel of the coat front and the unbound torso share this darker blue.
constexpr Paint felt = rgb(0x222f6e);
constexpr Paint gold = theme::gold;
constexpr Paint scarlet = rgb(0xd42c3c);
constexpr Paint linen = rgb(0xf4f0ea);
constexpr Paint steel = rgb(0xd9dde8);
constexpr Paint leather = rgb(0x302838);
constexpr Paint radiant = rgb(0xfff3a8);

void paintWhiskers(cairo_t* cr, const Figure& /*figure*/) {
    // The side whisker is cut with corners throughout, while the moustache below is smooth except
    // at its tips and where its halves meet.
    inlay(cr, steel,
          sharp({{1.8, -3}, {3, -3}, {2.8, 1.4}, {3.9, 3.4}, {2.7, 3.5}, {2.9, 5.2}, {0.7, 4.2}, {1.9, 1.6}}));
    inlay(cr, steel,
          {{-2.4, 2.4, corner},
           {-0.8, 2.4},
           {0.5, 2.7},
           {1.6, 1.6, corner},
           {0.8, 3.6},
           {-1, 3.7},
           {-2.4, 3.1, corner},
           {-3.8, 3.7},
           {-5.6, 3.4},
           {-6.4, 1.6, corner},
           {-5.2, 2.6},
           {-3.7, 2.4}});
    // The hairs are only 0.13 wide, so they are left out unless the view is close. The curves
    // gather in one path for the single stroke at the end.
    if (!isCloseUp(cr)) return;
    curve(cr, {{-1.8, 2.8}, {-0.4, 3.2}, {0.7, 3}});
    curve(cr, {{-3, 2.8}, {-4.2, 3.15}, {-5.3, 2.95}});
    curve(cr, {{-0.8, 1.6}, {0.2, 1.8}, {1.1, 1.4}});
    curve(cr, {{-2.9, 5}, {-2.2, 4.8}, {-1.5, 4.95}});
    stroke(cr, shadeOf(shadeOf(steel)), 0.13);
}

void paintHat(cairo_t* cr, const Figure& figure) {
    // The hair at the temple comes before the hat, whose lower edge then covers its top.
    inlay(cr, steel, sharp({{2.8, -3}, {5.4, -3}, {5.6, 1.4}, {4.6, 1.8}, {4.2, -0.6}, {2.8, -0.6}}));
    circle(cr, {0, 0.4}, 1.65);
    // The path is kept, so one circle serves for both the tinted glass and its gold rim.
    fillAndKeep(cr, theme::ki.faded(0.25));
    stroke(cr, gold, 0.35);

    const Vec blown = sway(figure, figure.head);
    // The wind grows with the distance from the plume's root: a knot at x = 3 takes a quarter of
    // the sway and one at x = 9 takes three quarters. The plume therefore bends, where an equal
    // shift would tear it from the hat.
    const auto drift = [&](double x, double y) { return Vec{x, y} + blown * (x / 12); };
    // Painted before the felt, which hides the root of the plume.
    solid(cr, linen,
          {{-1, -9, corner},
           {0, -12.6},
           drift(3.6, -14),
           {drift(8, -13.4), corner},
           {drift(6.4, -12.6), corner},
           {drift(10, -10.6), corner},
           {drift(7.2, -10.6), corner},
           {drift(9, -7.6), corner},
           drift(5.6, -9.2),
           {3, -8, corner}});
    // The shaded barbs reuse knots of the plume with the same drift, so the shadow stays inside
    // the feathers as they blow.
    patch(cr, shadeOf(linen),
          {{1, -9, corner}, drift(3, -11.8), {drift(7.2, -10.6), corner}, {drift(9, -7.6), corner}, drift(5.6, -9.2)});
    // These knots are both the upper edge of the hat and the course of its gold braid, so the two
    // cannot come apart. Three lower knots added to a copy close the felt; the braid stays open.
    const Knots brim{{-10.4, -2.4, corner}, {-6.6, -5.6}, {-3.8, -9.4},        {-0.4, -10.4},
                     {3.4, -9.2},           {6.8, -5.2},  {11.4, -1.4, corner}};
    Knots hat = brim;
    hat.insert(hat.end(), {{5, -2.3}, {-1.5, -3.1}, {-6, -2.7}});
    solid(cr, felt, hat);
    line(cr, gold, 0.9, brim);
    patch(cr, gold, sharp({{-2.4, -6}, {-1, -6}, {-1.2, -3.2}, {-2.2, -3.2}}));
    stud(cr, scarlet, {-1.7, -6.8}, 1.6);
    stud(cr, gold, {-1.7, -6.8}, 0.55);
}

void paintCollar(cairo_t* cr, const Figure& /*figure*/) {
    solid(cr, scarlet,
          {{-3.2, -5.4, corner},
           {-0.8, -4.6},
           {3.4, -6.2, corner},
           {3.6, -2.8, corner},
           {-0.8, -1.6},
           {-3, -2.4, corner}});
    line(cr, gold, 0.55, {{-2.8, -2.7}, {-0.8, -2.1}, {3.2, -3.1}});
}

void paintCoatFront(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;
    // No knot lies on the middle line, so the mirror image doubles three knots to six and closes a
    // panel that narrows toward the waist.
    patch(cr, felt, onFront(torso, sharp(mirrored({{0.62, 0.9}, {0.5, 0.6}, {0.3, 0.28}}))));
    // Each row of braid stays within the panel. At height 0.79 the panel's edge is at about 0.58
    // and the braid ends at 0.52; at 0.4 they are at about 0.38 and 0.3. Narrow the panel and
    // these need to follow.
    for (const auto& [reach, height] :
         {std::pair{0.52, 0.79}, std::pair{0.46, 0.66}, std::pair{0.38, 0.53}, std::pair{0.3, 0.4}}) {
        // The middle knot is 0.025 lower, so the braid sags a little between its buttons.
        line(cr, gold, 0.65, onFront(torso, {{-reach, height}, {0, height - 0.025}, {reach, height}}));
        if (!isCloseUp(cr)) continue;
        for (const double side : {-reach, reach}) stud(cr, gold, torso.onFront(side, height), 0.5);
    }
    stud(cr, gold, torso.onFront(0, 0.17), 1.1);
}

void paintEpaulette(cairo_t* cr, const Figure& figure, const Limb& arm) {
    const Within shoulder(cr, shoulderOf(figure, arm));
    solid(cr, shadeOf(gold), sharp({{-1.4, -2.4}, {4.4, -2.2}, {5, 1.6}, {2, 2}, {-1.2, 1.2}}));
    // Strips 0.7 wide at steps of about 1.2 let the darker gold show between them as the gaps of a
    // fringe. The board painted afterwards covers their upper ends.
    for (const double x : {-0.9, 0.3, 1.5, 2.7, 3.8}) rectangle(cr, {x, -1.6, x + 0.7, 1.4});
    fill(cr, gold);
    solid(cr, gold, {{-2.8, -3.6, corner}, {1.6, -3.8}, {4.8, -2.6}, {3.8, -1.4}, {0, -1.5}, {-2.8, -2.6, corner}});
    if (isCloseUp(cr)) patch(cr, scarlet, {{-1.8, -3.1, corner}, {1.6, -3.2}, {3.6, -2.5}, {1, -2.2}});
}

void paintMane(cairo_t* cr, const Figure& figure) {
    // Only the four outer tips take the sway; the notches and the hairline hold still, so the mane
    // streams from a fixed scalp.
    const Vec blown = sway(figure, figure.head) * 0.7;
    solid(cr, linen,
          {{-4.8, -3, corner},
           {-4, -6},
           {1, -7.8},
           {Vec{7.6, -8} + blown, corner},
           {5.8, -6, corner},
           {Vec{11, -4.2} + blown, corner},
           {7.6, -2.8, corner},
           {Vec{11.4, 1.2} + blown, corner},
           {7.2, 0.8, corner},
           {Vec{8.6, 5.4} + blown, corner},
           {4.6, 2.4, corner},
           {4.2, -0.6},
           {2, -1.4, corner},
           {1.2, -4.2, corner},
           {-2.2, -3.2, corner},
           {-3.6, -4.2, corner}},
          1.2);
    // A band of deep shadow under the eyes, which are painted by the next call because this form
    // has `hasEyes` off.
    patch(cr, shadeOf(shadeOf(skin)),
          sharp({{-4.8, -1.3}, {-2.1, -0.1}, {1.9, -1.4}, {1.3, 1.3}, {-2.1, 0.9}, {-4.4, 1.3}}));
    paintGlowingEyes(cr, figure.pose.face, effects::whiteHot);
    // The brows follow the eyes so that the glow does not wash over them.
    inlay(cr, linen, sharp({{-1.6, -0.3}, {-1.4, -1.4}, {2.8, -3}, {1.6, -1.3}}));
    inlay(cr, linen, sharp({{-2.6, -0.3}, {-2.8, -1.4}, {-5.8, -2.6}, {-4.8, -1.2}}));
}

void paintHarness(cairo_t* cr, const Figure& figure) {
    const Torso& torso = figure.torso;

    for (const double side : {-1.0, 1.0}) {
        // Each strap starts at one shoulder, passes through {0, 0.66} and ends at the opposite
        // flank. Both cross at that point, and the core is set there to cover the crossing.
        cord(cr, gold, 1.5, onFront(torso, {{side * 0.95, 0.98}, {0, 0.66}, {side * -1.3, 0.44}}));
    }
    const Vec core = torso.onFront(0, 0.66);
    stud(cr, gold, core, 2.7);
    stud(cr, effects::whiteHot, core, 1.5);
}

void paintArmFire(cairo_t* cr, const Figure& figure, const Limb& arm) {
    // The fire is rooted near the hand but takes none of the arm's rotation, so it burns upward
    // whatever the arm does.
    const Frame frame = uprightAt(figure, arm.at(1.9));
    // `paintFire` expects the context to be within the frame already and uses the frame itself
    // only to work out the sway, so the same one must go to both.
    const Within forearm(cr, frame);
    paintFire(cr, figure, frame, effects::amber,
              {{{-2.6, 1}, {-5, -10}, 7}, {{0, 1}, {0.6, -16}, 11}, {{3, 1}, {6.4, -9}, 7}});
}

void paintPauldron(cairo_t* cr, const Figure& figure, const Limb& arm) {
    // The streak uses points of the arm in the sprite's coordinates, so it has to be drawn before
    // the context moves into the shoulder's frame.
    line(cr, effects::whiteHot, 2.4, {arm.at(1.15), arm.at(1.8)});
    const Within shoulder(cr, shoulderOf(figure, arm));
    solid(cr, tinted(gold, arm), {{-2.6, -3, corner}, {1.4, -4}, {6, -3.6, corner}, {4, 1, corner}, {0.4, -0.4}}, 0.9);
}

// What the two forms have in common. Torso, arms and ornaments are left for the caller to fill in.
Look officer() {
    return {.build = {.height = 1.06, .legs = 0.95, .chest = 1.08, .head = 0.95},
            .skin = skin,
            .face = {.iris = rgb(0x3a78c8), .brows = steel, .browWeight = 1.4, .eyeHeight = 0.75, .jaw = 1.3},
            .energy = gold,
            .attire = {.legs = {{.paint = linen, .to = 1.2, .slack = 0.3},
                                {.paint = leather, .from = 1.08, .puff = 0.7, .flare = -0.5}},
                       .shoes = leather,
                       .soles = gold}};
}

} // namespace

Look marshal() {
    Look look = officer();
    Attire& attire = look.attire;
    attire.torso = {{.paint = navy, .puff = 0.3}, {.paint = scarlet, .from = 0.1, .to = 0.28, .puff = 0.5}};
    // The cuff starts at 1.55, before the navy sleeve ends at 1.7, for the same overlap as at the
    // boots.
    attire.arms = {{.paint = navy, .to = 1.7, .slack = 0.6}, {.paint = scarlet, .from = 1.55, .to = 1.92, .puff = 0.8}};
    attire.gloves = linen;
    attire.onArms = paintEpaulette;
    // The shorter scarlet skirt behind is the lining, seen through the opening of the navy one.
    attire.ornaments = {loose(Skirt{.paint = shadeOf(scarlet), .length = 18, .opening = 0.15, .depth = Depth::Behind}),
                        loose(Skirt{.paint = navy, .hem = gold, .length = 19, .opening = 0.62}),
                        {Depth::Torso, paintCoatFront},
                        onChest(paintCollar, Depth::Neck),
                        onHead(paintWhiskers),
                        onHead(paintHat)};
    return look;
}

Look marshalUnbound() {
    Look look = officer();
    // This replaces the whole build: a proportion not named here goes back to its default and not
    // to the officer's value.
    look.build = {.height = 1.1, .arms = 1.3, .legs = 1.05, .chest = 1.3, .head = 0.9, .hands = 1.2};
    look.face.hasEyes = false;
    Attire& attire = look.attire;
    attire.torso = {{felt}, {.paint = scarlet, .from = 0.1, .to = 0.28, .puff = 0.5}};

    // Nothing covers the arm before 1, so the upper arm stays bare above the blazing forearm.
    attire.arms = {{.paint = radiant, .from = 1}};
    attire.gloves = radiant;
    attire.onArms = paintPauldron;
    addUnderArms(attire, paintArmFire);
    // `addUnderArms` has already put the two fires in the list, so the rest is inserted ahead of
    // them. Assigning a new list, as `marshal` does, would lose them.
    attire.ornaments.insert(attire.ornaments.begin(), {loose(Streamer{.paint = scarlet,
                                                                      .root = {3, -3},
                                                                      .strand = {.length = 17, .rest = {1, 0}},
                                                                      .widths = {2, 3.4, 3.4, 0.3}}),
                                                       {Depth::Torso, paintHarness},
                                                       onHead(paintWhiskers),
                                                       onHead(paintMane)});
    return look;
}

} // namespace ember::art::looks

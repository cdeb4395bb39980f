// What a transformation makes of the cropped head: a circlet, and a ring of flames that stand on it.

#include "art/fighters/parts.h"
#include "art/layers/hair.h"

namespace ember::art::hairstyles {
namespace {

// These flames stand behind the head and rise higher than the front ones, to -19 against -13,
// which gives the ring its depth.
void paintFarFlames(const Barber& barber) {
    looks::paintFire(barber.cr, barber.figure, barber.figure.head, barber.form.fire,
                     {{{-3.4, -4.6}, {-6.4, -14}, 4.6}, {{0.4, -5}, {0.4, -19}, 7}, {{3.8, -4.2}, {7.4, -15}, 5}});
}

void paintCirclet(const Barber& barber) {
    cairo_t* cr = barber.cr;
    looks::paintFire(cr, barber.figure, barber.figure.head, barber.form.fire,
                     {{{-4.6, -4.6}, {-7.6, -10}, 2.8},
                      {{-2.2, -4.8}, {-3, -13}, 4},
                      {{1.6, -4.4}, {2.8, -11.6}, 3.8},
                      {{4.9, -3.8}, {8.4, -9}, 3.2}});
    // The gold follows the front flames, so that it hides whatever part of them falls across the
    // circlet. The jewel goes on last, in the colour that the form gives to the eyes.
    looks::solid(cr, theme::gold,
                 {{-5.1, -4.4, corner},
                  {-2.4, -4.2},
                  {2, -3.9},
                  {5.7, -3.3, corner},
                  {5.9, -2.4, corner},
                  {2, -3},
                  {-2.4, -3.2},
                  {-5.3, -3.5, corner}},
                 0.3);
    looks::solid(cr, barber.dye.iris, looks::sharp({{-2.5, -5.3}, {-1.6, -3.9}, {-2.5, -2.7}, {-3.3, -3.9}}), 0.4);
}

} // namespace

// No hair colours or locks are set here: the flames take their colours from the form's fire.
HairStyle flameCrown() {
    return {.backdrop = paintFarFlames, .trimmings = paintCirclet};
}

} // namespace ember::art::hairstyles

#pragma once

#include "art/figure/cloth.h"
#include "art/layers/hair_forms.h"

// A hair style is a scalp that hides the cropped hair, and locks that grow from it. The wind and the fighter's form
// bend the locks, so one style serves every form. Everything here is in the coordinates of `Figure::head`.
//
// Hair is shown over any outfit, and only the bare body cuts it away. So none of it passes behind the body, where it
// would show through a cape or a wide sleeve: it lies over the collar, and a plait over the arm too.

namespace ember::art {

/// A lock as it lies in still air. Its turns are degrees counter-clockwise.
struct Lock {
    Vec root;
    Vec tip;
    double width = 4;
    double bow = 0;   ///< how far it turns along its length
    double flick = 0; ///< a further turn at the very end
    double loose = 1; ///< 0 is combed flat, and moved by neither wind nor form
};

/// A lock as it lies at one moment.
struct Tress {
    StrandPath spine;
    double width = 0;
};

/// Paints the hair of one figure in one form.
class Barber {
public:
    Barber(cairo_t* cr, const Figure& figure, const HairForm& form, const Dye& dye)
        : cr(cr), figure(figure), form(form), dye(dye) {}

    std::vector<Tress> grown(std::span<const Lock> locks) const;
    /// The line of something long that hangs from the head.
    StrandPath trailing(Strand strand, Vec root) const;

    /// The heavy line round a whole mass of hair, which is painted before any of it.
    void outline(std::span<const Tress> tresses) const;
    void paint(std::span<const Tress> tresses) const;
    /// Outlines and paints a mass that stands alone.
    void paintBunch(std::span<const Lock> locks) const;

    cairo_t* cr;
    const Figure& figure;
    const HairForm& form;
    const Dye& dye;

private:
    Tress grown(const Lock& lock) const;
    void paint(const Tress& tress) const;
    Vec aboveFloor(Vec point) const;
};

using HairDrawing = void (*)(const Barber& barber);

/// Locks are painted in the order listed.
struct HairStyle {
    Paint colour;
    Paint tips;
    std::optional<Paint> shaved;     ///< the colour of the scalp, if that is not the hair's
    HairDrawing backdrop = nullptr;  ///< behind the head and all locks
    std::vector<Lock> behind;        ///< behind the head
    std::vector<Lock> over;          ///< over the scalp and the face
    HairDrawing trimmings = nullptr; ///< over the locks
    HairDrawing tail = nullptr;      ///< in front of the whole figure
};

Attire attireOf(const HairStyle& style, HairTag tag);

/// Each is written in the file of its name.
namespace hairstyles {
HairStyle flameCrown();
HairStyle mane();
HairStyle braid();
HairStyle topknot();
HairStyle mohawk();
HairStyle curls();
HairStyle bob();
} // namespace hairstyles

} // namespace ember::art

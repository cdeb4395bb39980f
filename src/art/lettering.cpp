/*
 * Reads glyph outlines through FreeType from a font held in memory and appends them to a cairo
 * path. The first use builds one shared table, with distances already divided down to ems, and
 * afterwards it is only read. `text` asks `widthOf` where the line starts, sets up a matrix from
 * ems to pixels, then traces glyph after glyph. Filling or stroking the path is left to the
 * caller.
 */
#include "art/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ember::embedded {
std::span<const unsigned char> typeface();
}

namespace ember::art {
namespace {

struct Segment {
    enum class Verb { Move, Line, Curve } verb;
    std::array<Vec, 3> points; ///< in ems, y upward; only a curve uses all three
};

struct Glyph {
    double advance = 0;
    double top = 0;
    std::vector<Segment> outline;
};

/// The printable ASCII glyphs, read once. Holding outlines instead of a font lets any thread letter without a lock.
class Typeface {
public:
    Typeface() {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        const auto file = embedded::typeface();
        const bool started = FT_Init_FreeType(&library) == 0;
        // Built after the init call because it copies the pointer; a null library would skip the
        // deleter. Releasing the library also releases the face, so the face needs no owner.
        const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
        if (!started || FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &face) != 0) {
            throw std::runtime_error("the built-in font cannot be read");
        }
        for (std::size_t code = ' '; code <= '~'; ++code) {
            // Unscaled loading reports font units, so an advance of 600 in a 1000-unit em becomes
            // 0.6. A character that fails to load keeps an empty glyph with no advance.
            if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0)
                glyphs_[code] = traced(*face->glyph, face->units_per_EM);
        }
    }

    // `char` may be signed, so without the cast a byte above 127 could index below the array. With
    // it, all 256 values have a slot.
    const Glyph& operator[](char letter) const { return glyphs_[static_cast<unsigned char>(letter)]; }

private:
    template <Segment::Verb verb, class... Points>
    static int addSegment(Points... points, void* outline) {
        static_cast<std::vector<Segment>*>(outline)->push_back({verb, {Vec{double(points->x), double(points->y)}...}});
        // Zero tells FreeType to carry on; any other value would stop the decomposition.
        return 0;
    }

    static Glyph traced(FT_GlyphSlotRec& slot, double em) {
        using enum Segment::Verb;
        using Point = const FT_Vector*;
        // The font's outlines are cubic, so no quadratic arc is ever reported.
        const FT_Outline_Funcs tracer{addSegment<Move, Point>, addSegment<Line, Point>, addSegment<Line, Point, Point>,
                                      addSegment<Curve, Point, Point, Point>};
        Glyph glyph{double(slot.metrics.horiAdvance) / em, double(slot.metrics.horiBearingY) / em};
        FT_Outline_Decompose(&slot.outline, &tracer, &glyph.outline);
        for (Segment& segment : glyph.outline) {
            for (Vec& point : segment.points) point = point * (1 / em);
        }
        return glyph;
    }

    std::array<Glyph, 256> glyphs_;
};

/// Never destroyed, since painters may still be lettering as the process exits.
const Typeface& typeface() {
    static const auto& instance = *new Typeface;
    return instance;
}

void trace(cairo_t* cr, const Glyph& glyph) {
    for (const auto& [verb, p] : glyph.outline) {
        switch (verb) {
            case Segment::Verb::Move:
                // FreeType reports no end of a contour, so each new one closes the one before, and
                // the call after the loop closes the last.
                cairo_close_path(cr);
                cairo_move_to(cr, p[0].x, p[0].y);
                break;
            case Segment::Verb::Line: cairo_line_to(cr, p[0].x, p[0].y); break;
            case Segment::Verb::Curve: cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
        }
    }
    cairo_close_path(cr);
}

} // namespace

double widthOf(std::string_view text, const Lettering& lettering) {
    // Cancels the tracking after the last letter. Two advances of 0.6 with tracking 0.1 give -0.1
    // + 0.7 + 0.7 = 1.3 ems, or 13 pixels at size 10.
    double ems = text.empty() ? 0 : -lettering.tracking;
    for (const char letter : text) ems += typeface()[letter].advance + lettering.tracking;
    return ems * lettering.size;
}

void text(cairo_t* cr, std::string_view text, Vec at, const Lettering& lettering) {
    const double shareLeftOfAnchor = lettering.align == Align::Left ? 0 : lettering.align == Align::Centre ? 0.5 : 1;
    const double size = lettering.size;
    // The negative size turns the font's upward y into cairo's downward y. At size 10 and slant
    // 0.2, a point one em up lands 10 pixels higher and 2 to the right.
    const cairo_matrix_t fromEms{
        size, 0, size * lettering.slant, -size, at.x - widthOf(text, lettering) * shareLeftOfAnchor, at.y};
    const Saved saved(cr);
    cairo_transform(cr, &fromEms);
    // Lowers the baseline by half the height of an H. It comes after the matrix, so the distance
    // is in ems and the slant pivots about `at`.
    cairo_translate(cr, 0, -typeface()['H'].top / 2);
    for (const char letter : text) {
        const Glyph& glyph = typeface()[letter];
        trace(cr, glyph);
        cairo_translate(cr, glyph.advance + lettering.tracking, 0);
    }
}

} // namespace ember::art

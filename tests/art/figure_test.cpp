/*
 * Draws fighters straight through Cairo into small in-memory pictures and compares them byte by
 * byte. A motion and a build give a moment at some frame, the moment and a look give a picture,
 * and the tests count how many colour channels differ between two such pictures. That covers
 * layers against worn clothes, motions that must coincide, loops that must close, and the space a
 * fallen fighter needs. The last test looks at the motion keys alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "art/fighters/cast.h"
#include "art/figure/cloth.h"
#include "art/figure/painter.h"
#include "art/figure/repertoire.h"
#include "assets/fighter_sprites.h"

namespace ember::art {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The origin sits at the centre and one unit is two pixels, so the canvas shows -64 to 64 on both
// axes. The status check matters because a context in error stops drawing, and two blank pictures
// would then compare as equal.
Surface picture(const std::function<void(cairo_t*)>& paint) {
    constexpr int size = 256;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_translate(context.get(), size / 2.0, size / 2.0);
    cairo_scale(context.get(), 2, 2);
    paint(context.get());
    EXPECT_EQ(cairo_status(context.get()), CAIRO_STATUS_SUCCESS);
    return surface;
}

/// Counts the colour channels that differ by more than smoothed edges would explain.
int differences(const Surface& a, const Surface& b) {
    const unsigned char* first = cairo_image_surface_get_data(a.get());
    const unsigned char* second = cairo_image_surface_get_data(b.get());
    // One byte count serves both surfaces because every picture has the same size and format. The
    // tolerance is per channel: a difference of 110 is ignored and 111 counts, so one pixel can
    // add up to four.
    const int bytes = cairo_image_surface_get_stride(a.get()) * cairo_image_surface_get_height(a.get());
    int count = 0;
    for (int i = 0; i < bytes; ++i) count += std::abs(first[i] - second[i]) > 110 ? 1 : 0;
    return count;
}

Moment baseMoment(std::string_view suffix, double frame) {
    return momentOf(motionOf("Base", suffix), lookOf("Base").build, frame);
}

// Paints the robe in two ways, as attire handed to the fighter and as a layer over a bare body.
// Fewer than ten channels may differ.
TEST(Figure, ALayerOverTheBodyLooksAsIfTheBodyWoreIt) {
    const Look& look = lookOf("Base");
    const Attire robe{.torso = {{.paint = theme::crimson, .puff = 0.5}},
                      .arms = {{.paint = theme::crimson, .to = 0.8, .puff = 0.5}},
                      .ornaments = {loose(Cape{.paint = theme::gold}), loose(Skirt{.paint = theme::cream})}};
    for (const char* suffix : {"Idle", "Block", "Combo1Attack2", "Special1", "Transform"}) {
        const Moment moment = baseMoment(suffix, 8);
        const Surface worn = picture([&](cairo_t* cr) { paintFighter(cr, look, moment, {&robe, 1}); });
        const Surface stacked = picture([&](cairo_t* cr) {
            paintFighter(cr, look, moment);
            // The group collects the layer on a transparent surface of its own and lays it over
            // the body in one go, so whatever the layer does to its target while painting cannot
            // touch the body beneath.
            cairo_push_group(cr);
            paintLayer(cr, look, moment, robe);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        });
        EXPECT_LT(differences(worn, stacked), 10) << suffix;
    }
}

TEST(Figure, SpritesThatLayersBorrowMoveAlike) {
    struct Borrowing {
        const char* body;
        const char* layer;
        int frames;
    };
    const auto shapeOf = [](const char* suffix, double frame) {
        // Just the figure is handed on, so whatever else the two moments carry does not enter the
        // comparison.
        return picture([&](cairo_t* cr) { paintFighter(cr, lookOf("Base"), {baseMoment(suffix, frame).figure}); });
    };
    for (const auto& [body, layer, frames] : {Borrowing{"Special2", "Special1", 11},
                                              {"Special2Hold", "Special1Hold", holdFrames},
                                              {"Special5Hold", "Special5", holdFrames},
                                              {"Special6Hold", "Special6", holdFrames}}) {
        // Steps in thirds of a frame to catch differences between whole frames too, and includes
        // the end: 11 frames give 34 samples, from 0 to 11.
        for (int third = 0; third <= frames * 3; ++third) {
            // The layer is one step past the end of the hold's loop when the body has just wrapped.
            const double bodyFrame = third == holdFrames * 3 && frames == holdFrames ? 0 : third / 3.0;
            EXPECT_EQ(differences(shapeOf(body, bodyFrame), shapeOf(layer, third / 3.0)), 0) << body << ' ' << third;
        }
    }
}

TEST(Figure, LoopsCloseWithoutAJump) {
    struct Loop {
        const char* prefix;
        const char* suffix;
        double from;
        double to;
    };
    for (const Loop& loop : {Loop{"Base", "Idle", 0, 8},
                             {"Primo", "Left", 0, 4},
                             {"Base", "Charge", 2, 4},
                             {"Boss1", "Charge", 3, 5},
                             {"Boss5", "Charge", 1, 3},
                             {"Primo", "Charge", 1, 4},
                             {"RealBoss", "Charge", 0, 6}}) {
        const auto at = [&](double frame) {
            const Look& look = lookOf(loop.prefix);
            return picture([&](cairo_t* cr) {
                paintFighter(cr, look, momentOf(motionOf(loop.prefix, loop.suffix), look.build, frame));
            });
        };
        // The end is sampled just before it is reached, since a motion that wraps exactly there
        // would show its first frame again and prove nothing.
        EXPECT_EQ(differences(at(loop.from), at(loop.to - 0.0001)), 0) << loop.prefix << loop.suffix;
    }
}

TEST(Figure, AFallenFighterAndItsClothFitTheExtent) {
    for (const std::string_view prefix : fighterPrefixes) {
        const Look& look = lookOf(prefix);
        // Three frames of the fall are painted over each other and the extent is then erased, so
        // whatever remains lies outside it. The result must match an empty picture.
        const Surface outside = picture([&](cairo_t* cr) {
            for (const double frame : {2, 6, 10})
                paintFighter(cr, look, momentOf(motionOf(prefix, "Dead"), look.build, frame));
            rectangle(cr, fighterExtent);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
        });
        EXPECT_EQ(differences(outside, picture([](cairo_t*) {})), 0) << prefix;
    }
}

TEST(Figure, EveryMotionHasItsKeysInOrder) {
    for (const std::string_view prefix : fighterPrefixes) {
        for (const PoseSprite& pose : commonPoseSprites) {
            // Equal neighbouring frames pass, as the order need not be strict.
            EXPECT_TRUE(std::ranges::is_sorted(motionOf(prefix, pose.suffix).keys, {}, &Key::frame))
                << prefix << pose.suffix;
        }
    }
}

} // namespace
} // namespace ember::art

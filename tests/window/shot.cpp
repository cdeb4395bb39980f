/*
 * Has a game paint its frame through cairo straight into the memory of a `Shot`, and compares two
 * shots pixel by pixel. `paintFrame` wraps the shot's pixels in a surface and hands the game a
 * canvas over it. `differences` asks `blendsIn` whether the other shot's neighbourhood could
 * explain a pixel. Shots can also be written as PNG files, and a picture's name is built from the
 * running test.
 */
#include "window/shot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "art/lettering.h"
#include "art/studio.h"

namespace ember::testing {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Borrows the shot's pixels, so the shot must outlive it and its vector must keep its size.
Surface surfaceOver(Shot& shot) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(shot.pixels.data()),
                                                CAIRO_FORMAT_RGB24, Shot::width, Shot::height, Shot::width * 4),
            cairo_surface_destroy};
}

art::Paint paintOf(const Tint& tint) {
    return {tint.blend.red / 255.0, tint.blend.green / 255.0, tint.blend.blue / 255.0, tint.alpha};
}

/// Of a sprite's tint it heeds only the opacity.
class StudioCanvas : public Canvas {
public:
    StudioCanvas(cairo_t* cr, const art::Studio& studio) : cr_(cr), studio_(studio) {}

    void look(const Box& visible, double /*sharpest*/) override {
        // Starts from identity, or each call would scale on top of the last. On a port 1280 wide,
        // a view from 100 to 740 is scaled by 2: 100 lands on 0 and 740 on 1280.
        cairo_identity_matrix(cr_);
        cairo_scale(cr_, portSize.x / visible.width(), portSize.y / visible.height());
        cairo_translate(cr_, -visible.left, -visible.top);
    }

    void drawSprite(const Sprite& sprite, int picture, const Transform& transform, const Tint& tint) override {
        // Divided as doubles to keep the part of a frame: picture 3 at 2 per frame gives 1.5.
        studio_.place(cr_, sprite, double(picture) / sprite.picturesPerFrame, transform, tint.alpha);
    }

    void drawLine(std::string_view line, Vec corner, const Font& font, Color color) override {
        art::text(cr_, line, corner + Vec{0, font.lineHeight / 2}, {.size = font.size, .align = art::Align::Left});
        art::fill(cr_, paintOf({color}));
    }

    void fillBox(const Box& box, const Tint& tint) override {
        art::rectangle(cr_, box);
        art::fill(cr_, paintOf(tint));
    }

    void fillCircle(Vec centre, double radius, const Tint& tint) override {
        art::circle(cr_, centre, radius);
        art::fill(cr_, paintOf(tint));
    }

private:
    cairo_t* cr_;
    const art::Studio& studio_;
};

/// Whether a pixel could be a blend of those at and around `place`, give or take a little.
bool blendsIn(std::uint32_t pixel, const Shot& shot, std::size_t place) {
    constexpr int slack = 20;
    // Each channel must lie between the darkest and the brightest of nine pixels, widened by the
    // slack. If those run from 40 to 200, then 120 and 215 pass, but 225 fails, as it is 25 above
    // the brightest.
    return std::ranges::all_of(std::array{0U, 8U, 16U}, [&](unsigned shift) {
        const auto channel = [shift](std::uint32_t color) { return static_cast<int>(color >> shift & 255U); };
        bool oneAsDark = false;
        bool oneAsBright = false;
        for (const std::size_t middle : {place, place - Shot::width, place + Shot::width}) {
            for (const std::size_t other : {middle, middle - 1, middle + 1}) {
                const int excess = channel(shot.pixels[other]) - channel(pixel);
                oneAsDark = oneAsDark || excess <= slack;
                oneAsBright = oneAsBright || excess >= -slack;
                if (oneAsDark && oneAsBright) return true;
            }
        }
        return false;
    });
}

} // namespace

Shot paintFrame(Runtime& game, const art::Studio& studio) {
    Shot shot;
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surfaceOver(shot).get()),
                                                                     cairo_destroy);
    StudioCanvas canvas(context.get(), studio);
    game.draw(canvas);
    return shot;
}

// Each pixel of `a` is judged by those of `b` around it, so swapping the two can change the
// result.
std::vector<std::size_t> differences(const Shot& a, const Shot& b, const Box& area) {
    // Leaves out the port's outermost pixels, since `blendsIn` reads one pixel past `place` on
    // every side.
    const Box inner = area.within(Box::sized({}, portSize).grown({-1, -1}));
    std::vector<std::size_t> places;
    for (auto y = static_cast<std::size_t>(inner.top); y < static_cast<std::size_t>(inner.bottom); ++y) {
        for (auto x = static_cast<std::size_t>(inner.left); x < static_cast<std::size_t>(inner.right); ++x) {
            const std::size_t place = y * Shot::width + x;
            if (!blendsIn(a.pixels[place], b, place)) places.push_back(place);
        }
    }
    return places;
}

void writePng(Shot shot, const std::string& file) {
    cairo_surface_write_to_png(surfaceOver(shot).get(), file.c_str());
}

// Call it only inside a running test, as there is no test info otherwise.
std::string failurePicture(const std::filesystem::path& folder, const std::string& name) {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = std::string(test.test_suite_name()) + '.' + test.name() + '-' + name;
    std::ranges::replace(file, '/', '-'); // as in the names of parameterised tests
    return folder / file;
}

} // namespace ember::testing

/*
 * Draws into an unseen window and reads the pixels back, to pin down how WindowCanvas places,
 * scales, tints and caches pictures. PlainArtist stands in for the real artist: its colours follow
 * from simple formulas, and it counts the pixels and scales it paints, so a test can tell a
 * picture that was reused from one painted again. Painting may run on other threads, so the artist
 * guards its records, and a test can hold all painting up. The canvas tests run once for each
 * renderer. The later ones use PictureCache and Picture directly, where a call to trim closes each
 * frame.
 */
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <semaphore>
#include <set>
#include <shared_mutex>
#include <thread>

#include "platform/sdl/pixels.h"
#include "platform/sdl/window_canvas.h"
#include "sdl/unseen_window.h"

namespace ember::sdl {
namespace {

constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t blue = 0xff0000ff;
constexpr std::uint32_t unlit = 0xff000000;

// The extent is wider than the coloured part, which colorAt limits to 40 by 20 beginning at the
// origin. The transparent margin lets a test look just outside the edge, and the lopsided origin
// makes a mirrored or turned flag differ from an upright one.
const Sprite flag{.name = "flag", .extent = {-20, -20, 60, 20}};
const Sprite strip{.name = "strip", .extent = {0, -4, 32, 4}};
/// Another pose of the flag, in blue.
const Sprite furled{.name = "furled", .extent = flag.extent};
/// And a flag of the same colours that nothing has drawn before.
const Sprite banner{.name = "banner", .extent = flag.extent};
const Sprite haze{.name = "haze", .frames = 20, .extent = {0, 0, 300, 300}};
// Shares its name with the haze, and colorAt goes by name, so it gets the same shade over an area
// that fills every view used here.
const Sprite wideHaze{.name = "haze", .extent = {0, 0, 1160, 860}};
const Sprite scenery{.name = "scenery", .extent = {0, 0, 1160, 860}};

// One unit is 2.25 pixels in this view and 1280 / 480, about 2.67, in the close-up.
constexpr Box fightView = Box::sized({300, 400}, portSize*(1 / 2.25));
constexpr Box closeUp = Box::sized({350, 430}, {480, 270});

/// No two neighbouring pixels are alike, so that any blur or slip shows.
std::uint32_t sceneryAt(int x, int y) {
    // Red follows x, green follows y and blue alternates like a chessboard. The pixel at (1, 0) is
    // 0xff2500ff and the one at (0, 1) is 0xff003bff. The masks also keep negative coordinates
    // within a byte.
    return unlit | (x * 37 & 255) << 16 | (y * 59 & 255) << 8 | ((x + y) & 1) * 255;
}

class PlainArtist : public Artist {
public:
    Bitmap paint(const Sprite& sprite, double frame, double scale, const Box& part) const override {
        // Shared, so that several painters can work at once while holdUpPainting, which takes the
        // lock alone, stops them all.
        const std::shared_lock permission(brushes);
        {
            const std::scoped_lock record(scalesGuard);
            scalesPainted.insert(scale);
        }
        // Shrinks the area by a hair before rounding outwards. Otherwise an edge meant to lie on a
        // whole pixel, but computed as slightly past it, would add a row or column: 300.0000001
        // would round up to 301.
        const Box area = part.scaled(scale).grown({-tolerance, -tolerance});
        Bitmap bitmap{int(std::floor(area.left)), int(std::floor(area.top))};
        bitmap.width = int(std::ceil(area.right)) - bitmap.left;
        bitmap.height = int(std::ceil(area.bottom)) - bitmap.top;
        for (int y = bitmap.top; y < bitmap.top + bitmap.height; ++y) {
            for (int x = bitmap.left; x < bitmap.left + bitmap.width; ++x) {
                const Vec point = Vec{x + 0.5, y + 0.5} * (1 / scale);
                // Scenery is coloured by pixel, the rest by the point in the sprite under the
                // pixel's centre. Scenery therefore matches its formula only when it is shown at
                // the size it was painted for, and on whole pixels.
                bitmap.pixels.push_back(&sprite == &scenery ? sceneryAt(x, y) : colorAt(sprite, point, frame));
            }
        }
        pixelsPainted += bitmap.pixels.size();
        return bitmap;
    }

    // The whole line becomes one white square whose side is its number of characters times the
    // scale, so its edge on screen is easy to work out.
    Bitmap letter(std::string_view line, const Font&, double scale) const override {
        const int side = int(double(line.size()) * scale);
        return {0, 0, side, side, std::vector<std::uint32_t>(std::size_t(side) * side, 0xffffffff)};
    }

    /// Keeps every painter, and the frame that paints for itself, waiting for a while.
    std::jthread holdUpPainting(std::chrono::milliseconds time) const {
        // Shared by both threads, so the semaphore lives until the later of them is done with it.
        // Waiting on it below means that the lock is already held when this returns. The returned
        // thread joins when it is destroyed, so the caller must keep it for as long as painting
        // should be held up.
        const auto held = std::make_shared<std::binary_semaphore>(0);
        std::jthread holder([this, held, time] {
            const std::scoped_lock noPainting(brushes);
            held->release();
            std::this_thread::sleep_for(time);
        });
        held->acquire();
        return holder;
    }
    std::set<double> paintedScales() const {
        const std::scoped_lock record(scalesGuard);
        return scalesPainted;
    }

    mutable std::atomic<std::size_t> pixelsPainted = 0;
    mutable std::shared_mutex brushes; ///< nothing is painted while a test holds it

private:
    /// Each picture of the haze is a shade darker than the one before.
    static std::uint32_t colorAt(const Sprite& sprite, Vec point, double frame) {
        // Half transparent grey with its colour already multiplied by alpha. The shift lowers
        // green by 2 for each picture: picture 5 has 0x76 where picture 0 has 0x80. Even picture
        // 19 takes only 38 off, so nothing is borrowed from red.
        if (sprite.name == "haze") return 0x80808080 - (static_cast<std::uint32_t>(frame) << 9);
        if (sprite.name == "strip") return sprite.extent.contains(point) ? blue : 0;
        if (!Box{0, -10, 40, 10}.contains(point)) return 0;
        if (sprite.name == "furled") return blue;
        return point.y < 0 ? red : green;
    }

    mutable std::mutex scalesGuard;
    mutable std::set<double> scalesPainted;
};

class CanvasTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        SDL_RendererInfo renderer{};
        SDL_GetRendererInfo(window.renderer(), &renderer);
        // Makes sure that the renderer under test is the one in use, and not another that SDL
        // picked.
        ASSERT_EQ(renderer.name, GetParam());
    }

    void draw(const std::function<void()>& drawing) {
        canvas.begin();
        drawing();
        canvas.finish();
    }
    /// In a room whose sharpest view is `sharpest` wide; by default, the view's own.
    void drawIn(const Box& view, const Sprite& sprite, const Transform& transform = {}, int picture = 0,
                double sharpest = 0) {
        draw([&] {
            canvas.look(view, sharpest > 0 ? sharpest : view.width());
            canvas.drawSprite(sprite, picture, transform, {});
        });
        ASSERT_EQ(canvas.unshown(), 0);
    }
    std::vector<std::uint32_t> read(const Box& area) const {
        const SDL_Rect rect = toRect(area);
        std::vector<std::uint32_t> pixels(std::size_t(rect.w) * rect.h);
        SDL_RenderReadPixels(window.renderer(), &rect, pixelFormat, pixels.data(), rect.w * bytesPerPixel);
        // Forces full alpha, so that comparisons depend on colour alone, whatever alpha the
        // renderer reports.
        for (std::uint32_t& pixel : pixels) pixel |= unlit;
        return pixels;
    }
    std::uint32_t at(Vec point) const { return read(Box::sized(point, {1, 1})).front(); }
    // Meant for the haze over black. Where one layer shows, green is about 128; a gap would give 0
    // and two overlapping tiles about 192, so both kinds of seam go beyond the allowed spread of
    // 4.
    bool isEven(const Box& area) const {
        const auto pixels = read(area);
        const auto greenOf = [](std::uint32_t pixel) { return int(pixel >> 8 & 255); };
        const auto [darkest, brightest] = std::ranges::minmax(pixels, {}, greenOf);
        return greenOf(darkest) > 0 && greenOf(brightest) - greenOf(darkest) <= 4;
    }
    void resize(int width, int height) {
        SDL_SetWindowSize(window.handle(), width, height);
        SDL_PumpEvents();
    }

#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver leaks, and is unloaded before a suppression could name it. The software runs are checked.
    std::unique_ptr<__lsan::ScopedDisabler> pardon{GetParam() == "opengl" ? new __lsan::ScopedDisabler : nullptr};
#endif
    const Box port = Box::sized({}, portSize);
    // The canvas is built from the artist and the window, so both have to be declared before it;
    // it is then also destroyed first.
    PlainArtist artist;
    Window window = unseenWindow(GetParam());
    WindowCanvas canvas{window, artist};
};

TEST_P(CanvasTest, MirrorsAndTurnsAboutTheOrigin) {
    const std::vector<std::pair<Vec, double>> poses{{{1, 1}, 0},  {{-1, 1}, 0},  {{1, -1}, 0},  {{1, 1}, 180},
                                                    {{1, 1}, 90}, {{-1, 1}, 30}, {{2, 2}, -135}};
    for (const auto& [scale, angle] : poses) {
        const Transform transform{{200, 150}, scale, angle};
        drawIn({0, 0, 640, 360}, flag, transform);
        // The view is 640 wide on 1280 pixels, hence the factor of 2. The four points lie two
        // units inside or outside the coloured part, in the flag's own coordinates, so the same
        // checks hold for every pose.
        const auto shownAt = [&](Vec local) { return at(transform.apply(local) * 2); };
        SCOPED_TRACE(testing::Message() << scale.x << ' ' << scale.y << ' ' << angle);
        EXPECT_EQ(shownAt({38, -8}), red);
        EXPECT_EQ(shownAt({2, 8}), green);
        EXPECT_EQ(shownAt({-2, 8}), unlit);
        EXPECT_EQ(shownAt({42, -8}), unlit);
    }
}

TEST_P(CanvasTest, TintsAndFadesTranslucentPixels) {
    draw([&] {
        canvas.fillBox(port, {{0, 0, 200}});
        canvas.drawSprite(haze, 0, {}, {{255, 128, 0}, 0.5});
    });
    // Half of the haze's 128 is 64 for red, and a tint of 128 halves that again to 32 for green.
    // The haze covers a quarter at this opacity, so three quarters of the blue 200 stay, which is
    // 150.
    const std::uint32_t pixel = at({10, 10});
    EXPECT_NEAR(pixel >> 16 & 255, 64, 3);
    EXPECT_NEAR(pixel >> 8 & 255, 32, 3);
    EXPECT_NEAR(pixel & 255, 150, 3);
}

TEST_P(CanvasTest, ShowsTiledSceneryPixelForPixelWhereverTheViewIs) {
    for (const Vec scroll : {Vec{0, 0}, Vec{0.3, 0.3}, Vec{171.6, -90.4}}) {
        const Box view = fightView.shifted(scroll);
        drawIn(view, scenery);
        std::vector<std::uint32_t> expected;
        // The view's corner is rounded to a whole pixel and the scenery must line up with that.
        // For the last scroll the corner is 471.6 * 2.25 = 1061.1 and 309.6 * 2.25 = 696.6, so the
        // pixel at the top left is sceneryAt(1061, 697).
        const SDL_Point corner{int(std::lround(view.left * 2.25)), int(std::lround(view.top * 2.25))};
        for (int y = 0; y < 720; ++y) {
            for (int x = 0; x < 1280; ++x) expected.push_back(sceneryAt(corner.x + x, corner.y + y));
        }
        EXPECT_TRUE(read(port) == expected) << scroll.x;
    }
}

TEST_P(CanvasTest, AZoomingRoomIsDrawnFromPicturesPaintedForItsSharpestViewWithNoSeam) {
    const double sharpest = closeUp.width();
    drawIn(fightView, wideHaze, {}, 0, sharpest);
    EXPECT_TRUE(isEven(port));
    // The close-up lies within the wider view, whose pictures it shows at their own size.
    drawIn(closeUp, scenery, {}, 0, sharpest);
    drawIn(fightView, scenery, {}, 0, sharpest);
    drawIn(closeUp, wideHaze, {}, 0, sharpest);
    EXPECT_TRUE(isEven(port));
    drawIn(closeUp, scenery, {}, 0, sharpest);
    const SDL_Point corner{int(std::lround(closeUp.left * 1280 / sharpest)),
                           int(std::lround(closeUp.top * 1280 / sharpest))};
    // The corner is 933.3 and 1146.7 before rounding, so this is sceneryAt(1633, 1547). It matches
    // only if the picture is shown at its own size.
    EXPECT_EQ(at({700, 400}), sceneryAt(corner.x + 700, corner.y + 400));
    // Both views used pictures of a single scale, the one for the sharpest view; the wider view
    // merely shrinks them. The cast is needed because 1280 / 480 has no exact value and the scale
    // arrives rounded to float.
    EXPECT_EQ(artist.paintedScales(), std::set<double>{float(1280 / sharpest)});
}

TEST_P(CanvasTest, AFrameWaitsForEachPictureThatIsNotPaintedYetAndShowsItsOwn) {
    const Box view{0, 0, 640, 360};
    drawIn(view, flag, {{200, 150}});
    drawIn(view, haze, {}, 0);
    const std::uint32_t firstHaze = at({10, 10});
    struct Case {
        const char* what;
        Box view;
        const Sprite* sprite;
        int picture;
        Vec checked;
        std::uint32_t expected;
    };
    // Every row asks for something that no earlier draw has painted, so none of them can be met
    // from the cache. Showing the previous picture instead would give red in the first row and
    // firstHaze in the third.
    const std::vector<Case> cases{
        {"another pose", view, &furled, 0, Vec{230, 145} * 2, blue},
        {"a new scale", {0, 0, 512, 288}, &flag, 0, Vec{230, 145} * 2.5, red},
        {"a later picture of an animation", view, &haze, 5, {10, 10}, firstHaze - (5 << 9)},
        {"a sprite that nothing drew before", view, &banner, 0, Vec{230, 155} * 2, green},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.what);
        // Long enough that even a busy machine draws the frame before it ends.
        const std::jthread slowPainters = artist.holdUpPainting(std::chrono::milliseconds(250));
        drawIn(next.view, *next.sprite, {next.sprite == &haze ? Vec{} : Vec{200, 150}}, next.picture);
        EXPECT_TRUE(canvas.waited());
        EXPECT_EQ(at(next.checked), next.expected);
    }
}

TEST_P(CanvasTest, PaintsWhatARoomExpectsAheadAndKeepsIt) {
    draw([&] {
        canvas.look(port, port.width());
        canvas.expect(haze, {1, 1}, 0, haze.frames);
    });
    // The expectation is repeated with every frame until all 20 pictures of 300 by 300 pixels are
    // counted. The limit of 1000 frames keeps the test from hanging if they never are.
    for (int frame = 0; frame < 1000 && artist.pixelsPainted < std::size_t{20} * 300 * 300; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        draw([&] {
            canvas.look(port, port.width());
            canvas.expect(haze, {1, 1}, 0, haze.frames);
        });
    }
    // The last picture is counted just before its painter hands it over: long enough that even a busy machine has.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const std::size_t painted = artist.pixelsPainted;
    for (int picture = 0; picture < haze.frames; ++picture) {
        drawIn(port, haze, {}, picture);
        EXPECT_FALSE(canvas.waited()) << picture;
    }
    // An unchanged count shows that the pictures painted ahead were the ones drawn, and that none
    // was dropped and painted again.
    EXPECT_EQ(artist.pixelsPainted, painted);
}

TEST_P(CanvasTest, WhoeverTheViewFollowsHoldsStill) {
    // An odd size makes the scale uneven, so the view's corner and the flag's place both fall
    // between pixels and would drift apart if each were rounded alone.
    resize(1001, 700);
    std::vector<std::uint32_t> first;
    for (int frame = 0; frame < roomSpeed; ++frame) {
        const Vec place{700 + frame * 1.37, 500 - frame * 0.61};
        drawIn(Box::around(place, {480, 270}), flag, {place});
        // The picture is taken halfway through; until then there is nothing to compare with. The
        // area lies around the middle of the window, where the flag's origin stays.
        if (frame == roomSpeed / 2) first = read({450, 300, 600, 400});
        ASSERT_TRUE(first.empty() || first == read({450, 300, 600, 400})) << frame;
    }
}

TEST_P(CanvasTest, AStretchedStripKeepsHardEndsAndItsSmallPicture) {
    drawIn(closeUp, strip, {closeUp.centre() - Vec{150, 0}, {300.0 / 32, 1}});
    // The strip is 300 units long, or 800 pixels, around the middle, so it must run from pixel 240
    // up to 1040 without a blurred end.
    EXPECT_EQ(read({239, 360, 241, 361}), (std::vector{unlit, blue}));
    EXPECT_EQ(read({1039, 360, 1041, 361}), (std::vector{blue, unlit}));
    drawIn(closeUp, strip, {closeUp.centre(), {100, 100}});
    EXPECT_EQ(at({1279, 719}), blue);
    // At the view's own scale the strip fills about 86 by 22 pixels, or 1892. Painting it at its
    // stretched length would take 800 by 22, or 17600, so the limit tells the two apart.
    EXPECT_LT(artist.pixelsPainted, 5000);
}

TEST_P(CanvasTest, DrawsTextAndSmoothCircles) {
    draw([&] {
        canvas.look({0, 0, 320, 180}, 320);
        canvas.drawLine("abc", {10, 10}, {"plain", 1, 1}, {255, 0, 0});
        canvas.fillCircle({100, 100}, 10, {{0, 0, 255}});
    });
    // Three characters at a scale of 4 make a square of 12 pixels that starts at 40, so 51 is its
    // last column.
    EXPECT_EQ(read({51, 40, 53, 41}), (std::vector{red, unlit}));
    EXPECT_EQ(at({437, 400}), blue);
    EXPECT_EQ(at({430, 430}), unlit);
    // The circle's radius is 40 pixels around (400, 400). This pixel's centre is about 39.6 away,
    // so it is covered in part: anything from 8 to 248 passes, but not 0 or 255.
    EXPECT_NEAR(at({428, 427}) & 255, 128, 120) << "the rim is neither in nor out";
}

TEST_P(CanvasTest, LeavesTheBarsBlackAndRepaintsOnlyOnceAResizeIsOver) {
    drawIn(port, flag, {{100, 100}});
    const std::size_t painted = artist.pixelsPainted;
    for (int width = 660; width >= 640; --width) {
        resize(width, 600);
        drawIn(port, flag, {{100, 100}});
    }
    // While the size changes with every frame, the old picture is stretched instead of being
    // painted anew.
    EXPECT_EQ(artist.pixelsPainted, painted);
    for (int frame = 0; frame < roomSpeed; ++frame) drawIn(port, flag, {{100, 100}});
    // Once the width rests at 640, the scale is half of what it was, and a single new picture with
    // a quarter of the pixels is painted.
    EXPECT_EQ(artist.pixelsPainted, painted + painted / 4);

    drawIn(port, strip, {{-10, 360}, {100, 200}});
    // The port is 640 by 360 in a window 600 high, which leaves bars of 120 above and below. The
    // strip reaches far past the port, so it would show in the bars if it were not cut off there.
    EXPECT_EQ(read({0, 119, 1, 121}), (std::vector{unlit, blue}));
    EXPECT_EQ(read({639, 479, 640, 481}), (std::vector{blue, unlit}));
}

INSTANTIATE_TEST_SUITE_P(Renderer, CanvasTest, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

TEST(PictureCache, KeepsWhatAFrameAsksForAndDropsTheLongestUnusedBeyondItsBudget) {
    constexpr std::size_t pictureBytes = std::size_t{300} * 300 * bytesPerPixel;
    const PlainArtist artist;
    PictureCache cache(artist);
    const auto tile = [](int picture) { return Tile{&haze, picture, 1, 0, 0}; };
    for (int picture = 1; picture < 20; ++picture) {
        for (const int used : {0, picture}) cache.pictureOf(tile(used)).painting()->finish();
        const std::size_t letGo = cache.trim(4 * pictureBytes);
        EXPECT_LE(cache.bytes(), 6 * pictureBytes); // the two of this frame, and four that it did not ask for
        // After frame n the cache has seen n + 1 pictures, n - 1 of them not asked for in that
        // frame. Frame 5 just fits the budget of four; from frame 6 on, one has to go each time.
        EXPECT_EQ(letGo, picture < 6 ? 0 : pictureBytes);
    }
    // Each of the 20 pictures was painted exactly once, so picture 0, asked for in every frame,
    // was never dropped.
    EXPECT_EQ(artist.pixelsPainted * bytesPerPixel, 20 * pictureBytes);
    EXPECT_TRUE(cache.pictureOf(tile(15)).awaitsUpload());
    // Picture 14 was let go, so asking for it creates a fresh entry with nothing painted. Of the
    // older pictures, 15 to 18 remain.
    EXPECT_FALSE(cache.pictureOf(tile(14)).awaitsUpload());
}

TEST(PictureCache, LetsGoOfALargePictureShownOnceBeforeASmallOneOrOneThatCameBack) {
    const PlainArtist artist;
    PictureCache cache(artist);
    const Tile small{&flag, 0, 1, 0, 0};
    const Tile cameBack{&haze, 1, 1, 0, 0};
    const Tile shownOnce{&haze, 2, 1, 0, 0};
    const std::size_t unlimited = std::numeric_limits<std::size_t>::max();
    for (const std::vector<const Tile*>& frame :
         std::vector<std::vector<const Tile*>>{{&small}, {&cameBack}, {}, {&cameBack}, {&shownOnce}}) {
        for (const Tile* tile : frame) cache.pictureOf(*tile).painting()->finish();
        cache.trim(unlimited);
    }
    const std::size_t kept = cache.bytes() - std::size_t{300} * 300 * bytesPerPixel;
    // This closes a frame that asked for nothing, so no picture is spared for being in use, and
    // exactly one large picture has to go. It is the one shown most recently, while the small
    // picture, the oldest, stays.
    cache.trim(kept);
    EXPECT_EQ(cache.bytes(), kept);
    EXPECT_FALSE(cache.pictureOf(shownOnce).awaitsUpload());
    EXPECT_TRUE(cache.pictureOf(small).awaitsUpload());
    EXPECT_TRUE(cache.pictureOf(cameBack).awaitsUpload());
}

TEST(PictureCache, SpreadsUploadsOverFramesAndTakesTheSmallestFirst) {
    const PlainArtist artist;
    const Window window = unseenWindow();
    PictureCache cache(artist);
    const std::array tiles{Tile{&haze, 0, 1, 0, 0}, Tile{&haze, 1, 1, 0, 0}, Tile{&flag, 0, 1, 0, 0}};
    const auto readyAfterAFrame = [&] {
        for (const Tile& tile : tiles) {
            // A picture that has been uploaded no longer has a painting, hence the check from the
            // second frame on.
            if (const auto& painting = cache.pictureOf(tile).painting()) painting->finish();
        }
        cache.trim(cache.bytes());
        // A budget of one byte is less than any picture, yet one still goes up in each frame, so
        // progress never stops. The flag is last in the list but first to be ready, being the
        // smallest.
        cache.uploadAhead(window.renderer(), 1);
        return std::ranges::count_if(tiles, [&](const Tile& tile) { return cache.hasReady(tile); });
    };
    EXPECT_EQ(readyAfterAFrame(), 1);
    EXPECT_TRUE(cache.hasReady(tiles.back()));
    EXPECT_EQ(readyAfterAFrame(), 2);
    EXPECT_EQ(readyAfterAFrame(), 3);
}

TEST(Picture, AFramePaintsAWholePictureItselfRatherThanWaitForASlowPainter) {
    const Window window = unseenWindow();
    std::binary_semaphore painterMayGoOn{0};
    std::atomic<int> paintings = 0;
    Picture picture([&] {
        // Only the first painting blocks. The second, begun by the upload below, returns at once;
        // if the upload waited for the first instead, the test would hang.
        if (paintings++ == 0) painterMayGoOn.acquire();
        return disc(3);
    });
    // Declared last, so the thread is joined before the picture, the counter and the semaphore
    // that it uses are destroyed.
    std::jthread painter([job = picture.painting()] { job->attempt(); });
    while (!picture.painting()->isBegun()) std::this_thread::yield();
    picture.upload(window.renderer());
    EXPECT_EQ(picture.painting(), nullptr);
    EXPECT_EQ(paintings, 2);
    EXPECT_GT(picture.bytes(), 0U);
    // Without this the painter would stay blocked and joining it would never end. The checks above
    // do not leave the test when they fail, so this line is reached either way.
    painterMayGoOn.release();
}

TEST(PictureCache, UploadsAheadOnlyUntilItsTime) {
    using std::chrono::steady_clock;
    const PlainArtist artist;
    const Window window = unseenWindow();
    PictureCache cache(artist);
    const Tile tile{&haze, 0, 1, 0, 0};
    cache.pictureOf(tile).painting()->finish();
    cache.trim(cache.bytes());
    const std::size_t unlimited = std::numeric_limits<std::size_t>::max();
    // The deadline has already passed, so nothing goes up although the budget is unlimited; unlike
    // the budget, the deadline does not let a first picture through.
    cache.uploadAhead(window.renderer(), unlimited, steady_clock::now());
    EXPECT_FALSE(cache.hasReady(tile));
    cache.uploadAhead(window.renderer(), unlimited, steady_clock::now() + std::chrono::hours(1));
    EXPECT_TRUE(cache.hasReady(tile));
}

} // namespace
} // namespace ember::sdl

#include "platform/sdl/window_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/sdl/heap.h"
#include "platform/sdl/pixels.h"

namespace ember::sdl {
namespace {

/// Besides the pictures that a frame shows, paints ahead or expects, the cache holds as many pixels as this many ports
/// of those that it did not ask for: 11 MB at 1280 x 720. In a fight, what a frame asks for is some 35 MB: the scenery
/// half a view around the close-up's, painted for the close-up, and its speed lines. Side by side in the tour of
/// `make bench`, beside each other, a frame waited for a picture in 1061 of 7540 fight frames with the whole cache held
/// to six ports, in 636 with two ports of the unasked for, and in 466 with four; the peak was 198, 208 and 215 MB.
constexpr double portsCached = 3;

/// But no more than this many bytes, which is nearly four ports at 3840 x 2160: a large window holds fewer of its
/// pictures and repaints its scenery more often, rather than let the heap follow it without end.
constexpr std::size_t largestCache = std::size_t{128} << 20;

/// And this many are uploaded as a frame begins, of what the last one asked for: what was painted too late for the
/// time before the step (`Desktop::awaitStep`), or all of it when frames follow one another without a pause. In
/// `make bench` that takes a tenth of a millisecond in the average fight frame.
constexpr double portsUploadedAhead = 0.25;

/// Freed memory is handed back to the system in the time after a frame is shown: the heaps would otherwise keep it,
/// and a window that has shrunk would keep what its larger size took. That is done after every frame in which the
/// cache let go of pictures, and otherwise once in so many frames. New pictures mostly take their pages from elsewhere
/// in the heaps than those that the old ones freed, so after a frame that lets go of many (in `make bench`, one fight
/// frame in eighty lets go of 13 MB), the process would grow by about as much until the next hand-back: when all
/// threads shared one heap, waiting for it put the peak of `make bench` 3 to 4 MB higher, and once a second, instead
/// of three times, 6 MB higher. With a heap for each thread, handing back after every frame left the peak as it was.
constexpr int framesBetweenHandingBack = roomSpeed / 3;

constexpr int framesToSettle = roomSpeed / 4;

/// A sprite that is enlarged more than this is a flat fill, which gains nothing from more pixels.
constexpr double largestEnlargement = 8;

/// Enlargements are painted in steps of one part in this many, so that a sprite that swells meets its pictures again.
constexpr double enlargementSteps = 100;

constexpr double largestDiscRadius = 512;

std::size_t bytesOf(double count, const Box& port) {
    return static_cast<std::size_t>(count * port.width() * port.height()) * bytesPerPixel;
}

std::size_t cacheBudget(const Box& port) {
    return std::min(bytesOf(portsCached, port), largestCache);
}

/// Rounded to a float, so that the rounding errors in a moving view's width never make it a new scale.
double zoomOf(double visibleWidth, const Box& port) {
    return static_cast<float>(port.width() / visibleWidth);
}

float scaleToPaint(Vec enlargement, double zoom) {
    const double size = std::abs(enlargement.y);
    const bool stretched = Real(std::abs(enlargement.x)) != size || size > largestEnlargement;
    // At a whole scale a strip ends on a whole pixel. A partly covered one would be drawn out into a long fade.
    if (stretched) return static_cast<float>(std::ceil(zoom));
    return static_cast<float>(zoom * std::max(1.0, std::round(size * enlargementSteps)) / enlargementSteps);
}

} // namespace

WindowCanvas::WindowCanvas(const Window& window, const Artist& artist)
    : window_(window), cache_(artist), port_(window.port()), settledPort_(port_) {
    DrawList::warmUp(window.renderer());
}

void WindowCanvas::begin() {
    const Box port = window_.port();
    framesSinceResize_ = port == port_ ? std::min(framesSinceResize_ + 1, framesToSettle) : 0;
    port_ = port;
    if (framesSinceResize_ == framesToSettle) settledPort_ = port;
    cache_.uploadAhead(window_.renderer(), bytesOf(portsUploadedAhead, settledPort_));
    look(Box::sized({}, portSize), portSize.x);
}

void WindowCanvas::finish() {
    // Before the frame's own pictures are uploaded, which in a room's first frame are nearly all new: the memory of
    // the old room's goes on to them.
    picturesLetGo_ = cache_.trim(cacheBudget(settledPort_)) > 0;
    outcome_ = list_.render(window_.renderer());
    cache_.startPaintingAhead();
}

void WindowCanvas::idle() {
    if (++framesSinceHandingBack_ < framesBetweenHandingBack && !picturesLetGo_) return;
    handBackFreedMemory();
    framesSinceHandingBack_ = 0;
}

void WindowCanvas::prepare(std::chrono::steady_clock::time_point until) {
    DrawList::blackOut(window_.renderer());
    cache_.uploadAhead(window_.renderer(), std::numeric_limits<std::size_t>::max(), until);
}

void WindowCanvas::look(const Box& visible, double sharpest) {
    zoom_ = zoomOf(visible.width(), port_);
    paintZoom_ = zoomOf(std::min(sharpest, visible.width()), settledPort_);
    // The view moves by whole pixels, so scenery holds together; and by its centre, so whoever it follows holds still.
    const Vec centre = visible.centre() * zoom_;
    const Vec half = visible.size() * (zoom_ / 2);
    offset_ = {port_.left + snapped(half.x) - snapped(centre.x), port_.top + snapped(half.y) - snapped(centre.y)};
}

void WindowCanvas::drawSprite(const Sprite& sprite, int picture, const Transform& transform, const Tint& tint) {
    if (sprite.extent.empty() || Real(transform.scale.x * transform.scale.y) == 0 || tint.alpha <= 0) return;
    tiler_.draw(sprite, picture, scaleToPaint(transform.scale, paintZoom_), {toDevice(transform), tint, port_});
}

void WindowCanvas::expect(const Sprite& sprite, Vec scale, int first, int count) {
    if (!sprite.extent.empty()) tiler_.expect(sprite, scaleToPaint(scale, paintZoom_), first, count);
}

void WindowCanvas::drawLine(std::string_view line, Vec corner, const Font& font, Color color) {
    if (line.empty()) return;
    drawWhole(cache_.pictureOf(line, font, static_cast<float>(paintZoom_)), corner, paintZoom_, {color});
}

void WindowCanvas::fillBox(const Box& box, const Tint& tint) {
    if (!box.empty()) list_.addFill(snapped(box, toDevice(Transform{})).within(port_), tint);
}

void WindowCanvas::fillCircle(Vec centre, double radius, const Tint& tint) {
    const double pixels = std::min(snapped(radius * paintZoom_), largestDiscRadius);
    if (pixels >= 1) drawWhole(cache_.pictureOf(Disc{static_cast<int>(pixels)}), centre, pixels / radius, tint);
}

Vec WindowCanvas::toDevice(Vec point) const {
    return offset_ + Vec{snapped(point.x * zoom_), snapped(point.y * zoom_)};
}

Transform WindowCanvas::toDevice(const Transform& transform) const {
    const double angle = std::remainder(transform.angle, 360);
    // A half turn is two mirrorings, which keep to whole pixels.
    if (std::abs(angle) == 180) return {toDevice(transform.position), transform.scale * -zoom_};
    return {toDevice(transform.position), transform.scale * zoom_, angle};
}

void WindowCanvas::drawWhole(Picture& picture, Vec origin, double scale, const Tint& tint) {
    cache_.paintNow(picture);
    list_.add(picture, {toDevice({origin, {1 / scale, 1 / scale}}), tint, port_});
}

} // namespace ember::sdl

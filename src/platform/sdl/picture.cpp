#include "platform/sdl/picture.h"

#include <chrono>
#include <utility>

#include "platform/sdl/pixels.h"

namespace ember::sdl {
namespace {

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_RendererFlip flipOf(Vec scale) {
    return static_cast<SDL_RendererFlip>((scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                         (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
}

/// Where `box` lands before it is turned about the transform's position.
Box placed(const Box& box, const Transform& transform) {
    if (transform.angle == 0) return snapped(box, transform);
    return Shape{box, {transform.position, transform.scale}}.bounds();
}

/// Done where the picture is painted, so that its upload is a plain copy.
Bitmap readyToUpload(Bitmap painted) {
    Bitmap bitmap = cropped(painted);
    swapRedAndBlue(bitmap);
    return bitmap;
}

/// How long a frame waits for a painter to finish a picture before it paints its own, which a painter, a pure function,
/// paints the same. A fighter's picture takes about 2 ms to paint, so a frame that waited only a millisecond mostly
/// painted it again from the start. But on a busy machine a painter may be kept from its core for tens of
/// milliseconds.
constexpr auto patience = std::chrono::milliseconds(6);

SDL_Texture* newTexture(SDL_Renderer* renderer, Uint32 format, const Bitmap& bitmap) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    require(texture != nullptr, "cannot make a texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

} // namespace

Box Placement::partInSight() const {
    const auto& [origin, scale, angle] = transform;
    const Box unturned = Shape{clip.shifted(origin * -1), {.angle = -angle}}.bounds();
    return Shape{unturned, {.scale = {1 / scale.x, 1 / scale.y}}}.bounds();
}

Picture::Picture(std::function<Bitmap()> paint, std::optional<Box> shown)
    : painting_(std::make_shared<Order<Bitmap>>([paint = std::move(paint)] { return readyToUpload(paint()); })),
      shown_(shown) {}

std::size_t Picture::bytes() const {
    Box bounds = bounds_;
    if (awaitsUpload())
        bounds = boundsOf(painting_->product());
    else if (painting_)
        bounds = shown_.value_or(Box{});
    return static_cast<std::size_t>(bounds.width() * bounds.height()) * bytesPerPixel;
}

bool Picture::draw(SDL_Renderer* renderer, const Placement& placement) {
    upload(renderer);
    if (painting_) return false;
    // The software renderer would scale all of a stretched picture, however little of it shows.
    const Box inSight = wholePixelsAround(placement.partInSight()).grown({1, 1});
    const Box part = bounds_.within(shown_.value_or(bounds_)).within(inSight);
    if (part.empty()) return true; // also a picture that paints nothing

    applyTint(placement.tint);
    const Transform& transform = placement.transform;
    const SDL_Rect source = toRect(part.shifted({-bounds_.left, -bounds_.top}));
    const Box place = placed(part, transform);
    const SDL_FRect target{float(place.left), float(place.top), float(place.width()), float(place.height())};
    const SDL_FPoint pivot{float(transform.position.x - place.left), float(transform.position.y - place.top)};
    return SDL_RenderCopyExF(renderer, texture_.get(), &source, &target, -transform.angle, &pivot,
                             flipOf(transform.scale)) == 0;
}

void Picture::upload(SDL_Renderer* renderer) {
    if (!painting_) return;
    Bitmap bitmap = takePainted();
    if (bitmap.pixels.empty()) return;
    texture_.reset(newTexture(renderer, textureFormat, bitmap));
    // Premultiplied pixels filter without dark fringes, but SDL's software renderer cannot blend them, and it would
    // convert pixels in any order but its own at every drawing.
    premultiplied_ = SDL_SetTextureBlendMode(texture_.get(), premultipliedBlending()) == 0;
    if (!premultiplied_) {
        straightenAlpha(bitmap);
        swapRedAndBlue(bitmap);
        texture_.reset(newTexture(renderer, pixelFormat, bitmap));
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(texture_.get(), nullptr, bitmap.pixels.data(), bitmap.width * bytesPerPixel);
    bounds_ = boundsOf(bitmap);
}

Bitmap Picture::takePainted() {
    const auto painting = std::exchange(painting_, nullptr);
    if (!painting->finishesWithin(patience)) return painting->makeAnother();
    return std::move(painting->product());
}

void Picture::applyTint(const Tint& tint) {
    const double strength = premultiplied_ ? tint.alpha : 1;
    SDL_SetTextureColorMod(texture_.get(), faded(tint.blend.red, strength), faded(tint.blend.green, strength),
                           faded(tint.blend.blue, strength));
    SDL_SetTextureAlphaMod(texture_.get(), faded(255, tint.alpha));
}

} // namespace ember::sdl

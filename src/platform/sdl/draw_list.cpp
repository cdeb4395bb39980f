/*
 * Collects a frame's pictures and fills, then draws them in the order they were added. `render`
 * goes through the list twice, first to get unfinished pictures painted and then to draw. The list
 * only points to its pictures, so they must stay alive and in place until `render` returns.
 */
#include "platform/sdl/draw_list.h"

#include <utility>

#include "platform/sdl/pixels.h"

namespace ember::sdl {
namespace {

void useColor(SDL_Renderer* renderer, const Tint& tint) {
    SDL_SetRenderDrawColor(renderer, tint.blend.red, tint.blend.green, tint.blend.blue, faded(255, tint.alpha));
}

void clearToBlack(SDL_Renderer* renderer) {
    useColor(renderer, {black});
    SDL_RenderClear(renderer);
}

} // namespace

void DrawList::add(Picture& picture, const Placement& placement) {
    // A picture wholly out of sight is dropped here, so the frame does not wait for it.
    if (!placement.clip.empty()) items_.push_back({&picture, placement});
}

void DrawList::addFill(const Box& pixels, const Tint& tint) {
    // A fill is an item without a picture, and its clip doubles as the area to fill.
    if (!pixels.empty()) items_.push_back({nullptr, {.tint = tint, .clip = pixels}});
}

DrawList::Outcome DrawList::render(SDL_Renderer* renderer) {
    const std::vector<Item> items = std::exchange(items_, {});
    Outcome outcome;
    // Better to paint than to wait for the painters.
    for (const Item& item : items) {
        const auto& painting = item.picture ? item.picture->painting() : nullptr;
        if (!painting || painting->isDone()) continue;
        outcome.waited = true;
        painting->attempt();
    }

    // Fills need blending: one with an alpha of 0.5 would otherwise hide what is below it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    clearToBlack(renderer);
    for (const auto& [picture, placement] : items) {
        const SDL_Rect clip = toRect(placement.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        if (picture) {
            if (!picture->draw(renderer, placement)) ++outcome.unshown;
        } else {
            useColor(renderer, placement.tint);
            SDL_RenderFillRect(renderer, &clip);
        }
    }
    // Lifted so that the last item's clip does not cut off later drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    return outcome;
}

void DrawList::warmUp(SDL_Renderer* renderer) {
    // Widths and heights of 4 and 3 give all four pairings of a power of two with another size.
    // The vector is filled before the list takes pointers into it, since growing would move the
    // pictures.
    std::vector<Picture> pictures;
    for (const int width : {4, 3}) {
        for (const int height : {4, 3}) {
            pictures.emplace_back([=] {
                return Bitmap{0, 0, width, height, std::vector<std::uint32_t>(std::size_t(width) * height, 0xff000000)};
            });
        }
    }
    const Box clip = Box::sized({}, {64, 64});
    DrawList list;
    for (Picture& picture : pictures) {
        // As pictures are drawn: whole pixels for whole pixels, partly out of sight, smaller and mirrored, turned.
        for (const Transform& transform : {Transform{{8, 8}}, Transform{{-1, 60}}, Transform{{20, 20}, {-0.84, 0.84}},
                                           Transform{{40, 40}, {2, 2}, 30}}) {
            list.add(picture, {transform, {white}, clip});
        }
    }
    list.addFill(clip, {black, 0.5});
    list.render(renderer);
    blackOut(renderer);
}

void DrawList::blackOut(SDL_Renderer* renderer) {
    clearToBlack(renderer);
    SDL_RenderFlush(renderer);
}

} // namespace ember::sdl

#pragma once

#include <vector>

#include "platform/sdl/picture.h"

namespace ember::sdl {

/// One frame's drawing, back to front. It is held back until the frame is complete, so that all the pictures that are
/// new in it are painted side by side, and it waits for them.
class DrawList {
public:
    void add(Picture& picture, const Placement& placement);
    void addFill(const Box& pixels, const Tint& tint);

    struct Outcome {
        bool waited = false; ///< for a picture that was not painted yet
        int unshown = 0;     ///< pictures that did not reach the window as painted
    };

    /// Draws it all over black, each picture as it is painted, and empties the list.
    Outcome render(SDL_Renderer* renderer);

    /// Blacks out the frame to come before it is drawn. The first drawing after a present waits for the driver: Mesa's
    /// software OpenGL asks the X server for the window's size, and the thread sleeps until the answer comes, which
    /// on a busy machine can be milliseconds. Called in the time before a step, it takes that wait out of the frame.
    static void blackOut(SDL_Renderer* renderer);

    /// Draws, and blacks out, a few small pictures of each kind that a driver may build a program of its own for:
    /// Mesa's software OpenGL builds one for each texture whose width and whose height are powers of two or not, and
    /// the first time, with nothing in its disk cache, each took it 30 to 90 ms. Called before the first frame, so that
    /// no frame of a fight builds one.
    static void warmUp(SDL_Renderer* renderer);

private:
    struct Item {
        Picture* picture; ///< none to fill the clip
        Placement placement;
    };

    std::vector<Item> items_;
};

} // namespace ember::sdl

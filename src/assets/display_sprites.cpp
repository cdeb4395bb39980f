// What the fight draws over the screen. None of it collides, so each sprite has only an extent.

#include "assets/catalogue.h"

namespace ember {

std::vector<Sprite> sections::displaySprites() {
    constexpr Box banner{-300, -160, 300, -30};
    return {
        {.name = "sLifeBar", .extent = {-2, -18, 194, 18}},
        {.name = "sRound1", .extent = banner},
        {.name = "sRound2", .extent = banner},
        {.name = "sRound3", .extent = banner},
        {.name = "sWin", .extent = banner},
        {.name = "sLose", .extent = banner},
        {.name = "sTouchKeys", .extent = {0, 0, 320, 180}},
        {.name = "sSpecialReady", .extent = {80, 142, 146, 178}},
        {.name = "sTransformReady", .extent = {140, 142, 176, 178}},
    };
}

} // namespace ember

#pragma once

#include "platform/instance.h"

namespace ember {

/// An animation that plays once where it was made, and is gone: a spark, a puff of dust, a small explosion.
class OneShot : public Instance {
public:
    OneShot(Room& room, const Kind& kind, Vec at, const Sprite* picture, double framesPerStep)
        : Instance(room, kind, at) {
        sprite = picture;
        frameSpeed = framesPerStep;
    }

protected:
    void onAnimationEnd() override { destroy(); }
};

} // namespace ember

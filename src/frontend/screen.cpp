/*
 * Holds what the front end's screens share: the reset of the rounds, still pictures, and a field
 * of sparks. The sparks keep no state between draws, as each one's place and brightness are
 * computed from its index and the room's step count.
 */
#include "frontend/screen.h"

#include <cmath>
#include <numbers>

#include "platform/split_mix.h"

namespace ember {
namespace {

constexpr Kind objScenery{"objScenery"};

/// Where each spark is follows from the room's age alone, so that they draw nothing from the game's dice.
class Embers : public Instance {
public:
    explicit Embers(Room& room) : Instance(room, objScenery) {
        sprite = SpriteRef("sprEmber");
        depth = sceneryDepth;
    }

protected:
    void onDraw(Pen& pen) const override {
        for (std::uint64_t spark = 0; spark < sparkCount; ++spark) drawSpark(pen, spark);
    }

private:
    static constexpr std::uint64_t sparkCount = 48;
    static constexpr Vec flight{90, -440};
    static constexpr double sway = 12;

    void drawSpark(Pen& pen, std::uint64_t seed) const {
        // The seed starts as the spark's index, so each draw gets the same figures again and the
        // motion stays smooth.
        const auto chance = [&seed] { return static_cast<double>(splitMix(seed) % 1000) / 1000; };
        const Box sky = room.visibleArea();
        // Sparks drift 90 to the right as they rise, so some must start that far beyond the left
        // edge to fill that side.
        const Vec start{sky.left - flight.x + chance() * (sky.width() + flight.x), sky.bottom};
        // A chance of 0.5 gives 2/3. The tolerance keeps a chance of 0 from giving size 0.
        const double nearness = std::ceil(chance() * 3 + tolerance) / 3; // Three sizes, so three pictures to paint.
        // Larger sparks rise faster: full size lasts about 5.6 to 9.1 seconds, the smallest about
        // 15 to 18.
        const double lifetime = seconds(14) * (1.4 - nearness + chance() / 4);
        const double age = std::fmod(chance() + static_cast<double>(room.stepCount()) / lifetime, 1);
        const double swing = std::sin((age * 2.5 + chance()) * 2 * std::numbers::pi);
        // A spark fades over the second half of its life: at age 0.75 the first factor is 0.5.
        pen.sprite(sprite, 0, {start + flight * age + Vec{swing * sway, 0}, {nearness, nearness}},
                   {.alpha = std::min(1.0, 2 * (1 - age)) * (0.8 + 0.2 * swing)});
    }
};

} // namespace

void resetRounds(Globals& global) {
    global.round1 = true;
    global.round2 = global.round3 = false;
}

void decorate(Room& room, SpriteRef sprite, Vec at, double frame) {
    auto& scenery = room.create<Instance>(objScenery, at);
    scenery.sprite = sprite;
    scenery.frame = frame;
    // Holds the picture on the frame it was given.
    scenery.frameSpeed = 0;
    scenery.depth = sceneryDepth;
}

void kindleEmbers(Room& room) {
    room.create<Embers>();
}

} // namespace ember

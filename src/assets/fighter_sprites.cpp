#include "assets/fighter_sprites.h"

#include "assets/arena.h"
#include "assets/catalogue.h"

namespace ember {
namespace {

/// A rush special strikes with its own launch sprite as the shape of its hit area.
constexpr Box launchShape{-48, -24, 12, 22};

Sprite fighterSprite(std::string_view prefix, const PoseSprite& pose) {
    const bool isLaunch = pose.suffix.starts_with("Special") && !pose.suffix.ends_with("Hold");
    return {std::string(prefix).append(pose.suffix), pose.frames, isLaunch ? launchShape : arena::fighterShape,
            fighterExtent, pose.picturesPerFrame};
}

} // namespace

std::vector<Sprite> sections::fighterSprites() {
    std::vector<Sprite> sprites;
    for (const std::string_view prefix : fighterPrefixes) {
        for (const PoseSprite& pose : commonPoseSprites) sprites.push_back(fighterSprite(prefix, pose));
    }
    for (const PoseSprite& pose : basePoseSprites) sprites.push_back(fighterSprite("Base", pose));
    return sprites;
}

} // namespace ember

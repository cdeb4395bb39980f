#include <string>

#include "art/fighters/cast.h"
#include "art/figure/painter.h"
#include "art/figure/repertoire.h"
#include "art/studio.h"
#include "assets/fighter_sprites.h"

namespace ember::art {
namespace {

/// `formerPrefix` names the form that a transformation into this one starts from.
void addPose(Studio& studio, std::string_view prefix, std::string_view formerPrefix, const PoseSprite& pose) {
    studio.add(std::string(prefix).append(pose.suffix),
               [&look = lookOf(prefix), &former = lookOf(formerPrefix), &motion = motionOf(prefix, pose.suffix)](
                   cairo_t* cr, double frame) {
                   const Look& shown = frame < motion.changeFrame ? former : look;
                   paintFighter(cr, shown, momentOf(motion, shown.build, frame));
               });
}

} // namespace

void addFighters(Studio& studio) {
    // A further form is listed straight after the one that it comes from.
    std::string_view formerPrefix = fighterPrefixes.front();
    for (const std::string_view prefix : fighterPrefixes) {
        for (const PoseSprite& pose : commonPoseSprites) addPose(studio, prefix, formerPrefix, pose);
        formerPrefix = prefix;
    }
    for (const PoseSprite& pose : basePoseSprites) addPose(studio, "Base", "Base", pose);
}

} // namespace ember::art

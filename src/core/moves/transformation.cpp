#include "core/moves/transformation.h"

namespace ember {

void Transformation::run(Fighter& f) const {
    f.halt();
    f.takePose(Pose::Transform);
    f.beginCloseUp();
    if (f.frame < row_.endFrame) return;
    ++f.form;
    finishTransformation(f, row_.cost);
    if (row_.exit != nullptr) f.enter(*row_.exit);
}

void finishTransformation(Fighter& f, double cost) {
    f.ki -= cost;
    f.speaker.play(f.side.transformSound, 1);
    f.endCloseUp();
    f.enter(f.side.normal);
}

} // namespace ember

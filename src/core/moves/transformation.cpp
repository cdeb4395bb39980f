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

/// Its last step takes the next form while still in the pose, and so shows that form's picture of it.
void Transformation::expect(const Fighter& f, Pen& pen) const {
    expectPoseAt(pen, f.poseRowIn(f.form + 1, Pose::Transform), f.unmirroredScale(), row_.endFrame);
}

void finishTransformation(Fighter& f, double cost) {
    f.ki -= cost;
    f.speaker.play(f.side.transformSound, 1);
    f.endCloseUp();
    f.enter(f.side.normal);
}

} // namespace ember

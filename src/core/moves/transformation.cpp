#include "core/moves/transformation.h"

#include <algorithm>
#include <cmath>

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
    const std::vector<PoseTable>& tables = f.fighterKind.poses;
    const PoseRow& next = tables[std::min<std::size_t>(f.form + 1, tables.size() - 1)][std::size_t(Pose::Transform)];
    const Sprite* shown = next.sprite.value_or(SpriteRef{});
    if (shown == nullptr || !next.speed) return;
    pen.expect(shown, {std::abs(f.scale.x), f.scale.y}, pictureAt(*shown, row_.endFrame + *next.speed), 1);
}

void finishTransformation(Fighter& f, double cost) {
    f.ki -= cost;
    f.speaker.play(f.side.transformSound, 1);
    f.endCloseUp();
    f.enter(f.side.normal);
}

} // namespace ember

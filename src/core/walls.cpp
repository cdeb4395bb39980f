#include "core/walls.h"

#include "assets/arena.h"

namespace ember {
namespace {

/// Thicker than anything moves in one step, so nothing tunnels through.
constexpr double thickness = 400;

void placeWall(Room& room, const Box& solid, Vec origin) {
    auto& wall = room.create<Instance>(objPared, origin);
    wall.mask = solid.shifted(origin * -1);
    wall.visible = false;
}

} // namespace

void placeWalls(Room& room) {
    const Box in = arena::inside;
    const Box out = in.grown({thickness, thickness});
    // A ki blast bursts at the origin of what it strikes, so a wall's is on its face, as high as blasts fly.
    const double blastHeight = arena::standingY - 5;
    placeWall(room, {out.left, in.bottom, out.right, out.bottom}, {in.centre().x, in.bottom});
    placeWall(room, {out.left, out.top, in.left, out.bottom}, {in.left, blastHeight});
    placeWall(room, {in.right, out.top, out.right, out.bottom}, {in.right, blastHeight});
    placeWall(room, {out.left, out.top, out.right, in.top}, {in.centre().x, in.top});
}

} // namespace ember

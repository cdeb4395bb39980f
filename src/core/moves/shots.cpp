/*
 * Describes shots as plain values and turns them into room objects. The builders fill in one
 * barrel for each direction, and the modifiers take a shot by value and return the changed copy.
 * `fire` picks the barrel on the side the caster aims at and creates a head and perhaps a body
 * from it. `expect` walks both barrels with the same fallbacks, so its choices must stay in step
 * with those of `fire`.
 */
#include "core/moves/shots.h"

#include <cmath>

#include "core/projectiles.h"

namespace ember {
namespace {

constexpr double armsLength = 20;

/// The painters keep a few pictures ahead of what shows, once it shows; these see a shot through its first steps.
constexpr int openingPictures = 4;

/// A trail is drawn stretched along its beam, and painted alike at any stretch.
constexpr Vec stretched{2, 1};

// Drops the mirroring, so {-1, 1} and {1, 1} both ask for pictures of size {1, 1}.
Vec sizeOf(Vec scale) {
    return {std::abs(scale.x), std::abs(scale.y)};
}

/// A level beam whose heads are drawn one for each direction.
struct BeamArt {
    SpriteRef rightHead;
    SpriteRef leftHead; ///< with none, the right one mirrored
    SpriteRef rightTrail;
    SpriteRef leftTrail;
    SpriteRef body;
};

// With a reach of {165, 20}, the heads start at 165 and -165 and the bodies at 20 and -20. The
// left body is the same sprite turned by 180 degrees.
Shot levelBeam(const BeamArt& art, Reach reach) {
    const bool oneHead = art.leftHead == nullptr;
    return {
        .right = {{{reach.head, 0}, art.rightHead, art.rightTrail}, BodyRow{{reach.body, 0}, art.body}},
        .left = {
            {{-reach.head, 0}, oneHead ? art.rightHead : art.leftHead, art.leftTrail, oneHead ? mirrored : Vec{1, 1}},
            BodyRow{{-reach.body, 0}, art.body, 180}}};
}

} // namespace

void fire(Fighter& caster, Special pair, const Shot& shot, Vec speed) {
    const Side& side = caster.side;
    const bool toRight = caster.aimsRight(side.firesRightOnTie);
    const auto& [headRow, bodyRow] = toRight ? shot.right : shot.left;

    const HeadKind& kind = toRight ? side.pair(pair).rightward : side.pair(pair).leftward;
    auto& head = caster.room.create<Head>(kind, caster.position() + headRow.at);
    // A form without a sprite keeps the one that the head was created with.
    if (const SpriteRef sprite = headRow.sprite.in(caster.form)) head.sprite = sprite;
    // Only the horizontal part changes sign: {36, 30} becomes {-36, 30} to the left, so a falling
    // shot falls either way.
    head.speed = {toRight ? speed.x : -speed.x, speed.y};
    head.scale = headRow.scale;
    head.angle = headRow.angle;
    head.aura = headRow.trail;
    head.auraAngle = headRow.trailAngle;
    head.hasAura = !shot.isBall;
    head.frame = shot.startFrame;
    // An absent value keeps the head's own speed, whereas the 0 from `stillAt` is a value and
    // freezes the picture.
    head.frameSpeed = shot.frameSpeed.value_or(head.frameSpeed);
    head.visible = shot.visible;

    if (!bodyRow) return;
    auto& body = caster.room.create<BeamBody>(side, caster.position() + bodyRow->at);
    if (bodyRow->sprite != nullptr) body.sprite = bodyRow->sprite;
    body.angle = bodyRow->angle;
    body.scale = bodyRow->scale;
    // A body that starts inside its caster is still drawn from the hands, clear of the face.
    if (std::abs(bodyRow->at.x) < armsLength) body.muzzle.x = caster.x + (toRight ? armsLength : -armsLength);
    // Must follow the muzzle's adjustment, or the head would keep the old starting point. A body
    // at 20 is left alone, since 20 is not below `armsLength`; one at 0 has its muzzle moved out
    // by 20.
    head.source = body.muzzle;
}

void expect(const Fighter& caster, const Shot& shot, Pen& pen) {
    if (!shot.visible) return;
    // An empty `frameSpeed` does not equal 0, so only a shot that is explicitly frozen asks for a
    // single picture.
    const int count = shot.frameSpeed == 0 ? 1 : openingPictures;
    for (const Barrel* barrel : {&shot.right, &shot.left}) {
        const auto& [headRow, bodyRow] = *barrel;
        const SpriteRef named = headRow.sprite.in(caster.form);
        const Sprite* head = named != nullptr ? named : usualHeadSprite;
        pen.expect(head, sizeOf(headRow.scale), pictureAt(*head, shot.startFrame), count);
        if (!shot.isBall && headRow.trail != nullptr) {
            pen.expect(headRow.trail, stretched, pictureAt(*headRow.trail, shot.startFrame), count);
        }
        // `fire` gives the body neither the start frame nor the frame speed, so its pictures are
        // counted from 0 even for a frozen shot.
        if (bodyRow)
            pen.expect(bodyRow->sprite != nullptr ? bodyRow->sprite : usualBodySprite, sizeOf(bodyRow->scale), 0,
                       openingPictures);
    }
}

// The default offset {10, 0} becomes {-10, 0} on the left. Neither barrel has a body, so `fire`
// stops after the head.
Shot ball(const BallRow& row) {
    return {
        .right = {{.at = row.at, .sprite = row.sprite}},
        .left = {{.at = {-row.at.x, row.at.y}, .sprite = row.sprite, .scale = row.mirroredLeft ? mirrored : Vec{1, 1}}},
        .isBall = true};
}

Shot flippedBall() {
    Shot shot = ball({"sFighter2Special", {10, -6}});
    shot.left.head.scale = {-1, -1};
    return shot;
}

Shot groundBall(SpriteRef sprite) {
    return ball({.sprite = sprite, .at = {0, 20}, .mirroredLeft = true});
}

// Here the right barrel is the mirrored one, the reverse of `ball` and `levelBeam`.
Shot standingHead(SpriteRef sprite) {
    return {.right = {{.sprite = sprite, .scale = mirrored}}, .left = {{.sprite = sprite}}};
}

Shot standingBall(SpriteRef sprite) {
    Shot shot = standingHead(sprite);
    shot.isBall = true;
    return shot;
}

Shot stillAt(int frame, Shot shot) {
    shot.startFrame = frame;
    shot.frameSpeed = 0;
    return shot;
}

Shot unseen(Shot shot) {
    shot.visible = false;
    return shot;
}

Shot lumoBeam(Reach reach) {
    return levelBeam({"lumo4", "lumo5", "lumoTrailRight", "lumoTrailLeft"}, reach);
}

Shot redLumoBeam(Reach reach) {
    return levelBeam({"Redlumo4", "Redlumo5", "RedlumoTrailRight", "RedlumoTrailLeft", "Redlumo8"}, reach);
}

Shot roseLumoBeam(Reach reach) {
    return levelBeam({"Roselumo4", "Roselumo5", "RoselumoTrailRight", "RoselumoTrailLeft", "Roselumo8"}, reach);
}

// The empty second entry is the left head, so `levelBeam` mirrors the right one.
Shot wendrikBeam(Reach reach) {
    return levelBeam({"WendrikGunHead", {}, "WendrikGunTrailRight", "WendrikGunTrailLeft", "WendrikGunBody"}, reach);
}

Shot finalFlashBeam(Reach reach) {
    return levelBeam({"FinalFlashHead", {}, "lumoTrailRight", "lumoTrailLeft", "FinalFlashBody"}, reach);
}

// Written out because the heights differ by direction, which `levelBeam` cannot express. The
// default body reach of 0 makes `fire` move the muzzle to arm's length.
Shot dragonBeam(Reach reach) {
    return {.right = {{{reach.head, 0}, "Dragon4", "DragonTrailRight"}, BodyRow{{reach.body, -5}, "Dragon8"}},
            .left = {{{-reach.head, -10}, "Dragon5", "DragonTrailLeft"}, BodyRow{{-reach.body, 0}, "Dragon8", 180}}};
}

Shot punchBeam() {
    return {
        .right = {{{165, -5}, "BasePunch4", "BasePunchTrailRight"}, BodyRow{{30, -10}, "BasePunch8"}},
        .left = {{{-165, -10}, "BasePunch5", "BasePunchTrailLeft"}, BodyRow{{-30, -10}, "BasePunch8", 0, mirrored}}};
}

Shot tirrelBeam() {
    return {.right = {{{140, -4}, "Tirrel4", "TirrelTrail"}, BodyRow{{20, -5}, "Tirrel8"}},
            .left = {{{-165, -8}, "Tirrel5", "TirrelTrail"}, BodyRow{{-20, 0}, "Tirrel8", 180}}};
}

// From body (35, -15) to head (140, -103) is 105 across and 88 up, which is about 40 degrees. The
// heights are fixed, so another reach changes that slope and no longer matches the angles. To the
// left the angle is 180 - 40 = 140.
Shot risingBeam(Reach reach) {
    return {
        .right =
            {{.at = {reach.head, -103}, .sprite = "lumo5", .trail = "lumoTrailRight", .angle = 220, .trailAngle = 40},
             BodyRow{.at = {reach.body, -15}, .angle = 40}},
        .left = {
            {.at = {-reach.head, -103}, .sprite = "lumo4", .trail = "lumoTrailRight", .angle = 140, .trailAngle = 140},
            BodyRow{.at = {-reach.body, -15}, .angle = 140}}};
}

} // namespace ember

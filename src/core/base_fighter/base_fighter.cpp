/*
 * Turns the two specials picked in the menu into moves and sprites, and dresses the fighter in its
 * layers. Both settings go through the same lookup, once to fill the move slots and again whenever
 * a special's pose is asked for, so the move and its picture come from one table row. A setting
 * outside its table yields null, which each caller handles in its own way.
 */
#include "core/base_fighter/base_fighter.h"

#include "core/base_fighter/base_moves.h"

namespace ember {
namespace {

struct Choice {
    const State& move;
    SpriteRef launchSprite;
    SpriteRef holdSprite;
};

// A row is found by its position, so reordering rows changes what a stored setting means. The
// sprite numbers do not follow the positions: the second row uses BaseSpecial3.
const std::array<Choice, special1Choices> special1Table{{
    {PlayerState_BaseSolvane, "BaseSpecial1", "BaseSpecial1Hold"},
    {PlayerState_BasePunchWave, "BaseSpecial3", "BaseSpecial3Hold"},
    {PlayerState_BaseTirrel, "BaseSpecial4", "BaseSpecial4Hold"},
    {PlayerState_BaseSuperSolvane, "BaseSpecial2", "BaseSpecial2Hold"},
    {PlayerState_BaseBigBang, "BaseSpecial5", "BaseSpecial5Hold"},
}};

const std::array<Choice, special2Choices> special2Table{{
    {PlayerState_BaseOrvanta, "BaseSpecial7", "BaseSpecial7Hold"},
    {PlayerState_BaseBigBangSolvane, "BaseSpecial6", "BaseSpecial6Hold"},
    {PlayerState_BaseDragonFist, "BaseSpecial8", "BaseSpecial8Hold"},
    {PlayerState_BaseFinalFlash, "BaseSpecial9", "BaseSpecial9Hold"},
}};

/// Null if the setting is out of range.
const Choice* chosen(std::span<const Choice> table, Real setting) {
    const auto index = choiceAmong(table.size(), setting);
    // The tables live as long as the program, so the pointer stays valid after the call.
    return index ? &table[*index] : nullptr;
}

} // namespace

void BaseFighter::onCreate() {
    for (const LayerMaker makeLayer : layers_) {
        Instance& layer = makeLayer(room);
        layer.moveTo(position());
        // The layer takes the fighter's present depth and the fighter then steps one further back.
        // From depth 0, three layers get 0, 1 and 2 and the fighter ends at 3, so the first layer
        // in the list is foremost.
        layer.depth = depth++;
    }
}

void BaseFighter::chooseMoves() {
    // With no valid choice the slot keeps what it held before.
    if (const Choice* choice = chosen(special1Table, global.special1)) moves.form0special1 = &choice->move;
    if (const Choice* choice = chosen(special2Table, global.special2)) moves.form0special2 = &choice->move;
}

PoseRow BaseFighter::poseRow(Pose pose) const {
    PoseRow row = PlayerFighter::poseRow(pose);
    const bool first = pose == Pose::Special1 || pose == Pose::Special1Hold;
    const bool holding = pose == Pose::Special1Hold || pose == Pose::Special2Hold;
    if (!first && !holding && pose != Pose::Special2) return row;

    const Choice* choice = first ? chosen(special1Table, global.special1) : chosen(special2Table, global.special2);
    // The inherited sprite is dropped even when no choice is found, so the row then names no
    // sprite, while its other settings stay as inherited.
    row.sprite.reset();
    if (choice != nullptr) row.sprite = holding ? choice->holdSprite : choice->launchSprite;
    return row;
}

} // namespace ember

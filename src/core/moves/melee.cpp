/*
 * Plays a punch or kick one step at a time, from values that the constructor merges out of style
 * and row. Each step halts the fighter, begins the move if its pose is new, strikes on the hit
 * frame, reads attack, and drifts. From the end frame on it leaves for the next slot or an exit
 * state.
 */
#include "core/moves/melee.h"

namespace ember {
namespace {

/// After a teleport the opponent hangs still until this frame, so that the blow cannot miss.
constexpr int pinnedUntilFrame = 2;

} // namespace

Melee::Melee(const MeleeStyle& style, MeleeRow row) : style_(style), row_(std::move(row)) {
    style_.window = row_.window.value_or(style.window);
    style_.drift = row_.drift.value_or(style.drift);
    style_.chain = row_.chain.value_or(style.chain);
    // Needs the merged chain from the line above. Chaining on a press forces this on, or the flag
    // that `chainsOn` reads would not be set here.
    style_.notesPress = row_.notesPress.value_or(style.notesPress) || style_.chain == Chain::OnPress;
    style_.clearsComboAtEnd = row_.clearsComboAtEnd.value_or(style.clearsComboAtEnd);
    if (row_.landing) style_.landing = row_.landing;
    if (row_.exit != nullptr) style_.exit = row_.exit;
}

void Melee::run(Fighter& f) const {
    const ChainPlace& place = style_.place;
    f.halt();
    if (place.clears != nullptr) f.*place.clears = false;
    f.arm(FighterTimer::ComboWindow, style_.window);
    if (f.takePose(place.pose)) begin(f);
    if (style_.landing && f.frame < pinnedUntilFrame) f.opponent().halt();
    if (f.frame == row_.hitFrame.in(f.form, 1)) strike(f);

    if (f.input_attack) {
        // If the down attack cannot be entered, the press still counts for the chain below.
        if (style_.opensDownAttack && f.input_down && f.tryEnter(f.moves.attackdown)) return;
        if (style_.notesPress && place.pressSets != nullptr) f.*place.pressSets = true;
    }
    f.drift(style_.drift);
    // Comes after the attack check, so a press on the last step still chains.
    if (f.frame >= row_.endFrame) end(f);
}

void Melee::begin(Fighter& f) const {
    if (const auto& landing = style_.landing) {
        f.game.playEffect(soundTeleport);
        const double m = f.mirroring();
        // With `Landing{40, 10}`, a mirroring of 1 gives the offset (40, -10), and -1 gives (-40,
        // -10).
        f.moveTo(f.opponent().position() + Vec{landing->distance * m, landing->tilt * m - landing->above});
        if (style_.clearsComboOnLanding) f.combo = Combo::None;
        if (style_.drift == 0) return;
    }
    f.faceForAdvance();
}

void Melee::strike(const Fighter& f) const {
    makeHitArea(f, {.kind = row_.kind.in(f.form, style_.kind),
                    .sprite = row_.sprite.in(f.form),
                    .inFront = row_.inFront.in(f.form),
                    .above = row_.above.in(f.form),
                    .areaSpeed = row_.areaSpeed.in(f.form, style_.areaSpeed)});
}

bool Melee::chainsOn(Fighter& f) const {
    switch (style_.chain) {
        case Chain::Never: return false;
        // Needs a place whose `pressSets` is not null.
        case Chain::OnPress: return f.*style_.place.pressSets;
        case Chain::IfNear: return f.gapTo(f.opponent()) < strikingGap;
        case Chain::OnToss: f.reseed(); [[fallthrough]];
        case Chain::OnTossWithoutReseed: return f.draw(2) == 1;
    }
    return false;
}

void Melee::end(Fighter& f) const {
    if (style_.clearsComboAtEnd) f.combo = Combo::None;
    // `next` is null for the last hits, so their chain must stay `Never`; the short circuit then
    // keeps it from being used.
    if (chainsOn(f) && f.tryEnter(f.moves.*style_.place.next)) return;
    f.enter(style_.exit != nullptr ? *style_.exit : f.side.normal);
}

} // namespace ember

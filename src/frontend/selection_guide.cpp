/*
 * Draws the captions, the prompt and the tile marks of a selection screen over everything else.
 * One object does it all, reading the picker for whose turn it is and the globals for the
 * computer's fighter. It stores nothing about the picks, so going back or changing a pick shows at
 * the next draw.
 */
#include "frontend/selection_guide.h"

#include "frontend/picker.h"

namespace ember {
namespace {

constexpr Kind objSelectionGuide{"objSelectionGuide"};

constexpr Vec promptAt{320, 199};
constexpr Vec belowPortrait{0, 76};
constexpr Vec towardPlateEnd{81, 0};

const SpriteRef plate = "sprPlate";
const SpriteRef prompts = "sprPrompt";
const SpriteRef unknownRival = "sprUnknownRival";
const SpriteRef tournamentRivals = "RivalsName";
const SpriteRef tileFrame = "sprTileFrame";
const SpriteRef tileRing = "sprTileRing";
const SpriteRef tag = "sprTag";
const SpriteRef swapTag = "sprSwapTag";

class SelectionGuide : public Object {
public:
    // The overlay depth puts the guide in front of the tiles, buttons and portraits, which lie at
    // depth 0.
    SelectionGuide(Room& room, GameMode mode) : Object(room, objSelectionGuide), mode_(mode) { depth = overlayDepth; }

protected:
    void onDraw(Pen& pen) const override {
        captionPlayer(pen);
        captionComputer(pen);
        drawPrompt(pen);
        markTiles(pen);
    }

private:
    // Until player one has picked, `selected` is merely the tile nearest the pointer, so it does
    // not count as a pick.
    const SelectionTile* playerPick() const { return picker_.alreadySelect ? picker_.selected : nullptr; }

    // Looked up from the stored fighter, not from the picker's selected2, which keeps following
    // the pointer after the pick. It is null while no fighter is stored.
    const SelectionTile* computerPick() const { return tileOf(room, global.player2Character); }

    void captionPlayer(Pen& pen) const {
        constexpr Vec at = playerPortraitAt + belowPortrait;
        pen.sprite(plate, frameOf(Corner::Player), {at});
        pen.sprite(tag, frameOf(Corner::Player), {at - towardPlateEnd});
        // Nothing is selected until the picker has taken its first step.
        if (picker_.selected != nullptr) pen.sprite(picker_.selected->spriteName, frameOf(NameAnchor::Middle), {at});
    }

    /// The computer's portrait follows the pointer even after its pick. While it shows someone else, it is marked as
    /// a mere offer, and the fighter who will really fight is pinned to its corner.
    void captionComputer(Pen& pen) const {
        constexpr Vec at = computerPortraitAt + belowPortrait;
        const SelectionTile* shown = picker_.alreadySelect ? picker_.selected2 : nullptr;
        const SelectionTile* picked = computerPick();
        pen.sprite(plate, frameOf(Corner::Computer), {at});
        if (shown != nullptr) pen.sprite(shown->spriteName, frameOf(NameAnchor::Middle), {at});
        if (shown == nullptr && mode_ == GameMode::Tournament)
            pen.sprite(tournamentRivals, frameOf(NameAnchor::Middle), {at});
        if (!picker_.alreadySelect) pen.sprite(unknownRival, 0, {computerPortraitAt});
        // The plain tag will do when nobody is on offer, when nothing is picked yet, or when the
        // portrait shows the pick itself. Otherwise the portrait is an offer: the swap tag goes to
        // {565, 161} and the real pick is pinned at {594, 47}.
        if (shown == nullptr || picked == nullptr || shown == picked) {
            return pen.sprite(tag, frameOf(Corner::Computer), {at + towardPlateEnd});
        }

        constexpr Vec pinnedAt = computerPortraitAt + Vec{104, -38};
        pen.sprite(swapTag, 0, {at + towardPlateEnd - Vec{6, 0}});
        pen.sprite(picked->sprite, 0, {pinnedAt});
        pen.sprite(tileFrame, 0, {pinnedAt});
        pen.sprite(tileRing, frameOf(Corner::Computer), {pinnedAt});
        pen.sprite(tag, frameOf(Corner::Computer), {pinnedAt + Vec{0, 33}});
    }

    Prompt prompt() const {
        // The mode is tested first because in a tournament the player picks no opponent, so the
        // later prompts do not apply.
        if (mode_ == GameMode::Tournament) return Prompt::PickChampion;
        if (picker_.bothPicked()) return Prompt::Versus;
        return picker_.alreadySelect ? Prompt::PickOpponent : Prompt::PickFighter;
    }

    void drawPrompt(Pen& pen) const {
        constexpr Vec aside{21, 0}; // half the width of "VS", and a space
        pen.sprite(prompts, frameOf(prompt()), {promptAt});
        if (prompt() != Prompt::Versus) return;
        // The versus prompt needs both picks, so playerPick is not null here, and Picker::pick has
        // stored the fighter that computerPick looks up.
        pen.sprite(playerPick()->spriteName, frameOf(NameAnchor::End), {promptAt - aside});
        pen.sprite(computerPick()->spriteName, frameOf(NameAnchor::Start), {promptAt + aside});
    }

    void markTiles(Pen& pen) const {
        for (const Instance* tile : room.all(objCharacters)) pen.sprite(tileFrame, 0, {tile->position()});
        // The ring under the pointer takes the colour of the side whose turn it is, and is faint
        // until the pointer is held down.
        if (const Instance* hovered = room.at(room.pointerPosition(), objCharacters)) {
            const Corner choosing = picker_.alreadySelect ? Corner::Computer : Corner::Player;
            pen.sprite(tileRing, frameOf(choosing), {hovered->position()},
                       {.alpha = game.input().pointer().held() ? 1 : 0.6});
        }

        // The tags take opposite corners, since both sides may pick one fighter.
        const std::array picks{std::tuple{Corner::Player, playerPick(), Vec{-18, -29}},
                               std::tuple{Corner::Computer, computerPick(), Vec{18, 29}}};
        // All rings are drawn before any tag. When both sides pick one fighter, a single loop
        // would lay the computer's ring over the player's tag.
        for (const auto& [corner, tile, tagOffset] : picks) {
            if (tile != nullptr) pen.sprite(tileRing, frameOf(corner), {tile->position()});
        }
        for (const auto& [corner, tile, tagOffset] : picks) {
            if (tile != nullptr) pen.sprite(tag, frameOf(corner), {tile->position() + tagOffset});
        }
    }

    const GameMode mode_;
    // Bound during construction through an unchecked lookup, so the picker must be placed before
    // the guide.
    const Picker& picker_ = pickerOf(room);
};

} // namespace

void placeSelectionGuide(Room& room, GameMode mode) {
    room.create<SelectionGuide>(mode);
    // The title stands midway between the portraits, at {320, 85}.
    decorate(room, "sprModeTitle", (playerPortraitAt + computerPortraitAt) * 0.5, frameOf(mode));
    decorate(room, "sprCard", playerPortraitAt, frameOf(Corner::Player));
    decorate(room, "sprCard", computerPortraitAt, frameOf(Corner::Computer));
    // Placed last so that the panel lies behind the title and the cards.
    decorate(room, "sprSelectionPanel");
}

} // namespace ember

#include "frontend/selection_guide.h"

#include "frontend/picker.h"

namespace ember {
namespace {

constexpr Kind objSelectionGuide{"objSelectionGuide"};

constexpr Vec promptAt{320, 199};
constexpr Vec belowPortrait{0, 76};

const SpriteRef plate = "sprPlate";
const SpriteRef prompts = "sprPrompt";
const SpriteRef unknownRival = "sprUnknownRival";
const SpriteRef tileFrame = "sprTileFrame";
const SpriteRef tileRing = "sprTileRing";
const SpriteRef tileTag = "sprTileTag";

class SelectionGuide : public Object {
public:
    SelectionGuide(Room& room, GameMode mode) : Object(room, objSelectionGuide), mode_(mode) { depth = overlayDepth; }

protected:
    void onDraw(Pen& pen) const override {
        drawPlate(pen, Corner::Player, playerPortraitAt, picker_.selected);
        drawPlate(pen, Corner::Computer, computerPortraitAt, picker_.alreadySelect ? picker_.selected2 : nullptr);
        if (!picker_.alreadySelect) pen.sprite(unknownRival, 0, {computerPortraitAt});
        drawPrompt(pen);
        markTiles(pen);
    }

private:
    const SelectionTile* playerPick() const { return picker_.alreadySelect ? picker_.selected : nullptr; }

    const SelectionTile* computerPick() const {
        for (const Instance* instance : room.all(objCharacters)) {
            const auto* tile = static_cast<const SelectionTile*>(instance);
            if (tile->Character2 == global.player2Character) return tile;
        }
        return nullptr;
    }

    static void drawPlate(Pen& pen, Corner corner, Vec portrait, const SelectionTile* shown) {
        pen.sprite(plate, frameOf(corner), {portrait + belowPortrait});
        if (shown != nullptr) pen.sprite(shown->spriteName, 0, {portrait + belowPortrait});
    }

    Prompt prompt() const {
        if (mode_ == GameMode::Tournament) return Prompt::PickChampion;
        if (picker_.bothPicked()) return Prompt::Versus;
        return picker_.alreadySelect ? Prompt::PickOpponent : Prompt::PickFighter;
    }

    /// The computer's portrait goes on following the pointer, so it is this line that says who will fight.
    void drawPrompt(Pen& pen) const {
        constexpr Vec aside{100, 0};
        pen.sprite(prompts, frameOf(prompt()), {promptAt});
        if (prompt() != Prompt::Versus) return;
        pen.sprite(playerPick()->spriteName, 0, {promptAt - aside});
        pen.sprite(computerPick()->spriteName, 0, {promptAt + aside});
    }

    void markTiles(Pen& pen) const {
        for (const Instance* tile : room.all(objCharacters)) pen.sprite(tileFrame, 0, {tile->position()});
        if (const Instance* hovered = room.at(room.pointerPosition(), objCharacters)) {
            const Corner choosing = picker_.alreadySelect ? Corner::Computer : Corner::Player;
            pen.sprite(tileRing, frameOf(choosing), {hovered->position()},
                       {.alpha = game.input().pointer().held() ? 1 : 0.7});
        }

        // The tags take opposite corners, since both sides may pick one fighter.
        const std::array picks{std::tuple{Corner::Player, playerPick(), Vec{-18, -29}},
                               std::tuple{Corner::Computer, computerPick(), Vec{18, 29}}};
        for (const auto& [corner, tile, tagOffset] : picks) {
            if (tile != nullptr) pen.sprite(tileRing, frameOf(corner), {tile->position()});
        }
        for (const auto& [corner, tile, tagOffset] : picks) {
            if (tile != nullptr) pen.sprite(tileTag, frameOf(corner), {tile->position() + tagOffset});
        }
    }

    const GameMode mode_;
    const Picker& picker_ = pickerOf(room);
};

} // namespace

void placeSelectionGuide(Room& room, GameMode mode) {
    room.create<SelectionGuide>(mode);
    decorate(room, "sprModeTitle", (playerPortraitAt + computerPortraitAt) * 0.5, frameOf(mode));
    decorate(room, "sprCard", playerPortraitAt, frameOf(Corner::Player));
    decorate(room, "sprCard", computerPortraitAt, frameOf(Corner::Computer));
    decorate(room, "sprSelectionPanel");
}

} // namespace ember

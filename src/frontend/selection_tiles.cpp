#include "frontend/selection_tiles.h"

#include "assets/portrait_sprites.h"
#include "core/base_fighter/base_fighter.h"
#include "opponents/opponents.h"
#include "roster/roster.h"

namespace ember {
namespace {

struct Entrant {
    std::string_view prefix; ///< of its face, its portrait and its name
    const FighterKind* asPlayer;
    const FighterKind* asComputer;
    std::size_t tournamentPlace;
};

/// In the order of the single match and practice.
constexpr std::array<Entrant, 13> entrants{{
    {"FinalBoss", &objFinalBoss, &objIAFinalBoss, 0},
    {"Boss5", &objBoss5, &objIABoss5, 1},
    {"Boss2", &objBoss2, &objIABoss2, 4},
    {"Nembra", &objNembra, &objIANembra, 7},
    {"RealBoss", &objRealBoss, &objIARealBoss, 6},
    {"White", &objWhite, &objIAWhite, 3},
    {"Rogue", &objRogue, &objIARogue, 9},
    {"Sting", &objSting, &objIASting, 5},
    {"Base", &objBase, &objIABase, 10},
    {"Boss1", &objBoss1, &objIABoss1, 8},
    {"Telay", &objTelay, &objIATelay, 2},
    {"Primo", &objPrimo, &objIAPrimo, 11},
    {"Boss6", &objBoss6, &objIABoss6, 12},
}};

/// A row of seven over a row of six, far enough apart that the tile under the pointer is always the nearest one.
Vec positionOf(std::size_t place) {
    constexpr std::size_t upperRow = 7;
    constexpr Vec first{92, 252};
    constexpr Vec pitch{76, 78};
    if (place < upperRow) return first + Vec{static_cast<double>(place) * pitch.x, 0};
    return first + Vec{(static_cast<double>(place - upperRow) + 0.5) * pitch.x, pitch.y};
}

/// With a hair style or an outfit out of range, the tile keeps its plain face and has no portrait.
void showBaseFighter(SelectionTile& tile, const Globals& global) {
    const auto hairStyle = choiceAmong(hairStyleCount, global.hairNumber);
    const auto outfit = choiceAmong(outfitCount, global.ropaNumber);
    if (!hairStyle || !outfit) return;
    tile.sprite = &spriteNamed(baseFaceName(*hairStyle, *outfit));
    tile.spriteFace = &spriteNamed(basePortraitName(*hairStyle, *outfit));
}

void placeTile(Room& room, const Entrant& entrant, Vec at) {
    auto& tile = room.create<SelectionTile>(at);
    const std::string prefix(entrant.prefix);
    tile.Character1 = entrant.asPlayer;
    tile.Character2 = entrant.asComputer;
    tile.spriteName = &spriteNamed(prefix + "Name");
    if (entrant.asPlayer == &objBase) return showBaseFighter(tile, gameOf(room).global);
    tile.sprite = &spriteNamed(prefix + "Face");
    tile.spriteFace = &spriteNamed(prefix + "Portrait");
}

} // namespace

SelectionTile::SelectionTile(Room& room, Vec at) : Instance(room, objCharacters, at) {
    sprite = SpriteRef("PlainFace");
}

void placeTiles(Room& room, GameMode mode) {
    auto inOrder = entrants;
    if (mode == GameMode::Tournament) std::ranges::sort(inOrder, {}, &Entrant::tournamentPlace);
    for (std::size_t place = 0; place < inOrder.size(); ++place) placeTile(room, inOrder[place], positionOf(place));
}

const SelectionTile* tileOf(const Room& room, const FighterKind* fighter) {
    for (const Instance* instance : room.all(objCharacters)) {
        const auto* tile = static_cast<const SelectionTile*>(instance);
        if (tile->Character1 == fighter || tile->Character2 == fighter) return tile;
    }
    return nullptr;
}

const SelectionTile* tileNearest(const Room& room, Vec point) {
    return static_cast<const SelectionTile*>(room.nearest(point, objCharacters));
}

bool pointerIsOverATile(const Room& room) {
    return room.at(room.pointerPosition(), objCharacters) != nullptr;
}

} // namespace ember

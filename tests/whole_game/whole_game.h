#pragma once

#include "core/director.h"
#include "frontend/controls_card.h"
#include "frontend/selection_screen.h"
#include "frontend/selection_tiles.h"
#include "support/headless_game.h"

namespace ember::testing {

struct Launch {
    std::optional<std::string> settings; ///< what "Save.sav" holds; nothing for a first run
    bool controlsCard = true;            ///< otherwise `adverts` records the requests, and nothing covers the game
    std::uint64_t time = 0;              ///< on the clock, which seeds the dice
};

/// A base class only so that the card is built before the game that holds on to it.
struct WithControlsCard {
    ControlsCard card;
};

/// All of Emberfist on the fake host, standing at the main menu, and worked with the mouse as a player would.
class WholeGame : public WithControlsCard, public HeadlessGame {
public:
    explicit WholeGame(const Launch& launch = {});

    RoomId roomId() const { return room().id; }
    std::string& settings() { return storage.files.at("Save.sav"); }
    Fighter& player() const { return fighterOf(room(), playerSide); }
    Fighter& computer() const { return fighterOf(room(), computerSide); }

    // These throw `std::logic_error`, naming what they looked for, if it is not on the screen.
    Vec placeOf(const ButtonKind& button) const;
    /// The tile of a fighter of either side.
    const SelectionTile& tileOf(const FighterKind& fighter) const;

    /// Clicks the button, and runs on into the room that it leads to, if any.
    void press(const ButtonKind& button);
    /// Waits until the picker takes picks again, and clicks the fighter's tile.
    void pick(const FighterKind& fighter);

    /// From the main menu to a selection screen.
    void open(GameMode mode);
    /// From a selection screen to the first step of its fight. A tournament ignores `computerKind`.
    void startFight(const FighterKind& playerKind, const FighterKind& computerKind);
};

} // namespace ember::testing

#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace ember {

struct FighterKind;

enum class RoomId : std::uint8_t {
    Global_Variables,
    MainMenu,
    Character_Select_LocalVS,
    Character_Select_Practice,
    Character_Select_Tournament,
    Credits,
    PauseMenu,
    Fight_LocalVS,
    Fight_Practice,
    Fight_Tournament,
};

/// What the screens and the fight hand to one another. The defaults are the start-up values.
struct Globals {
    bool volume = true; ///< sound effects play
    bool music = true;  ///< the menu track plays between tournament fights

    // Which round intro opens a fight. A match is one round, so only the first is ever set.
    bool round1 = true;
    bool round2 = false;
    bool round3 = false;

    bool Rpersistent = false;                 ///< a fight waits behind the pause menu, or was quit from it
    std::optional<RoomId> room_behind_pause2; ///< where the pause menu returns to

    const FighterKind* player1Character = nullptr;
    const FighterKind* player2Character = nullptr;
    int imapa = 0;                        ///< the chosen map
    std::vector<const Sprite*> mapas;     ///< each map's fight background
    std::vector<const Sprite*> miniMapas; ///< each map's preview
    int songs = 0;                        ///< the chosen fight track

    int i = 0;     ///< fights won in this tournament run
    Real hp = 100; ///< player one's health across a tournament

    // The base fighter's customisation. These come from the settings file and may hold any number: see `choiceAmong`.
    Real hairNumber;
    Real ropaNumber;
    Real special1;
    Real special2;

    // The same for the computer's base fighter, whose layers nothing creates.
    Real hair2Number;
    Real ropa2Number;
    Real player2Special1;
    Real player2Special2;

    std::string interID;       ///< the advert unit
    bool interCargado = false; ///< an advert is being loaded
    bool callInter = false;    ///< an advert has been shown, and the next is not yet asked for
};

/// `value` as an index below `count`, or nothing if it is out of range or not whole.
constexpr std::optional<std::size_t> choiceAmong(std::size_t count, Real value) {
    for (std::size_t index = 0; index < count; ++index) {
        if (value == index) return index;
    }
    return std::nullopt;
}

/// One run of Emberfist. Nothing that changes lives outside it.
class Game : public Runtime {
public:
    using Runtime::Runtime;

    Globals global;

    /// Plays a sound effect once, unless effects are switched off.
    void playEffect(const Sound& sound, int priority = 1) const {
        if (global.volume) host.speaker.play(sound, priority);
    }

    /// Shows an advert, and asks for the next one to be loaded.
    void showAdvert() {
        global.callInter = true;
        adverts.show();
    }
};

/// Every room of Emberfist is run by a `Game`.
inline Game& gameOf(const Room& room) {
    return static_cast<Game&>(room.runtime);
}

/// An instance with the game at hand.
class Object : public Instance {
public:
    Object(Room& room, const Kind& kind, Vec at = {}) : Instance(room, kind, at), game(gameOf(room)) {}

    /// Its scale whichever way it faces: the size at which its pictures are painted.
    Vec unmirroredScale() const { return {std::abs(scale.x), scale.y}; }

    Game& game;
    Globals& global = game.global;
    Speaker& speaker = game.host.speaker;
};

} // namespace ember

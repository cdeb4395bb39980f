#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/media.h"

// All that the game knows of the world outside it. SDL implements these for players, and plain fakes do for tests.

namespace ember {

/// The game is shown in a port of this shape. A host scales the port to its window and letterboxes the rest.
inline constexpr Vec portSize{1280, 720};

struct Tint {
    Color blend = white;
    double alpha = 1;
};

/// Takes the drawing of one frame, back to front.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Until the next call, coordinates are such that `visible` fills the port. It always has the port's proportions.
    /// A room that zooms in and out shows no narrower view than `sharpest` wide: a canvas may paint its pictures for
    /// that view, and draw them smaller in the wider ones, so that a change of view needs no picture painted anew.
    virtual void look(const Box& visible, double sharpest) = 0;
    /// `count` of `sprite`'s pictures from `first` on, at this enlargement, may show at any moment and anywhere. A
    /// canvas may paint them ahead of need, and keep them for as long as every frame says so again.
    virtual void expect(const Sprite& /*sprite*/, Vec /*scale*/, int /*first*/, int /*count*/) {}
    /// `picture` counts from 0 to below `frames * picturesPerFrame`.
    virtual void drawSprite(const Sprite& sprite, int picture, const Transform& transform, const Tint& tint) = 0;
    /// One line of text, from its top-left corner.
    virtual void drawLine(std::string_view line, Vec corner, const Font& font, Color color) = 0;
    virtual void fillBox(const Box& box, const Tint& tint) = 0;
    virtual void fillCircle(Vec centre, double radius, const Tint& tint) = 0;
};

/// One sound may play several times at once; `stop`, `pause` and `resume` act on all of them.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// When every voice is taken, a sound gives way to one of a higher or equal priority.
    virtual void play(const Sound& sound, int priority) = 0;
    virtual void loop(const Sound& sound, int priority) = 0;
    virtual void stop(const Sound& sound) = 0;
    virtual void stopAll() = 0;
    virtual void pause(const Sound& sound) = 0;
    virtual void resume(const Sound& sound) = 0;
    /// A paused sound counts as playing.
    virtual bool isPlaying(const Sound& sound) const = 0;
};

// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Enter, Escape, F1, F5,
    Other, ///< any key that the game has no use for but as "any key"
};
// clang-format on
inline constexpr int keyCount = static_cast<int>(Key::Other) + 1;

/// The face buttons are numbered bottom, right, left, top.
enum class PadButton : std::uint8_t { Face1, Face2, Face3, Face4, RightShoulder };
inline constexpr int padButtonCount = static_cast<int>(PadButton::RightShoulder) + 1;
inline constexpr int padSlotCount = 6;

struct KeyEvent {
    Key key;
    bool down;
};

/// The mouse with its left button, or one finger.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr std::int64_t mouse = -1;

    Phase phase;
    Vec position; ///< in port pixels; outside the port over a letterbox bar
    std::int64_t finger = mouse;
};

struct PadPlugEvent {
    int slot;
    bool connected;
};

struct PadButtonEvent {
    int slot;
    PadButton button;
    bool down;
};

struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, PointerEvent, PadPlugEvent, PadButtonEvent, FocusLostEvent>;

class InputSource {
public:
    virtual ~InputSource() = default;

    /// What has happened since the last call, oldest first.
    virtual std::vector<InputEvent> poll() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Nanoseconds since a moment that differs from run to run.
    virtual std::uint64_t now() const = 0;
};

/// Small files that outlive the run, which other runs of the game may share.
class Storage {
public:
    /// What a file held when a change came to it.
    struct Found {
        bool exists = false;
        std::optional<std::string> contents; ///< nothing if the file is missing or cannot be read
    };
    /// What the file is to hold, made from what it held; nothing to leave it as it is.
    using Edit = std::function<std::optional<std::string>(const Found& found)>;

    virtual ~Storage() = default;

    /// Both see every change that was asked for before them.
    virtual bool exists(std::string_view name) const = 0;
    /// Nothing if the file is missing, cannot be read or is too large to be one of the game's.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// Reads the file and replaces it in one go with what `edit` makes of it, unless it is read-only, and no other run
    /// of the game writes it in between. On failure the old file stays whole. The change may be made later, though
    /// always in the order asked; then true means only that it was taken.
    virtual bool change(std::string_view name, Edit edit) = 0;

    bool write(std::string_view name, std::string contents) {
        return change(name, [contents = std::move(contents)](const Found&) { return contents; });
    }
};

class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(std::string_view address) = 0;
};

class DebugLog {
public:
    virtual ~DebugLog() = default;

    virtual void write(std::string_view message) = 0;
};

/// The services that a running game holds on to. The canvas is handed over frame by frame.
struct Host {
    Speaker& speaker;
    InputSource& input;
    Clock& clock;
    Storage& storage;
    Browser& browser;
    DebugLog& log;
};

} // namespace ember

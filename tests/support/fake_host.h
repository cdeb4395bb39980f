/*
 * Stands in for the platform's services so that a test can run the game and then inspect what it
 * did. A test sets the plain public fields, such as pending events, the time or the files, and the
 * game reads them through the usual interfaces. In the other direction, calls from the game are
 * appended to public lists or counted. Nothing moves by itself: the clock and the speaker's voices
 * change only when a test changes them, and the clock and the speaker are advanced separately.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/advert_service.h"
#include "platform/host.h"

// The host without a screen: scripted input, a settable clock, and a record of all that is drawn and played.

namespace ember::testing {

class FakeClock : public Clock {
public:
    std::uint64_t now() const override { return nanoseconds; }

    // Stands still until a test sets it; advancing the speaker does not move it.
    std::uint64_t nanoseconds = 0;
};

class ScriptedInput : public InputSource {
public:
    // Hands over the pending events and leaves the list empty, so an event is delivered once.
    std::vector<InputEvent> poll() override { return std::exchange(pending, {}); }

    std::vector<InputEvent> pending;
};

/// A sound ends after its length, as counted by `advance`.
class RecordingSpeaker : public Speaker {
public:
    void play(const Sound& sound, int priority) override;
    void loop(const Sound& sound, int priority) override;
    void stop(const Sound& sound) override;
    // Clears the voices but not starts_, so timesStarted still counts sounds that were stopped.
    void stopAll() override { voices_.clear(); }
    void pause(const Sound& sound) override { setPaused(sound, true); }
    void resume(const Sound& sound) override { setPaused(sound, false); }
    bool isPlaying(const Sound& sound) const override;

    // True if at least one voice of the sound is paused. A paused voice still counts as playing.
    bool isPaused(const Sound& sound) const;
    int timesStarted(const Sound& sound) const;
    // Lets time pass for voices that aren't paused and removes those that have run out.
    void advance(double seconds);

private:
    // One start of a sound; the same sound can have several voices at once.
    struct Voice {
        const Sound* sound;
        // Infinite for a loop.
        double secondsLeft;
        bool paused = false;
    };

    void start(const Sound& sound, double seconds);
    void setPaused(const Sound& sound, bool paused);

    std::vector<Voice> voices_;
    // Starts through play and loop alike, counted by the sound's address.
    std::map<const Sound*, int> starts_;
};

// Keeps the arguments of drawing calls in lists, one for each kind, in call order. The order
// between kinds, such as a box and a sprite, is not recorded. Nothing here empties the lists, so a
// canvas used for several frames holds them all together.
class RecordingCanvas : public Canvas {
public:
    struct DrawnSprite {
        // Not owned: the sprite has to outlive the record, as does the font of a line.
        const Sprite* sprite;
        int picture;
        Transform transform;
        Tint tint;
    };
    struct DrawnLine {
        // A copy, because the view passed to drawLine may not outlast the call.
        std::string text;
        Vec corner;
        const Font* font;
        Color color;
    };
    struct DrawnBox {
        Box box;
        Tint tint;
    };
    // An announcement that count pictures of the sprite, from first on, may be drawn soon;
    // foresees consults it.
    struct Expected {
        const Sprite* sprite;
        int first;
        int count;
    };

    void look(const Box& visible, double /*sharpest*/) override { views.push_back(visible); }
    void drawSprite(const Sprite& sprite, int picture, const Transform& transform, const Tint& tint) override {
        sprites.push_back({&sprite, picture, transform, tint});
    }
    void drawLine(std::string_view line, Vec corner, const Font& font, Color color) override {
        lines.push_back({std::string(line), corner, &font, color});
    }
    void fillBox(const Box& box, const Tint& tint) override { boxes.push_back({box, tint}); }
    void fillCircle(Vec centre, double /*radius*/, const Tint& /*tint*/) override { circles.push_back(centre); }
    void expect(const Sprite& sprite, Vec /*scale*/, int first, int count) override {
        expected.push_back({&sprite, first, count});
    }

    /// Back to front.
    std::vector<std::string> spriteNames() const;
    /// The first drawing of the sprite, or null.
    const DrawnSprite* find(std::string_view spriteName) const;
    /// Whether the frame drew or expected the picture, or drew one of the few before it, which the painters then
    /// paint ahead.
    bool foresees(const Sprite& sprite, int picture) const;

    std::vector<Box> views;
    std::vector<DrawnSprite> sprites;
    std::vector<DrawnLine> lines;
    std::vector<DrawnBox> boxes;
    std::vector<Vec> circles;
    std::vector<Expected> expected;
};

class MemoryStorage : public Storage {
public:
    bool exists(std::string_view name) const override { return files.contains(name); }
    std::optional<std::string> read(std::string_view name) const override;
    bool change(std::string_view name, Edit edit) override;

    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> files;
    // Set to false to make change fail; reading still works.
    bool writable = true;
};

class RecordingBrowser : public Browser {
public:
    void open(std::string_view address) override { opened.emplace_back(address); }

    std::vector<std::string> opened;
};

class RecordingLog : public DebugLog {
public:
    void write(std::string_view message) override { messages.emplace_back(message); }

    std::vector<std::string> messages;
};

/// Counts what it is asked, reports only what a test hands it, and never covers the game.
class RecordingAdverts : public AdvertService {
public:
    void initialise(std::string_view unit, std::string_view /*options*/) override { units.emplace_back(unit); }
    void load() override { ++loads; }
    void show() override { ++shows; }
    // Reports the notifications once, then starts over with an empty list.
    std::vector<Notification> takeNotifications() override { return std::exchange(toReport, {}); }
    bool covering() const override { return false; }
    void step(const Input& /*input*/) override {}
    void draw(Pen& /*pen*/) const override {}

    std::vector<std::string> units;
    // Counts requests only: load and show cause no notification, so a test that wants one puts it
    // in toReport.
    int loads = 0;
    int shows = 0;
    std::vector<Notification> toReport;
};

struct FakeHost {
    RecordingSpeaker speaker;
    ScriptedInput input;
    FakeClock clock;
    MemoryStorage storage;
    RecordingBrowser browser;
    RecordingLog log;

    // The list is positional, so its order must follow the members of Host.
    Host host() { return {speaker, input, clock, storage, browser, log}; }
};

} // namespace ember::testing

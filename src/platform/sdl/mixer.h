#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <span>
#include <unordered_map>

#include "platform/host.h"
#include "platform/makers.h"
#include "platform/sdl/handle.h"
#include "platform/sdl/workers.h"

namespace ember::sdl {

/// Plays the game's sounds, which are made on another thread from the moment it opens. A loop that is not made yet
/// starts when it is; a single playing is left out, as it would come too late. Without an audio device nothing plays.
/// A stopped sound is over at once for the game, but takes a moment to fall silent, which spares the ear a click.
///
/// A track takes megabytes where an effect takes kilobytes, so of the sounds that last longer than `longSound`, the
/// mixer holds only the `longSoundsHeld` that were played last (the menus' theme and a fight's track) and makes the
/// others when they are played, which takes a few tenths of a second.
class Mixer : public Speaker {
public:
    static constexpr int voiceCount = 32;
    static constexpr int fadeFrames = sampleRate / 100;
    static constexpr double longSound = 10; // seconds
    static constexpr int longSoundsHeld = 2;

    Mixer(const Synthesiser& synthesiser, std::span<const Sound* const> soundsInOrderOfNeed);
    ~Mixer() override;

    /// Starts the loops that have been waiting and are now made.
    void update();

    void play(const Sound& sound, int priority) override;
    void loop(const Sound& sound, int priority) override;
    void stop(const Sound& sound) override;
    void stopAll() override;
    void pause(const Sound& sound) override;
    void resume(const Sound& sound) override;
    bool isPlaying(const Sound& sound) const override;

private:
    struct Recording {
        std::shared_ptr<Order<Samples>> making;
        Handle<Mix_Chunk, Mix_FreeChunk> chunk; ///< points into the samples
        std::uint64_t lastPlayed = 0;           ///< the serial of the last voice that played it
    };

    /// How far a channel is on its way down to silence, which the audio thread reads and advances.
    struct Fade {
        static constexpr int none = -1;
        std::atomic<int> framesLeft = none;
    };

    /// What one of the mixer's channels was last given.
    struct Voice {
        const Sound* sound = nullptr;
        int priority = 0;
        bool looped = false;
        bool waiting = true; ///< not handed to the channel yet
        bool paused = false;
        std::uint64_t serial = 0;
    };

    Recording& recordingOf(const Sound& sound);
    /// Lets go of the long sounds that were played longest ago and are silent, to make room for `coming`.
    void makeRoomFor(const Sound& coming);
    /// Playing, waiting, paused or still fading.
    bool isHeard(const Sound& sound) const;
    void start(Voice voice);
    bool isTaken(int channel) const;
    std::optional<int> channelFor(int priority) const;
    std::vector<int> channelsOf(const Sound& sound) const;
    /// Gives up the channel's voice, and fades out whatever it plays.
    void release(int channel);
    /// Gives up the channel's voice, and stops whatever it plays at once.
    void halt(int channel);
    static void fade(int channel, void* stream, int bytes, void* state);

    const Synthesiser& synthesiser_;
    bool open_;
    std::unordered_map<const Sound*, Recording> recordings_;
    std::array<Voice, voiceCount> voices_;
    std::array<Fade, voiceCount> fades_;
    std::uint64_t voicesStarted_ = 0;
    Workers maker_{1}; ///< only one, because a track in the making takes ten times the memory of a finished one
};

} // namespace ember::sdl

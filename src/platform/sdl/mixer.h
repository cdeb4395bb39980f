#pragma once

#include <SDL_mixer.h>

#include <array>
#include <span>
#include <unordered_map>

#include "platform/host.h"
#include "platform/makers.h"
#include "platform/sdl/handle.h"
#include "platform/sdl/workers.h"

namespace ember::sdl {

/// Plays the game's sounds, which are made on another thread from the moment it opens. A loop that is not made yet
/// starts when it is; a single playing is left out, as it would come too late. Without an audio device nothing plays.
class Mixer : public Speaker {
public:
    static constexpr int voiceCount = 32;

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
    void start(Voice voice);
    bool isTaken(int channel) const;
    std::optional<int> channelFor(int priority) const;
    std::vector<int> channelsOf(const Sound& sound) const;
    void silence(int channel);

    const Synthesiser& synthesiser_;
    bool open_;
    std::unordered_map<const Sound*, Recording> recordings_;
    std::array<Voice, voiceCount> voices_;
    std::uint64_t voicesStarted_ = 0;
    Workers maker_{1}; ///< only one, because a track in the making takes ten times the memory of a finished one
};

} // namespace ember::sdl

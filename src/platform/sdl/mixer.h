#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>

#include "platform/host.h"
#include "platform/makers.h"
#include "platform/sdl/handle.h"
#include "platform/sdl/workers.h"

namespace ember::sdl {

/// Plays the game's sounds, which are made on another thread from the moment it opens. A loop that is not made yet
/// starts when it is; a single playing is left out, as it would come too late. Without an audio device nothing plays,
/// and nor does a mixer that is made while another is open: there is one device and one set of channels to a process.
/// A stopped sound is over at once for the game, but takes a moment to fall silent, which spares the ear a click. So
/// does a paused sound, which fades in again from where it fell silent, and all that sounds as the mixer closes.
///
/// A track takes megabytes where an effect takes kilobytes, so a sound that lasts longer than `longSound` is made as it
/// plays, `aheadFrames` ahead of the device, on a thread of the mixer's own. Its tape, which is made beforehand, holds
/// more of its opening than that, so that it is heard from the first buffer after it is started.
class Mixer : public Speaker {
public:
    static constexpr int voiceCount = 32;
    static constexpr int fadeFrames = sampleRate / 100;
    static constexpr double longSound = 10; // seconds
    static constexpr std::size_t aheadFrames = sampleRate * 3 / 2;

    /// How long closing waits for what sounds to fall silent on the device.
    static constexpr auto closingWait = std::chrono::milliseconds(60);

    Mixer(const Synthesiser& synthesiser, std::span<const Sound* const> soundsInOrderOfNeed);
    ~Mixer() override;

    /// Fades out all that sounds, and closes the device once that has reached it, or after `closingWait`; after that
    /// nothing plays. `exit` and `quick_exit` close the open mixer too, since the end of the process would break off a
    /// sound at once.
    void close();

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

    /// A long sound on a channel, read from its stream ahead of the audio thread, which takes it in place of the
    /// silence that the channel plays.
    class Playback {
    public:
        Playback(std::shared_ptr<const Tape> tape, bool looped);

        /// On the streaming thread: reads on until `aheadFrames` are waiting.
        void readAhead();
        /// Played once, and heard to its end.
        bool isOver() const { return over_; }
        /// On the audio thread: fills the first `frames` of the buffer with what comes next, and the rest with
        /// silence, for which the sound waits.
        void play(std::span<Sint16> samples, std::size_t frames);

    private:
        std::shared_ptr<const Tape> tape_;
        bool looped_;
        std::size_t firstStreamed_;      ///< the frames before it were read from the opening
        std::unique_ptr<Stream> stream_; ///< made on the streaming thread, since that takes a moment
        Samples ring_; ///< `aheadFrames`, written by the streaming thread and read by the audio thread
        std::atomic<std::size_t> written_ = 0;
        std::atomic<std::size_t> heard_ = 0;
        std::atomic<bool> over_ = false;
    };

    /// How loud a channel plays: its level is the frames that a fade takes from there to silence. The audio thread
    /// moves it a frame at a time, down while the channel falls silent and else up to the full level.
    struct Fade {
        std::atomic<int> level = fadeFrames;
        std::atomic<bool> fallingSilent = false;
        /// What the channel plays in place of its silence, if anything. Changed only while its effect is unregistered.
        Playback* playback = nullptr;

        bool isSilent() const { return fallingSilent && level == 0; }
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
    std::shared_ptr<Order<std::shared_ptr<const Tape>>>& tapeOf(const Sound& sound);
    bool isMade(const Sound& sound);
    /// Has the sound made before all else that is waiting to be made.
    void makeNext(const Sound& sound);
    /// Hands the voice's sound to its channel.
    void sound(int channel);
    void start(Voice voice);
    /// Faded out, or over: a sound that ends takes its channel's effect with it, so its level stays where it was.
    bool isSilent(int channel) const;
    bool isTaken(int channel) const;
    std::optional<int> channelFor(int priority) const;
    std::vector<int> channelsOf(const Sound& sound) const;
    /// Gives up the channel's voice, and fades out whatever it plays.
    void release(int channel);
    /// Gives up the channel's voice, and stops whatever it plays at once.
    void halt(int channel);
    /// Lets go of the long sound that the channel played, which it plays no longer.
    void endPlayback(int channel);
    /// The audio thread's effect on each channel, which it calls with the channel's buffer.
    static void shape(int channel, void* stream, int bytes, void* fade);
    /// Counts the buffers that are handed to the device.
    static void count(int channel, void* stream, int bytes, void* buffers);
    void stream(const std::stop_token& stop);

    const Synthesiser& synthesiser_;
    bool open_;
    std::unordered_map<const Sound*, Recording> recordings_;
    std::unordered_map<const Sound*, std::shared_ptr<Order<std::shared_ptr<const Tape>>>> tapes_;
    std::array<Voice, voiceCount> voices_;
    std::array<Fade, voiceCount> fades_;
    std::array<std::shared_ptr<Playback>, voiceCount> playbacks_;
    std::uint64_t voicesStarted_ = 0;
    std::atomic<std::uint64_t> buffersMixed_ = 0;
    Samples silence_ = Samples(std::size_t{2} * 4096); ///< what a channel plays that a long sound is given to
    Handle<Mix_Chunk, Mix_FreeChunk> silentChunk_;
    Workers maker_{1}; ///< only one, because what is being made takes more memory than what is made
    std::mutex streamingMutex_;
    std::vector<std::weak_ptr<Playback>> streaming_; ///< what the streaming thread reads ahead
    std::condition_variable_any streamingWakes_;
    std::jthread streamer_; ///< last, so that it stops first
};

} // namespace ember::sdl

#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <mutex>

#include "assets/sounds.h"
#include "sdl/unseen_window.h"
#include "sound/workshop.h"

namespace ember::sdl {
namespace {

constexpr Sound tick{"tick", 0.01};
constexpr Sound roar{"roar", 60};
constexpr Sound shout{"shout", 60};
constexpr Sound track{"track", 0.01};
constexpr Sound slowTrack{"slowTrack", 0.01};
constexpr Sound hum{"hum", 0.5};
constexpr Sound ballad{"ballad", 20};
constexpr Sound blip{"blip", 0.005}; // over within a fade
constexpr std::array readySounds{&tick, &roar, &shout, &track, &hum};
constexpr std::int16_t humLevel = 12'000;

/// Counts the frames of the ballad, from 1 up, so that what is heard shows which of them came and in what order.
std::int16_t balladSample(std::size_t frame) {
    return static_cast<std::int16_t>(1 + frame % 20'000);
}

/// Holds two seconds of the ballad, and streams the rest only once it is let.
class BalladTape : public Tape {
public:
    explicit BalladTape(const std::atomic<bool>& mayStream) : mayStream_(mayStream) {
        for (std::size_t frame = 0; frame < opening_.size() / 2; ++frame) {
            opening_[2 * frame] = opening_[2 * frame + 1] = balladSample(frame);
        }
    }

    std::size_t frames() const override { return static_cast<std::size_t>(ballad.seconds * sampleRate); }
    std::span<const std::int16_t> opening() const override { return opening_; }
    std::unique_ptr<Stream> play(std::size_t frame) const override {
        return std::make_unique<Counter>(mayStream_, frame);
    }

private:
    class Counter : public Stream {
    public:
        Counter(const std::atomic<bool>& mayStream, std::size_t frame) : mayStream_(mayStream), frame_(frame) {}

        void read(std::span<std::int16_t> samples) override {
            mayStream_.wait(false);
            for (std::size_t i = 0; i + 1 < samples.size(); i += 2, ++frame_) {
                samples[i] = samples[i + 1] = balladSample(frame_);
            }
        }

    private:
        const std::atomic<bool>& mayStream_;
        std::size_t frame_;
    };

    const std::atomic<bool>& mayStream_;
    Samples opening_ = Samples(std::size_t{4} * sampleRate);
};

/// Makes every sound silent but the hum and the blip, which hold one level throughout, and the ballad.
class Hush : public Synthesiser {
public:
    std::unique_ptr<const Tape> tape(const Sound& sound) const override {
        if (&sound == &ballad) return std::make_unique<BalladTape>(mayStreamBallad_);
        return Synthesiser::tape(sound);
    }

    Samples render(const Sound& sound) const override {
        if (&sound == &slowTrack) mayFinishSlowTrack_.wait(false);
        {
            const std::scoped_lock lock(mutex_);
            ++renders_[&sound];
        }
        Samples samples(2 * static_cast<std::size_t>(sound.seconds * sampleRate),
                        &sound == &hum || &sound == &blip ? humLevel : 0);
        return samples;
    }

    int rendersOf(const Sound& sound) const {
        const std::scoped_lock lock(mutex_);
        return renders_[&sound];
    }

    void finishSlowTrack() {
        mayFinishSlowTrack_ = true;
        mayFinishSlowTrack_.notify_all();
    }
    void streamBallad() {
        mayStreamBallad_ = true;
        mayStreamBallad_.notify_all();
    }

private:
    std::atomic<bool> mayStreamBallad_ = false;
    std::atomic<bool> mayFinishSlowTrack_ = false;
    mutable std::mutex mutex_;
    mutable std::map<const Sound*, int> renders_;
};

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Hears all that reaches the device from the moment it is made, as the mixer hands it over.
class Ear {
public:
    Ear() { Mix_SetPostMix(listen, &heard_); }
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    /// The left samples.
    std::vector<std::int16_t> heard() const {
        const std::scoped_lock lock(heard_.mutex);
        return heard_.samples;
    }
    std::int16_t lastHeard() const {
        const std::scoped_lock lock(heard_.mutex);
        return heard_.samples.empty() ? 0 : heard_.samples.back();
    }
    /// When the buffer that held the left sample `index` reached the device.
    Clock::time_point timeOf(std::size_t index) const {
        const std::scoped_lock lock(heard_.mutex);
        return std::ranges::upper_bound(heard_.buffers, index, {}, &Buffer::first)[-1].time;
    }
    /// How many buffers reached the device after `time` and before the one that held the left sample `index`.
    std::ptrdiff_t buffersBetween(Clock::time_point time, std::size_t index) const {
        const std::scoped_lock lock(heard_.mutex);
        const auto holding = std::ranges::upper_bound(heard_.buffers, index, {}, &Buffer::first) - 1;
        return std::count_if(heard_.buffers.begin(), holding, [&](const Buffer& buffer) { return buffer.time > time; });
    }

private:
    struct Buffer {
        std::size_t first;
        Clock::time_point time;
    };
    struct Heard {
        mutable std::mutex mutex;
        std::vector<std::int16_t> samples;
        std::vector<Buffer> buffers;
    };

    static void listen(void* heard, Uint8* stream, int bytes) {
        auto& [mutex, samples, buffers] = *static_cast<Heard*>(heard);
        const std::span frames(reinterpret_cast<const std::int16_t*>(stream), bytes / sizeof(std::int16_t));
        const std::scoped_lock lock(mutex);
        buffers.push_back({samples.size(), Clock::now()});
        for (std::size_t left = 0; left < frames.size(); left += 2) samples.push_back(frames[left]);
    }

    Heard heard_;
};

int sounding() {
    return Mix_Playing(-1) - Mix_Paused(-1);
}

bool eventually(Mixer& mixer, const std::function<bool()>& holds) {
    for (int tries = 0; tries < 10'000 && !holds(); ++tries) {
        SDL_Delay(2);
        mixer.update();
    }
    return holds();
}

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        for (const Sound* sound : readySounds) mixer.loop(*sound, 0);
        ASSERT_TRUE(eventually([] { return sounding() == std::ssize(readySounds); }));
        mixer.stopAll();
        ASSERT_TRUE(eventually([] { return sounding() == 0; }));
        ear.emplace();
    }
    void TearDown() override {
        ear.reset();
        hush.finishSlowTrack();
        hush.streamBallad();
    }

    std::vector<std::int16_t> heard() const { return ear->heard(); }
    std::int16_t lastHeard() const { return ear->lastHeard(); }
    bool eventually(const std::function<bool()>& holds) { return sdl::eventually(mixer, holds); }
    void playOnEveryVoice(const Sound& sound, int priority) {
        for (int count = 0; count < Mixer::voiceCount; ++count) mixer.play(sound, priority);
    }

    Hush hush;
    Window window = unseenWindow();
    Mixer mixer{hush, readySounds};
    std::optional<Ear> ear;
};

TEST_F(MixerTest, ASoundEndsByItselfAndALoopWhenItIsStopped) {
    mixer.loop(track, 1);
    mixer.loop(track, 1);
    mixer.play(tick, 1);
    EXPECT_TRUE(eventually([&] { return !mixer.isPlaying(tick); }));
    EXPECT_EQ(sounding(), 2);
    mixer.stop(track);
    EXPECT_FALSE(mixer.isPlaying(track));
    EXPECT_TRUE(eventually([] { return sounding() == 0; }));
}

TEST_F(MixerTest, ALoopThatIsNotMadeYetCountsAsPlayingAndStartsWhenItIs) {
    mixer.play(slowTrack, 1);
    EXPECT_FALSE(mixer.isPlaying(slowTrack));
    mixer.loop(slowTrack, 1);
    EXPECT_TRUE(mixer.isPlaying(slowTrack));
    EXPECT_EQ(sounding(), 0);
    hush.finishSlowTrack();
    EXPECT_TRUE(eventually([] { return sounding() == 1; }));
}

TEST_F(MixerTest, ASoundGivesWayOnlyToOneOfAtLeastItsPriority) {
    playOnEveryVoice(roar, 1);
    mixer.play(shout, 0);
    EXPECT_FALSE(mixer.isPlaying(shout));
    playOnEveryVoice(shout, 1);
    EXPECT_TRUE(mixer.isPlaying(shout));
    EXPECT_FALSE(mixer.isPlaying(roar));
}

TEST_F(MixerTest, ATrackOutlastsEffectsOfItsPriorityAndWhenPausedAllOthers) {
    mixer.loop(track, 1);
    playOnEveryVoice(roar, 1);
    mixer.pause(track);
    playOnEveryVoice(shout, 2);
    EXPECT_TRUE(mixer.isPlaying(track));
    mixer.stop(shout);
    EXPECT_TRUE(eventually([] { return sounding() == 0; }));
    mixer.resume(track);
    EXPECT_EQ(sounding(), 1);
}

TEST_F(MixerTest, FadesAStoppedSoundOutWithoutAClick) {
    for (const bool all : {false, true}) {
        mixer.loop(hum, 1);
        ASSERT_TRUE(eventually([this] { return lastHeard() == humLevel; }));
        const std::size_t stoppedAt = heard().size() - 1;
        all ? mixer.stopAll() : mixer.stop(hum);
        EXPECT_FALSE(mixer.isPlaying(hum));
        ASSERT_TRUE(eventually([this] { return sounding() == 0 && lastHeard() == 0; }));

        const auto output = heard();
        const std::vector<int> after(output.begin() + std::ptrdiff_t(stoppedAt), output.end());
        int steepest = 0;
        for (std::size_t index = 1; index < after.size(); ++index) {
            steepest = std::max(steepest, std::abs(after[index] - after[index - 1]));
        }
        EXPECT_LT(steepest, humLevel / 50);
        const auto fading = std::ranges::count_if(after, [](int sample) { return 0 < sample && sample < humLevel; });
        EXPECT_GE(fading, sampleRate / 200); // 5 ms
        EXPECT_LE(fading, sampleRate / 50);  // 20 ms
    }
}

TEST_F(MixerTest, PlaysASoundStartedAsEveryOtherFades) {
    playOnEveryVoice(hum, 1);
    ASSERT_TRUE(eventually([this] { return lastHeard() != 0; }));
    mixer.stopAll();
    mixer.loop(hum, 0);
    EXPECT_TRUE(mixer.isPlaying(hum));
    EXPECT_TRUE(eventually([this] { return sounding() == 1 && lastHeard() == humLevel; }));
}

TEST_F(MixerTest, PlaysALongSoundFromItsTapeAtOnceAndWaitsInSilenceForItsStream) {
    mixer.loop(ballad, 1);
    const auto heardFor = [this](std::size_t frames) {
        return eventually([&] {
            const auto output = heard();
            const auto first = std::ranges::find(output, balladSample(0));
            return std::distance(first, output.end()) > std::ptrdiff_t(frames);
        });
    };
    ASSERT_TRUE(heardFor(Mixer::aheadFrames + sampleRate / 5)) << "it started without its stream";
    hush.streamBallad();
    ASSERT_TRUE(heardFor(Mixer::aheadFrames + sampleRate));

    std::vector<std::int16_t> output = heard();
    output.erase(output.begin(), std::ranges::find(output, balladSample(0)));
    const auto silence = std::ranges::find(output, 0);
    EXPECT_EQ(silence - output.begin(), Mixer::aheadFrames) << "all that was read ahead from the tape";
    std::erase(output, 0);
    std::size_t outOfTurn = 0;
    for (std::size_t frame = 0; frame < output.size(); ++frame) outOfTurn += output[frame] != balladSample(frame);
    EXPECT_EQ(outOfTurn, 0) << "no frame of the ballad was left out, and none came twice";
}

/// Where the samples of `played` begin in `heard`, from `from` on. What was heard before fades out over the first
/// of them, so they are matched after that.
std::optional<std::size_t> whereBegins(std::span<const std::int16_t> heard, std::size_t from,
                                       std::span<const std::int16_t> played) {
    constexpr std::size_t matched = 512;
    const std::size_t skipped = Mixer::fadeFrames + 1;
    for (std::size_t at = from; at + skipped + matched <= heard.size(); ++at) {
        bool matches = true;
        for (std::size_t i = skipped; i < skipped + matched && matches; ++i) matches = heard[at + i] == played[2 * i];
        if (matches) return at;
    }
    return std::nullopt;
}

TEST(Mixer, StartsATrackWithinAStepInWhateverOrderTheyCome) {
    const Window window = unseenWindow();
    const sound::Workshop workshop;
    constexpr std::array tracks{&music2, &music1, &music3, &music4};
    std::map<const Sound*, std::shared_future<Samples>> samples;
    for (const Sound* track : tracks) {
        samples[track] = std::async(std::launch::async, [&workshop, track] { return workshop.render(*track); });
    }
    Mixer mixer(workshop, tracks);
    for (const Sound* track : tracks) {
        mixer.loop(*track, 1);
        ASSERT_TRUE(eventually(mixer, [] { return sounding() == 1; })) << "its tape is made";
        mixer.stopAll();
        ASSERT_TRUE(eventually(mixer, [] { return sounding() == 0; }));
    }

    const Ear ear;
    // As a fight begins: after the menus' theme, from one fight to the next, with the theme as a fight's track too.
    for (const Sound* track : {&music2, &music1, &music3, &music2, &music4, &music4, &music1, &music3}) {
        SCOPED_TRACE(track->name);
        const std::size_t from = ear.heard().size();
        const auto step = Clock::now();
        mixer.stopAll();
        mixer.loop(*track, 1);
        // Once past what is mixed as it plays.
        const std::size_t listened = track == &music3 ? 4 * sampleRate : sampleRate / 2;
        ASSERT_TRUE(eventually(mixer, [&] { return ear.heard().size() > from + listened + sampleRate / 10; }));

        const auto heard = ear.heard();
        const std::span played = samples[track].get();
        const auto begins = whereBegins(heard, from, played);
        ASSERT_TRUE(begins.has_value());
        // In the device's next buffer, or the one after it if one was being mixed as the step came; which on a quiet
        // machine is within a step, but on a busy one may wait for the device's thread to be given a core.
        EXPECT_LE(ear.buffersBetween(step, *begins), 1)
            << std::chrono::duration<double, std::milli>(ear.timeOf(*begins) - step).count() << " ms after the step";
        std::size_t differing = 0;
        for (std::size_t i = Mixer::fadeFrames + 1; i < listened; ++i) differing += heard[*begins + i] != played[2 * i];
        EXPECT_EQ(differing, 0);
    }
}

/// How loud `heard` is against the same frames of the track as it was made, from `frame` on.
double partOfItsLevel(std::span<const std::int16_t> heard, std::span<const std::int16_t> track, std::size_t frame) {
    double sound = 0;
    double full = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        sound += double(heard[i]) * heard[i];
        full += double(track[2 * (frame + i)]) * track[2 * (frame + i)];
    }
    EXPECT_GT(full, 50.0 * 50 * double(heard.size())) << "the track is too quiet here to tell";
    return std::sqrt(sound / full);
}

/// How many of the frames of `heard` differ from the track's, from `frame` on; with `faded`, how many are louder or on
/// the other side of silence.
std::size_t differences(std::span<const std::int16_t> heard, std::span<const std::int16_t> track, std::size_t frame,
                        bool faded = false) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const int was = track[2 * (frame + i)];
        differing += faded ? std::abs(heard[i]) > std::abs(was) || heard[i] * was < 0 : heard[i] != was;
    }
    return differing;
}

/// The first run of silence of at least a buffer from `from` on, as where it begins and where it ends.
std::pair<std::size_t, std::size_t> silenceIn(std::span<const std::int16_t> heard, std::size_t from) {
    for (std::size_t at = from; at < heard.size(); ++at) {
        std::size_t end = at;
        while (end < heard.size() && heard[end] == 0) ++end;
        if (end - at >= 1024) return {at, end};
        at = end;
    }
    return {heard.size(), heard.size()};
}

TEST(Mixer, PausesResumesAndClosesOnATrackWithoutAClick) {
    const Window window = unseenWindow();
    const sound::Workshop workshop;
    const Samples played = workshop.render(music2);
    const std::array tracks{&music2};
    std::optional<Mixer> mixer(std::in_place, workshop, tracks);
    const Ear ear;
    const auto playFor = [&](double seconds) {
        const std::size_t from = ear.heard().size();
        ASSERT_TRUE(eventually(*mixer, [&] { return ear.heard().size() > from + std::size_t(seconds * sampleRate); }));
    };
    mixer->loop(music2, 1);
    ASSERT_TRUE(eventually(*mixer, [] { return sounding() == 1; })) << "its tape is made";
    playFor(2);
    mixer->pause(music2);
    EXPECT_TRUE(mixer->isPlaying(music2));
    ASSERT_TRUE(eventually(*mixer, [] { return sounding() == 0; }));
    playFor(0.2);
    mixer->resume(music2);
    playFor(1);
    mixer.reset();

    const std::vector<std::int16_t> heard = ear.heard();
    const std::span all(heard);
    const auto begins = whereBegins(heard, 0, played);
    ASSERT_TRUE(begins.has_value());
    const auto [paused, resumed] = silenceIn(heard, *begins);
    ASSERT_LT(resumed, heard.size());
    std::size_t closed = heard.size(); // where it fell silent for good
    while (closed > resumed && heard[closed - 1] == 0) --closed;
    constexpr std::size_t millisecond = sampleRate / 1000;
    constexpr std::size_t fade = Mixer::fadeFrames;

    // What the track waited for: the silence, but for the frames of its fades that were too quiet to be heard.
    std::optional<std::size_t> held;
    for (std::size_t waited = resumed - paused; waited + 4 * millisecond > resumed - paused && !held; --waited) {
        if (differences(all.subspan(resumed + fade, 512), played, resumed + fade - waited - *begins) == 0) {
            held = waited;
        }
    }
    ASSERT_TRUE(held.has_value()) << "the track went on from the first frame that was not heard";
    const auto trackFrame = [&, resumedAt = resumed](std::size_t at) {
        return at - *begins - (at >= resumedAt ? *held : 0);
    };

    EXPECT_LT(partOfItsLevel(all.subspan(paused - millisecond, millisecond), played, trackFrame(paused - millisecond)),
              0.2)
        << "paused at once";
    EXPECT_LT(partOfItsLevel(all.subspan(resumed, millisecond), played, trackFrame(resumed)), 0.2) << "resumed at once";
    EXPECT_LT(partOfItsLevel(all.subspan(closed - millisecond, millisecond), played, trackFrame(closed - millisecond)),
              0.2)
        << "closed at once";

    const std::size_t fadedOut = paused - fade - 4 * millisecond;
    const std::size_t fadingOut = closed - fade - 4 * millisecond;
    EXPECT_EQ(differences(all.subspan(*begins, fadedOut - *begins), played, 0), 0);
    EXPECT_EQ(differences(all.subspan(fadedOut, resumed - fadedOut), played, trackFrame(fadedOut), true), 0);
    EXPECT_EQ(differences(all.subspan(resumed, fade), played, trackFrame(resumed), true), 0);
    EXPECT_EQ(differences(all.subspan(resumed + fade, fadingOut - resumed - fade), played, trackFrame(resumed + fade)),
              0);
    EXPECT_EQ(differences(all.subspan(fadingOut, closed - fadingOut), played, trackFrame(fadingOut), true), 0);
}

TEST(Mixer, ClosesOnceASoundThatEndsInItsFadeIsOver) {
    const Window window = unseenWindow();
    // A buffer each millisecond, so that a close that waits only on the device's buffers is over in a few milliseconds.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    const Hush hush;
    const std::array sounds{&blip};
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 20) << "the blip was over each time before the close began";
        Mixer mixer(hush, sounds);
        const Ear ear;
        mixer.play(blip, 1);
        for (int waits = 0; !mixer.isPlaying(blip) && waits < 10'000; ++waits) {
            SDL_Delay(1); // while it is made
            mixer.play(blip, 1);
        }
        const auto closing = Clock::now();
        mixer.close();
        const auto output = ear.heard();
        // The first frame of a fade is at the full level, and the blip ends before the fade does.
        if (std::ranges::count(output, humLevel) != 1) continue;
        // Told by the last buffer that the device was handed, since the device then drains for a while as it closes.
        EXPECT_LT(Milliseconds(ear.timeOf(output.size() - 1) - closing).count(),
                  Milliseconds(Mixer::closingWait).count() / 2);
        break;
    }
}

TEST(Mixer, ASecondMixerPlaysNothingAndEitherMayBeDestroyedFirst) {
    for (const bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "the first destroyed first" : "the second destroyed first");
        const Window window = unseenWindow();
        const Hush hush;
        const std::array sounds{&hum};
        // On the heap, so that the sanitizers see a mixer that is used once it is destroyed.
        auto first = std::make_unique<Mixer>(hush, sounds);
        auto second = std::make_unique<Mixer>(hush, sounds);
        first->loop(hum, 1);
        second->loop(hum, 1);
        EXPECT_FALSE(second->isPlaying(hum));
        ASSERT_TRUE(eventually(*first, [] { return sounding() == 1; }));
        const Ear ear;
        const auto buffersGoBy = [&ear, from = ear.heard().size()] { return ear.heard().size() > from + 2048; };
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        if (firstGoesFirst) {
            first.reset();
            second->loop(hum, 1);
            second->update();
            EXPECT_FALSE(second->isPlaying(hum));
            second->stopAll();
            // Were the device still open, the sanitizers would watch what its buffers reach.
            EXPECT_TRUE(eventually(
                *second, [&] { return Mix_QuerySpec(&frequency, &format, &channels) == 0 || buffersGoBy(); }));
            EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 0) << "the device closed with the first";
        } else {
            second.reset();
            EXPECT_TRUE(eventually(*first, [&] { return buffersGoBy() && ear.lastHeard() == humLevel; }));
            EXPECT_TRUE(first->isPlaying(hum));
        }
    }
}

TEST(Mixer, IsSilentWithoutAnAudioDevice) {
    const Window window = unseenWindow();
    setenv("SDL_AUDIODRIVER", "none", 1);
    const Hush hush;
    Mixer mixer(hush, readySounds);
    mixer.loop(track, 1);
    mixer.pause(track);
    mixer.update();
    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(track));
}

} // namespace
} // namespace ember::sdl

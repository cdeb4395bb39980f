#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "sdl/unseen_window.h"

namespace ember::sdl {
namespace {

constexpr Sound tick{"tick", 0.01};
constexpr Sound roar{"roar", 60};
constexpr Sound shout{"shout", 60};
constexpr Sound track{"track", 0.01};
constexpr Sound slowTrack{"slowTrack", 0.01};
constexpr Sound hum{"hum", 0.5};
constexpr Sound ballad{"ballad", 20};
constexpr std::array readySounds{&tick, &roar, &shout, &track, &hum};
constexpr std::int16_t humLevel = 12'000;

/// Makes every sound silent but the hum, which holds one level throughout.
class Hush : public Synthesiser {
public:
    Samples render(const Sound& sound) const override {
        if (&sound == &slowTrack) mayFinishSlowTrack_.wait(false);
        {
            const std::scoped_lock lock(mutex_);
            ++renders_[&sound];
        }
        Samples samples(2 * static_cast<std::size_t>(sound.seconds * sampleRate), &sound == &hum ? humLevel : 0);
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

private:
    std::atomic<bool> mayFinishSlowTrack_ = false;
    mutable std::mutex mutex_;
    mutable std::map<const Sound*, int> renders_;
};

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        for (const Sound* sound : readySounds) mixer.loop(*sound, 0);
        ASSERT_TRUE(eventually([] { return sounding() == std::ssize(readySounds); }));
        mixer.stopAll();
        ASSERT_TRUE(eventually([] { return sounding() == 0; }));
        Mix_SetPostMix(listen, &heard_);
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        hush.finishSlowTrack();
    }

    /// The left samples of all that has reached the device since the test began.
    std::vector<std::int16_t> heard() const {
        const std::scoped_lock lock(heard_.mutex);
        return heard_.samples;
    }
    std::int16_t lastHeard() const {
        const std::scoped_lock lock(heard_.mutex);
        return heard_.samples.empty() ? 0 : heard_.samples.back();
    }

    static int sounding() { return Mix_Playing(-1) - Mix_Paused(-1); }
    bool eventually(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 10'000 && !holds(); ++tries) {
            SDL_Delay(2);
            mixer.update();
        }
        return holds();
    }
    void playOnEveryVoice(const Sound& sound, int priority) {
        for (int count = 0; count < Mixer::voiceCount; ++count) mixer.play(sound, priority);
    }

    Hush hush;
    Window window = unseenWindow();
    Mixer mixer{hush, readySounds};

private:
    struct Heard {
        mutable std::mutex mutex;
        std::vector<std::int16_t> samples;
    };

    static void listen(void* heard, Uint8* stream, int bytes) {
        auto& [mutex, samples] = *static_cast<Heard*>(heard);
        const std::span frames(reinterpret_cast<const std::int16_t*>(stream), bytes / sizeof(std::int16_t));
        const std::scoped_lock lock(mutex);
        for (std::size_t left = 0; left < frames.size(); left += 2) samples.push_back(frames[left]);
    }

    Heard heard_;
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

TEST_F(MixerTest, HoldsOnlyTheLongSoundsPlayedLastThatAreSilent) {
    // Made ahead were the two long ones that come first: the roar, then the shout.
    mixer.loop(ballad, 1);
    ASSERT_TRUE(eventually([] { return sounding() == 1; }));
    mixer.loop(roar, 1);
    ASSERT_TRUE(eventually([] { return sounding() == 2; }));
    EXPECT_EQ(hush.rendersOf(roar), 2) << "the roar had been played longest ago";
    EXPECT_EQ(hush.rendersOf(shout), 1);

    mixer.loop(shout, 1);
    EXPECT_TRUE(eventually([] { return sounding() == 3; }));
    EXPECT_EQ(hush.rendersOf(shout), 2);
    EXPECT_TRUE(mixer.isPlaying(ballad) && mixer.isPlaying(roar)) << "no sound that plays is let go";

    mixer.stopAll();
    ASSERT_TRUE(eventually([] { return sounding() == 0; }));
    mixer.loop(ballad, 1);
    mixer.loop(tick, 1);
    EXPECT_TRUE(eventually([] { return sounding() == 2; }));
    EXPECT_EQ(hush.rendersOf(ballad), 1);
    EXPECT_EQ(hush.rendersOf(tick), 1) << "short sounds are all held";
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

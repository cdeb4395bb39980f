#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include "sdl/unseen_window.h"

namespace ember::sdl {
namespace {

constexpr Sound tick{"tick", 0.01};
constexpr Sound roar{"roar", 60};
constexpr Sound shout{"shout", 60};
constexpr Sound track{"track", 0.01};
constexpr Sound slowTrack{"slowTrack", 0.01};
constexpr std::array readySounds{&tick, &roar, &shout, &track};

class Hush : public Synthesiser {
public:
    Samples render(const Sound& sound) const override {
        if (&sound == &slowTrack) mayFinishSlowTrack_.wait(false);
        return Samples(2 * static_cast<std::size_t>(sound.seconds * sampleRate));
    }

    void finishSlowTrack() {
        mayFinishSlowTrack_ = true;
        mayFinishSlowTrack_.notify_all();
    }

private:
    std::atomic<bool> mayFinishSlowTrack_ = false;
};

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        for (const Sound* sound : readySounds) mixer.loop(*sound, 0);
        ASSERT_TRUE(eventually([] { return sounding() == std::ssize(readySounds); }));
        mixer.stopAll();
    }
    void TearDown() override { hush.finishSlowTrack(); }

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
};

TEST_F(MixerTest, ASoundEndsByItselfAndALoopWhenItIsStopped) {
    mixer.loop(track, 1);
    mixer.loop(track, 1);
    mixer.play(tick, 1);
    EXPECT_TRUE(eventually([&] { return !mixer.isPlaying(tick); }));
    EXPECT_EQ(sounding(), 2);
    mixer.stop(track);
    EXPECT_EQ(sounding(), 0);
    EXPECT_FALSE(mixer.isPlaying(track));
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
    EXPECT_EQ(sounding(), 0);
    mixer.resume(track);
    EXPECT_EQ(sounding(), 1);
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

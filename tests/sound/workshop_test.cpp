/*
 * Renders the game's sounds and checks the samples themselves: length, loudness, headroom when
 * mixed, quiet ends, smooth loops and repeatability. The tests share one set of renderings through
 * samplesOf, so whichever test asks first starts them all and later ones reuse the results.
 * Samples are 16-bit with the two channels interleaved, which is why sizes are halved to count
 * frames and neighbours within a channel lie two apart. Tapes, which stream a track, are compared
 * with the full rendering of the same track.
 */
#include "sound/workshop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <numeric>
#include <set>

#include "assets/sounds.h"

namespace ember::sound {
namespace {

// The magnitude of the lowest 16-bit sample, so that levels come out between 0 and 1.
constexpr double fullScale = 32768;
constexpr std::array tracks{&music1, &music2, &music3, &music4};
constexpr std::array chargeLoops{&soundChargeKirra, &soundChargeKirra2, &soundChargeGod, &soundChargeBlue,
                                 &Player2soundChargeKirra};

/// Everything is rendered once for all the tests, and all at the same time, as a host may.
const Samples& samplesOf(const Sound* sound) {
    // Declared before renderings because the threads started there use it. Statics are destroyed
    // in reverse order, so it also outlives them.
    static const Workshop workshop;
    static const auto renderings = [] {
        std::map<const Sound*, std::shared_future<Samples>> started;
        for (const Sound* each : allSounds()) {
            started[each] = std::async(std::launch::async, [each] { return workshop.render(*each); });
        }
        return started;
    }();
    // Waits until this sound is rendered. The reference stays valid because the static map keeps
    // the shared result; a sound missing from allSounds makes at throw.
    return renderings.at(sound).get();
}

bool isTrack(const Sound* sound) {
    return std::ranges::count(tracks, sound) > 0;
}

// Decides which of the two tests of endings a sound gets: a looping sound that is missing from
// chargeLoops would be held to the rule for sounds that play once.
bool loops(const Sound* sound) {
    return isTrack(sound) || std::ranges::count(chargeLoops, sound) > 0;
}

double peakOf(std::span<const std::int16_t> samples) {
    const auto [least, greatest] = std::ranges::minmax(samples);
    // The signs promote both values to int: negating -32768 then cannot overflow, and std::max
    // gets two arguments of one type. The span must not be empty.
    return std::max(-least, +greatest) / fullScale;
}

double rmsOf(std::span<const std::int16_t> samples) {
    // The 0.0 makes the sum a double; an int would overflow after a few loud samples.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size())) / fullScale;
}

TEST(Workshop, EverySoundHasItsLengthIsHeardAndIsCentredOnZero) {
    for (const Sound* sound : allSounds()) {
        SCOPED_TRACE(sound->name);
        const Samples& samples = samplesOf(sound);
        // Rounds to whole frames before doubling, so both channels have the same length.
        ASSERT_EQ(samples.size(), 2 * std::lround(sound->seconds * sampleRate));
        EXPECT_GT(rmsOf(samples), 0.01);
        const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
        EXPECT_NEAR(sum / static_cast<double>(samples.size()) / fullScale, 0, 0.001);
    }
}

// Takes the worst case: the loudest peak of any track is added to the worst sum of three different
// effects at one instant, as if both fell together. It covers effects that start on the same
// frame, not staggered ones.
TEST(Workshop, AnyThreeEffectsStartedTogetherFitOnTopOfATracksPeak) {
    double trackPeak = 0;
    std::vector<std::span<const std::int16_t>> effects;
    for (const Sound* sound : allSounds()) {
        if (isTrack(sound)) {
            trackPeak = std::max(trackPeak, peakOf(samplesOf(sound)));
        } else {
            effects.emplace_back(samplesOf(sound));
        }
    }
    int worst = 0;
    std::vector<int> instant(effects.size());
    const std::size_t longest = std::ranges::max(effects, {}, std::ranges::size).size();
    for (std::size_t i = 0; i < longest; ++i) {
        // Effects that have already ended count as silence.
        std::ranges::transform(effects, instant.begin(),
                               [i](auto effect) { return i < effect.size() ? effect[i] : 0; });
        // Once sorted, the three lowest and the three highest values give the extreme sums of any
        // three effects, with no need to try the combinations. With -5, -3, 1, 2, 4, 9 the sums
        // are -7 and 15, so worst becomes 15.
        std::ranges::sort(instant);
        worst = std::max(
            {worst, -std::reduce(instant.begin(), instant.begin() + 3), std::reduce(instant.end() - 3, instant.end())});
    }
    EXPECT_LT(trackPeak + worst / fullScale, 1);
}

TEST(Workshop, SoundsThatPlayOnceBeginAndEndAtRest) {
    for (const Sound* sound : allSounds()) {
        if (loops(sound)) continue;
        const std::span samples(samplesOf(sound));
        // The first frame, both channels. The limit of 0.005 allows sample values up to 163.
        EXPECT_LT(peakOf(samples.first(2)), 0.005) << sound->name;
        EXPECT_LT(peakOf(samples.last(200)), 0.005) << sound->name;
    }
}

TEST(Workshop, LoopsJoinWithoutAClickOrAGap) {
    constexpr std::size_t nearby = 400; // samples: about 5 ms
    for (const Sound* sound : allSounds()) {
        if (!loops(sound)) continue;
        SCOPED_TRACE(sound->name);
        const std::span samples(samplesOf(sound));
        const auto ending = samples.last(nearby);
        int steepest = 0;
        // Measures the largest step within one channel near the end. The jump across the seam may
        // be no larger, so it doesn't stand out from the sound around it.
        for (std::size_t i = 2; i < nearby; ++i) steepest = std::max(steepest, std::abs(ending[i] - ending[i - 2]));
        EXPECT_LE(std::abs(samples[0] - ending[nearby - 2]), steepest);
        EXPECT_LE(std::abs(samples[1] - ending[nearby - 1]), steepest);
        // The seam could also be smooth because the sound fades to nothing there, so the ending
        // must keep some of the overall level and the beginning some of the ending's.
        EXPECT_GT(rmsOf(ending), rmsOf(samples) / 10);
        EXPECT_GT(rmsOf(samples.first(nearby)), rmsOf(ending) / 2);
    }
}

TEST(Workshop, EachSoundIsItsOwnAndTheSameEveryTime) {
    std::set<Samples> different;
    // The set compares whole sample vectors, so two sounds that rendered alike would leave it
    // smaller than allSounds.
    for (const Sound* sound : allSounds()) different.insert(samplesOf(sound));
    EXPECT_EQ(different.size(), allSounds().size());
    // A second workshop must give the same samples, so a rendering may not depend on what was
    // rendered before it.
    EXPECT_EQ(Workshop().render(soundKiExplotion), samplesOf(&soundKiExplotion));
}

/// What a stream plays from `frame` on, read in stretches of odd lengths, as a mixer may ask for them.
Samples streamed(const Tape& tape, std::size_t frame, std::size_t frames) {
    const std::unique_ptr<Stream> stream = tape.play(frame);
    Samples samples(2 * frames);
    // Lengths run 1, 3, 9 and so on to 2187, then 6561 % 4099 = 2462. As 4099 is prime and not 3,
    // the length never reaches 0, which would stall the loop.
    for (std::size_t first = 0, length = 1; first < frames; first += length, length = length * 3 % 4099) {
        // Frames are doubled into samples, and min cuts the last read to what is left of the
        // buffer.
        stream->read(std::span(samples).subspan(2 * first, 2 * std::min(length, frames - first)));
    }
    return samples;
}

TEST(Workshop, ATracksTapePlaysItsSamplesFromAnyFrameOnAndRoundTheLoop) {
    std::vector<std::future<void>> checks;
    checks.reserve(tracks.size());
    for (const Sound* track : tracks) {
        checks.push_back(std::async(std::launch::async, [track] {
            // Traces belong to a thread, so the track's name has to be set inside the task.
            SCOPED_TRACE(track->name);
            const Samples& whole = samplesOf(track);
            const std::size_t frames = whole.size() / 2;
            // The workshop is a temporary and gone after this statement, so the tape must work
            // without it.
            const std::unique_ptr<const Tape> tape = Workshop().tape(*track);
            ASSERT_EQ(tape->frames(), frames);
            const std::span opening = tape->opening();
            EXPECT_LT(opening.size(), whole.size() / 10) << "only the start is held";
            EXPECT_TRUE(std::ranges::equal(opening, std::span(whole).first(opening.size())));

            const std::size_t openingFrames = opening.size() / 2;
            // Past the opening, and from near the end across the loop's seam into the next opening and beyond it.
            for (const std::size_t from : {openingFrames / 2, frames - sampleRate}) {
                // From the second start, one second leads up to the seam; the opening's length and
                // one more second follow it. The stream thus passes from the held opening to the
                // rest after looping too.
                const std::size_t count = openingFrames + std::size_t{2} * sampleRate;
                const Samples played = streamed(*tape, from, count);
                std::size_t differing = 0;
                for (std::size_t i = 0; i < count; ++i) {
                    // Wraps at the seam: with 1000 frames, 150 frames on from frame 900 is frame
                    // 50.
                    const std::size_t frame = (from + i) % frames;
                    // Counted, so that a fault gives one failure for the stretch instead of one
                    // for each frame.
                    differing += played[2 * i] != whole[2 * frame] || played[2 * i + 1] != whole[2 * frame + 1];
                }
                EXPECT_EQ(differing, 0) << "from frame " << from;
            }
        }));
    }
    // get also rethrows an exception that ended a check.
    for (auto& check : checks) check.get();
}

TEST(Workshop, RefusesASoundThatIsNotTheGames) {
    EXPECT_THROW(Workshop().render({"stranger", 1}), std::out_of_range);
}

} // namespace
} // namespace ember::sound

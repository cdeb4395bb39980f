#include "sound/announcer.h"

#include <algorithm>
#include <cmath>

#include "assets/sounds.h"
#include "sound/synth/filter.h"
#include "sound/synth/master.h"
#include "sound/synth/space.h"

namespace ember::embedded {
std::span<const unsigned char> roundOne();
std::span<const unsigned char> roundTwo();
std::span<const unsigned char> finalRound();
std::span<const unsigned char> fight();
std::span<const unsigned char> playerOneWins();
std::span<const unsigned char> playerTwoWins();
std::span<const unsigned char> flawlessVictory();
} // namespace ember::embedded

namespace ember::sound {
namespace {

// A recording is one channel of 16-bit samples, low byte first, after a header of fixed size.
constexpr std::size_t headerBytes = 44;
constexpr double recordingRate = 16000;

/// Slowing the tape lowers the throat's resonances with the pitch, so the speaker sounds bigger.
/// Much slower than this, and the vowels turn into other vowels.
constexpr double tapeSpeed = 0.95;
constexpr double voicePeak = 0.31;

Signal decoded(std::span<const unsigned char> recording) {
    Signal speech;
    for (std::size_t i = headerBytes; i + 1 < recording.size(); i += 2) {
        speech.push_back(static_cast<std::int16_t>(recording[i] + 256 * recording[i + 1]));
    }
    normalise(speech);
    return speech;
}

void dropOpeningSilence(Signal& speech) {
    constexpr float threshold = 0.01F;
    constexpr std::ptrdiff_t breath = 800; // frames kept, because an F begins below the threshold
    const auto onset = std::ranges::find_if(speech, [](float sample) { return std::abs(sample) > threshold; });
    speech.erase(speech.begin(), onset - std::min(breath, onset - speech.begin()));
}

/// Resamples to `sampleRate` along a Catmull-Rom spline.
Signal slowed(const Signal& speech) {
    constexpr double stride = tapeSpeed * recordingRate / sampleRate;
    Signal result;
    for (std::size_t frame = 0;; ++frame) {
        const double place = static_cast<double>(frame) * stride;
        const auto i = static_cast<std::size_t>(place);
        if (i + 3 >= speech.size()) return result;
        const auto t = static_cast<float>(place - std::floor(place));
        const float a = speech[i];
        const float b = speech[i + 1];
        const float c = speech[i + 2];
        const float d = speech[i + 3];
        result.push_back(b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
    }
}

/// Trades some boom for the middle and the consonants, which carry the words over the music.
void addPresence(Signal& voice) {
    highPass({120}).apply(voice);
    Signal presence = voice;
    bandPass({1700}, 0.7).apply(presence);
    add(voice, presence, 3);
}

/// Brings quiet syllables up towards the loud ones, as in a shout.
void compress(Signal& voice) {
    constexpr float recovery = 0.9995F; // a frame
    constexpr float knee = 0.4F;
    normalise(voice);
    float loudness = 0;
    for (float& sample : voice) {
        loudness = std::max(std::abs(sample), loudness * recovery);
        sample /= knee + loudness;
    }
}

} // namespace

std::vector<Announcement> announcements() {
    return {
        {&soundRoundOne, embedded::roundOne()},
        {&soundRoundTwo, embedded::roundTwo()},
        {&soundFinalRound, embedded::finalRound()},
        {&soundFight, embedded::fight()},
        {&soundPlayer1Wins, embedded::playerOneWins()},
        {&soundPlayer2Wins, embedded::playerTwoWins()},
        {&soundFlawlessVictory, embedded::flawlessVictory()},
    };
}

Samples announce(const Announcement& announcement) {
    Signal speech = decoded(announcement.recording);
    dropOpeningSilence(speech);
    Signal voice = slowed(speech);
    addPresence(voice);
    compress(voice);

    const double seconds = announcement.sound->seconds;
    Stereo sound(framesIn(seconds));
    addPanned(sound, voice, 0);
    saturate(sound, 1.7);
    lowPass({7500}).apply(sound);
    const Signal dry = middleOf(sound);
    addEcho(sound, dry, 0.22, 0.12, 0.45);
    addReverb(sound, dry, 0.09, 1.1);
    return mastered(faded(std::move(sound), seconds), voicePeak);
}

} // namespace ember::sound

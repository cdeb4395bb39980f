#include "sound/music/band.h"

#include <utility>
#include <vector>

#include "sound/synth/master.h"
#include "sound/synth/space.h"

namespace ember::sound {
namespace {

constexpr double trackPeak = 0.17; // of full scale: under the effects
constexpr double ringSeconds = 3;  // for the last notes and their echoes to die away
constexpr double legato = 0.92;    // the share of its length for which a note is held
constexpr int echoSteps = 3;

double hertzOf(Key key) {
    constexpr Key concertA = 69;
    return 440 * std::exp2((key - concertA) / 12.0);
}

/// A mixing desk for one track. A track has thousands of notes but few different ones, so each is played only once.
class Desk {
public:
    Desk(const Score& score, int steps)
        : score_(score),
          stepSeconds_(score.sound->seconds / steps),
          mix_(framesIn(score.sound->seconds + ringSeconds)),
          toEcho_(mix_.frames()),
          toReverb_(mix_.frames()) {}

    /// Notes that sound alike are recorded together, so that only one take is held at a time.
    void record(std::vector<Note> notes) {
        while (!notes.empty()) {
            const Note model = notes.front();
            const auto isAlike = [&](const Note& note) {
                return note.instrument == model.instrument && note.key == model.key && note.length == model.length;
            };
            const Take take = takeOf(model);
            for (const Note& note : notes) {
                if (isAlike(note)) place(take, note);
            }
            std::erase_if(notes, isAlike);
        }
    }

    /// Dips all that has been recorded so far.
    void makeWayFor(const Note& kick) {
        const std::size_t dip = framesIn(0.005);
        const std::size_t recovery = framesIn(2 * stepSeconds_);
        const std::size_t at = startOf(kick);
        for (std::size_t i = 0; i < dip + recovery; ++i) {
            const double depth = i < dip ? secondsOf(i) / secondsOf(dip) : 1 - secondsOf(i - dip) / secondsOf(recovery);
            const auto gain = static_cast<float>(1 - score_.pump * kick.strength * depth);
            mix_.left[at + i] *= gain;
            mix_.right[at + i] *= gain;
        }
    }

    Stereo mixDown() && {
        // Each send goes as it is spent: a track's buffers take tens of megabytes.
        addEcho(mix_, std::move(toEcho_), 1, echoSteps * stepSeconds_, 0.5);
        addReverb(mix_, std::move(toReverb_), 1, score_.hall);
        return std::move(mix_);
    }

private:
    struct Take {
        Stereo sound;
        Signal middle;
    };

    std::size_t startOf(const Note& note) const {
        return framesIn((note.step + (note.step % 2) * score_.swing) * stepSeconds_);
    }

    Take takeOf(const Note& note) const {
        const double hertz = note.instrument->role == Role::pitched ? hertzOf(note.key) : 1;
        Take take{play(note.instrument->patch, note.length * stepSeconds_ * legato, hertz)};
        take.middle = middleOf(take.sound);
        return take;
    }

    void place(const Take& take, const Note& note) {
        const double gain = note.instrument->level * note.strength;
        const std::size_t at = startOf(note);
        add(mix_, take.sound, gain, at);
        add(toEcho_, take.middle, gain * note.instrument->echo, at);
        add(toReverb_, take.middle, gain * note.instrument->reverb, at);
    }

    const Score& score_;
    double stepSeconds_;
    Stereo mix_;
    Signal toEcho_;
    Signal toReverb_;
};

} // namespace

Samples perform(const Score& score) {
    const auto [notes, steps] = read(score);
    std::vector<Note> pitched;
    std::vector<Note> drums;
    for (const Note& note : notes) (note.instrument->role == Role::pitched ? pitched : drums).push_back(note);

    Desk desk(score, steps);
    desk.record(pitched);
    for (const Note& note : drums) {
        if (note.instrument->role == Role::kick) desk.makeWayFor(note);
    }
    desk.record(drums);
    Stereo loop = looped(std::move(desk).mixDown(), score.sound->seconds);
    saturate(loop, 1.2);
    return mastered(std::move(loop), trackPeak);
}

} // namespace ember::sound

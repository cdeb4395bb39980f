#include "sound/music/band.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "sound/synth/master.h"
#include "sound/synth/space.h"

namespace ember::sound {
namespace {

constexpr double trackPeak = 0.17; // of full scale: under the effects
constexpr double drive = 1.2;
constexpr double ringSeconds = 3; // for the last notes and their echoes to die away
constexpr double legato = 0.92;   // the share of its length for which a note is held
constexpr int echoSteps = 3;
constexpr std::size_t stretchFrames = 32 * blockFrames;
/// Of the takes that are silent for now, those wanted again last are let go above so many bytes: more while a tape is
/// made, which it then makes as soon as the whole track would be, and fewer while the track plays, when a take that is
/// played again costs only a little of a thread that keeps ahead.
constexpr std::size_t takesHeldForATape = std::size_t{16} << 20U;
constexpr std::size_t takesHeldForAStream = std::size_t{4} << 20U;

double hertzOf(Key key) {
    constexpr Key concertA = 69;
    return 440 * std::exp2((key - concertA) / 12.0);
}

float saturated(float sample) {
    return sample / std::sqrt(1 + sample * sample);
}

/// What `normalise` scales by, to bring `present` to `wanted`.
float gainFor(double wanted, float present) {
    return present == 0 ? 1 : static_cast<float>(wanted / present);
}

/// A mixing desk for one track, which mixes it a stretch at a time from its start, echoes, reverb and all.
///
/// A track has thousands of notes but few different ones, each a take that is played once and laid wherever the note
/// sounds. They take tens of megabytes together, so the desk holds those that sound now and a few more, and plays the
/// others again when they are wanted. Each sample adds up its notes in the same order however the track is cut.
class Desk {
public:
    Desk(const Score& score, std::size_t takesHeld)
        : pump_(score.pump), hall_(score.hall), swing_(score.swing), takesHeld_(takesHeld) {
        const auto [notes, steps] = read(score);
        stepSeconds_ = score.sound->seconds / steps;
        loopFrames_ = framesIn(score.sound->seconds);
        frames_ = framesIn(score.sound->seconds + ringSeconds);
        dip_ = framesIn(0.005);
        recovery_ = framesIn(2 * stepSeconds_);
        std::vector<Note> drums;
        for (const Note& note : notes) {
            if (note.instrument->role == Role::pitched) {
                arrange(note, pitched_);
            } else {
                drums.push_back(note);
            }
        }
        // The pitched instruments are mixed first, since they make way for the kicks.
        for (const Note& note : drums) {
            if (note.instrument->role == Role::kick) kicks_.push_back({startOf(note), note.strength});
        }
        for (const Note& note : drums) arrange(note, drums_);
        for (auto* placements : {&pitched_, &drums_}) {
            std::ranges::stable_sort(*placements, {}, &Placement::kind);
            for (const Placement& placement : *placements) kinds_[placement.kind].starts.push_back(placement.at);
        }
        for (Kind& kind : kinds_) std::ranges::sort(kind.starts);
        rewind();
    }

    /// The length of the loop, which the mix overruns by what rings on after it.
    std::size_t loopFrames() const { return loopFrames_; }
    std::size_t frames() const { return frames_; }

    /// Mixes the next `count` frames, `stretchFrames` of them but at the end.
    void mix(float* left, float* right, std::size_t count) {
        const Stretch stretch{left, right, done_, done_ + count};
        std::fill_n(left, count, 0.0F);
        std::fill_n(right, count, 0.0F);
        toEcho_.assign(count, 0);
        toReverb_.assign(count, 0);
        for (const Placement& placement : pitched_) place(placement, stretch);
        for (const Kick& kick : kicks_) makeWayFor(kick, stretch);
        for (const Placement& placement : drums_) place(placement, stretch);
        Ringing& ringing = *ringing_;
        for (std::size_t i = 0; i < count; ++i) {
            ringing.echo.add(ringing.echoDistance(toEcho_[i]), left[i], right[i]);
            ringing.reverb.add(ringing.reverbDistance(toReverb_[i]), left[i], right[i]);
        }
        ringing.cutLeft.apply(left, count);
        ringing.cutRight.apply(right, count);
        done_ = stretch.end;
        letGoOfTakes();
    }

    /// Goes back to the start, keeping the takes.
    void rewind() {
        done_ = 0;
        ringing_.emplace(echoSteps * stepSeconds_, hall_);
        for (Kind& kind : kinds_) kind.nextStart = kind.soundsUntil = 0;
    }

private:
    /// Notes that sound alike.
    struct Kind {
        const Instrument* instrument;
        Key key;
        int length;
        std::size_t frames;
        std::vector<std::size_t> starts; ///< of its notes, in order
        std::size_t nextStart = 0;       ///< the first of `starts` that is not mixed yet
        std::size_t soundsUntil = 0;     ///< the frame after its last note so far
        Stereo take = Stereo(0);         ///< empty if not held
    };

    struct Placement {
        std::size_t kind;
        std::size_t at;
        std::size_t end;
        double gain;
    };

    struct Kick {
        std::size_t at;
        double strength;
    };

    struct Stretch {
        float* left;
        float* right;
        std::size_t first;
        std::size_t end;
    };

    /// What rings on from one stretch into the next.
    struct Ringing {
        Ringing(double echoSeconds, double hall) : echo(1, echoSeconds, 0.5), reverb(1, hall) {}

        Distance echoDistance;
        Distance reverbDistance;
        Echo echo;
        Reverb reverb;
        Filtering cutLeft{subsonicCut};
        Filtering cutRight{subsonicCut};
    };

    std::size_t startOf(const Note& note) const {
        return framesIn((note.step + (note.step % 2) * swing_) * stepSeconds_);
    }

    void arrange(const Note& note, std::vector<Placement>& placements) {
        const auto isAlike = [&](const Kind& kind) {
            return kind.instrument == note.instrument && kind.key == note.key && kind.length == note.length;
        };
        auto kind = std::ranges::find_if(kinds_, isAlike);
        if (kind == kinds_.end()) {
            const double seconds = note.length * stepSeconds_ * legato;
            kinds_.push_back({note.instrument, note.key, note.length, framesOf(note.instrument->patch, seconds)});
            kind = std::prev(kinds_.end());
        }
        const std::size_t at = startOf(note);
        if (at >= frames_) return;
        placements.push_back({static_cast<std::size_t>(kind - kinds_.begin()), at, std::min(at + kind->frames, frames_),
                              note.instrument->level * note.strength});
    }

    const Stereo& takeOf(Kind& kind) {
        if (kind.take.frames() == 0) {
            const double hertz = kind.instrument->role == Role::pitched ? hertzOf(kind.key) : 1;
            kind.take = play(kind.instrument->patch, kind.length * stepSeconds_ * legato, hertz);
            heldBytes_ += bytesOf(kind.take);
        }
        return kind.take;
    }

    static std::size_t bytesOf(const Stereo& take) { return 2 * take.frames() * sizeof(float); }

    void place(const Placement& placement, const Stretch& stretch) {
        if (placement.end <= stretch.first || placement.at >= stretch.end) return;
        Kind& kind = kinds_[placement.kind];
        const Stereo& take = takeOf(kind);
        kind.soundsUntil = std::max(kind.soundsUntil, placement.end);
        const std::size_t first = std::max(placement.at, stretch.first);
        const std::size_t end = std::min(placement.end, stretch.end);
        const float* fromLeft = &take.left[first - placement.at];
        const float* fromRight = &take.right[first - placement.at];
        const std::size_t count = end - first;
        const std::size_t offset = first - stretch.first;
        addTo(stretch.left + offset, fromLeft, count, placement.gain);
        addTo(stretch.right + offset, fromRight, count, placement.gain);
        const Instrument& instrument = *kind.instrument;
        addMiddleTo(&toEcho_[offset], fromLeft, fromRight, count, placement.gain * instrument.echo);
        addMiddleTo(&toReverb_[offset], fromLeft, fromRight, count, placement.gain * instrument.reverb);
    }

    static void addTo(float* to, const float* from, std::size_t count, double gain) {
        if (gain == 0) return;
        for (std::size_t i = 0; i < count; ++i) to[i] += from[i] * static_cast<float>(gain);
    }

    /// As `add` with what `middleOf` gives, which the desk does not hold.
    static void addMiddleTo(float* to, const float* left, const float* right, std::size_t count, double gain) {
        if (gain == 0) return;
        for (std::size_t i = 0; i < count; ++i) {
            float middle = 0;
            middle += left[i] * 0.5F;
            middle += right[i] * 0.5F;
            to[i] += middle * static_cast<float>(gain);
        }
    }

    /// Dips all that has been mixed so far.
    void makeWayFor(const Kick& kick, const Stretch& stretch) const {
        const std::size_t first = std::max(kick.at, stretch.first);
        const std::size_t end = std::min({kick.at + dip_ + recovery_, stretch.end, frames_});
        for (std::size_t frame = first; frame < end; ++frame) {
            const std::size_t i = frame - kick.at;
            const double depth =
                i < dip_ ? secondsOf(i) / secondsOf(dip_) : 1 - secondsOf(i - dip_) / secondsOf(recovery_);
            const auto gain = static_cast<float>(1 - pump_ * kick.strength * depth);
            stretch.left[frame - stretch.first] *= gain;
            stretch.right[frame - stretch.first] *= gain;
        }
    }

    /// Of the takes that are silent from here on, the ones wanted again last go first.
    void letGoOfTakes() {
        while (heldBytes_ > takesHeld_) {
            Kind* last = nullptr;
            for (Kind& kind : kinds_) {
                if (kind.take.frames() == 0 || kind.soundsUntil > done_) continue;
                while (kind.nextStart < kind.starts.size() && kind.starts[kind.nextStart] < done_) ++kind.nextStart;
                if (!last || nextUseOf(kind) > nextUseOf(*last)) last = &kind;
            }
            if (!last) return;
            heldBytes_ -= bytesOf(last->take);
            last->take = Stereo();
        }
    }

    static std::size_t nextUseOf(const Kind& kind) {
        return kind.nextStart < kind.starts.size() ? kind.starts[kind.nextStart]
                                                   : std::numeric_limits<std::size_t>::max();
    }

    double pump_;
    double hall_;
    double swing_;
    std::size_t takesHeld_;
    double stepSeconds_ = 0;
    std::size_t loopFrames_ = 0;
    std::size_t frames_ = 0;
    std::size_t dip_ = 0;
    std::size_t recovery_ = 0;
    std::vector<Kind> kinds_;
    std::vector<Placement> pitched_;
    std::vector<Kick> kicks_;
    std::vector<Placement> drums_;
    std::size_t heldBytes_ = 0;
    std::size_t done_ = 0;
    Signal toEcho_;
    Signal toReverb_;
    std::optional<Ringing> ringing_;
};

/// Mixes all of a desk's frames, from its start, into `into`, calling `each(first, count)` after each stretch.
template <class Each>
void mixAll(Desk& desk, Stereo& into, Each each) {
    for (std::size_t first = 0; first < desk.frames(); first += stretchFrames) {
        const std::size_t count = std::min(stretchFrames, desk.frames() - first);
        desk.mix(&into.left[first % into.frames()], &into.right[first % into.frames()], count);
        each(first, count);
    }
}

/// The greatest of the samples that it has seen, and those so close to it that once saturated, where rounding may
/// turn the order of two round, one of them may be the greatest.
class Peak {
public:
    void see(float sample) {
        const float size = std::abs(sample);
        if (size == 0 || size < floor()) return;
        near_.push_back(size);
        greatest_ = std::max(greatest_, size);
        if (near_.size() > nearHeld_) {
            std::erase_if(near_, [this](float each) { return each < floor(); });
            nearHeld_ = std::max(nearHeld_, 2 * near_.size());
        }
    }

    float greatest() const { return greatest_; }

    float greatestSaturated(float gain) const {
        float greatest = 0;
        for (const float size : near_) {
            if (size >= floor()) greatest = std::max(greatest, saturated(size * gain));
        }
        return greatest;
    }

private:
    float floor() const { return greatest_ * (1 - 1e-4F); }

    float greatest_ = 0;
    std::vector<float> near_;
    std::size_t nearHeld_ = 4096;
};

/// A track made to be played as it goes. It holds what the desk cannot make from the start on: the opening, over
/// which the end rings on, and the gains that bring the whole track to its loudness.
class TrackTape : public Tape {
public:
    explicit TrackTape(Score score) : score_(std::move(score)) {
        Desk desk(score_, takesHeldForATape);
        loopFrames_ = desk.loopFrames();
        const std::size_t ringFrames = desk.frames() - loopFrames_;
        Stereo opening(ringFrames);
        Stereo ringing(ringFrames);
        Stereo stretch(stretchFrames);
        Peak peak;
        mixAll(desk, stretch, [&](std::size_t first, std::size_t count) {
            for (std::size_t frame = first; frame < first + count; ++frame) {
                const std::size_t i = frame - first;
                if (frame < ringFrames) {
                    opening.left[frame] = stretch.left[i];
                    opening.right[frame] = stretch.right[i];
                } else if (frame < loopFrames_) {
                    peak.see(stretch.left[i]);
                    peak.see(stretch.right[i]);
                } else {
                    ringing.left[frame - loopFrames_] = stretch.left[i];
                    ringing.right[frame - loopFrames_] = stretch.right[i];
                }
            }
        });
        add(opening, ringing, 1);
        for (const Signal* channel : {&opening.left, &opening.right}) {
            for (const float sample : *channel) peak.see(sample);
        }
        toDrive_ = gainFor(drive, peak.greatest());
        toPeak_ = gainFor(trackPeak * std::numeric_limits<std::int16_t>::max(), peak.greatestSaturated(toDrive_));
        opening_.resize(2 * ringFrames);
        for (std::size_t frame = 0; frame < ringFrames; ++frame) {
            opening_[2 * frame] = finished(opening.left[frame]);
            opening_[2 * frame + 1] = finished(opening.right[frame]);
        }
    }

    std::size_t frames() const override { return loopFrames_; }
    std::span<const std::int16_t> opening() const override { return opening_; }
    std::unique_ptr<Stream> play(std::size_t frame) const override;

    /// Saturated and mastered, as the whole track is.
    std::int16_t finished(float sample) const {
        sample *= toDrive_;
        sample = saturated(sample);
        sample *= toPeak_;
        return static_cast<std::int16_t>(sample);
    }

    const Score& score() const { return score_; }

private:
    Score score_;
    std::size_t loopFrames_ = 0;
    float toDrive_ = 1;
    float toPeak_ = 1;
    Samples opening_;
};

/// Plays a track round and round, from the opening that its tape holds and then from a desk of its own.
class TrackStream : public Stream {
public:
    TrackStream(const TrackTape& tape, std::size_t frame)
        : tape_(tape), desk_(tape.score(), takesHeldForAStream), at_(frame) {}

    void read(std::span<std::int16_t> samples) override {
        const std::span opening = tape_.opening();
        const std::size_t openingFrames = opening.size() / 2;
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            if (at_ == tape_.frames()) {
                at_ = 0;
                mixed_ = 0;
                desk_.rewind();
            }
            // The desk keeps up through the opening too, for what rings on from it.
            while (mixed_ <= at_) {
                const std::size_t count = std::min(stretchFrames, desk_.frames() - mixed_);
                desk_.mix(stretch_.left.data(), stretch_.right.data(), count);
                mixed_ += count;
            }
            const std::size_t inStretch = at_ % stretchFrames;
            samples[i] = at_ < openingFrames ? opening[2 * at_] : tape_.finished(stretch_.left[inStretch]);
            samples[i + 1] = at_ < openingFrames ? opening[2 * at_ + 1] : tape_.finished(stretch_.right[inStretch]);
            ++at_;
        }
    }

private:
    const TrackTape& tape_;
    Desk desk_;
    Stereo stretch_{stretchFrames};
    std::size_t mixed_ = 0; ///< frames of this round so far
    std::size_t at_;
};

std::unique_ptr<Stream> TrackTape::play(std::size_t frame) const {
    return std::make_unique<TrackStream>(*this, frame % loopFrames_);
}

} // namespace

Samples perform(const Score& score) {
    Desk desk(score, takesHeldForATape);
    Stereo mix(desk.frames());
    mixAll(desk, mix, [](std::size_t /*first*/, std::size_t /*count*/) {});
    Stereo loop = wrapped(std::move(mix), score.sound->seconds);
    saturate(loop, drive);
    return mastered(std::move(loop), trackPeak);
}

std::unique_ptr<const Tape> tapeOf(Score score) {
    return std::make_unique<TrackTape>(std::move(score));
}

} // namespace ember::sound

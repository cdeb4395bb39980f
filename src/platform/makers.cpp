/*
 * Keeps a rendered sound whole in memory and plays it in an endless loop. The default tape takes
 * over the rendered samples, and its readers view them without a copy, so a reader works only
 * while its tape lives.
 */
#include "platform/makers.h"

#include <algorithm>

namespace ember {
namespace {

class HeldTape : public Tape {
public:
    explicit HeldTape(Samples samples) : samples_(std::move(samples)) {}

    std::size_t frames() const override { return samples_.size() / 2; }
    std::span<const std::int16_t> opening() const override { return samples_; }
    std::unique_ptr<Stream> play(std::size_t frame) const override {
        return std::make_unique<Reader>(samples_, frame % std::max<std::size_t>(frames(), 1));
    }

private:
    class Reader : public Stream {
    public:
        Reader(std::span<const std::int16_t> samples, std::size_t frame) : samples_(samples), at_(2 * frame) {}

        void read(std::span<std::int16_t> samples) override {
            // Without samples the wrap below would take a remainder by zero, so the answer is
            // silence.
            if (samples_.empty()) {
                std::ranges::fill(samples, 0);
                return;
            }
            while (!samples.empty()) {
                const std::size_t count = std::min(samples.size(), samples_.size() - at_);
                std::ranges::copy(samples_.subspan(at_, count), samples.begin());
                samples = samples.subspan(count);
                // With 6 samples, `at_` 4 and 5 asked for, it copies 2, wraps to 0, then copies 3.
                at_ = (at_ + count) % samples_.size();
            }
        }

    private:
        std::span<const std::int16_t> samples_;
        std::size_t at_;
    };

    Samples samples_;
};

} // namespace

std::unique_ptr<const Tape> Synthesiser::tape(const Sound& sound) const {
    return std::make_unique<HeldTape>(render(sound));
}

} // namespace ember

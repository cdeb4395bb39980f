/*
 * Makes a sound ring on, as alternating echoes or as a dense reverb, by running it through delay
 * lines that feed one another. `addEcho` and `addReverb` filter the whole source once through
 * `Distance`, then hand it a sample at a time to an `Echo` or a `Reverb`, which adds to the
 * output. For each sample, what arrives from the lines is read before anything is sent, since
 * sending moves a line on to its next place.
 */
#include "sound/synth/space.h"

#include <cmath>
#include <utility>

namespace ember::sound {
namespace {

Signal distant(Signal source) {
    Distance distance;
    for (float& sample : source) sample = distance(sample);
    return source;
}

Path toWall(std::size_t frames, double seconds) {
    // Each trip takes its share of a fall by 60 dB: 0.05 s of path in a hall of 1 s gives
    // 0.001^0.05 = 0.71, which twenty trips bring to 0.001.
    return {frames, std::pow(0.001, secondsOf(frames) / seconds)};
}

} // namespace

float Distance::operator()(float sample) {
    constexpr float rumble = 0.035F; // one-pole coefficients for about 250 Hz and 5 kHz
    constexpr float edge = 0.5F;
    lows_ += rumble * (sample + inaudible - lows_);
    dulled_ += edge * (sample + inaudible - dulled_);
    return dulled_ - lows_;
}

void Path::send(float sample) {
    constexpr float brightness = 0.6F;
    dulled_ += brightness * (sample + inaudible - dulled_);
    // Overwrites the sample that `arriving` gives, so this one comes back a full length of the
    // line later.
    line_[at_] = dulled_ * gain_;
    if (++at_ == line_.size()) at_ = 0;
}

float Diffuser::operator()(float sample) {
    constexpr float feedback = 0.6F;
    float& delayed = past_[at_];
    // On the first round the line holds nothing that was fed in, so the input counts alone.
    const float fed = isFull_ ? sample + (feedback * delayed + inaudible) : sample;
    const float given = (isFull_ ? delayed : 0) - feedback * fed;
    delayed = fed;
    if (++at_ == past_.size()) at_ = 0, isFull_ = true;
    return given;
}

// The left path's gain is 1 because `add` weakens what is sent into it. With a level of 1 and a
// feedback of 0.5 the repeats are 1 left, 0.5 right, 0.25 left, before dulling.
Echo::Echo(double level, double seconds, double feedback)
    : left_(framesIn(seconds), 1),
      right_(framesIn(seconds), feedback),
      level_(static_cast<float>(level)),
      feedback_(static_cast<float>(feedback)) {}

void Echo::add(float distant, float& left, float& right) {
    const float fromLeft = left_.arriving();
    const float fromRight = right_.arriving();
    left_.send(distant * level_ + fromRight * feedback_);
    right_.send(fromLeft);
    left += fromLeft;
    right += fromRight;
}

// Four paths of unrelated lengths, each of which feeds all four.
Reverb::Reverb(double level, double seconds)
    : diffusers_{Diffuser(113), Diffuser(199), Diffuser(347), Diffuser(587)},
      paths_{toWall(1327, seconds), toWall(1801, seconds), toWall(2311, seconds), toWall(2957, seconds)},
      level_(static_cast<float>(level)) {}

void Reverb::add(float distant, float& left, float& right) {
    float diffused = distant;
    for (Diffuser& diffuser : diffusers_) diffused = diffuser(diffused);
    const float a = paths_[0].arriving();
    const float b = paths_[1].arriving();
    const float c = paths_[2].arriving();
    const float d = paths_[3].arriving();
    const float fresh = diffused * level_;
    // These signs, halved, mix the four arrivals without changing their total energy, so only the
    // paths weaken the ring and it cannot build up.
    paths_[0].send((a + b + c + d + fresh) / 2);
    paths_[1].send((a - b + c - d - fresh) / 2);
    paths_[2].send((a + b - c - d + fresh) / 2);
    paths_[3].send((a - b - c + d + fresh) / 2);
    left += a + d;
    right += b + c;
}

void addEcho(Stereo& sound, Signal source, double level, double seconds, double feedback) {
    Signal input = distant(std::move(source));
    // The silence after the source gives the lines time to ring on; a source longer than the sound
    // is cut.
    input.resize(sound.frames());
    Echo echo(level, seconds, feedback);
    for (std::size_t i = 0; i < input.size(); ++i) echo.add(input[i], sound.left[i], sound.right[i]);
}

void addReverb(Stereo& sound, Signal source, double level, double seconds) {
    if (level == 0) return;
    Signal input = distant(std::move(source));
    input.resize(sound.frames());
    Reverb reverb(level, seconds);
    for (std::size_t i = 0; i < input.size(); ++i) reverb.add(input[i], sound.left[i], sound.right[i]);
}

} // namespace ember::sound

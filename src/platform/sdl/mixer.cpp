#include "platform/sdl/mixer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <tuple>
#include <utility>

namespace ember::sdl {
namespace {

constexpr int bufferFrames = 1024; // 23 ms
constexpr int forever = -1;
constexpr int fadeBackstop = 250; // milliseconds

bool openDevice() {
    // No change of format is allowed, so SDL converts to whatever the device takes.
    return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
}

/// A track, which takes megabytes.
bool isLong(const Sound& sound) {
    return sound.seconds > Mixer::longSound;
}

Mix_Chunk* chunkOf(Samples& samples) {
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                             static_cast<Uint32>(std::span(samples).size_bytes()));
}

/// The device takes the format that the mixer was opened with.
std::span<Sint16> samplesOf(void* stream, int bytes) {
    return {static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16)};
}

/// SDL_mixer has one device and one set of channels for the process, so only one mixer has them at a time.
struct OpenMixer {
    std::mutex mutex;
    Mixer* mixer = nullptr;
};

OpenMixer& openMixer();

void closeBeforeTheEnd() {
    Mixer* open = nullptr;
    {
        OpenMixer& device = openMixer();
        const std::scoped_lock lock(device.mutex);
        open = device.mixer;
    }
    if (open) open->close();
}

/// The open mixer, which `exit` and `quick_exit` close. The handler is registered once this is made, so `exit` would
/// destroy a static before it ran the handler; this one is never destroyed.
OpenMixer& openMixer() {
    static OpenMixer& open = []() -> OpenMixer& {
        auto& made = *new OpenMixer;
        std::atexit(closeBeforeTheEnd);
        std::at_quick_exit(closeBeforeTheEnd);
        return made;
    }();
    return open;
}

} // namespace

Mixer::Mixer(const Synthesiser& synthesiser, std::span<const Sound* const> soundsInOrderOfNeed)
    : synthesiser_(synthesiser) {
    OpenMixer& device = openMixer();
    const std::scoped_lock lock(device.mutex);
    open_ = !device.mixer && openDevice(); // a second would play on the first's channels, under its effects
    if (!open_) return;
    Mix_AllocateChannels(voiceCount);
    silentChunk_.reset(chunkOf(silence_));
    for (const Sound* sound : soundsInOrderOfNeed) {
        if (isLong(*sound)) {
            maker_.doLast(tapeOf(*sound));
        } else {
            maker_.doLast(recordingOf(*sound).making);
        }
    }
    Mix_RegisterEffect(MIX_CHANNEL_POST, count, nullptr, &buffersMixed_);
    streamer_ = std::jthread([this](const std::stop_token& stop) { stream(stop); });
    device.mixer = this;
}

Mixer::~Mixer() {
    close();
}

void Mixer::close() {
    if (!open_) return;
    const auto deadline = std::chrono::steady_clock::now() + closingWait;
    const auto fading = [] {
        std::vector<int> channels;
        for (int channel = 0; channel < voiceCount; ++channel) {
            if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) channels.push_back(channel);
        }
        return channels;
    }();
    for (const int channel : fading) fades_[channel].fallingSilent = true;
    const auto await = [&](const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    if (!fading.empty()) {
        await([&] { return std::ranges::all_of(fading, [this](int channel) { return isSilent(channel); }); });
        // A buffer more, so that the fade has gone through whatever SDL converts the mix with for the device.
        const std::uint64_t faded = buffersMixed_;
        await([&] { return buffersMixed_ > faded; });
    }
    // Halted first, since closing takes the channels' effects away before it halts them.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    open_ = false;
    voices_ = {};
    OpenMixer& device = openMixer();
    const std::scoped_lock lock(device.mutex);
    device.mixer = nullptr;
}

void Mixer::update() {
    if (!open_) return;
    for (int channel = 0; channel < voiceCount; ++channel) {
        Voice& voice = voices_[channel];
        Fade& fade = fades_[channel];
        if (!voice.sound && fade.isSilent()) { // faded out by now, and its effect goes with the halt
            Mix_HaltChannel(channel);
            fade.fallingSilent = false;
        }
        if (voice.paused && !voice.waiting && fade.isSilent()) Mix_Pause(channel);
        if (!voice.sound && Mix_Playing(channel) == 0) endPlayback(channel);
        if (voice.sound && playbacks_[channel] && playbacks_[channel]->isOver()) halt(channel);
        if (!voice.sound || !voice.waiting || voice.paused || !isMade(*voice.sound)) continue;
        sound(channel);
    }
}

void Mixer::sound(int channel) {
    Voice& voice = voices_[channel];
    // The channel is halted, and its effects unregistered, so the audio thread has let go of its fade.
    Mix_UnregisterAllEffects(channel);
    Fade& fade = fades_[channel];
    fade.level = fadeFrames;
    fade.fallingSilent = false;
    fade.playback = nullptr;
    Mix_Chunk* chunk = silentChunk_.get();
    if (isLong(*voice.sound)) {
        auto playback = std::make_shared<Playback>(tapeOf(*voice.sound)->product(), voice.looped);
        fade.playback = playback.get();
        {
            const std::scoped_lock lock(streamingMutex_);
            streaming_.emplace_back(playback);
        }
        playbacks_[channel] = std::move(playback);
    } else {
        auto& [making, made] = recordingOf(*voice.sound);
        if (!made) made.reset(chunkOf(making->product()));
        chunk = made.get();
    }
    Mix_RegisterEffect(channel, shape, nullptr, &fade);
    Mix_PlayChannel(channel, chunk, voice.looped || isLong(*voice.sound) ? forever : 0);
    voice.waiting = false;
}

void Mixer::play(const Sound& sound, int priority) {
    start({&sound, priority});
}

void Mixer::loop(const Sound& sound, int priority) {
    start({.sound = &sound, .priority = priority, .looped = true});
}

void Mixer::stop(const Sound& sound) {
    for (const int channel : channelsOf(sound)) release(channel);
}

void Mixer::stopAll() {
    for (int channel = 0; channel < voiceCount; ++channel) release(channel);
}

// A paused sound fades out, and its channel is paused once it is silent. Its stream waits meanwhile, so that it goes
// on as it fades in again from the first frame that was not heard.
void Mixer::pause(const Sound& sound) {
    for (const int channel : channelsOf(sound)) {
        voices_[channel].paused = true;
        fades_[channel].fallingSilent = true;
    }
}

void Mixer::resume(const Sound& sound) {
    for (const int channel : channelsOf(sound)) {
        voices_[channel].paused = false;
        fades_[channel].fallingSilent = false;
        Mix_Resume(channel);
    }
}

bool Mixer::isPlaying(const Sound& sound) const {
    return !channelsOf(sound).empty();
}

Mixer::Recording& Mixer::recordingOf(const Sound& sound) {
    Recording& recording = recordings_[&sound];
    if (!recording.making) {
        recording.making = std::make_shared<Order<Samples>>([this, &sound] { return synthesiser_.render(sound); });
    }
    return recording;
}

std::shared_ptr<Order<std::shared_ptr<const Tape>>>& Mixer::tapeOf(const Sound& sound) {
    auto& tape = tapes_[&sound];
    if (!tape) {
        tape = std::make_shared<Order<std::shared_ptr<const Tape>>>(
            [this, &sound] { return std::shared_ptr<const Tape>(synthesiser_.tape(sound)); });
    }
    return tape;
}

bool Mixer::isMade(const Sound& sound) {
    return isLong(sound) ? tapeOf(sound)->isDone() : recordingOf(sound).making->isDone();
}

void Mixer::makeNext(const Sound& sound) {
    if (isLong(sound)) {
        maker_.doNext(tapeOf(sound));
    } else {
        maker_.doNext(recordingOf(sound).making);
    }
}

void Mixer::start(Voice voice) {
    if (!open_) return;
    if (!isMade(*voice.sound)) {
        makeNext(*voice.sound);
        if (!voice.looped) return;
    }
    if (const auto channel = channelFor(voice.priority)) {
        halt(*channel);
        voice.serial = ++voicesStarted_;
        voices_[*channel] = voice;
        update();
    }
}

bool Mixer::isSilent(int channel) const {
    return fades_[channel].isSilent() || Mix_Playing(channel) == 0;
}

bool Mixer::isTaken(int channel) const {
    const bool isOver = playbacks_[channel] && playbacks_[channel]->isOver();
    return voices_[channel].sound && (voices_[channel].waiting || (Mix_Playing(channel) != 0 && !isOver));
}

std::optional<int> Mixer::channelFor(int priority) const {
    // Of equals, the oldest single playing goes first: it is nearly over, whereas a loop would never come back.
    const auto claim = [&](int channel) {
        return std::tie(voices_[channel].priority, voices_[channel].looped, voices_[channel].serial);
    };
    std::optional<int> fading;
    std::optional<int> weakest;
    for (int channel = 0; channel < voiceCount; ++channel) {
        if (!isTaken(channel)) {
            if (Mix_Playing(channel) == 0) return channel;
            fading = fading.value_or(channel);
        } else if (!voices_[channel].paused && voices_[channel].priority <= priority &&
                   (!weakest || claim(channel) < claim(*weakest))) {
            weakest = channel;
        }
    }
    return fading ? fading : weakest;
}

std::vector<int> Mixer::channelsOf(const Sound& sound) const {
    std::vector<int> channels;
    for (int channel = 0; channel < voiceCount; ++channel) {
        if (voices_[channel].sound == &sound && isTaken(channel)) channels.push_back(channel);
    }
    return channels;
}

void Mixer::release(int channel) {
    if (!isTaken(channel)) return; // and perhaps fading already
    const Voice voice = std::exchange(voices_[channel], {});
    if (voice.waiting || Mix_Paused(channel) != 0) {
        Mix_HaltChannel(channel); // which makes no sound
    } else {
        fades_[channel].fallingSilent = true;
        Mix_ExpireChannel(channel, fadeBackstop); // should the fade never end
    }
}

void Mixer::halt(int channel) {
    Mix_HaltChannel(channel);
    voices_[channel] = {};
    endPlayback(channel);
}

void Mixer::endPlayback(int channel) {
    if (!playbacks_[channel]) return;
    Mix_UnregisterAllEffects(channel); // which waits for the audio thread to be done with them
    fades_[channel].playback = nullptr;
    playbacks_[channel].reset();
}

// The level falls by a frame after each frame and rises before it, so that a sound that fades out and in again is
// heard at the same gains each way, and no frame of a long sound is lost at a gain of nothing.
void Mixer::shape(int /*channel*/, void* stream, int bytes, void* state) {
    Fade& fade = *static_cast<Fade*>(state);
    const std::span samples = samplesOf(stream, bytes);
    const bool falling = fade.fallingSilent; // once, so that the stream and the gains agree
    int level = fade.level;
    if (fade.playback) {
        fade.playback->play(samples, falling ? std::size_t(level) : samples.size() / 2);
    }
    if (!falling && level == fadeFrames) return;
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
        if (!falling) level = std::min(level + 1, fadeFrames);
        const double gain = double(level) / fadeFrames;
        for (Sint16& sample : samples.subspan(frame, 2)) sample = static_cast<Sint16>(sample * gain);
        if (falling) level = std::max(level - 1, 0);
    }
    fade.level = level;
}

void Mixer::count(int /*channel*/, void* /*stream*/, int /*bytes*/, void* buffers) {
    ++*static_cast<std::atomic<std::uint64_t>*>(buffers);
}

void Mixer::stream(const std::stop_token& stop) {
    constexpr auto pause = std::chrono::milliseconds(20);
    std::vector<std::shared_ptr<Playback>> playing;
    std::unique_lock lock(streamingMutex_);
    while (!stop.stop_requested()) {
        std::erase_if(streaming_, [](const auto& playback) { return playback.expired(); });
        for (const auto& each : streaming_) {
            if (auto playback = each.lock()) playing.push_back(std::move(playback));
        }
        lock.unlock();
        for (const auto& playback : playing) playback->readAhead();
        playing.clear(); // and a playback that has ended goes here, off the frames' thread
        lock.lock();
        streamingWakes_.wait_for(lock, stop, pause, [] { return false; });
    }
}

Mixer::Playback::Playback(std::shared_ptr<const Tape> tape, bool looped)
    : tape_(std::move(tape)), looped_(looped), ring_(2 * aheadFrames) {
    const std::span opening = tape_->opening();
    firstStreamed_ = std::min(aheadFrames, opening.size() / 2);
    std::ranges::copy(opening.first(2 * firstStreamed_), ring_.begin());
    written_ = firstStreamed_;
}

void Mixer::Playback::readAhead() {
    if (!stream_) stream_ = tape_->play(firstStreamed_);
    constexpr std::size_t stretch = 4096;
    for (;;) {
        const std::size_t written = written_.load(std::memory_order_relaxed); // by this thread alone
        const std::size_t room = aheadFrames - (written - heard_.load(std::memory_order_acquire));
        if (room == 0 || (!looped_ && written >= tape_->frames())) return;
        const std::size_t count = std::min({room, aheadFrames - written % aheadFrames, stretch});
        stream_->read(std::span(ring_).subspan(2 * (written % aheadFrames), 2 * count));
        written_.store(written + count, std::memory_order_release);
    }
}

void Mixer::Playback::play(std::span<Sint16> samples, std::size_t frames) {
    const std::size_t heard = heard_.load(std::memory_order_relaxed); // by this thread alone
    // Should the stream ever fall behind, the sound waits for it in silence.
    std::size_t count = std::min({frames, samples.size() / 2, written_.load(std::memory_order_acquire) - heard});
    if (!looped_) count = std::min(count, tape_->frames() - heard);
    for (std::size_t frame = 0; frame < count; ++frame) {
        const std::size_t slot = 2 * ((heard + frame) % aheadFrames);
        samples[2 * frame] = ring_[slot];
        samples[2 * frame + 1] = ring_[slot + 1];
    }
    std::fill(samples.begin() + std::ptrdiff_t(2 * count), samples.end(), Sint16{0});
    heard_.store(heard + count, std::memory_order_release);
    if (!looped_ && heard + count == tape_->frames()) over_ = true;
}

} // namespace ember::sdl

#include "platform/sdl/mixer.h"

#include <algorithm>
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

} // namespace

Mixer::Mixer(const Synthesiser& synthesiser, std::span<const Sound* const> soundsInOrderOfNeed)
    : synthesiser_(synthesiser), open_(openDevice()) {
    if (!open_) return;
    Mix_AllocateChannels(voiceCount);
    int longSoundsMade = 0;
    for (const Sound* sound : soundsInOrderOfNeed) {
        if (isLong(*sound) && ++longSoundsMade > longSoundsHeld) continue;
        maker_.doLast(recordingOf(*sound).making);
    }
}

Mixer::~Mixer() {
    if (open_) Mix_CloseAudio();
}

void Mixer::update() {
    for (int channel = 0; channel < voiceCount; ++channel) {
        Voice& voice = voices_[channel];
        if (!voice.sound && fades_[channel].framesLeft == 0) { // silent by now
            Mix_HaltChannel(channel);
            fades_[channel].framesLeft = Fade::none;
        }
        if (!voice.sound || !voice.waiting || voice.paused) continue;
        auto& [making, chunk, lastPlayed] = recordingOf(*voice.sound);
        if (!making->isDone()) continue;
        if (!chunk) chunk.reset(chunkOf(making->product()));
        // The channel is halted, which takes away its effects, so the audio thread has let go of its fade.
        fades_[channel].framesLeft = Fade::none;
        Mix_UnregisterAllEffects(channel);
        Mix_RegisterEffect(channel, fade, nullptr, &fades_[channel]);
        Mix_PlayChannel(channel, chunk.get(), voice.looped ? forever : 0);
        voice.waiting = false;
    }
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

void Mixer::pause(const Sound& sound) {
    for (const int channel : channelsOf(sound)) {
        voices_[channel].paused = true;
        Mix_Pause(channel);
    }
}

void Mixer::resume(const Sound& sound) {
    for (const int channel : channelsOf(sound)) {
        voices_[channel].paused = false;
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

void Mixer::makeRoomFor(const Sound& coming) {
    if (!isLong(coming) || recordings_.contains(&coming)) return;
    std::vector<const Sound*> held;
    for (const auto& [sound, recording] : recordings_) {
        if (isLong(*sound)) held.push_back(sound);
    }
    std::ranges::sort(held, {}, [this](const Sound* sound) { return recordings_.at(sound).lastPlayed; });
    auto toKeep = std::ssize(held);
    for (const Sound* sound : held) {
        if (toKeep < longSoundsHeld) break;
        if (isHeard(*sound)) continue;
        recordings_.erase(sound);
        --toKeep;
    }
}

bool Mixer::isHeard(const Sound& sound) const {
    if (isPlaying(sound)) return true; // or waiting, or paused
    const Mix_Chunk* chunk = recordings_.at(&sound).chunk.get();
    for (int channel = 0; channel < voiceCount; ++channel) {
        if (chunk && Mix_GetChunk(channel) == chunk && Mix_Playing(channel) != 0) return true; // fading
    }
    return false;
}

void Mixer::start(Voice voice) {
    if (!open_) return;
    makeRoomFor(*voice.sound);
    if (const auto& making = recordingOf(*voice.sound).making; !making->isDone()) {
        maker_.doNext(making);
        if (!voice.looped) return;
    }
    if (const auto channel = channelFor(voice.priority)) {
        halt(*channel);
        voice.serial = ++voicesStarted_;
        recordingOf(*voice.sound).lastPlayed = voice.serial;
        voices_[*channel] = voice;
        update();
    }
}

bool Mixer::isTaken(int channel) const {
    return voices_[channel].sound && (voices_[channel].waiting || Mix_Playing(channel) != 0);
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
    if (voice.waiting || voice.paused) {
        Mix_HaltChannel(channel); // which makes no sound
    } else {
        fades_[channel].framesLeft = fadeFrames;
        Mix_ExpireChannel(channel, fadeBackstop); // should the fade never end
    }
}

void Mixer::halt(int channel) {
    Mix_HaltChannel(channel);
    voices_[channel] = {};
}

void Mixer::fade(int /*channel*/, void* stream, int bytes, void* state) {
    std::atomic<int>& framesLeft = static_cast<Fade*>(state)->framesLeft;
    int left = framesLeft;
    if (left == Fade::none) return;
    // The device takes the format that the mixer was opened with.
    const std::span samples(static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
    for (std::size_t frame = 0; frame + 1 < samples.size(); frame += 2) {
        const double gain = double(left) / fadeFrames;
        for (Sint16& sample : samples.subspan(frame, 2)) sample = static_cast<Sint16>(sample * gain);
        left = std::max(left - 1, 0);
    }
    framesLeft = left;
}

} // namespace ember::sdl

/*
 * Implements the recording speaker, the canvas's queries and the storage held in memory. The
 * speaker keeps a list of voices that play, loop, stop and pause alter and that advance runs down,
 * since no real time passes. Sounds and sprites are mostly matched by address, so a copy of one
 * counts as another.
 */
#include "support/fake_host.h"

#include <algorithm>
#include <limits>

namespace ember::testing {

void RecordingSpeaker::play(const Sound& sound, int /*priority*/) {
    start(sound, sound.seconds);
}

void RecordingSpeaker::loop(const Sound& sound, int /*priority*/) {
    // Infinity less any finite time is still infinity, so advance never ends a loop.
    start(sound, std::numeric_limits<double>::infinity());
}

void RecordingSpeaker::start(const Sound& sound, double seconds) {
    // Starting a sound that is already playing adds a second voice; stop, pause and resume then
    // affect both.
    voices_.push_back({&sound, seconds});
    ++starts_[&sound];
}

void RecordingSpeaker::stop(const Sound& sound) {
    std::erase_if(voices_, [&sound](const Voice& voice) { return voice.sound == &sound; });
}

void RecordingSpeaker::setPaused(const Sound& sound, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.sound == &sound) voice.paused = paused;
    }
}

bool RecordingSpeaker::isPlaying(const Sound& sound) const {
    return std::ranges::find(voices_, &sound, &Voice::sound) != voices_.end();
}

bool RecordingSpeaker::isPaused(const Sound& sound) const {
    return std::ranges::any_of(voices_, [&sound](const Voice& voice) { return voice.sound == &sound && voice.paused; });
}

int RecordingSpeaker::timesStarted(const Sound& sound) const {
    const auto found = starts_.find(&sound);
    // Looks up without inserting, which also lets the method be const.
    return found == starts_.end() ? 0 : found->second;
}

void RecordingSpeaker::advance(double seconds) {
    for (Voice& voice : voices_) voice.secondsLeft -= voice.paused ? 0 : seconds;
    // A sound ends exactly at its length: after 0.5 seconds a voice of 0.5 has 0 left and goes.
    std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

std::vector<std::string> RecordingCanvas::spriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites.size());
    for (const DrawnSprite& drawn : sprites) names.push_back(drawn.sprite->name);
    return names;
}

const RecordingCanvas::DrawnSprite* RecordingCanvas::find(std::string_view spriteName) const {
    const auto found =
        std::ranges::find_if(sprites, [&](const auto& drawn) { return drawn.sprite->name == spriteName; });
    // Points into sprites, so drawing another sprite may leave the result dangling.
    return found == sprites.end() ? nullptr : &*found;
}

bool RecordingCanvas::foresees(const Sprite& sprite, int picture) const {
    constexpr int paintedAhead = 3;
    const int pictures = sprite.frames * sprite.picturesPerFrame;
    const bool drawn = std::ranges::any_of(sprites, [&](const DrawnSprite& drawn) {
        // Counts how far the picture lies ahead of the drawn one, wrapping at the end of the
        // animation. With 8 pictures, from 7 to 1 is (1 - 7 + 8) % 8 = 2, which is near enough;
        // from 1 to 7 is 6, which is not. Adding pictures keeps the remainder from going negative.
        return drawn.sprite == &sprite && (picture - drawn.picture + pictures) % pictures <= paintedAhead;
    });
    return drawn || std::ranges::any_of(expected, [&](const Expected& expected) {
               // The expected range is half open and does not wrap: first 2 and count 3 cover
               // pictures 2 to 4.
               return expected.sprite == &sprite && picture >= expected.first &&
                      picture < expected.first + expected.count;
           });
}

std::optional<std::string> MemoryStorage::read(std::string_view name) const {
    const auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStorage::change(std::string_view name, Edit edit) {
    // When writing is off, edit isn't even called.
    if (!writable) return false;
    auto contents = edit({.exists = exists(name), .contents = read(name)});
    // An edit that returns nothing leaves the file as it was, and change reports false.
    if (contents) files[std::string(name)] = std::move(*contents);
    return contents.has_value();
}

} // namespace ember::testing

/*
 * Renders each sound that `allSounds` lists to a stereo 16-bit WAV file named after it in the
 * gallery's `sounds` folder, and throws at the first failure, leaving the later sounds unwritten.
 */
#include "assets/sounds.h"

#include <fstream>
#include <string>

#include "gallery.h"
#include "sound/workshop.h"

namespace ember::gallery {
namespace {

/// Low byte first, as a WAV file has all its numbers.
template <typename Number>
void put(std::ostream& file, Number number) {
    for (std::size_t byte = 0; byte < sizeof number; ++byte) file.put(static_cast<char>(number >> (8 * byte)));
}

void writeWav(const std::filesystem::path& path, const Samples& samples) {
    constexpr std::uint16_t plainSamples = 1;
    constexpr std::uint16_t channels = 2;
    constexpr std::uint16_t bitsPerSample = 16;
    constexpr std::uint16_t bytesPerFrame = channels * bitsPerSample / 8;
    constexpr std::uint32_t formatBytes = 16;
    // What follows the RIFF size field besides the samples: 4 bytes of WAVE, 8 + 16 of the format
    // chunk and 8 of the data chunk's header.
    constexpr std::uint32_t restOfHeaderBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));

    std::ofstream file;
    // Set before `open`, so that a path that cannot be opened throws too.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    put(file << "RIFF", restOfHeaderBytes + dataBytes);
    put(file << "WAVEfmt ", formatBytes);
    put(file, plainSamples);
    put(file, channels);
    put<std::uint32_t>(file, sampleRate);
    put<std::uint32_t>(file, sampleRate * bytesPerFrame);
    put(file, bytesPerFrame);
    put(file, bitsPerSample);
    put(file << "data", dataBytes);
    for (const std::int16_t sample : samples) put(file, sample);
    // Closed by hand, since the destructor would swallow an error in the last flush.
    file.close();
}

} // namespace

void writeSounds(const Gallery& gallery) {
    const std::filesystem::path folder = gallery.folder / "sounds";
    std::filesystem::create_directories(folder);
    const sound::Workshop workshop;
    for (const Sound* sound : allSounds())
        writeWav(folder / (std::string(sound->name) + ".wav"), workshop.render(*sound));
}

} // namespace ember::gallery

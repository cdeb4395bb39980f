/*
 * Turns a written score into a flat list of notes with absolute steps and keys. read() takes one
 * section at a time: it parses the chords, whose count fixes the number of bars, then adds the
 * notes of the tunes and figures, and finally moves the step counter on. The readers take that
 * counter as their section's start. Notes are therefore grouped by part, not sorted by time.
 */
#include "sound/music/score.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ember::sound {
namespace {

constexpr int octave = 12;

struct Chord {
    int root = 0;               ///< semitones above C
    std::array<int, 4> tones{}; ///< root, third, fifth and seventh, in semitones above the root
};

void require(bool holds, std::string_view fault, std::string_view place) {
    if (!holds) throw std::invalid_argument(std::string(fault) + ": \"" + std::string(place) + '"');
}

// Empty pieces are dropped, so doubled spaces and a closing separator do no harm. The pieces are
// views into `text` and live no longer than it does.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        // The last piece has no separator after it, and the minimum keeps the cut within the text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

/// Takes a letter and any sharp or flat off the front of `name`, as semitones above C.
int takePitch(std::string_view& name) {
    // A letter's place in the string is its distance from C: F is at 5 and B at 11. An empty name
    // would be found at 0, hence the separate check.
    const std::size_t natural = std::string_view("C D EF G A B").find(name.substr(0, 1));
    require(!name.empty() && natural != std::string_view::npos, "no such note", name);
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(natural) + accidental;
}

Chord chordNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, std::array<int, 4>>, 5> qualities{{
        {"", {0, 4, 7, octave}},
        {"m", {0, 3, 7, octave}},
        {"sus4", {0, 5, 7, octave}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
    }};
    const int root = takePitch(name);
    const auto* quality = std::ranges::find(qualities, name, [](const auto& row) { return row.first; });
    require(quality != qualities.end(), "no such chord", name);
    return {root, quality->second};
}

/// The keys that one sign of a figure strikes.
std::vector<Key> keysFor(char sign, const Chord& chord, const Instrument& instrument) {
    if (instrument.role != Role::pitched) return {0};
    const Key lowest = keyNamed(instrument.lowest);
    // The remainder of a negative number is negative in C++, so an octave is added before the
    // second one. For D, 2, above A1, 33: -31 leaves -7, which becomes 5, and the key is 38.
    const auto inRange = [lowest](int pitch) { return lowest + ((pitch - lowest) % octave + octave) % octave; };
    if (sign == '8') return {inRange(chord.root) + octave};
    if (const std::size_t degree = std::string_view("1357").find(sign); degree != std::string_view::npos) {
        return {inRange(chord.root) + chord.tones.at(degree)};
    }
    std::vector<Key> keys;
    for (const int tone : chord.tones) {
        // Folded into range, the octave would land on the root and strike it twice.
        if (tone != octave) keys.push_back(inRange(chord.root + tone));
    }
    return keys;
}

/// One sign for each step of a section.
std::string writtenOut(const Figure& figure, std::size_t barCount) {
    const auto bars = split(figure.steps, '|');
    std::string signs;
    for (std::size_t i = 0; i < barCount; ++i) {
        // The pattern starts over when it runs out of bars, and the fill replaces whichever bar
        // would have come last.
        const std::string_view bar = i + 1 == barCount && !figure.fill.empty() ? figure.fill : bars[i % bars.size()];
        require(bar.size() == stepsPerBar, "not a bar's length", bar);
        require(bar.find_first_not_of("xo13578-.") == std::string_view::npos, "unknown sign", bar);
        signs += bar;
    }
    return signs;
}

void readFigure(const Figure& figure, const std::vector<Chord>& chords, Performance& performance) {
    constexpr double softly = 0.45;
    const std::string signs = writtenOut(figure, chords.size());
    for (std::size_t step = 0; step < signs.size(); ++step) {
        const char sign = signs[step];
        if (sign == '.' || sign == '-') continue;
        // The bar lines are gone from `signs`, so a note can hold into the next bar, keeping the
        // chord it was struck on. With no later sign it ends with the section.
        const std::size_t end = std::min(signs.find_first_not_of('-', step + 1), signs.size());
        for (const Key key : keysFor(sign, chords[step / stepsPerBar], *figure.instrument)) {
            performance.notes.push_back({figure.instrument, performance.steps + static_cast<int>(step),
                                         static_cast<int>(end - step), key, sign == 'o' ? softly : 1});
        }
    }
}

void readTune(const Tune& tune, std::size_t barCount, Performance& performance) {
    const auto bars = split(tune.notes, '|');
    require(bars.size() == barCount, "not as many bars as chords", tune.notes);
    int step = performance.steps;
    for (const std::string_view bar : bars) {
        const int barEnd = step + stepsPerBar;
        for (const std::string_view word : split(bar, ' ')) {
            const auto halves = split(word, ':');
            require(halves.size() == 2, "not a note and a length", word);
            const int length = std::stoi(std::string(halves[1]));
            if (halves[0] != "r") {
                performance.notes.push_back(
                    {tune.instrument, step, length, keyNamed(halves[0]) + tune.octaves * octave});
            }
            step += length;
        }
        // Checked for each bar, so a wrong length is reported where it occurs. Unlike a figure's
        // notes, a tune's cannot cross a bar line.
        require(step == barEnd, "not a bar's length", bar);
    }
}

} // namespace

Key keyNamed(std::string_view name) {
    const int pitch = takePitch(name);
    // Octaves are counted from -1, so C4 is (4 + 1) * 12 = 60.
    return pitch + (std::stoi(std::string(name)) + 1) * octave;
}

Performance read(const Score& score) {
    Performance performance;
    for (const Section& section : score.sections) {
        std::vector<Chord> chords;
        for (const std::string_view name : split(section.chords, ' ')) chords.push_back(chordNamed(name));
        for (const Tune& tune : section.tunes) readTune(tune, chords.size(), performance);
        for (const Figure& figure : section.figures) readFigure(figure, chords, performance);
        performance.steps += static_cast<int>(chords.size()) * stepsPerBar;
    }
    return performance;
}

} // namespace ember::sound

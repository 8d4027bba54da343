// Chords.cpp: the chart reader and close chord voicings.
#include "tools/soundgen/Chords.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/soundgen/Notes.h"

namespace slidegate::soundgen {

namespace {

// Turns chart text into timed chords, and chords into MIDI notes. ParseChart cuts the text at bar
// lines, Words cuts a bar into symbols, and ParseSymbol fills in root and intervals, leaving the
// timing to ParseChart. RootAtOrAbove and Voicing then place a finished chord in a register.
constexpr std::string_view kSpaces = " \t\n";

// Matches the whole name, so the empty string finds the major triad. The table is static, which
// keeps the returned pointer valid; null means an unknown quality.
const std::pair<std::string_view, std::vector<int>>* FindQuality(std::string_view name) {
    static const std::vector<std::pair<std::string_view, std::vector<int>>> qualities{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}};
    for (const auto& quality : qualities)
        if (quality.first == name) return &quality;
    return nullptr;
}

Chord ParseSymbol(std::string_view symbol) {
    // An accidental belongs to the root, so "Bb7" splits into "Bb" and "7", while "Am" splits into
    // "A" and "m".
    const std::size_t rootLength =
        symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
    const auto* quality = FindQuality(symbol.substr(std::min(rootLength, symbol.size())));
    if (quality == nullptr)
        throw std::invalid_argument("not a chord: \"" + std::string(symbol) + "\"");
    // Rethrows so that the message names the whole symbol: "H7" is reported as "H7", not just as
    // "H".
    try {
        return {.root = ParsePitchClass(symbol.substr(0, rootLength)),
                .intervals = quality->second};
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("not a chord: \"" + std::string(symbol) + "\"");
    }
}

// The chord symbols of one bar.
std::vector<std::string_view> Words(std::string_view bar) {
    std::vector<std::string_view> words;
    std::size_t at = bar.find_first_not_of(kSpaces);
    while (at != std::string_view::npos) {
        const std::size_t end = std::min(bar.find_first_of(kSpaces, at), bar.size());
        words.push_back(bar.substr(at, end - at));
        at = bar.find_first_not_of(kSpaces, end);
    }
    return words;
}

}  // namespace

std::vector<Chord> ParseChart(std::string_view chart, int beatsPerBar) {
    std::vector<Chord> chords;
    double beat = 0;
    while (!chart.empty()) {
        const std::size_t bar = std::min(chart.find('|'), chart.size());
        const auto symbols = Words(chart.substr(0, bar));
        // Blank text is an error only when a bar line follows it, so a chart may end in "|" and
        // trailing spaces.
        if (symbols.empty() && bar < chart.size())
            throw std::invalid_argument("an empty bar at beat " + std::to_string(beat));
        chart.remove_prefix(std::min(bar + 1, chart.size()));
        for (std::string_view symbol : symbols) {
            Chord chord = ParseSymbol(symbol);
            chord.beat = beat;
            // Two symbols in a bar of four get 2 beats each.
            chord.beats = static_cast<double>(beatsPerBar) / static_cast<double>(symbols.size());
            beat += chord.beats;
            chords.push_back(std::move(chord));
        }
    }
    return chords;
}

int RootAtOrAbove(const Chord& chord, int lowest) {
    // The remainder of a negative number is negative in C++, hence the second + 12 and % 12. For
    // root 0 and lowest 55, -55 % 12 is -7, which becomes 5 and gives note 60.
    return lowest + ((chord.root - lowest) % 12 + 12) % 12;
}

std::vector<int> Voicing(const Chord& chord, int lowest) {
    std::vector<int> notes;
    const int root = RootAtOrAbove(chord, lowest);
    for (int interval : chord.intervals) {
        // Each tone drops by octaves as far as lowest allows. C major from 55 starts as 60, 64,
        // 67; only 67 can drop, to 55, so the sorted result is 55, 60, 64.
        int note = root + interval;
        while (note - 12 >= lowest)
            note -= 12;
        notes.push_back(note);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

}  // namespace slidegate::soundgen

// Chords.h: chord charts ("C | Am | Dm7 G7 |") and the notes that voice them.
#pragma once

#include <string_view>
#include <vector>

namespace slidegate::soundgen {

struct Chord {
    int root = 0;                // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root, the root (0) first
    double beat = 0;             // where it starts in the loop
    double beats = 4;            // how long it lasts
};

/// Reads a chart from beat 0: bars separated by "|", each holding one or more chord symbols
/// that share the bar equally. A symbol is a root ("C", "F#", "Bb") and a quality: none for
/// major, "m", "7", "m7", "maj7" or "dim". Throws std::invalid_argument naming a bad symbol.
std::vector<Chord> ParseChart(std::string_view chart, int beatsPerBar);

/// The chord's root as the lowest MIDI note of its pitch class at or above `lowest`.
int RootAtOrAbove(const Chord& chord, int lowest);

/// One of each chord tone as MIDI notes, ascending from the lowest at or above `lowest`: a
/// close voicing whose inversion follows from where `lowest` falls.
std::vector<int> Voicing(const Chord& chord, int lowest);

}  // namespace slidegate::soundgen

// Patterns.cpp: accompaniment patterns generated from chord charts.
#include "tools/soundgen/Patterns.h"

namespace slidegate::soundgen {

// Expands chords, or a plain count of beats, into notes for accompanying parts. Chord notes are
// placed by adding an offset to the chord's own start beat, so they stay in step with the chart,
// and pitches come from RootAtOrAbove and Voicing.
std::vector<Note> OomBass(const std::vector<Chord>& chords, int lowest) {
    std::vector<Note> notes;
    for (const Chord& chord : chords) {
        // The root lies 0 to 11 semitones above lowest, and the fifth is chosen to stay in that
        // range too: from 36, C gives 36 and 43, while G gives 43 and 38.
        const int root = RootAtOrAbove(chord, lowest);
        if (chord.beats < 4) {
            notes.push_back({.beat = chord.beat, .beats = chord.beats, .midi = root});
            continue;
        }
        // The fifth below when the one above would climb out of the bass.
        const int fifth = root + 7 - lowest < 12 ? root + 7 : root - 5;
        const double half = chord.beats / 2;
        notes.push_back({.beat = chord.beat, .beats = half, .midi = root});
        notes.push_back(
            {.beat = chord.beat + half, .beats = half, .midi = fifth, .velocity = 0.85f});
    }
    return notes;
}

std::vector<Note> PahChords(const std::vector<Chord>& chords, int lowest, double strumBeats,
                            float velocity) {
    std::vector<Note> notes;
    for (const Chord& chord : chords) {
        const auto voicing = Voicing(chord, lowest);
        // A four-beat chord is struck at offsets 1 and 3, a two-beat chord at 1, and a chord of
        // one beat or less not at all.
        for (double beat = 1; beat < chord.beats; beat += 2)
            for (std::size_t string = 0; string < voicing.size(); ++string)
                notes.push_back(
                    {.beat = chord.beat + beat + strumBeats * static_cast<double>(string),
                     .beats = 1,
                     .midi = voicing[string],
                     .velocity = velocity});
    }
    return notes;
}

std::vector<Note> Eighths(double beats, float onbeat, float offbeat) {
    std::vector<Note> notes;
    // Even counts fall on the beat. A fraction left after doubling is dropped, so 64 beats give
    // 128 hits.
    for (int eighth = 0; eighth < static_cast<int>(beats * 2); ++eighth)
        notes.push_back({.beat = eighth * 0.5,
                         .beats = 0.5,
                         .midi = 0,
                         .velocity = eighth % 2 == 0 ? onbeat : offbeat});
    return notes;
}

}  // namespace slidegate::soundgen

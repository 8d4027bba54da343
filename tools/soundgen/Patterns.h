// Patterns.h: accompaniment made from a chord chart: oom-pah bass, off-beat chords, shakers.
#pragma once

#include <vector>

#include "tools/soundgen/Chords.h"
#include "tools/soundgen/Score.h"

namespace slidegate::soundgen {

/// The "oom" of oom-pah: each chord's root on its first beat and, for chords of a whole
/// bar, its fifth half-way through; roots from `lowest` up.
std::vector<Note> OomBass(const std::vector<Chord>& chords, int lowest);

/// The "pah": each chord voiced from `lowest` on every second beat of it (2 and 4 in a bar
/// of four), strummed upward by `strumBeats` per string.
std::vector<Note> PahChords(const std::vector<Chord>& chords, int lowest, double strumBeats,
                            float velocity);

/// A hit on every eighth note for `beats` beats: off-beats at `offbeat`, on-beats at `onbeat`.
std::vector<Note> Eighths(double beats, float onbeat, float offbeat);

}  // namespace slidegate::soundgen

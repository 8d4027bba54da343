// Notes.h: the equal-tempered note table: note names and MIDI numbers to frequencies.
#pragma once

#include <string_view>

namespace slidegate::soundgen {

/// Frequency in Hz of MIDI note `midi` (69 = A4 = 440 Hz); fractions bend the pitch.
double NoteFrequency(double midi);

/// The MIDI number of a name like "C4" (60), "F#3" or "Bb2": a letter A-G, an optional
/// '#' or 'b', then the octave 0-8. Throws std::invalid_argument for anything else.
int ParseNoteName(std::string_view name);

/// The pitch class 0-11 (C = 0) of a letter with an optional '#' or 'b' ("Eb" = 3).
/// Throws std::invalid_argument for anything else.
int ParsePitchClass(std::string_view name);

}  // namespace slidegate::soundgen

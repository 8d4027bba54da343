// Notes.cpp: note names and the equal-tempered frequencies of MIDI notes.
#include "tools/soundgen/Notes.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace slidegate::soundgen {

namespace {

// Semitones above C of the natural notes A..G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

std::invalid_argument BadName(std::string_view name) {
    return std::invalid_argument("not a note name: \"" + std::string(name) + "\"");
}

// Reads the letter and accidental at the front of `name`; returns the pitch class, which may
// step outside 0-11 (Cb, B#) so the octave arithmetic stays right, and how much was read.
std::pair<int, std::size_t> ReadPitch(std::string_view name) {
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw BadName(name);
    int pitch = kLetterSemitones[name[0] - 'A'];
    std::size_t used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pitch += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return {pitch, used};
}

}  // namespace

double NoteFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

int ParseNoteName(std::string_view name) {
    const auto [pitch, used] = ReadPitch(name);
    if (name.size() != used + 1 || name[used] < '0' || name[used] > '8') throw BadName(name);
    const int octave = name[used] - '0';
    return 12 * (octave + 1) + pitch;
}

int ParsePitchClass(std::string_view name) {
    const auto [pitch, used] = ReadPitch(name);
    if (used != name.size()) throw BadName(name);
    return (pitch + 12) % 12;
}

}  // namespace slidegate::soundgen

// Notation.h: tunes written as short lines of text ("C5:8 E5 G5:4 | A5:2 r:2 |").
#pragma once

#include <string_view>
#include <vector>

#include "tools/soundgen/Score.h"

namespace slidegate::soundgen {

/// Reads a line of notes from beat 0. A token is a note name ("C5", "F#4", "Bb3") or "r" for a
/// rest, then ":" and a length: 1 whole, 2 half, 4 quarter, 8 eighth, 16 sixteenth, with a
/// trailing "." for dotted. Without ":length" a token keeps the length before it (a quarter at
/// first). "|" is a bar line of `beatsPerBar` beats and must fall on one, which catches a
/// miscounted bar. Throws std::invalid_argument naming the bad token.
std::vector<Note> ParseNotes(std::string_view text, int beatsPerBar);

}  // namespace slidegate::soundgen

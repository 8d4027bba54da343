// Notation.cpp: the reader for lines of notes.
#include "tools/soundgen/Notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/soundgen/Notes.h"

namespace slidegate::soundgen {

namespace {

// Reads a tune in one pass, with a cursor in the text and two running values, the current beat and
// the last length given. ParseNotes cuts out each token, checks bar lines against the beat, and
// hands lengths to ParseLength and pitches to ParseNoteName. Failures leave as exceptions built by
// Bad.
constexpr std::string_view kSpaces = " \t\n";
constexpr std::string_view kTokenEnds = " \t\n|";  // a bar line needs no spaces round it

// Returns the exception rather than throwing it, so the throw stays visible at each call.
std::invalid_argument Bad(std::string_view token, std::string_view why) {
    return std::invalid_argument("bad note \"" + std::string(token) + "\": " + std::string(why));
}

double ParseLength(std::string_view token, std::string_view text) {
    // The dot is taken off before the lookup and applied at the end: "8." reads as 0.5 beats and
    // returns 0.75.
    const bool dotted = !text.empty() && text.back() == '.';
    if (dotted) text.remove_suffix(1);
    double beats = 0;
    if (text == "1")
        beats = 4;
    else if (text == "2")
        beats = 2;
    else if (text == "4")
        beats = 1;
    else if (text == "8")
        beats = 0.5;
    else if (text == "16")
        beats = 0.25;
    else
        throw Bad(token, "the length must be 1, 2, 4, 8 or 16");
    return dotted ? beats * 1.5 : beats;
}

}  // namespace

std::vector<Note> ParseNotes(std::string_view text, int beatsPerBar) {
    std::vector<Note> notes;
    double beat = 0;
    double length = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        if (kSpaces.find(text[at]) != std::string_view::npos) {
            ++at;
            continue;
        }
        // A bar line is a token by itself even when it touches a note, so "C5|" gives "C5" and
        // then "|".
        const std::size_t end =
            text[at] == '|' ? at + 1 : std::min(text.find_first_of(kTokenEnds, at), text.size());
        const std::string_view token = text.substr(at, end - at);
        at = end;
        if (token == "|") {
            const double bars = beat / beatsPerBar;
            // The tolerance absorbs rounding in the summed beats. With four beats to a bar, beat 8
            // gives 2.0 and passes, while beat 7.5 gives 1.875 and throws.
            if (std::abs(bars - std::round(bars)) > 1e-9)
                throw Bad(token,
                          "the bar line falls at beat " + std::to_string(beat) + ", inside a bar");
            continue;
        }
        const std::size_t colon = token.find(':');
        const std::string_view pitch = token.substr(0, colon);
        if (colon != std::string_view::npos) length = ParseLength(token, token.substr(colon + 1));
        // A rest adds no note but still moves the beat on, and any length it carries applies to
        // the tokens after it.
        if (pitch != "r") {
            try {
                notes.push_back({.beat = beat, .beats = length, .midi = ParseNoteName(pitch)});
            } catch (const std::invalid_argument&) {
                throw Bad(token, "not a note name or \"r\"");
            }
        }
        beat += length;
    }
    return notes;
}

}  // namespace slidegate::soundgen

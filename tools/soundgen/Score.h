// Score.h: a tune as parts of timed notes, and its rendering into a seamless stereo loop.
#pragma once

#include <vector>

#include "tools/soundgen/Sound.h"
#include "tools/soundgen/Voices.h"

namespace slidegate::soundgen {

/// One note of a part, placed in beats from the start of the loop.
struct Note {
    double beat = 0;
    double beats = 1;  // written length
    int midi = 60;
    float velocity = 1;
};

struct Part {
    Voice voice = nullptr;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;    // -1 left .. 1 right
    double gate = 1;  // share of each written length the note is held: below 1 is detached
};

/// Repeats of the whole mix, alternating right and left, for a sense of room.
struct Echo {
    double seconds = 0;
    float feedback = 0;  // level of each repeat relative to the one before
    int repeats = 0;
};

struct Score {
    double bpm = 120;
    int beatsPerBar = 4;
    int bars = 16;
    std::vector<Part> parts;
    Echo echo;

    double Beats() const { return static_cast<double>(beatsPerBar) * bars; }
};

/// Renders the score as a stereo loop exactly `bars` bars long. Sound that runs past the end
/// (release tails, echoes) wraps round to the start, where it would sound when the loop plays
/// again, so the last sample flows into the first. Throws std::invalid_argument when a note
/// starts outside the loop, or the score has no bars or tempo.
Sound RenderLoop(const Score& score);

}  // namespace slidegate::soundgen

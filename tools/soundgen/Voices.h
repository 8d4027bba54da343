// Voices.h: the instruments the tunes and effects play, each rendering one note.
#pragma once

#include <cstdint>
#include <vector>

namespace slidegate::soundgen {

/// One note for a voice to play.
struct NoteOn {
    double frequency = 440;
    double held = 0.25;      // seconds until the note is let go
    float velocity = 1;      // 0..1
    std::uint32_t seed = 0;  // varies the noise of plucked and percussive voices
};

/// A voice returns the note's mono samples from its start to the end of its ring or release,
/// starting and ending in silence.
using Voice = std::vector<float> (*)(const NoteOn& note);

/// A soft, woody square-wave lead with a vibrato that comes in on long notes.
std::vector<float> Clarinet(const NoteOn& note);
/// A saw through a closing low-pass: a tuba down low, a fanfare trumpet up high.
std::vector<float> Brass(const NoteOn& note);
/// A bright, quickly fading plucked string, for strummed chords.
std::vector<float> Ukulele(const NoteOn& note);
/// A violin plucked with a finger: a short, round pluck.
std::vector<float> Pizzicato(const NoteOn& note);
/// A plucked double bass: darker and longer than the violin.
std::vector<float> PizzicatoBass(const NoteOn& note);
/// Struck metal bars: rings on by itself whatever `held` is.
std::vector<float> Glockenspiel(const NoteOn& note);
/// A short hiss of shaken beads; the frequency is ignored.
std::vector<float> Shaker(const NoteOn& note);

}  // namespace slidegate::soundgen

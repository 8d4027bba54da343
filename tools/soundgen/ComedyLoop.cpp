// ComedyLoop.cpp: the home screen's bouncy tune, "Comedy (loop)".
#include <algorithm>
#include <iterator>

#include "tools/soundgen/Chords.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Notation.h"
#include "tools/soundgen/Patterns.h"
#include "tools/soundgen/Score.h"

namespace slidegate::soundgen {

namespace {

// Builds a 16-bar loop from two texts, a chord chart and a melody. The parsed melody feeds the
// clarinet and, for its second half, the glockenspiel; the parsed chords feed the bass and ukulele
// patterns. All parts meet in one Score, which is rendered and then levelled. Chart and melody
// must both fill kBars bars to stay aligned.
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;

// Eight bars that settle home, then eight that wander and turn back to the top.
constexpr const char* kChart =
    "C | Am | F | G7 | C | Am | Dm7 G7 | C |"
    "F | C | D7 | G7 | C | A7 | Dm7 G7 | C G7 |";

// A length carries on across notes, rests and bar lines until the next ":", so in "r:8 G4" the G4
// is an eighth too.
constexpr const char* kMelody =
    "G4:8 C5 E5 G5 E5:4 C5 | A5:8 G5 E5 C5 A4:4 r | F5:8 E5 F5 A5 C6:4 A5 |"
    "G5:8 F5 D5 B4 G4:4 r:8 G4 | C5:8 E5 G5 C6 B5 C6 G5:4 | A5:8 C6 A5 E5 G5:4 E5 |"
    "F5:8 A5 D5 F5 B4 D5 G5 F5 | E5:4 G4:8 C5 r:2 |"
    "A4:8 C5 F5 A5 G5 F5 E5 F5 | G5:4 E5:8 C5 G4:4 r | F#5:8 A5 F#5 D5 C5 D5 F#5 A5 |"
    "G5:4 D5 B4 r:8 D5 | E5:8 G5 E5 C5 G4 C5 E5 G5 | A5:8 G5 E5 C#5 A4:4 C#5 |"
    "D5:8 F5 A5 C6 B5 A5 G5 F5 | E5:8 G5 C5 E5 D5 F5 B4 D5 |";

}  // namespace

Sound ComedyLoop() {
    const auto chords = ParseChart(kChart, kBeatsPerBar);
    const auto melody = ParseNotes(kMelody, kBeatsPerBar);

    // The second half gets a glockenspiel an octave above the tune, for sparkle.
    std::vector<Note> sparkle;
    // The second half starts at beat 16 / 2 * 4 = 32. The notes are copied, so raising them an
    // octave leaves the clarinet's melody as it was.
    std::copy_if(melody.begin(), melody.end(), std::back_inserter(sparkle),
                 [](const Note& note) { return note.beat >= kBars / 2 * kBeatsPerBar; });
    for (Note& note : sparkle)
        note.midi += 12;

    // The echo time is in seconds, not beats: at 120 bpm a beat lasts 0.5 s, so 0.375 s is three
    // quarters of a beat. A new tempo needs a new echo time to keep that rhythm.
    const Score score{
        .bpm = 120,
        .beatsPerBar = kBeatsPerBar,
        .bars = kBars,
        .parts =
            {
                {.voice = Clarinet, .notes = melody, .gain = 0.45f, .pan = 0.1f, .gate = 0.7},
                {.voice = Glockenspiel, .notes = sparkle, .gain = 0.15f, .pan = 0.35f},
                {.voice = Brass,
                 .notes = OomBass(chords, 36),
                 .gain = 1.0f,
                 .pan = -0.05f,
                 .gate = 0.55},
                {.voice = Ukulele,
                 .notes = PahChords(chords, 55, 0.03, 0.8f),
                 .gain = 0.75f,
                 .pan = -0.3f,
                 .gate = 0.35},
                {.voice = Shaker,
                 .notes = Eighths(kBars * kBeatsPerBar, 0.4f, 0.8f),
                 .gain = 1.0f,
                 .pan = 0.4f},
            },
        .echo = {.seconds = 0.375, .feedback = 0.22f, .repeats = 3},
    };

    // Levelling comes after the mix, so the part gains set the balance between instruments and
    // kMusicPeakDb sets the final peak.
    Sound sound = RenderLoop(score);
    ScaleToPeak(sound, kMusicPeakDb);
    return sound;
}

}  // namespace slidegate::soundgen

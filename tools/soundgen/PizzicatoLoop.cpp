// PizzicatoLoop.cpp: the levels' calmer plucked tune, "Comedy Pizzicato loop".
#include "tools/soundgen/Chords.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/Notation.h"
#include "tools/soundgen/Patterns.h"
#include "tools/soundgen/Score.h"

namespace slidegate::soundgen {

namespace {

// Turns three strings of text into one stereo loop. The melody and bass strings are parsed
// straight into notes, while the chart is parsed into chords first and PahChords makes the third
// part from them. RenderLoop mixes the three parts, and the result is then levelled. All three
// strings spell out 12 bars of four beats, matching the score's bar count.
constexpr int kBeatsPerBar = 4;

constexpr const char* kChart =
    "F | Dm | Gm7 | C7 | F | Bb | G7 | C7 |"
    "Am | Dm | Gm7 C7 | F C7 |";

// Each bar fills four beats if a length carries on to the notes after it: the first has four
// eighths, then two quarters.
constexpr const char* kMelody =
    "C5:8 A4 C5 F5 A5:4 F5 | D5:8 F5 A5 F5 D5:4 r | Bb4:8 D5 G5 F5 D5:4 Bb4 |"
    "C5:8 E5 G5 Bb5 A5 G5 E5:4 | F5:4 A5:8 G5 F5:4 C5 | D5:8 F5 Bb5 F5 D5:4 Bb4 |"
    "B4:8 D5 G5 F5 D5 B4 G4:4 | C5:4 E5 G5:8 Bb5 G5 E5 |"
    "A5:8 G5 E5 C5 E5:4 A4 | D5:8 E5 F5 A5 D6:4 A5 | G5:8 F5 D5 Bb4 C5 E5 G5 Bb5 |"
    "A5:4 F5 E5:8 G5 C5 E5 |";

// A walking bass: a note on every beat, each bar stepping or sliding into the next root.
constexpr const char* kBass =
    "F2:4 A2 C3 C#3 | D3 C3 A2 F#2 | G2 Bb2 D3 B2 | C3 E3 G2 E2 |"
    "F2 A2 C3 A2 | Bb2 D3 F2 F#2 | G2 B2 D3 B2 | C3 Bb2 G2 G#2 |"
    "A2 C3 E3 C#3 | D3 A2 F2 F#2 | G2 Bb2 C3 E2 | F2 A2 C3 E2 |";

}  // namespace

Sound ComedyPizzicatoLoop() {
    const auto chords = ParseChart(kChart, kBeatsPerBar);
    // At 100 bpm a beat lasts 0.6 s, so the echo's 0.45 s is three quarters of a beat.
    const Score score{
        .bpm = 100,
        .beatsPerBar = kBeatsPerBar,
        .bars = 12,
        .parts =
            {
                {.voice = Pizzicato,
                 .notes = ParseNotes(kMelody, kBeatsPerBar),
                 .gain = 1.0f,
                 .pan = 0.15f,
                 .gate = 0.9},
                {.voice = PizzicatoBass,
                 .notes = ParseNotes(kBass, kBeatsPerBar),
                 .gain = 0.55f,
                 .pan = -0.1f,
                 .gate = 0.95},
                {.voice = Pizzicato,
                 .notes = PahChords(chords, 53, 0.02, 0.65f),
                 .gain = 0.5f,
                 .pan = -0.35f,
                 .gate = 0.5},
            },
        .echo = {.seconds = 0.45, .feedback = 0.25f, .repeats = 4},
    };

    // Levelling comes last because overlapping notes and echoes set the peak; the part gains above
    // only fix the balance.
    Sound sound = RenderLoop(score);
    ScaleToPeak(sound, kMusicPeakDb);
    return sound;
}

}  // namespace slidegate::soundgen

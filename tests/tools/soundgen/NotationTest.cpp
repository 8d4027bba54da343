// Note names, their frequencies, and lines of notes as the tunes are written.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/soundgen/Notation.h"
#include "tools/soundgen/Notes.h"

using namespace slidegate::soundgen;

// Checks ParseNoteName and NoteFrequency on single notes, then ParseNotes, which reads a whole
// line into notes with a start beat, a length and a MIDI number. The octave belongs to the letter,
// before the accidental applies: Cb4 is 60 - 1 = 59, and B#3 is 59 + 1 = 60.
TEST(Notes, NamesMapToMidiNumbers) {
    struct Case {
        const char* name;
        int midi;
    };
    for (const Case& c : std::vector<Case>{{"C4", 60},
                                           {"A4", 69},
                                           {"F#3", 54},
                                           {"Bb2", 46},
                                           {"C0", 12},
                                           {"B8", 119},
                                           {"Cb4", 59},
                                           {"B#3", 60}})
        EXPECT_EQ(ParseNoteName(c.name), c.midi) << c.name;
}

TEST(Notes, MalformedNamesAreRefused) {
    for (const char* name : {"", "H4", "c4", "C", "C9", "C#", "Cx4", "C44", "4"})
        EXPECT_THROW(ParseNoteName(name), std::invalid_argument) << '"' << name << '"';
}

TEST(Notes, FrequenciesAreEqualTemperedFromA440) {
    EXPECT_DOUBLE_EQ(NoteFrequency(69), 440);
    EXPECT_DOUBLE_EQ(NoteFrequency(81), 880);
    EXPECT_NEAR(NoteFrequency(60), 261.6256, 1e-4);
}

// D5 has no length and takes the eighth before it. The rest fills beats 1 to 2 and yields no note,
// so E5 starts at 2, and its dot makes it 1 + 0.5 beats long.
TEST(Notation, LengthsCarryOverAndRestsTakeTime) {
    const auto notes = ParseNotes("C5:8 D5 r:4 E5:4. F5:16 G5:2", 4);
    struct Expected {
        double beat, beats;
        int midi;
    };
    const std::vector<Expected> expected{
        {0, 0.5, 72}, {0.5, 0.5, 74}, {2, 1.5, 76}, {3.5, 0.25, 77}, {3.75, 2, 79}};
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, expected[i].beat) << "note " << i;
        EXPECT_DOUBLE_EQ(notes[i].beats, expected[i].beats) << "note " << i;
        EXPECT_EQ(notes[i].midi, expected[i].midi) << "note " << i;
    }
}

// In the first line D4 inherits the half note, so the bar line falls at beat 4. In the last, D4:4
// ends at beat 3 of a four-beat bar, so the line is refused.
TEST(Notation, BarLinesMayTouchTheirNotesAndMustFallBetweenBars) {
    EXPECT_EQ(ParseNotes("C4:2 D4|E4:1|", 4).size(), 3u);
    EXPECT_EQ(ParseNotes("C4 D4 E4 | F4 G4 A4 |", 3).size(), 6u);
    EXPECT_THROW(ParseNotes("C4:2 D4:4 | E4", 4), std::invalid_argument);
}

TEST(Notation, BadTokensAreRefusedByName) {
    for (const char* line : {"C4:3", "C4:", "C4:8..", "X4:4", ":4", "C4 c4"}) {
        try {
            ParseNotes(line, 4);
            // Records the failure without leaving the loop, so the remaining lines are still
            // tried.
            ADD_FAILURE() << "accepted \"" << line << '"';
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("bad note"), std::string::npos)
                << error.what();
        }
    }
}

// Chord charts and the notes that voice their chords.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tools/soundgen/Chords.h"

using namespace slidegate::soundgen;

// Checks that ParseChart turns a bar-by-bar chart into timed chords, and that Voicing and
// RootAtOrAbove turn those chords into MIDI notes at or above a given lowest note. Chords in one
// bar split its beats evenly: Dm7 and G7 in the second bar of four start at beats 4 and 6 and last
// 2 each.
TEST(Chords, ChartBarsAreSharedByTheirChords) {
    const auto chords = ParseChart("C | Dm7 G7 | F#dim |", 4);
    ASSERT_EQ(chords.size(), 4u);
    struct Expected {
        int root;
        std::vector<int> intervals;
        double beat, beats;
    };
    const std::vector<Expected> expected{{0, {0, 4, 7}, 0, 4},
                                         {2, {0, 3, 7, 10}, 4, 2},
                                         {7, {0, 4, 7, 10}, 6, 2},
                                         {6, {0, 3, 6}, 8, 4}};
    for (std::size_t i = 0; i < chords.size(); ++i) {
        EXPECT_EQ(chords[i].root, expected[i].root) << "chord " << i;
        EXPECT_EQ(chords[i].intervals, expected[i].intervals) << "chord " << i;
        EXPECT_DOUBLE_EQ(chords[i].beat, expected[i].beat) << "chord " << i;
        EXPECT_DOUBLE_EQ(chords[i].beats, expected[i].beats) << "chord " << i;
    }
}

TEST(Chords, BadSymbolsAndEmptyBarsAreRefused) {
    for (const char* chart : {"C | Hm |", "C | Csus4 |", "C | | G |", "Cmm"})
        EXPECT_THROW(ParseChart(chart, 4), std::invalid_argument) << chart;
}

// The notes come out in ascending order, whichever chord note is lowest. Bb holds pitch classes
// 10, 2 and 5, so from 60 upwards the first matches are 62, 65 and 70, with the root on top.
TEST(Chords, VoicingsStayWithinAnOctaveFromTheLowestNote) {
    const auto chords = ParseChart("C | Bb | G7 |", 4);
    EXPECT_EQ(Voicing(chords[0], 55), (std::vector<int>{55, 60, 64}));      // G3 C4 E4
    EXPECT_EQ(Voicing(chords[1], 60), (std::vector<int>{62, 65, 70}));      // D4 F4 Bb4
    EXPECT_EQ(Voicing(chords[2], 53), (std::vector<int>{53, 55, 59, 62}));  // F3 G3 B3 D4
    EXPECT_EQ(RootAtOrAbove(chords[1], 36), 46);                            // Bb2
    EXPECT_EQ(RootAtOrAbove(chords[0], 36), 36);                            // C2
}

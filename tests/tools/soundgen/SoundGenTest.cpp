// The generated clips as the game finds them: layout, valid WAV files, lengths, levels,
// seamless music loops, silent effect edges, and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/tools/soundgen/TempDir.h"
#include "tools/soundgen/SoundGen.h"

using namespace slidegate::soundgen;
using namespace slidegate::soundgen::testing;

namespace {

// Generates the whole set of sound clips once, then checks the files on disk against the tables of
// expected clips: names and folders, format, length, loudness, and how they begin and end. The
// tables drive the tests, so a clip added to the generator needs an entry here, with its bounds in
// seconds, or the comparison of folders fails. The tests share one generated folder through static
// members and only read from it; the repeat run writes to a folder of its own.
struct ExpectedClip {
    const char* folder;
    const char* name;
    double minSeconds, maxSeconds;
};

// The clips the game asks for by name, and how long each should last.
const std::vector<ExpectedClip> kMusic{
    {"Bgm", "Comedy (loop)", 20, 40},
    {"Bgm", "Comedy Pizzicato loop", 20, 40},
};
const std::vector<ExpectedClip> kEffects{
    {"Sfx", "Button", 0.04, 0.09}, {"Sfx", "sfx_button_tap", 0.02, 0.09},
    {"Sfx", "back", 0.05, 0.3},    {"Sfx", "popup_show", 0.2, 1.0},
    {"Sfx", "freeze", 0.45, 0.8},  {"Sfx", "move_fail", 0.2, 0.4},
    {"Sfx", "confetti", 0.9, 1.5}, {"Sfx", "block_push", 0.05, 0.4},
    {"Sfx", "swipe", 0.05, 0.4},   {"Sfx", "spring", 0.2, 0.8},
};

// A generated clip as the game reads it.
struct WavFile : sg::WavSamples {
    // Counts one sample per channel as a frame. It divides by the channel count, so it needs a
    // clip that has been read.
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
    /// One channel's samples.
    std::vector<int> Channel(int channel) const {
        std::vector<int> out;
        // Samples are interleaved, so channel 1 of a stereo clip is samples 1, 3, 5 and so on.
        for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
             i += static_cast<std::size_t>(channels))
            out.push_back(samples[i]);
        return out;
    }
};

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Level relative to full scale: 32767 gives 0 dB and 16384 about -6. A sample of 0 gives minus
// infinity, so a silent clip fails the lower bounds below.
double Dbfs(int sample) {
    return 20 * std::log10(std::abs(sample) / 32767.0);
}

// The largest magnitude over all channels together, whichever sign it has.
int Peak(const WavFile& wav) {
    int peak = 0;
    for (int s : wav.samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// The clips are made in SetUpTestSuite, once for all tests, rather than before each one. A test
// that changed a file here would affect the tests after it.
class GeneratedSounds : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>();
        written_ = GenerateSounds(dir_->path());
    }
    // Destroying the TempDir deletes the folder with the clips in it.
    static void TearDownTestSuite() { dir_.reset(); }

    static std::filesystem::path PathOf(const ExpectedClip& clip) {
        return dir_->path() / "Sounds" / clip.folder / (std::string(clip.name) + ".wav");
    }
    /// The clip as the game reads it; throws std::runtime_error when the game could not.
    static WavFile Read(const ExpectedClip& clip) {
        std::string error;
        auto wav = sg::ReadWav(PathOf(clip), error);
        if (!wav) throw std::runtime_error(PathOf(clip).string() + ": " + error);
        return {std::move(*wav)};
    }

    static std::unique_ptr<TempDir> dir_;
    static std::vector<std::filesystem::path> written_;
};

std::unique_ptr<TempDir> GeneratedSounds::dir_;
std::vector<std::filesystem::path> GeneratedSounds::written_;

}  // namespace

// Both comparisons use sets, so the order in which clips are written does not matter, but a
// missing or an extra file on disk fails. The walk collects only regular files, so the empty Voice
// folder needs its own check.
TEST_F(GeneratedSounds, WritesExactlyTheClipsTheGameAsksForAndAnEmptyVoiceFolder) {
    std::set<std::filesystem::path> expected;
    for (const auto* list : {&kMusic, &kEffects})
        for (const ExpectedClip& clip : *list)
            expected.insert(PathOf(clip));
    std::set<std::filesystem::path> onDisk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_->path()))
        if (entry.is_regular_file()) onDisk.insert(entry.path());
    EXPECT_EQ(onDisk, expected);
    EXPECT_EQ(std::set(written_.begin(), written_.end()), expected);
    EXPECT_TRUE(std::filesystem::is_directory(dir_->path() / "Sounds" / "Voice"));
}

TEST_F(GeneratedSounds, EveryClipIsA44100HzPcmWav) {
    for (const auto* list : {&kMusic, &kEffects})
        for (const ExpectedClip& clip : *list) {
            SCOPED_TRACE(clip.name);
            // Declared outside the assertion because ASSERT_NO_THROW runs its statement in a block
            // of its own, where a variable would be lost.
            WavFile wav;
            ASSERT_NO_THROW(wav = Read(clip));
            EXPECT_EQ(wav.sampleRate, 44100);
            EXPECT_GT(wav.Frames(), 0u);
        }
}

TEST_F(GeneratedSounds, MusicLastsTwentyToFortySecondsPeakingNearMinusSixDb) {
    for (const ExpectedClip& clip : kMusic) {
        SCOPED_TRACE(clip.name);
        const WavFile wav = Read(clip);
        EXPECT_GE(wav.Seconds(), clip.minSeconds);
        EXPECT_LE(wav.Seconds(), clip.maxSeconds);
        // Accepts a peak from -7 to -5 dB, which is a sample of roughly 14,640 to 18,430.
        EXPECT_NEAR(Dbfs(Peak(wav)), -6, 1);
    }
}

// Played as a loop, the step from the last sample to the first must look like any other step
// nearby: no larger than nine in ten of the steps within 50 ms either side of the join.
TEST_F(GeneratedSounds, MusicLoopsWithoutAJumpAtTheJoin) {
    for (const ExpectedClip& clip : kMusic) {
        const WavFile wav = Read(clip);
        for (int channel = 0; channel < wav.channels; ++channel) {
            SCOPED_TRACE(std::string(clip.name) + " channel " + std::to_string(channel));
            const auto s = wav.Channel(channel);
            // 2205 frames are 50 ms at 44100 Hz. The clip must have at least that many, or the
            // indices counted back from the end would wrap below zero.
            const std::size_t n = s.size(), window = 2205;
            std::vector<int> steps;
            // Takes one step from the start and one from the end each time round: 2204 rounds give
            // 4408 steps, and the limit is the one at index 3967 once sorted.
            for (std::size_t i = 0; i + 1 < window; ++i) {
                steps.push_back(std::abs(s[i + 1] - s[i]));
                steps.push_back(std::abs(s[n - 1 - i] - s[n - 2 - i]));
            }
            std::sort(steps.begin(), steps.end());
            const int typical = steps[steps.size() * 9 / 10];
            EXPECT_LE(std::abs(s.front() - s.back()), typical);
        }
    }
}

TEST_F(GeneratedSounds, EffectsAreShortMonoAndStartAndEndInSilence) {
    constexpr int silence = 328;  // 1% of full scale
    for (const ExpectedClip& clip : kEffects) {
        SCOPED_TRACE(clip.name);
        const WavFile wav = Read(clip);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_GE(wav.Seconds(), clip.minSeconds);
        EXPECT_LE(wav.Seconds(), clip.maxSeconds);
        EXPECT_LE(std::abs(wav.samples.front()), silence);
        EXPECT_LE(std::abs(wav.samples.back()), silence);
        // Clearly audible, yet with headroom.
        EXPECT_GT(Dbfs(Peak(wav)), -20);
        EXPECT_LT(Dbfs(Peak(wav)), -3);
    }
}

// Guards against anything that varies between runs, such as an unseeded random source or a time
// stamp in the file.
TEST_F(GeneratedSounds, ASecondRunWritesTheSameBytes) {
    const TempDir again;
    const auto writtenAgain = GenerateSounds(again.path());
    ASSERT_EQ(writtenAgain.size(), written_.size());
    for (std::size_t i = 0; i < written_.size(); ++i) {
        SCOPED_TRACE(written_[i].filename().string());
        // Only the file names can match, as the two runs have different parent folders.
        EXPECT_EQ(writtenAgain[i].filename(), written_[i].filename());
        // EXPECT_EQ would print the contents of both files on a mismatch; this reports just the
        // clip's name from the trace.
        EXPECT_TRUE(ReadBytes(writtenAgain[i]) == ReadBytes(written_[i]));
    }
}

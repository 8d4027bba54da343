// Score.cpp: mixes every part's notes and the echo into one circular stereo buffer.
#include "tools/soundgen/Score.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

#include "tools/soundgen/Notes.h"

namespace slidegate::soundgen {

namespace {

// Renders a score by adding into a single interleaved buffer that is treated as a circle.
// RenderLoop checks the score, sizes the buffer, adds the parts one after another and then the
// echo, which has to come last because it repeats the finished mix. Both steps wrap their frame
// index at the loop's length.
struct StereoGain {
    float left, right;
};

// Equal-power panning: a sound keeps its loudness as it moves across.
StereoGain Pan(float pan, float gain) {
    // Maps -1..1 to a quarter circle: the centre gives cos and sin of 45 degrees, about 0.707 a
    // side, and the squares of the two gains always sum to gain squared.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    return {static_cast<float>(gain * std::cos(angle)), static_cast<float>(gain * std::sin(angle))};
}

void AddPart(const Part& part, const Score& score, std::vector<float>& loop, std::size_t frames) {
    const double secondsPerBeat = 60 / score.bpm;
    const double framesPerBeat = secondsPerBeat * kSampleRate;
    const auto gain = Pan(part.pan, part.gain);
    // Seeds count up from 1 in each part, so repeated notes differ yet every render is the same.
    std::uint32_t seed = 0;
    for (const Note& note : part.notes) {
        if (note.beat < 0 || note.beat >= score.Beats())
            throw std::invalid_argument("a note starts outside the loop, at beat " +
                                        std::to_string(note.beat));
        // Rounded from the note's absolute beat, so rounding errors never add up along the tune.
        const auto start = static_cast<std::size_t>(std::lround(note.beat * framesPerBeat));
        const auto samples = part.voice({.frequency = NoteFrequency(note.midi),
                                         .held = note.beats * part.gate * secondsPerBeat,
                                         .velocity = note.velocity,
                                         .seed = ++seed});
        // A note just before the end can round up to `frames` itself; the remainder puts it at
        // frame 0.
        std::size_t frame = start % frames;
        for (float sample : samples) {
            loop[2 * frame] += sample * gain.left;
            loop[2 * frame + 1] += sample * gain.right;
            if (++frame == frames) frame = 0;  // the tail wraps round to the start
        }
    }
}

// Each repeat reads the dry mix further back round the circle, so the echo wraps too.
void AddEcho(const Echo& echo, std::vector<float>& loop, std::size_t frames) {
    // A copy, since reading from `loop` would echo the repeats already added.
    const std::vector<float> dry = loop;
    const std::size_t delay = FramesIn(echo.seconds);
    float level = 1;
    for (int repeat = 1; repeat <= echo.repeats; ++repeat) {
        level *= echo.feedback;
        // The remainder keeps a delay longer than the loop within the circle.
        const std::size_t back = (static_cast<std::size_t>(repeat) * delay) % frames;
        const bool swap = repeat % 2 == 1;  // odd repeats come from the other side
        // When `back` is 0 this equals `frames`, which the check inside the loop turns into 0
        // before any read.
        std::size_t from = frames - back;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            if (from == frames) from = 0;
            loop[2 * frame] += level * dry[2 * from + (swap ? 1 : 0)];
            loop[2 * frame + 1] += level * dry[2 * from + (swap ? 0 : 1)];
            ++from;
        }
    }
}

}  // namespace

Sound RenderLoop(const Score& score) {
    if (score.bars <= 0 || score.beatsPerBar <= 0 || score.bpm <= 0)
        throw std::invalid_argument("a loop needs bars, beats and a tempo");
    const std::size_t frames = FramesIn(score.Beats() * 60 / score.bpm);
    Sound sound{.channels = 2, .samples = std::vector<float>(2 * frames)};
    for (const Part& part : score.parts)
        AddPart(part, score, sound.samples, frames);
    if (score.echo.repeats > 0) AddEcho(score.echo, sound.samples, frames);
    return sound;
}

}  // namespace slidegate::soundgen

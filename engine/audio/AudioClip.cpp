// AudioClip.cpp: a loaded sound's length, and its samples read when first asked for.
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <utility>

namespace sg {

// Holds a clip's samples from the start, or a function that reads them on the first samples()
// call. The frame count is fixed at construction, so length() never triggers that read.
AudioClip::AudioClip(std::string name, std::string path, int channels, int sampleRate,
                     Samples samples)
    : Asset(std::move(name)),
      path_(std::move(path)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(samples.size() / static_cast<std::size_t>(channels)),
      samples_(std::move(samples)) {
    assert((channels_ == 1 || channels_ == 2) && sampleRate_ > 0);
}

AudioClip::AudioClip(std::string name, std::string path, int channels, int sampleRate,
                     std::size_t frames, std::function<Samples()> read)
    : Asset(std::move(name)),
      path_(std::move(path)),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      read_(std::move(read)) {
    assert((channels_ == 1 || channels_ == 2) && sampleRate_ > 0 && read_);
}

float AudioClip::length() const {
    // 66150 frames at 44100 a second give 1.5 seconds.
    return static_cast<float>(static_cast<double>(frames()) / sampleRate_);
}

const Samples& AudioClip::samples() const {
    // Threads asking at once wait for one read; if read_ throws, the next call tries again.
    std::call_once(readOnce_, [this] {
        if (!read_) return;
        samples_ = read_();
        // Matches the length already reported: 150 values read for 100 stereo frames grow to 200.
        samples_.resize(frames_ * static_cast<std::size_t>(channels_), 0);
        read_ = nullptr;
    });
    return samples_;
}

}  // namespace sg

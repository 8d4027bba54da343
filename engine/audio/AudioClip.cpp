// AudioClip.cpp: a loaded sound's length from its frame count.
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <utility>

namespace sg {

AudioClip::AudioClip(std::string name, std::string path, int channels, int sampleRate,
                     Samples samples)
    : Asset(std::move(name)),
      path_(std::move(path)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)) {
    assert((channels_ == 1 || channels_ == 2) && sampleRate_ > 0);
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(frames()) / sampleRate_);
}

}  // namespace sg

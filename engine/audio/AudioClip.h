// AudioClip.h: a loaded sound: its name, its length and the samples a backend plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/audio/Samples.h"
#include "engine/core/Asset.h"

namespace sg {

class AudioClip : public Asset {
  public:
    /// `samples` holds interleaved frames of `channels` values (1 or 2), `sampleRate` (above
    /// zero) frames per second. `path` is the asset path it was read from; empty for a clip made in
    /// code.
    AudioClip(std::string name, std::string path, int channels, int sampleRate, Samples samples);
    /// A clip of `frames` frames whose samples `read` gives the first time they are asked for:
    /// a run without a sound device only needs a clip's length, and the music alone is 5.6 MB.
    /// What `read` gives is cut or padded with silence to `frames` frames.
    AudioClip(std::string name, std::string path, int channels, int sampleRate, std::size_t frames,
              std::function<Samples()> read);

    /// The asset path it was read from ("Sounds/Sfx/Button"), what Assets::Unload takes.
    const std::string& path() const { return path_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return frames_; }
    /// Seconds, played at pitch 1.
    float length() const;
    /// Interleaved signed 16-bit samples, the form a device backend converts from.
    const Samples& samples() const;

  private:
    std::string path_;
    int channels_;
    int sampleRate_;
    std::size_t frames_;
    mutable std::function<Samples()> read_;  // empty once the samples are in
    mutable std::once_flag readOnce_;
    mutable Samples samples_;
};

}  // namespace sg

// WavFile.h: reads RIFF/WAVE sound files holding 16-bit PCM, mono or stereo.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace sg {

/// Builds a clip from the bytes of a WAV file. Anything but uncompressed 16-bit PCM with one
/// or two channels, or a file cut short, gives nullptr and says what is wrong in `error`.
std::shared_ptr<AudioClip> ParseWav(std::span<const std::uint8_t> bytes, std::string name,
                                    std::string path, std::string& error);

}  // namespace sg

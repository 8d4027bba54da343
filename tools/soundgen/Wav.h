// Wav.h: writes clips as 16-bit PCM WAV files, the format the game's players read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

/// The whole file: a 44-byte RIFF/WAVE header (fmt chunk, then data chunk) and the samples,
/// clamped to -1..1 and rounded to 16 bits, little-endian.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

/// Writes EncodeWav's bytes to `path`, replacing any file there.
/// Throws std::runtime_error naming the path when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Sound& sound);

}  // namespace slidegate::soundgen

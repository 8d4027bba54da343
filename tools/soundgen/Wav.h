// Wav.h: writes clips as the 16-bit PCM WAV files the game's players read.
#pragma once

#include <filesystem>

#include "engine/audio/Samples.h"
#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

/// The clip's samples clamped to -1..1 and rounded to 16 bits, full scale at 32767.
sg::Samples ToPcm(const Sound& sound);

/// Writes the clip to `path` at the game's sample rate, replacing any file there.
/// Throws std::runtime_error naming the path when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Sound& sound);

}  // namespace slidegate::soundgen

// AudioClipLoader.h: clips read from WAV files in the assets folder or the extra sound folders.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace sg {

/// Teaches Assets to read AudioClip from "<path>.wav"; the app calls it at start. Only the header
/// is read at load; the samples are read when a sound device first asks for them. A file that
/// is not 16-bit PCM mono or stereo logs an error naming the file and loads as nullptr.
void RegisterAudioClipLoader();

/// Folders searched, in order, after the assets folder for clips it does not hold.
void SetAudioSearchRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& AudioSearchRoots();

/// The clip at `assetPath` ("Sounds/Sfx/Button"): through Assets (assets folder, overrides,
/// cache), else read from the first search root holding "<assetPath>.wav". Clips from a search
/// root are not cached by Assets: the caller keeps what it loaded. nullptr without a log line
/// when no file exists anywhere; nullptr and an error line when the file is bad.
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view assetPath);

}  // namespace sg

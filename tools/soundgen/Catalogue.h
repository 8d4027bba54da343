// Catalogue.h: every clip the game plays: its folder, its name and how to make it.
#pragma once

#include <span>
#include <string_view>

#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

struct ClipRecipe {
    std::string_view folder;  // under Sounds/: "Bgm", "Sfx" or "Voice"
    std::string_view name;    // the name the game asks for, also the file name without ".wav"
    Sound (*make)();
};

/// Every clip, music first.
std::span<const ClipRecipe> Catalogue();

/// The folders under Sounds/, made even when no clip goes in them (Voice, for now).
std::span<const std::string_view> SoundFolders();

}  // namespace slidegate::soundgen

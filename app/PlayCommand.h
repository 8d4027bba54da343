// PlayCommand.h: `slidegate play`, the game for a player.
#pragma once

#include <filesystem>

namespace slidegate {

/// Boots the game with the progress kept in `dataDir`. Until the window exists this boots
/// headless and prints the progress record.
int RunPlay(const std::filesystem::path& dataDir);

}  // namespace slidegate

// SessionStore.h: the key-value store a run of the game saves into, as the platform keeps it.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/KeyValueStore.h"

namespace slidegate {

/// The platform's store for the data folder `dataDir`. A store that cannot be opened gives an
/// UnopenedStore with the reason, so the game plays on and nothing kept is written over. A
/// `temporary` folder is removed at the end of the run, so its writes need not reach the disk.
std::unique_ptr<sg::KeyValueStore> OpenSessionStore(const std::filesystem::path& dataDir,
                                                    bool temporary);

}  // namespace slidegate

// SessionStore.cpp: on the desktop the store is the SQLite file in the data folder.
#include "app/session/SessionStore.h"

#include "app/session/DataDir.h"
#include "engine/store/SqliteStore.h"

namespace slidegate {

std::unique_ptr<sg::KeyValueStore> OpenSessionStore(const std::filesystem::path& dataDir,
                                                    bool temporary) {
    try {
        return std::make_unique<sg::SqliteStore>(StoreFile(dataDir),
                                                 sg::SqliteStore::kDefaultBusyMilliseconds,
                                                 temporary ? sg::SqliteStore::Durability::Unflushed
                                                           : sg::SqliteStore::Durability::Flushed);
    } catch (const sg::StoreError& e) {
        // A store that cannot be opened (in use, on a full or read-only disk) must not end
        // the game: it plays on, and nothing is written over what the store holds.
        return std::make_unique<sg::UnopenedStore>(e.what());
    }
}

}  // namespace slidegate

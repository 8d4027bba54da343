// FuzzRecord.cpp: libFuzzer target: any stored text read as the progress record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/frame/Game.h"
#include "game/frame/Records.h"
#include "game/frame/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sg::Log::SetConsoleEnabled(false);
    // The first byte chooses the copy the text is stored as: the record or its last good copy.
    const bool asLastGood = size > 0 && (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    sg::MemoryStore store;
    sg::Prefs::SetStore(&store);
    std::string saved;
    {
        sg::Engine engine(sg::WallClock::Virtual(1767268800));
        slidegate::GameData first;
        store.SetString(asLastGood ? "UserData.lastGood" : "UserData", text);
        saved = first.Load<slidegate::UserData>().SavedForm();
        // What was read, saved and read again is the same record.
        store.SetString("UserData", saved);
        slidegate::GameData again;
        if (again.Load<slidegate::UserData>().SavedForm() != saved) __builtin_trap();
    }
    slidegate::Game::Shutdown();
    slidegate::UserData::shownUnlocks.clear();
    sg::Prefs::SetStore(nullptr);
    return 0;
}

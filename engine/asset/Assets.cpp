// Assets.cpp: the process's one asset registry: root folder, overrides, loaders and the cache.
#include "engine/asset/Assets.h"

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<Asset>(const fs::path&, const std::string&)> load;
};

// The same path may hold assets of two classes (a level read as a level and as raw text).
using CacheKey = std::pair<std::string, std::type_index>;

struct Registry {
    fs::path root = SLIDEGATE_DEFAULT_ASSETS;
    std::vector<std::pair<std::string, fs::path>> overrides;
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::map<CacheKey, std::shared_ptr<Asset>> cache;
};

Registry& State() {
    static Registry registry;
    return registry;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Removes the matching cache entries and hands them back, so that assets are destroyed only
// once the registry is consistent again (a destructor may call back into Assets).
template <class Pred>
std::vector<std::shared_ptr<Asset>> TakeCached(Pred pred) {
    std::vector<std::shared_ptr<Asset>> taken;
    auto& cache = State().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        if (pred(*it)) {
            taken.push_back(std::move(it->second));
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

void DropUnder(std::string_view prefix) {
    TakeCached([prefix](const auto& entry) { return StartsWith(entry.first.first, prefix); });
}

// When a regular file was last written; nullopt when `file` is none. One call to the system:
// a restart looks at its panel files, and each call costs microseconds.
std::optional<fs::file_time_type> RegularFileWritten(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
#if defined(_LIBCPP_VERSION)
    // The web build's library cannot turn a system time into a file time: it asks the file
    // again (its files are in memory there, so the second look costs nothing).
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return written;
#else
    const auto sinceEpoch = std::chrono::seconds(status.st_mtim.tv_sec) +
                            std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return fs::file_time_type::clock::from_sys(
        std::chrono::sys_time<std::chrono::nanoseconds>(sinceEpoch));
#endif
}

}  // namespace

void Assets::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
    ClearCache();
}

const std::filesystem::path& Assets::Root() {
    return State().root;
}

void Assets::SetOverride(std::string pathPrefix, std::filesystem::path file) {
    auto& overrides = State().overrides;
    std::erase_if(overrides, [&](const auto& o) { return o.first == pathPrefix; });
    DropUnder(pathPrefix);
    overrides.emplace_back(std::move(pathPrefix), std::move(file));
}

void Assets::ClearOverrides() {
    auto overrides = std::move(State().overrides);
    State().overrides.clear();
    for (const auto& [prefix, file] : overrides)
        DropUnder(prefix);
}

void Assets::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                            ErasedLoader load) {
    State().loaders.insert_or_assign(type, LoaderEntry{std::move(extensions), std::move(load)});
}

std::shared_ptr<Asset> Assets::LoadErased(std::type_index type, std::string_view typeName,
                                          std::string_view assetPath) {
    Registry& state = State();
    CacheKey key{std::string(assetPath), type};
    if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;

    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        Log::Error("No asset loader registered for " + std::string(typeName) + " (loading " +
                   key.first + ")");
        return nullptr;
    }
    auto file = ResolveFile(assetPath, loader->second.extensions);
    if (!file) return nullptr;
    // A copy: the loader may load other assets, or register loaders, while it runs.
    LoaderEntry entry = loader->second;
    std::shared_ptr<Asset> asset = entry.load(*file, key.first);
    if (asset) state.cache.insert_or_assign(std::move(key), asset);
    return asset;
}

void Assets::Unload(std::string_view assetPath) {
    TakeCached([assetPath](const auto& entry) { return entry.first.first == assetPath; });
}

void Assets::UnloadUnused() {
    // Dropping one asset may release the last hold on another; repeat until nothing goes.
    for (;;) {
        auto dropped = TakeCached([](const auto& entry) { return entry.second.use_count() == 1; });
        if (dropped.empty()) return;
    }
}

void Assets::ClearCache() {
    auto cache = std::move(State().cache);
    State().cache.clear();
}

bool Assets::IsLoaded(std::string_view assetPath) {
    for (const auto& [key, asset] : State().cache)
        if (key.first == assetPath) return true;
    return false;
}

std::optional<std::filesystem::path> Assets::ResolveFile(
    std::string_view assetPath, const std::vector<std::string>& extensions) {
    auto found = FindFile(assetPath, extensions);
    if (!found) return std::nullopt;
    return std::move(found->path);
}

std::optional<Assets::FoundFile> Assets::FindFile(std::string_view assetPath,
                                                  const std::vector<std::string>& extensions) {
    const Registry& state = State();
    const std::pair<std::string, fs::path>* best = nullptr;
    for (const auto& o : state.overrides)
        if (StartsWith(assetPath, o.first) && (!best || o.first.size() > best->first.size()))
            best = &o;
    if (best) {
        if (auto written = RegularFileWritten(best->second))
            return FoundFile{best->second, *written};
        return std::nullopt;
    }
    for (const auto& ext : extensions) {
        fs::path file = state.root / (std::string(assetPath) + "." + ext);
        if (auto written = RegularFileWritten(file)) return FoundFile{std::move(file), *written};
    }
    return std::nullopt;
}

}  // namespace sg

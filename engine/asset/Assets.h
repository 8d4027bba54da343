// Assets.h: loads authored assets by their path under the assets folder and keeps them cached.
//
// Game code names an asset by path without extension ("Levels/3", "Skeletons/door"); each
// asset class registers how its files are read and which extensions they carry. One registry
// serves the whole process.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeName.h"

namespace sg {

class Assets {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file,
                                                    const std::string& assetPath)>;

    /// The assets folder; SLIDEGATE_DEFAULT_ASSETS until SetRoot. Changing it empties the
    /// cache, since every path now names another file.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// Every asset path starting with `pathPrefix` resolves to `file` (the longest matching
    /// prefix wins). Cached assets under the prefix are dropped so the next Load reads `file`.
    static void SetOverride(std::string pathPrefix, std::filesystem::path file);
    /// Removes every override and drops the cached assets they had resolved.
    static void ClearOverrides();

    /// How assets of class T are read: from the first of `extensions` (without the dot) found
    /// next to the asset path. `load` returns nullptr on failure and logs why. Registering
    /// again replaces the loader.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> load) {
        static_assert(std::is_base_of_v<Asset, T>, "assets derive from sg::Asset");
        RegisterErased(typeid(T), std::move(extensions),
                       [load = std::move(load)](const std::filesystem::path& file,
                                                const std::string& assetPath) {
                           return std::shared_ptr<Asset>(load(file, assetPath));
                       });
    }

    /// The cached asset, or the one read now through T's loader. nullptr, without a log line,
    /// when no file exists (the caller decides what a missing asset means); nullptr when the
    /// loader fails (it logged why) or no loader is registered for T (logged).
    template <class T>
    static std::shared_ptr<T> Load(std::string_view assetPath) {
        static_assert(std::is_base_of_v<Asset, T>, "assets derive from sg::Asset");
        // The cache is keyed by class, so what comes back was made by T's loader.
        return std::static_pointer_cast<T>(LoadErased(typeid(T), TypeName<T>(), assetPath));
    }

    /// Drops the cached assets of that path; holders keep theirs.
    static void Unload(std::string_view assetPath);
    /// Drops every cached asset nobody else holds, including those only other dropped
    /// assets held.
    static void UnloadUnused();
    static void ClearCache();
    static bool IsLoaded(std::string_view assetPath);

    /// The file an asset path names: its override, else Root()/assetPath + "." + the first of
    /// `extensions` that exists. nullopt when there is none.
    static std::optional<std::filesystem::path> ResolveFile(
        std::string_view assetPath, const std::vector<std::string>& extensions);
    /// The file an asset path names and when it was last written, which tells one version of
    /// the file from the next.
    struct FoundFile {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
    };
    /// ResolveFile with the file's last write, both from one look at the file.
    static std::optional<FoundFile> FindFile(std::string_view assetPath,
                                             const std::vector<std::string>& extensions);

  private:
    using ErasedLoader =
        std::function<std::shared_ptr<Asset>(const std::filesystem::path&, const std::string&)>;
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader load);
    static std::shared_ptr<Asset> LoadErased(std::type_index type, std::string_view typeName,
                                             std::string_view assetPath);
};

}  // namespace sg

// GameAsset.h: the registry of named asset lists, and one authored list with lookup by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace slidegate {

/// A list of assets authored together, looked up by asset name.
class AssetReference {
  public:
    std::vector<std::shared_ptr<sg::Asset>> listAsset;

    /// The asset called `name` if it is of class T, otherwise nullptr. With two assets of
    /// one name, the first in the list wins.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) {
        if (indexMap.empty()) {
            for (size_t i = 0; i < listAsset.size(); ++i)
                if (listAsset[i]) indexMap.emplace(listAsset[i]->name(), i);
        }
        auto it = indexMap.find(name);
        if (it == indexMap.end()) return nullptr;
        return std::dynamic_pointer_cast<T>(listAsset[it->second]);
    }

  private:
    std::map<std::string, size_t> indexMap;
};

class GameAsset {
  public:
    std::string folderPath;
    std::map<std::string, std::shared_ptr<AssetReference>> assetMap;
};

}  // namespace slidegate

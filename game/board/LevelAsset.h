// LevelAsset.h: a level file loaded as an asset ("Levels/N"); placing it builds the board's
// node hierarchy, as the level format describes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/Prefab.h"
#include "game/board/LevelFile.h"

namespace slidegate {

class LevelAsset : public sg::Prefab {
  public:
    LevelAsset(std::string name, std::shared_ptr<const LevelFile> file)
        : sg::Prefab(std::move(name)), file_(std::move(file)) {}

    const LevelFile& file() const { return *file_; }
    std::unique_ptr<sg::Node> Build() const override;

    /// Makes "Levels/N" loadable; a file with errors is refused with compiler-style messages.
    static void RegisterLoader();
    /// The errors of the last level file that was refused (the runner reports them).
    static const std::vector<std::string>& LastErrors();

  private:
    std::shared_ptr<const LevelFile> file_;
};

}  // namespace slidegate

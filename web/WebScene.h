// WebScene.h: the running game's frame painted on the page's canvas: the board as the window
// draws it (its still layer kept as a sprite), the interface, then the overlays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/render/DrawList.h"
#include "app/render/WorldDrawing.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLayout.h"

namespace slidegate {

class WebScene {
  public:
    /// The running engine's frame over a canvas of `screen` pixels, added to `list`; `now`
    /// (seconds) paces idle motion.
    void Paint(DrawList& list, sg::Vec2 screen, double now);

  private:
    WorldDrawing world_;
    DrawList still_;  ///< the sky and the still board
    std::uint64_t stillVersion_ = 0;
    // What the still picture was drawn for.
    sg::Vec2 stillScreen_;
    BoardView stillView_;
    std::size_t stillPieces_ = 0;
    sg::Ref<sg::Node> stillBoard_;
    std::vector<sg::UiItem> interfaceLayout_;  ///< its room kept from frame to frame
};

}  // namespace slidegate

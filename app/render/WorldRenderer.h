// WorldRenderer.h: draws the board as the main camera sees it, piece by piece, from the scene.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/render/FramePieces.h"
#include "app/render/WorldDrawing.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace slidegate {

class WorldRenderer {
  public:
    WorldRenderer() = default;
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    /// Adds the running engine's world, as drawn onto a screen of `screen` pixels, to `list`:
    /// cairo's current frame must be that screen's pixels, origin top left, y down, and its
    /// target an image. `now` (seconds) paces idle motion, shown in steps of `step` seconds
    /// (zero: smoothly).
    void Collect(cairo_t* cr, sg::Vec2 screen, double now, double step, FramePieces& list);

  private:
    /// What the still layer was drawn for.
    struct StillKey {
        int width = 0, height = 0;
        std::size_t stillPieces = 0;
        std::array<double, 12> matrices{};  // the screen's and the board's, to the target
        bool operator==(const StillKey&) const = default;
    };

    cairo_surface_t* still_ = nullptr;
    StillKey stillKey_;
    sg::Ref<sg::Node> stillLevel_;
    std::uint64_t stillVersion_ = 0;  ///< counts the still layer's redraws
    WorldDrawing drawing_;
};

}  // namespace slidegate

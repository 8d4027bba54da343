// WorldDrawing.h: the board as the main camera sees it, as drawing commands for any back end:
// the still layer (sky, floor, sand, walls, stones) and every piece that may change, each in
// its node's frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/render/DrawList.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace sg {
class FollowCamera;
}

namespace slidegate {

class Level;
struct BoardScan;

/// One part of a board piece: who it is (stable from frame to frame), a key of how it looks,
/// its node's frame in the board's units, how far from that frame's origin it may draw, and
/// what writes its commands in the frame's units (asked only when it is drawn again).
struct WorldPiece {
    std::uint64_t id = 0;
    std::uint64_t look = 0;
    DrawList::Matrix frame;
    double reach = 0;
    /// Drawn through layers of its own, so never to be cut at the edge of a redrawn part.
    bool intact = false;
    /// Idle motion apart from the look (a door's chevrons) and the rectangle of the frame's
    /// units it moves in.
    bool moves = false;
    std::uint64_t motion = 0;
    sg::Rect motionBox;
    std::function<void(DrawList&)> draw;
    /// Moving (a sliding block and its shadow): its look at rest and what writes it, and the
    /// pose (a lean into the slide, a squash) that turns it into the look, in the frame's units.
    /// The window shows such a part from one picture of its look at rest, smoothly placed.
    bool glides = false;
    std::uint64_t stillLook = 0;
    DrawList::Matrix pose;
    std::function<void(DrawList&)> drawStill;
};

/// Where the board is seen from: pixels per board unit and the board point at the screen's
/// middle.
struct BoardView {
    double pixelsPerUnit = 0;
    sg::Vec2 eye;
    bool operator==(const BoardView&) const = default;
};

/// The node's frame: its local units as the board's.
DrawList::Matrix NodeFrame(const sg::Node& node);

/// The sky behind the board, over a screen of `screen` pixels, y down.
void DrawSky(DrawList& d, sg::Vec2 screen);

class WorldDrawing {
  public:
    WorldDrawing();
    ~WorldDrawing();
    WorldDrawing(const WorldDrawing&) = delete;
    WorldDrawing& operator=(const WorldDrawing&) = delete;

    /// Looks at the running engine's board for this frame on a screen of `screen` pixels;
    /// false when the camera shows none.
    bool Look(sg::Vec2 screen);
    const BoardView& view() const { return view_; }
    /// The board's node, or nullptr when none is shown.
    sg::Node* board() const;
    /// How many still pieces the board holds: the still layer is drawn again when it changes.
    std::size_t StillPieces() const;
    /// The floor, sand, walls and stones, in the board's units.
    void DrawStill(DrawList& d) const;
    /// Hands every part that can change from frame to frame to `visit`, in drawing order;
    /// `now` (seconds) paces idle motion, shown in steps of `step` seconds (zero: smoothly).
    void ForEachPiece(double now, const std::function<void(WorldPiece&)>& visit,
                      double step = 0) const;

  private:
    std::unique_ptr<BoardScan> scan_;
    BoardView view_;
    bool shown_ = false;
    sg::Ref<Level> level_;           ///< the board looked at last
    sg::Ref<sg::FollowCamera> rig_;  ///< the camera's rig last seen leading it
};

}  // namespace slidegate

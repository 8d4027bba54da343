// CellGrid.h: a uniform grid hash of unit cells listing the boxes that touch each cell.
//
// A box is listed in every cell it touches, boundaries included (with a small margin), so a
// point or a ray on a cell edge finds it from either side. Queries visit only the cells
// under a point or along a ray, never the whole board.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"

namespace sg {

/// Narrows [from, to] to the stretch of the ray inside the box [lo, hi] (slab test); false when
/// the ray misses it.
bool ClipRayToBox(Vec2 origin, Vec2 direction, const double lo[2], const double hi[2], double& from,
                  double& to);

class BoxCollider;

/// Inclusive range of cells.
struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

class CellGrid {
  public:
    /// The boxes listed in one cell. Cells (and their lists) come from the object pool: a scene
    /// load drops every cell of the old board and makes those of the new one.
    using Cell = std::vector<BoxCollider*, ObjectPool::Allocator<BoxCollider*>>;

    /// The cell holding a world coordinate, clamped to a range that cannot overflow.
    static int CellOf(double coordinate);
    /// The cells a box touches.
    static CellRange Cover(Rect box);

    void Insert(BoxCollider* collider, CellRange cells);
    void Remove(BoxCollider* collider, CellRange cells);
    /// Removes every listed box for which `leaves(box)` holds, in one pass over the cells.
    template <class Leaves>
    void RemoveIf(Leaves leaves);
    /// Removes every box (the cells' table keeps its size for the next board).
    void Clear() { cells_.clear(); }
    /// The boxes listed in one cell (empty if none).
    const Cell& At(int x, int y) const;

    /// Calls `visit(x, y, enter)` for the cells along the ray `origin + t * direction`,
    /// 0 <= t <= `length` (direction of unit length), in the order the ray enters them, with
    /// `enter` the t at which it does; cells beyond every listed box are skipped. Stops when
    /// `visit` returns false.
    template <class Visit>
    void Walk(Vec2 origin, Vec2 direction, double length, Visit visit) const;

  private:
    static std::uint64_t Key(int x, int y);
    // Clips the ray to the cells that ever held a box; false when it misses them all.
    bool Clip(Vec2 origin, Vec2 direction, double& from, double& to) const;

    std::unordered_map<std::uint64_t, Cell, std::hash<std::uint64_t>, std::equal_to<std::uint64_t>,
                       ObjectPool::Allocator<std::pair<const std::uint64_t, Cell>>>
        cells_;
    CellRange used_;  // grows only: cheap to keep, and a safe bound for clipping rays
};

template <class Leaves>
void CellGrid::RemoveIf(Leaves leaves) {
    for (auto it = cells_.begin(); it != cells_.end();) {
        std::erase_if(it->second, leaves);
        it = it->second.empty() ? cells_.erase(it) : std::next(it);
    }
}

template <class Visit>
void CellGrid::Walk(Vec2 origin, Vec2 direction, double length, Visit visit) const {
    double from = 0, to = length;
    if (!Clip(origin, direction, from, to)) return;
    const double ox = origin.x, oy = origin.y, dx = direction.x, dy = direction.y;
    int x = CellOf(ox + dx * from), y = CellOf(oy + dy * from);
    const int lastX = CellOf(ox + dx * to), lastY = CellOf(oy + dy * to);
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    constexpr double kNever = 1e300;
    // t at which the ray crosses the next vertical and horizontal cell edge.
    double nextX = stepX > 0 ? (x + 1 - ox) / dx : (stepX < 0 ? (x - ox) / dx : kNever);
    double nextY = stepY > 0 ? (y + 1 - oy) / dy : (stepY < 0 ? (y - oy) / dy : kNever);
    const double deltaX = stepX != 0 ? 1 / std::abs(dx) : kNever;
    const double deltaY = stepY != 0 ? 1 / std::abs(dy) : kNever;
    // Rounding can never make the walk longer than the cells between its two ends.
    const long long maxCells = std::llabs(static_cast<long long>(lastX) - x) +
                               std::llabs(static_cast<long long>(lastY) - y) + 3;
    double enter = from;
    for (long long i = 0; i < maxCells; ++i) {
        if (!visit(x, y, enter)) return;
        const double next = std::min(nextX, nextY);
        if (next > to) return;
        enter = next;
        if (nextX < nextY) {
            x += stepX;
            nextX += deltaX;
        } else {
            y += stepY;
            nextY += deltaY;
        }
    }
}

}  // namespace sg

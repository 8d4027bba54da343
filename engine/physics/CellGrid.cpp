// CellGrid.cpp: cell arithmetic, listing boxes in cells and clipping rays to the used cells.
#include "engine/physics/CellGrid.h"

#include <algorithm>
#include <cmath>

namespace sg {
namespace {

// Far beyond any board, and small enough that neighbouring cells never overflow an int.
constexpr double kCellLimit = 1 << 30;
// A box is listed this far past its edges, so rounding at a cell edge never loses it.
constexpr float kCoverMargin = 1e-4f;

}  // namespace

int CellGrid::CellOf(double coordinate) {
    if (std::isnan(coordinate)) return 0;
    return static_cast<int>(std::clamp(std::floor(coordinate), -kCellLimit, kCellLimit));
}

CellRange CellGrid::Cover(Rect box) {
    return {CellOf(box.x - kCoverMargin), CellOf(box.y - kCoverMargin),
            CellOf(box.x + box.width + kCoverMargin), CellOf(box.y + box.height + kCoverMargin)};
}

std::uint64_t CellGrid::Key(int x, int y) {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
}

void CellGrid::Insert(BoxCollider* collider, CellRange cells) {
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int y = cells.y0; y <= cells.y1; ++y) {
            Cell& cell = cells_[Key(x, y)];
            // A wall's cells hold up to four boxes: room for them at once.
            if (cell.empty()) cell.reserve(4);
            cell.push_back(collider);
        }
    if (cells.x1 < cells.x0 || cells.y1 < cells.y0) return;
    if (used_.x1 < used_.x0) {
        used_ = cells;
        return;
    }
    used_ = {std::min(used_.x0, cells.x0), std::min(used_.y0, cells.y0),
             std::max(used_.x1, cells.x1), std::max(used_.y1, cells.y1)};
}

void CellGrid::Remove(BoxCollider* collider, CellRange cells) {
    for (int x = cells.x0; x <= cells.x1; ++x)
        for (int y = cells.y0; y <= cells.y1; ++y) {
            auto it = cells_.find(Key(x, y));
            if (it == cells_.end()) continue;
            std::erase(it->second, collider);
            if (it->second.empty()) cells_.erase(it);
        }
}

const CellGrid::Cell& CellGrid::At(int x, int y) const {
    static const Cell kNone;
    auto it = cells_.find(Key(x, y));
    return it == cells_.end() ? kNone : it->second;
}

bool CellGrid::Clip(Vec2 origin, Vec2 direction, double& from, double& to) const {
    if (used_.x1 < used_.x0) return false;
    const double lo[2] = {static_cast<double>(used_.x0), static_cast<double>(used_.y0)};
    const double hi[2] = {used_.x1 + 1.0, used_.y1 + 1.0};
    return ClipRayToBox(origin, direction, lo, hi, from, to);
}

bool ClipRayToBox(Vec2 origin, Vec2 direction, const double lo[2], const double hi[2], double& from,
                  double& to) {
    const double o[2] = {origin.x, origin.y};
    const double d[2] = {direction.x, direction.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        double enter = (lo[axis] - o[axis]) / d[axis];
        double exit = (hi[axis] - o[axis]) / d[axis];
        if (enter > exit) std::swap(enter, exit);
        from = std::max(from, enter);
        to = std::min(to, exit);
    }
    return from <= to;
}

}  // namespace sg

// GridLayout.h: places the active children of an interface node in a grid of equal cells,
// from the top left, filling rows or columns first, with a fixed column or row count.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sg {

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public Component {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    /// Space before the first column (x) and above the first row (y).
    Vec2 padding{0, 0};
    /// Horizontal fills a row before the next; Vertical fills a column before the next.
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    /// Gives every child the cell's size; off, children keep their own size (centred in it).
    bool sizeChildren = true;

    template <class V>
    void Fields(V& v) {
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("padding", padding);
        v("startAxis", startAxis);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
        v("sizeChildren", sizeChildren);
    }

    /// Places every active child now.
    void Rebuild();
    int ActiveChildCount() const;
    /// The fixed row or column count, at least 1 (a flexible grid counts as one line).
    int FixedCount() const;
    void Start() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
};

}  // namespace sg

// GridLayout.cpp: the cell of each active child, row by row or column by column.
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace sg {

int GridLayout::ActiveChildCount() const {
    int count = 0;
    for (const auto& child : node()->children())
        if (child->activeSelf()) ++count;
    return count;
}

int GridLayout::FixedCount() const {
    return constraint == GridConstraint::Flexible ? 1 : std::max(1, constraintCount);
}

void GridLayout::Rebuild() {
    // Along the start axis a line holds `perLine` cells: the fixed count when it constrains
    // that axis, else the number of lines the other axis's fixed count leaves.
    const int count = ActiveChildCount();
    const int fixed = FixedCount();
    const bool columnsFixed = constraint == GridConstraint::FixedColumnCount;
    const bool rowsFixed = constraint == GridConstraint::FixedRowCount;
    int columns = 0;
    if (columnsFixed)
        columns = fixed;
    else if (rowsFixed)
        columns = (count + fixed - 1) / fixed;
    else
        columns = std::max(1, count);
    columns = std::max(1, columns);
    const int rows = rowsFixed ? fixed : std::max(1, (count + columns - 1) / columns);
    int index = 0;
    for (const auto& child : node()->children()) {
        if (!child->activeSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        const int i = index++;
        if (!rect) continue;
        const int column = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        const int row = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        rect->SetAnchors({0, 1}, {0, 1});
        rect->pivot = {0.5f, 0.5f};
        if (sizeChildren) rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition({padding.x + column * (cellSize.x + spacing.x) + cellSize.x / 2,
                                   -(padding.y + row * (cellSize.y + spacing.y) + cellSize.y / 2)});
    }
}

}  // namespace sg

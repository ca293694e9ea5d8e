/*
 * Arranges children row by row in a near-square grid whose dimensions GridFor derives from their
 * number alone. ArrangeChildren reads the available size and hands it to one of two variants: the
 * flexible one stretches the cells to share the width and height, while the square one uses the
 * largest square cell that fits both ways, aligns the whole grid and centres its last row.
 */
#include "game/GameScripts/UI/Common/FlowLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Grid {
    int columns;
    int rows;
};

// The columns are the square root rounded up and the rows are the count divided by that, rounded
// up: 5 children give 3 columns and 2 rows, 9 give 3 and 3. The count must be above 0, or the
// division fails; ArrangeChildren returns early when there are no children.
Grid GridFor(int count) {
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    int rows = (count + columns - 1) / columns;
    return {columns, rows};
}

}  // namespace

void FlowLayoutGroup::ArrangeChildren() {
    if (RectChildren().empty()) return;
    float width = SizeForLayout(0);
    float height = SizeForLayout(1);
    if (childSizing == ChildSizing::Square)
        ArrangeChildrenSquare(width, height);
    else
        ArrangeChildrenFlexible(width, height);
}

void FlowLayoutGroup::ArrangeChildrenFlexible(float width, float height) {
    const auto& children = RectChildren();
    Grid grid = GridFor(static_cast<int>(children.size()));
    // There is one gap fewer than there are cells: 5 children in 320 x 300 without padding, at a
    // spacing of 10, get cells 100 wide and 145 high.
    float cellWidth = (width - static_cast<float>(padding.Horizontal()) - spacing * (grid.columns - 1)) / grid.columns;
    float cellHeight = (height - static_cast<float>(padding.Vertical()) - spacing * (grid.rows - 1)) / grid.rows;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        // Children fill a row before starting the next: in a grid of 3 columns, index 4 lands in
        // row 1, column 1.
        int row = i / grid.columns;
        int column = i % grid.columns;
        SetChildAlongAxis(*children[i], 0, (cellWidth + spacing) * column, cellWidth);
        SetChildAlongAxis(*children[i], 1, (cellHeight + spacing) * row, cellHeight);
    }
}

void FlowLayoutGroup::ArrangeChildrenSquare(float width, float height) {
    const auto& children = RectChildren();
    int count = static_cast<int>(children.size());
    Grid grid = GridFor(count);
    float freeWidth = width - static_cast<float>(padding.Horizontal());
    float freeHeight = height - static_cast<float>(padding.Vertical());
    // The tighter axis decides. For 5 children in a free area of 320 x 300 with a spacing of 10,
    // the width allows 100 and the height 145, so the cell is 100 and the grid 320 x 210.
    float cell = std::min((freeWidth - spacing * (grid.columns - 1)) / grid.columns,
                          (freeHeight - spacing * (grid.rows - 1)) / grid.rows);
    float gridWidth = spacing * (grid.columns - 1) + cell * grid.columns;
    float gridHeight = spacing * (grid.rows - 1) + cell * grid.rows;
    // The grid sits inside the padding, placed by the alignment; an alignment outside the nine anchors is
    // taken as the upper left.
    int alignment = static_cast<int>(childAlignment);
    float alongX = 0, alongY = 0;
    if (alignment >= 0 && alignment <= 8) {
        // The remainder picks left, centre or right and the quotient top, middle or bottom, as 0,
        // 0.5 or 1 of the leftover space. Value 5 gives 1 and 0.5, the right edge at middle
        // height.
        alongX = (alignment % 3) * 0.5f;
        alongY = (alignment / 3) * 0.5f;
    }
    float startX = static_cast<float>(padding.Left) + (freeWidth - gridWidth) * alongX;
    float startY = static_cast<float>(padding.Top) + (freeHeight - gridHeight) * alongY;
    // A remainder of 0 means that the last row is full, not empty.
    int lastRowCount = count % grid.columns == 0 ? grid.columns : count % grid.columns;
    // Two cells of 100 with a gap of 10 take 210 of a 320 wide grid, so the last row is shifted by
    // 55. For a full row the shift is 0.
    float lastRowStartX =
        startX + (gridWidth - (cell * lastRowCount + spacing * (lastRowCount - 1))) / 2;
    for (int i = 0; i < count; ++i) {
        int row = i / grid.columns;
        int column = i % grid.columns;
        float rowStartX = row == grid.rows - 1 ? lastRowStartX : startX;
        SetChildAlongAxis(*children[i], 0, rowStartX + (cell + spacing) * column, cell);
        SetChildAlongAxis(*children[i], 1, startY + (cell + spacing) * row, cell);
    }
}

void FlowLayoutGroup::VisitFields(engine::FieldVisitor& v) {
    ArrangingLayoutGroup::VisitFields(v);
    engine::Field(v, "childSizing", childSizing);
    engine::Field(v, "spacing", spacing);
}

ENGINE_REGISTER_TYPE(FlowLayoutGroup, "FlowLayoutGroup", "ArrangingLayoutGroup")

/*
 * Arranges equally sized cells in a grid and reports how much room that grid needs. The two input
 * passes turn the child count and the constraint into column and row counts, then into sizes for
 * the parent layout. The two set passes share SetCellsAlongAxis: the horizontal one sizes the
 * children and the vertical one positions them on both axes. Flexible grids derive their row count
 * from the current width, so horizontal layout has to be settled before the vertical input is
 * calculated.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(GridLayoutGroup)

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Field("startCorner", &GridLayoutGroup::startCorner_);
    t.Field("startAxis", &GridLayoutGroup::startAxis_);
    t.Field("cellSize", &GridLayoutGroup::cellSize_);
    t.Field("spacing", &GridLayoutGroup::spacing_);
    t.Field("constraint", &GridLayoutGroup::constraint_);
    t.Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

namespace {

// Rounds up, with a small allowance so that float error on an exact quotient cannot add a line: 10
// over 5 gives ceil(1.999) = 2, while 11 over 5 gives ceil(2.199) = 3. A count of zero gives 0.
int CeilDiv(int count, int per) {
    return static_cast<int>(std::ceil(static_cast<float>(count) / per - 0.001f));
}

// A run of n cells has n - 1 gaps, so one spacing is added to the space before dividing by the
// pitch: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The result is at least 1
// because callers divide by it. A pitch of zero or less sets no bound and yields INT_MAX.
int FitCount(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid prefers a nearly square shape, so 10 children ask for ceil(3.16) = 4
        // columns, while its minimum stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding_.horizontal());
    // Each column counts one spacing and the last one is taken back: padding 20 and three columns
    // of 100 with spacing 10 give 20 + 330 - 10 = 340. Grids do not ask for flexible space.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The height follows from how many columns fit the present width, so a stale width would
        // give the wrong number of rows.
        const float width = rectTransform()->rect().width;
        const int columns = FitCount(width - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    }
    const float space =
        static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (RectTransform* c : children) {
            // Both anchors sit on the same point, so the size delta below is the full cell size
            // and does not stretch with the parent.
            c->SetAnchorMin(Vector2(0, 1));
            c->SetAnchorMax(Vector2(0, 1));
            c->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows and 1 partial row,
        // so 3.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // Either count may come back as INT_MAX here; the clamps below bring it down to what the
        // children use.
        cellsX = FitCount(r.width - static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        cellsY = FitCount(r.height - static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
    }
    // Corner values split into two flags, the remainder for right and the quotient for lower:
    // LowerLeft is 2, which gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    // std::clamp needs an upper bound no smaller than its lower bound of 1, so an empty group is
    // treated as having one child.
    const int safeCount = std::max(count, 1);
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, safeCount);
        // Limits the rows to those the children occupy, again with 1 as the floor for an empty
        // group. With 7 children and 3 per row the bound is 3, however many rows would fit.
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis) < 1 ? 1 : CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, safeCount);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis) < 1 ? 1 : CeilDiv(count, perMainAxis));
    }
    // Alignment uses the occupied block, not all cells that would fit, so a half-filled grid is
    // still centred or pushed to the edge as a unit.
    const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // Filling by rows with 3 per row puts child 4 at x = 1, y = 1; filling by columns swaps
        // the two results.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors inside the occupied block: with 3 columns used, column 0 becomes 2, so filling
        // begins at the right.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace engine

/*
 * Declares a layout group whose cells all share one size, whatever the children themselves ask
 * for. The setters store a value and mark the layout dirty, and the four overridden passes then
 * recompute and apply the grid.
 */
#pragma once

#include "platform/engine/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Places children in cells of one size, filling rows (or columns) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The numbers matter: SetCellsAlongAxis reads value % 2 as right and value / 2 as lower, so
    // reordering the names would mirror the wrong axis.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c, SetDirty(); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a, SetDirty(); }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s, SetDirty(); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s, SetDirty(); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c, SetDirty(); }
    int constraintCount() const { return constraintCount_; }
    // Raises the count to at least 1 because the passes divide by it.
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n, SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void Reflect(TypeBuilder<GridLayoutGroup>& t);

private:
    // Axis 0 writes anchors and sizes, axis 1 writes the positions for both axes.
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    // Read for the two fixed constraints only; a flexible grid ignores it.
    int constraintCount_ = 2;
};

}  // namespace engine

#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ScrollRectCenter.h"

#include <vector>

namespace game {

// The centring of ScrollRectCenter over an explicit list of cells, which also shrink and darken with their
// distance from the resting place: scale and grey 1 in place, 0.5 at one cell width or farther.
class ScrollRectScaleCenter : public ScrollRectCenter {
public:
    std::vector<engine::Ref<engine::GameObject>> mCells;

    void AddCell(engine::GameObject* cell) { mCells.emplace_back(cell); }
    int CellCount() const override { return static_cast<int>(mCells.size()); }

    static void Reflect(engine::TypeBuilder<ScrollRectScaleCenter>& t);

protected:
    int CenteringCellCount() const override { return CellCount(); }
    void BeforeCentring(float x) override;
};

}  // namespace game

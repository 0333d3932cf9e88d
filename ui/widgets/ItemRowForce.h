#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RecyclingScroller.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/RowCellForce.h"

#include <memory>
#include <vector>

namespace game {

// A forge-list row. The first three basic weapons (table 3, row 0) drawn since the forge window last reset the
// controller's counter become the tutorial targets "First", "Second" and "Third"; a piece drawn again (the row
// redrawn, or scrolled back) is not counted again.
class ItemRowForce : public engine::RecyclingCellView {
public:
    std::vector<engine::Ref<RowCellForce>> rowCells;

    void SetData(const std::vector<std::shared_ptr<IBaseEquipmentData>>& list, int startingIndex);

    static void Reflect(engine::TypeBuilder<ItemRowForce>& t);

private:
    static void CountTutorTarget(const std::shared_ptr<IBaseEquipmentData>& piece, RowCellForce& cell);
};

}  // namespace game

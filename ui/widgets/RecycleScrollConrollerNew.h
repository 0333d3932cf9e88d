/*
 * Splits the forge equipment list into rows through the shared row template.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/ItemRowForce.h"
#include "ui/widgets/RecordScrollController.h"

namespace game {

// The forge window's equipment list in rows of five.
class RecycleScrollConrollerNew : public RowScrollController<IBaseEquipmentData, ItemRowForce> {
public:
    static void Reflect(engine::TypeBuilder<RecycleScrollConrollerNew>& t) {
        t.Field("scroller", &RecycleScrollConrollerNew::scroller);
        t.Field("cellViewPrefab", &RecycleScrollConrollerNew::cellViewPrefab);
        // Sets how records are split: with 5 a row, 12 records make 3 rows, the last named "Cell
        // 10 to 14".
        t.Field("numberOfCellsPerRow", &RecycleScrollConrollerNew::numberOfCellsPerRow);
    }
};

}  // namespace game

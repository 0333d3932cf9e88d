#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/ItemRow.h"
#include "ui/widgets/RecordScrollController.h"

namespace game {

// The equipment page's bag: equipment and materials in rows of five.
class RecycleScrollController : public RowScrollController<IBaseItemData, ItemRow> {
public:
    static void Reflect(engine::TypeBuilder<RecycleScrollController>& t) {
        t.Field("scroller", &RecycleScrollController::scroller);
        t.Field("cellViewPrefab", &RecycleScrollController::cellViewPrefab);
        t.Field("numberOfCellsPerRow", &RecycleScrollController::numberOfCellsPerRow);
    }
};

}  // namespace game

/*
 * Lists level-fund records one to a cell, each cell 200 high, with the shared template doing the
 * work.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/LevelFundCell.h"
#include "ui/widgets/RecordScrollController.h"

namespace game {

// The level-fund offer's tiers.
class LevelFundScrollController : public SingleCellScrollController<ILevelFund, LevelFundCell, 200> {
public:
    // Exposes the inherited scroller and cell template under these names.
    static void Reflect(engine::TypeBuilder<LevelFundScrollController>& t) {
        t.Field("scroller", &LevelFundScrollController::scroller);
        t.Field("cellViewPrefab", &LevelFundScrollController::cellViewPrefab);
    }
};

}  // namespace game

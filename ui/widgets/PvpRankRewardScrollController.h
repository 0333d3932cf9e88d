/*
 * Lists PvP tier records one to a cell, each 200 high; the shared template names and fills the
 * cells.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/PvpRankRewardCell.h"
#include "ui/widgets/RecordScrollController.h"

namespace game {

// The PvP reward window's rank tiers.
class PvpRankRewardScrollController : public SingleCellScrollController<IPvpRankScoreData, PvpRankRewardCell, 200> {
public:
    // The field names give access to the inherited scroller and cell template.
    static void Reflect(engine::TypeBuilder<PvpRankRewardScrollController>& t) {
        t.Field("scroller", &PvpRankRewardScrollController::scroller);
        t.Field("cellViewPrefab", &PvpRankRewardScrollController::cellViewPrefab);
    }
};

}  // namespace game

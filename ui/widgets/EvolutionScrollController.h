/*
 * Narrows the shared single-cell scroller to IEvolutionData records shown by EvolutionCell, and
 * registers the inherited scroller and cellViewPrefab fields by name for this type.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/EvolutionCell.h"
#include "ui/widgets/RecordScrollController.h"

namespace game {

// The forge window's evolution recipes.
class EvolutionScrollController : public SingleCellScrollController<IEvolutionData, EvolutionCell, 218> {
public:
    static void Reflect(engine::TypeBuilder<EvolutionScrollController>& t) {
        t.Field("scroller", &EvolutionScrollController::scroller);
        t.Field("cellViewPrefab", &EvolutionScrollController::cellViewPrefab);
    }
};

}  // namespace game

/*
 * Declares the scroll delegate that mixes three cell types in one list of stage awards. Record
 * storage and cell creation come from the base controller; this class adds the choice of prefab
 * and size.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/AchievementDifctCell.h"
#include "ui/widgets/AchievementLockCell.h"
#include "ui/widgets/AchievementTaskCell.h"
#include "ui/widgets/RecordScrollController.h"

namespace game {

// The main-task achievements: a header per difficulty (stage below 0), ordinary tasks and locked ones.
class AchievementScrollController : public RecordScrollController<IStageAward> {
public:
    // GetCellViewSize returns these constants without measuring a prefab, so a prefab whose size
    // changes needs its constant changed too.
    static constexpr float kHeaderSize = 140;
    static constexpr float kTaskSize = 190;
    static constexpr float kLockSize = 200;

    engine::Ref<AchievementDifctCell> cellViewPrefabDifc;
    engine::Ref<AchievementTaskCell> cellViewPrefabTask;
    engine::Ref<AchievementLockCell> cellViewPrefabLock;

    float GetCellViewSize(engine::RecyclingScroller* s, int dataIndex) override;
    engine::RecyclingCellView* GetCellView(engine::RecyclingScroller* s, int dataIndex, int cellIndex) override;

    static void Reflect(engine::TypeBuilder<AchievementScrollController>& t);
};

}  // namespace game

#pragma once

#include "ui_holders/AchievementDifctCell_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"

#include <memory>

namespace game {

// The difficulty header of the achievement list: stage -10 simple, -11 hard, -12 hell.
class AchievementDifctCell : public AchievementDifctCell_Generated {
public:
    std::shared_ptr<IStageAward> mData;
    bool isStart = false;

    void SetData(const std::shared_ptr<IStageAward>& record);
    void InitUI();

    static void Reflect(engine::TypeBuilder<AchievementDifctCell>& t) { t.Base<engine::RecyclingCellView>(); }

protected:
    void Start() override;
};

}  // namespace game

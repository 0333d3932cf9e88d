#pragma once

#include "ui_holders/AchievementTaskCell_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/links/ModelRecords.h"

#include <memory>
#include <string>

namespace game {

// A stage-progress award of the main-task achievements: stage and wave, the reward row, and its claim.
class AchievementTaskCell : public AchievementTaskCell_Generated {
public:
    std::shared_ptr<IStageAward> mData;
    std::string Text_RewardTips_str;
    int mAchievedStage = 0;
    int mAchievedWave = 0;

    void SetData(const std::shared_ptr<IStageAward>& record);
    void InitUI();
    void RefreshTaskUI();
    bool IsReached() const;

    static void Reflect(engine::TypeBuilder<AchievementTaskCell>& t);

protected:
    void Start() override;

private:
    void OnClaim();
};

}  // namespace game

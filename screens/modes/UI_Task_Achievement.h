#pragma once

#include "ui_holders/UI_Task_Achievement_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <memory>
#include <utility>
#include <vector>

namespace game {

class StageAward;

// The stage-progress awards, highest milestone first, with difficulty headers, feature-unlock cells, a slider
// where the player's progress lies, and a claim-all.
class UI_Task_Achievement : public UI_Task_Achievement_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Task_Achievement;
    static constexpr int kNormalHeader = -10;
    static constexpr int kHardHeader = -11;
    static constexpr int kHardStage = 14;

    struct Built {
        std::vector<std::shared_ptr<StageAward>> list;
        int achievedIndex = -1;
        int autoScrollIndex = -1;
    };
    // The shown list from the awards in table order and table 74's (stage − 1, wave) rows.
    static Built BuildList(const std::vector<std::shared_ptr<StageAward>>& awards,
                           const std::vector<std::pair<int, int>>& locks, int stage, int wave);
    static bool IsReached(const StageAward& award, int stage, int wave);

    int mAchievedStage = 0;
    int mAchievedWave = 0;
    int mAchievedIndex = -1;
    int mAutoScrollIndex = -1;
    std::vector<std::shared_ptr<StageAward>> mAchievementDataList;
    std::vector<std::pair<int, int>> mLockItemDataList;
    bool updateTag = false;
    float PosY_Top = 0;
    float PosY_Bottom = 0;

    void Init() override;
    void CheckClaimAll();
    void ClaimAll();
    void UpdateSlider();

    static void Reflect(engine::TypeBuilder<UI_Task_Achievement>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Leave();
    void Jump();
};

}  // namespace game

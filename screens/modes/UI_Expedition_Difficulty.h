#pragma once

#include "ui_holders/UI_Expedition_Difficulty_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_Expedition_Difficulty.h"
#include "screens/modes/Difficulty_ItemSAComponent.h"
#include "ui/WindowNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

// The choice of a run's difficulty: the three boxes, the recommendation of the selected one and Enter, which
// starts the run and opens the map.
class UI_Expedition_Difficulty : public UI_Expedition_Difficulty_Generated, public IUI_Expedition_Difficulty {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_Difficulty;
    // The power added to the period's reference for the recommendation (and the battles' strength) of each.
    static constexpr std::array<int, 3> kPowerOffsets{0, 1000, 2000};
    static constexpr std::array<const char*, 3> kStartEvents{"yzh_start_simple", "yzh_start_common",
                                                             "yzh_start_difficult"};

    void SetActivityEndTime(std::uint64_t endTime) override { mActivityEndTime = endTime; }
    void Init() override;
    void SelectDifficulty(int difficulty);
    void Enter();

    const std::vector<Difficulty_ItemSAComponent*>& Items() const { return mItemList; }
    int CurrentDifficulty() const { return mCurrentDifficultyIndex; }

    static void Reflect(engine::TypeBuilder<UI_Expedition_Difficulty>& t) { t.Base<UI_WindowBase>(); }

private:
    std::map<int, bool>* mDifficultyCompleteDic = nullptr;
    std::string mNeedAtk;
    std::string mNeedHp;
    std::uint64_t mActivityEndTime = 0;
    std::vector<Difficulty_ItemSAComponent*> mItemList;
    int mCurrentDifficultyIndex = 0;
    bool entered_ = false;
};

}  // namespace game

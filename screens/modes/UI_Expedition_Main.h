#pragma once

#include "ui_holders/UI_Expedition_Main_Generated.h"

#include "controller/modes/ExpeditionModeData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_Expedition_Main.h"
#include "screens/modes/Expedition_Level_ItemSAComponent.h"
#include "ui/WindowNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The expedition map: 44 cells in five columns drawn from the controller's grid, the run's chests and the time
// left. An open cell hands itself to the cell event window, or to the revive wait while the run waits for one.
class UI_Expedition_Main : public UI_Expedition_Main_Generated, public IUI_Expedition_Main {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_Main;
    static constexpr std::array<int, 5> kCellArray{8, 9, 10, 9, 8};
    static constexpr int kCellCount = 44;
    // Scrolling starts once the now cell lies more than this above the map's bottom.
    static constexpr float kScrollFree = 640.0f;
    static constexpr float kScrollSeconds = 0.3f;
    static constexpr float kOpenChestDelay = 0.8f;
    // A base model that never arrives must not leave the map invisible: the entrance starts anyway.
    static constexpr float kEntranceTimeout = 5.0f;

    void SetActivityEndTime(std::uint64_t endTime, bool isShowEffect) override;
    void Init() override;

    // The widget of a cell (null outside the map).
    Expedition_Level_ItemSAComponent* Cell(int col, int row) const;
    void OnCellClicked(int col, int row);
    void Exit();
    bool IsEntrancePending() const { return mIsOpenFadeEffect; }
    int ArrivedBaseModels() const { return mAysncResCount; }
    const std::shared_ptr<ExpeditionModeData>& NowCell() const { return mNowExpData; }

    static void Reflect(engine::TypeBuilder<UI_Expedition_Main>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ExpeditionModeData> CellData(int col, int row) const;
    void RefreshLevelItems();
    void DrawCell(Expedition_Level_ItemSAComponent& widget, const ExpeditionModeData& cell);
    void LoadModel(engine::Transform* holder, const std::string& address, const std::string& name, bool marker);
    void AddEffect(engine::Transform* holder, const std::string& name);
    void RefreshChests();
    void ScrollToNow();
    void PlayEntrance();
    void OpenReward(int difficulty);
    engine::Routine OpenChestLater();

    std::array<std::vector<engine::Ref<Expedition_Level_ItemSAComponent>>, 5> mItemArray;
    std::vector<engine::Ref<engine::GameObject>> mEffectModeArrayList;
    std::shared_ptr<ExpeditionModeData> mNowExpData;
    std::string mActivityTimeText;
    std::uint64_t mActivityEndTime = 0;
    int mCurrentDifficultyIndex = -1;
    bool mIsOpenFadeEffect = false;
    int mAysncResCount = 0;
    float entranceWait_ = 0;
    // A drawing's loads that finish after the next drawing add nothing.
    int drawGeneration_ = 0;
};

}  // namespace game

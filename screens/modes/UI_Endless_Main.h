/*
 * Declares the endless hub's constants, the state kept between ticks and the steps from the first
 * draw to the battle. The sweep record, its flag and the label templates are shared by the refresh
 * methods, so Init has to fill the templates first.
 */
#pragma once

#include "ui_holders/UI_Endless_Main_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/modes/EndlessChestSAComponent.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>

namespace game {

class GameManager;
class ItemData;
class EndlessChestSAComponent;
class SweepData;

// The endless hub: tries and the buy, the start, the endless sweep, the two chests and the player's weekly best.
class UI_Endless_Main : public UI_Endless_Main_Generated {
public:
    static constexpr const char* NAME = WindowNames::kUI_Endless_Main;
    static constexpr int kStaminaCost = 10;
    static constexpr int kTriesPrice = 50;
    static constexpr int kSweepLockedText = 107;
    static constexpr int kSweepUnlockWave = 5;
    // OnClaim compares the sweep's plane index with this value to pick the gold plane reward.
    static constexpr int kGoldPlane = 3;

    GameManager* mGm = nullptr;
    // Seconds gathered toward the next tick; Init sets it to 1.
    float timeInterval = 1.1f;
    // -1 means no tick yet, so a timer that is already 0 at the first tick still causes a refresh.
    int LastFrameBronzeTime = -1;
    int LastFrameGoldTime = -1;
    std::shared_ptr<SweepData> mSweepData_;
    bool mIsNeedSweepTime_ = false;
    std::string mSweepStr_;
    std::string mRemainingFormatText_;
    std::string mWaveNumFormatStr;
    engine::Ref<EndlessChestSAComponent> GoldChestItem;
    // Counts from zero; a negative value means no rank.
    int mPlayerRankIndex = -1;

    void Init() override;
    void CheckEndlessTimes();
    void RefreshBoxInfo();
    void InitSweepBtnListener();
    void RefreshSelfInfo();
    void UpdateChestTime();
    void CheckSweepTime();
    void StartEndless();
    bool CheckStageBundle();
    void CheckToBattle();
    void BuyEndlessTimes();
    void OnSweep();
    void OnClaim();
    void Exit();
    engine::Routine WaitToBattle();

    static void Reflect(engine::TypeBuilder<UI_Endless_Main>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowSweepCountdown();
    void ShowChest(EndlessChestSAComponent* view, const std::shared_ptr<ItemData>& item, int remaining, int type,
                   bool tutor);
    void RunChestTutor(EndlessChestSAComponent* view);
    // Set once the battle entry is being paid for; it blocks further starts.
    bool mStarting_ = false;
};

}  // namespace game

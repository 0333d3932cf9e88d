#pragma once

#include "ui_holders/UI_GameOver_Generated.h"

#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseEquipmentData;
class BaseItemData;
class GameManager;
class GameRunningData;
class ItemData;
class StageData;

// The results window every battle ends in: it freezes the battle, works out the gold and rank experience, grants
// every reward, records the stage progress and the mode's counters, and leads back to the menu. Everything is
// read from the controller and the model when it opens; the rewards are saved before the interrupted-battle
// record is dropped, so no moment exists at which a crash loses both.
class UI_GameOver : public UI_GameOver_Generated {
public:
    static constexpr int ExpItemDataIndex = 48;

    void Init() override;
    // Battle gold, title, wave count and rank experience.
    void InitUI();
    void NewTeachingRelated();
    // Grants the gold, the proving-ground goods and the battle drops.
    void InitGettedItems();
    // Unspent energy crystals become gold at the stage's rate.
    void ExchangeExpForGold();
    void ExitAndBackToMainMenu();
    // A normal-mode result that beats the best progress stored before this battle.
    bool IsNewBest() const;

    // The staged reveal of what the opening granted; a tap on the panel hurries every timed wait to its end.
    static engine::Routine ShowEffect(UI_GameOver* self);
    // Waits a frame, then until `checkAction` holds or the time is up; `call` runs whenever the check holds at
    // the first frame or at the end, so a hurried wait completes what it waited for.
    static engine::Routine WaitForSecondsOrMonitorSkipStat(float seconds, bool isSelfUpdate,
                                                           std::function<bool()> checkAction,
                                                           std::function<void()> call);
    void SkipStatAnim() { mIsSkipStatAnim = true; }
    void CheckUpgradeDetail();
    void MovieTicketAboutLogic();
    void OnAdEventCallBack(NimboSdk::AdEventType type, int id, const std::string& tag, int adType);
    void RefreshMovieTicket();
    void RefreshVideoAdShow();
    // `Btn_Video` (a ticket first, else a rewarded video) and the hidden `Btn_VideoTicket`.
    void OnVideo();
    void OnVideoTicket();
    // Wave count-up step: 1, or a fiftieth of the waves (rounded up) beyond 100.
    static int WaveStep(int waves) { return waves > 100 ? (waves + 49) / 50 : 1; }
    // Experience count-up chunk: 400, or a ninetieth of the gain beyond 35999.
    static int ExpChunk(int gain) { return gain > 35999 ? gain / 90 : 400; }
    // Share of players beaten, before the 50 the label adds; 0 with no waves to compare against.
    static int BeatShare(int totalWaves, int wavesReached);

    // What this result showed and granted, in grant order.
    int curWave = 0;
    int maxWave = 0;
    int willGetExp = 0;
    int curExp = 0;
    int rankExp = 0;
    int rankLevel = 0;
    int mTempSaveAchieveStage_ = 0;
    int mTempSaveAchieveWave_ = 0;
    bool isNewPass = false;
    bool mIsExit = false;
    bool mIsSkipStatAnim = false;
    int mExchangedGold_ = 0;
    int mCrystals_ = 0;
    bool mShowScrollNextPage_ = true;
    int mTempScore_ = 0;
    float mBeforeTimeRewardV_ = 0;
    float mAfterTimeRewardV_ = 0;
    // Steps the wave count-up and the experience count-up took, and the ranks the reveal opened a window for.
    int mWaveSteps_ = 0;
    int mExpSteps_ = 0;
    int mRankUpWindows_ = 0;
    bool mRevealDone_ = false;
    bool mDoubled_ = false;
    // The day's first play doubled this result's gold, so the reveal shows the second gold icon.
    bool mShowDouble_ = false;
    engine::Ref<ItemNormal> coinItem;
    engine::Ref<ItemNormal> mExpItem;
    std::vector<engine::Ref<ItemNormal>> mItemList;
    std::vector<engine::Ref<ItemEquip>> mEquipList;
    StageData* curStageData = nullptr;
    std::vector<std::shared_ptr<BaseItemData>> mGettedItems_;
    std::vector<std::shared_ptr<BaseEquipmentData>> mGettedEquipments_;

    static void Reflect(engine::TypeBuilder<UI_GameOver>& t);

protected:
    void OnDestroy() override;

private:
    void ModeBookkeeping();
    // "start_map" after the first battle, else the one-time record of a normal stage's settlement.
    void SettlementRecords();
    void GrantStageGoods();
    void GrantBattleDrops();
    // The timed chests collected in the battle go to the chest slots (or the chest mail list).
    void StoreBattleChests();
    bool IsWorldBossStage() const;
    bool IsDayFirstPlay() const;
    void MakeIcons();
    engine::Ref<engine::GameObject> mWaveBgParticle;
    void DoubleGold();
    void ShowCount(engine::Text* text, const char* format, int value);
    void Unsubscribe();
    std::uint64_t adHandler_ = 0;
    std::string mBeatFormat_;
    // Values that the reveal's count-ups write into while they run.
    std::vector<std::shared_ptr<int>> mTempHolds_;

    GameManager* gm_ = nullptr;
    GameRunningData* model_ = nullptr;
};

}  // namespace game

#pragma once

#include "ui_holders/Page_PlaySAComponent_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/PaymentListener.h"
#include "ui/RefreshGroups.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Christmas;
class CustomGift;
class DynamicOffer;
class EpicLotto;
class SpringFestival;
class TotalPay;

namespace game {

class GameManager;
class PassAward;
class UI_WindowBase;

// The main menu's play page (pager page 2): the road into battle (stamina, battle-data reset, the one-second
// wait, the curtain), the offer to resume an unfinished battle, the endless, proving-ground and bounty entries,
// and the settings drop-down with the buttons it holds. The page only leaves the controller ready: stage
// selected, stamina spent, battle data reset and saved, state eReadyPlay; the loading scene does the rest.
class Page_PlaySAComponent : public Page_PlaySAComponent_Generated {
public:
    static constexpr int kStaminaPerStage = 5;
    static constexpr const char* kBountySetting = "1,0";

    // The start button: re-select the stage, then the stamina check and battle entry, then the one-shot
    // analytics.
    void OnStartGame();
    // The stamina check and battle entry alone (also the bus group RefreshGroups::kPage_Play_CheckToBattle).
    void CheckToBattle();
    void CheckToResumeBattle();
    void StartEndless();
    void StartHonorRoad();
    void RefreshEndlessUI();
    void RefreshHonorRoadUI();
    // Once a second: the endless badge while a sweep or a chest waits to be collected.
    void DoCheckChestBoxLogic(float dt);
    // Every frame: the endless sweep mark while an endless sweep runs.
    void DoCheckSweepingLogic();
    float mChestBoxCheckIntervar = 0;
    // Every 60 frames until it first finds one: a finished bounty mission raises
    // RefreshGroups::kUI_ShowBountyMissionRedPoint.
    void DoBountyMissionRedPointLogic();
    int mCheckBountyMissionRedPointLogicTimer_ = 0;
    bool mDoCheckBountyMissionRedPointLogic_ = true;
    // Opens or closes the settings drop-down; ignored while it is animating.
    void OprateNormalBtnMenu();
    void CheckEmailTips();
    // The task button's badge: an activity award or a daily or weekly task ready to claim.
    void CheckTaskTips();
    // The novice stage-award panel: the current main award and the badge of any reached unclaimed one.
    void CheckMainTaskTips();
    // The sign-in button and badge: today not signed, or a reached cumulative reward not claimed.
    void CheckNewComerSign();
    // Format of the novice stage-award line, read once from its label.
    std::string StageCompleteStr;
    bool mStageCompleteStrRead = false;
    // Sign-in days that carry a cumulative reward, filled once per page life.
    std::vector<int> mGrandSignDays;

    // A resume offer is queued or its window is open; the page's automatic pop-ups wait while it is set.
    bool isResumeWindowExist = false;
    bool isOnMenuActTag = false;
    bool mShowContactUS_ = false;
    int mContactUsUnreadMsgCount_ = 0;
    bool BPreload = true;

    // One frame of the page's countdowns, polls and count-up (its per-frame step).
    void Tick(float dt, int frame);

    // ---- the battle-pass strip ----
    void RefreshBattlePass();
    void InitPassAwardInfo();
    void CheckPassTips();
    void DoAddPassKillCountLogic();
    void SkipAddPassKillCountLogic();
    // The kills the strip shows: the model holds every kill from the set-up on, the strip catches up.
    int ShownPassKillCount() const { return mShownPassKillCount; }

    const std::vector<PassAward>* mPassDataList = nullptr;
    std::string mPassStr;
    bool mStartAddPassKillCountLogic = false;
    int mCurPassIndex = 0;
    int mLastPassCount = 0;
    int mTotalKillCount = 0;

    // ---- the idle-reward button ----
    void CheckTimeReward();
    void CheckOfflineRewardShow();
    void DoTimeRewardTipsLogic(float dt);
    void OnTimeRewardClick();
    // "1d 1h", "3h 20m", "45m" from the show-text day, hour and minute formats.
    static std::string GetTimeStr(std::int64_t totalSeconds);

    bool isTimeRewardOpen = false;
    float mTimeRewardUpdateInterval_ = 5.1f;
    bool mIsUpdateTimeReward = false;
    std::string StrRewardTime;
    int skeloState = -1;
    bool mTipsCollectRewardTag = false;
    engine::Ref<engine::GameObject> mTimeRewardGetTips_;

    // ---- offer and event buttons ----
    void CheckGiftShop();
    void CheckPacks();
    void CheckFirstPayment();
    void OnFirstPaymentClick();
    // A purchase result: the first-purchase button is checked again for the special gifts' pay ids.
    void OnPaymentResult(const std::string& payload);
    void CheckGemWheel();
    void CheckLuckyChest(bool canPop);
    void CheckCustomGift();
    void CheckDynamicOffer();
    void CheckEpicLotto(bool canPop);
    void CheckTotalPay(bool canPop);
    bool CheckTotalPayMark();
    void CheckChristmas(bool canPop);
    bool CheckChristmasMark();
    void CheckSpringFestival(bool canPop);
    bool CheckSpringFestivalMark();
    void OnChristmasClick();
    void OnSpringFestivalClick();
    void OnSupplyClick(int which);
    void UpdateSupplyCountdowns(float dt);
    void UpdateHolidayCountdowns(float dt);
    void CheckTimingLoginStatus();
    void RefreshWonderfulActivityMark();

    std::shared_ptr<const CustomGift> mCustomGiftData;
    std::shared_ptr<const DynamicOffer> mDynamicOfferData;
    std::shared_ptr<const EpicLotto> mEpicLottoData;
    std::shared_ptr<const TotalPay> mTotalPayData;
    std::shared_ptr<const Christmas> mChristmasData;
    std::shared_ptr<const SpringFestival> mSpringFestivalData;
    bool hasPopUpDynamicOffer = false;
    bool IsNeedShowTimingLogin = false;
    bool IsNeedShowGemWheel = false;
    bool IsNeedShowTotalPay = false;
    bool IsNeedShowLuckyChest = false;
    bool IsNeedShowCustomGift = false;
    bool IsCheckTimingLoginStatus = false;
    bool mNoonTimingLoginOpenStatus = false;
    bool mNightTimingLoginOpenStatus = false;
    float mEquipSupplyUpdateInterval_ = 1.1f;
    float mEquipMTSupplyUpdateInterval_ = 1.1f;
    float mPlaneSupplyUpdateInterval_ = 1.1f;
    float mComeBackUpdateInterval_ = 1.1f;
    std::string christmasTimeStr;
    std::string springFestivalTimeStr;
    bool mChristmasUpdateTag = false;
    bool mSpringFestivalUpdateTag = false;
    float mChristmasUpdateInterval_ = 60.1f;
    float mSpringFestivalUpdateInterval_ = 60.1f;
    float mChristmasUpdateIntervalTag_ = 60.0f;
    float mSpringFestivalUpdateIntervalTag_ = 60.0f;

    // ---- automatic pop-ups at entry ----
    // The main menu's newcomer sign-in: true when it queued the window.
    bool AutoPopNewComerSign();
    void CheckComeBack();
    void CheckDailyGiftPopUp();
    void CheckLuckyEpicBoxPopUp();
    void CheckEquipSupply();
    void SaveComeBackSupply(int tag);

    bool isLuckyChestPoped = false;

    static void Reflect(engine::TypeBuilder<Page_PlaySAComponent>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    PaymentListener payments_;
    GameManager* GM();
    void InitBtnListener();
    void HostStageCarousel();
    void RegisterBusGroups();
    void StartChecker();
    void DelayToPopResume();
    void CheckBountyGate();
    void ScheduleStaminaNotification();
    engine::Routine WaitToBattle();
    engine::Routine WaitToOpenBuyEnergy();
    void ShowLockToast(int unlockStage);
    void ShowPassProgress(int levelIndex, int killsIntoLevel, int levelKills);
    void ShowPassFull();
    void InitPassStrip();
    void InitTimeReward();

    int mShownPassKillCount = 0;

    void InitOfferButtons();
    void BindOfferTaps();
    void RegisterOfferGroups();
    // A page pop-up: 1.2 s after the check, then the queue (priority, 0.3 s after the previous window).
    struct PagePopUp {
        int priority = 2000;
        bool waitsForResume = true;
        std::function<bool()> stillDue;
        std::function<UI_WindowBase*()> open;
    };
    void DelayPagePopUp(PagePopUp popUp);
    void QueuePagePopUp(const PagePopUp& popUp);
    void RunTutorialsAfterSignIn();
    UI_WindowBase* OpenComeBackOffer();
    bool IsFirstPlayBack();
    bool IsFirstMenuVisit();
    std::int64_t NowSeconds() const;
    std::uint64_t NowMs() const;
    bool ResetExchangeCounters(int row, std::vector<int>& counters, const char* saver);
    bool HolidayMark(int row, int currency, std::vector<int>& counters, const char* saver);

    GameManager* mGm = nullptr;
};

}  // namespace game

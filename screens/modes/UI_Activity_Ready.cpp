/*
 * Drives an activity's start pop-up and the sweep that can be run from it. Init wires buttons and
 * refresh messages, InitWith supplies the activity and reads the label formats, and Refresh then
 * repaints from the running model; most actions end in another Refresh. A sweep passes through
 * three states: OnSweep opens the plane choice, a refresh message leads OnSweepStarted to spend a
 * try, and OnClaim pays once the sweep is complete. Meanwhile Update polls the countdown about
 * once a second while mIsNeedSweepTime_ is set.
 */
#include "screens/modes/UI_Activity_Ready.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/SweepData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/IUI_Ranking.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/offers/UI_Activity_BuyPlayTime.h"
#include "screens/stages/UI_Sweep_SelectPlane.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <charconv>

ENGINE_REGISTER_TYPE(game::UI_Activity_Ready)

namespace game {

namespace {

constexpr int kGoldPlane = 3;

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

// Refresh compares the result with kNormalRank only, so the rank title appears for ids 2 to 7 and
// 9 and stays hidden for the others.
int UI_Activity_Ready::GetRankTypeByActivityID(int id) {
    switch (id) {
        case 2:
        case 3:
        case 4:
        case 7:
        case 9:
            return 0;
        case 5:
            return 1;
        case 6:
            return 2;
        default:
            return kNormalRank;
    }
}

void UI_Activity_Ready::InitWith(std::shared_ptr<Activity> activity) {
    mActivity = std::move(activity);
    if (!mActivity) return;
    mRemainBuyNumberFormatStr_ = WidgetSupport::LabelFormat(Text_Atitvity_CanBuyTime.get());
    // This format and the next are the labels' current text, so they must be taken before Refresh
    // writes filled text over them.
    mRemainNumberFormatStr_ = Text_Atitvity_PlayTime ? Text_Atitvity_PlayTime->text() : std::string();
    mRemainTimeFormatStr_ = Text_Activity_EndTime ? Text_Activity_EndTime->text() : std::string();
    SetText(Text_LevelName, mActivity->title());
    const std::uint32_t id = mActivity->activityid();
    if (HasActivityRow(id, WindowNames::kUI_Activity_Ready)) {
        const VornGameData tables = BaseItemData::GetVornData();
        if (const auto sprite = tables.GetGameDataSprite(VornGameDataId::GD_TYPE_Activity_Level, static_cast<int>(id),
                                                         VornGameDataId::GD_ID_Activity_Level_Bg_Show_Sprite);
            sprite && !sprite->empty()) {
            // The callback holds the image reference instead of the window, so a load that
            // finishes late does not reach into a closed window.
            const engine::Ref<engine::Image> bg = Bg_Activity;
            KeyedAssetLoader::GetAssetAsync<engine::Sprite>(std::string(*sprite), [bg](engine::Sprite* s) {
                if (bg) bg->SetSprite(engine::Ref<engine::Sprite>(s));
            });
        }
    }
    if (ActivityReward_ItemList) {
        // Counting down from the last child keeps the indexes still to visit valid, whether or not
        // a destroyed child leaves its parent at once.
        for (int i = ActivityReward_ItemList->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(ActivityReward_ItemList->GetChild(i)->gameObject());
        // The icons gathered in mDropList are handed back to the pool by OnDestroy.
        FillActivityRewards(ActivityReward_ItemList.get(), id, 0.8f, "", &mDropList);
    }
    // Needed before Refresh, because a running sweep makes it call ShowCountdown, which fills this
    // format.
    mSweepStr_ = WidgetSupport::LabelFormat(Text_Sweep_Countdown.get());
    Refresh();
}

void UI_Activity_Ready::Init() {
    // The subscriptions are tied to this game object, and OnDestroy removes them by the same
    // object. A message that arrives before InitWith changes nothing, since Refresh returns
    // without an activity.
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Refresh(); }, RefreshGroups::kRefreshActivityLevelItem);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Refresh(); }, RefreshGroups::kRefreshActivities);
    }
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_Activity_Start) Btn_Activity_Start->onClick().AddListener([this] { OnStart(); });
    if (Btn_Activity_Buy) Btn_Activity_Buy->onClick().AddListener([this] { OnBuy(); });
    if (Vip_Bubble) Vip_Bubble->onClick().AddListener([] { OpenActivityPopUp(WindowNames::kUI_Vip); });
    if (Btn_Leaderboard)
        Btn_Leaderboard->onClick().AddListener([this] {
            if (!mActivity) return;
            if (auto* w = WindowLink<IUI_Ranking>(OpenActivityPopUp(WindowNames::kUI_Ranking),
                                                  WindowNames::kUI_Activity_Ready, "InitRankIndex"))
                w->InitRankIndex(static_cast<int>(mActivity->activityid()));
        });
    InitSweepBtnListener();
}

void UI_Activity_Ready::InitSweepBtnListener() {
    if (Btn_Sweep) Btn_Sweep->onClick().AddListener([this] { OnSweep(); });
    if (Btn_Sweep_ClaimReward) Btn_Sweep_ClaimReward->onClick().AddListener([this] { OnClaim(); });
    // The message carries the sweep type as text, which OnSweepStarted parses and compares with
    // this window's own type.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& type) { OnSweepStarted(type); },
            RefreshGroups::kRefreshSweepShowUI);
}

// Repaints the whole window from the model. It can be called at any moment: without an activity or
// a running model it leaves everything as it was. Stored sweep data decides which group of buttons
// appears, and the texts below are filled in both cases.
void UI_Activity_Ready::Refresh() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!mActivity || !model) return;
    const std::uint32_t id = mActivity->activityid();
    // An activity that maps to ST_none leaves the type at its earlier value.
    if (const SweepType type = SweepTypeOfActivity(id); type != SweepType::ST_none) mSweepType_ = type;
    mSweepData_ = model->GetSweepDataByType(mSweepType_);
    std::string remaining;
    // The result is used at the end of the method to decide whether the start button can be
    // pressed.
    const bool clockKnown = ServerClock::GetRemainingTimeStr(mActivity->endtime(), remaining);
    const std::int64_t tries = ActivityEntrySequence::Tries(*gm, *mActivity);
    // While a sweep exists, start, buy and sweep are all hidden, even with tries left; the player
    // sees either the claim button or the countdown.
    if (mSweepData_) {
        UI_WindowBase::SetShown(Text_Atitvity_PlayTime, tries > 0);
        UI_WindowBase::SetShown(Text_Atitvity_CanBuyTime, tries < 1);
        UI_WindowBase::SetShown(Btn_Activity_Start, false);
        UI_WindowBase::SetShown(Btn_Activity_Buy, false);
        UI_WindowBase::SetShown(Btn_Sweep, false);
        if (mSweepData_->GetIsCompleteSweep()) {
            UI_WindowBase::SetShown(Btn_Sweep_ClaimReward, true);
            UI_WindowBase::SetShown(Sweep_Countdown, false);
            mIsNeedSweepTime_ = false;
        } else {
            UI_WindowBase::SetShown(Btn_Sweep_ClaimReward, false);
            UI_WindowBase::SetShown(Sweep_Countdown, true);
            // Filled right here, so the countdown does not show old text until the next tick of
            // Update.
            ShowCountdown();
            mIsNeedSweepTime_ = true;
        }
    } else {
        mIsNeedSweepTime_ = false;
        UI_WindowBase::SetShown(Btn_Sweep_ClaimReward, false);
        UI_WindowBase::SetShown(Sweep_Countdown, false);
        const bool none = tries < 1;
        UI_WindowBase::SetShown(Text_Atitvity_PlayTime, !none);
        UI_WindowBase::SetShown(Text_Atitvity_CanBuyTime, none);
        UI_WindowBase::SetShown(Btn_Activity_Start, !none);
        UI_WindowBase::SetShown(Btn_Activity_Buy, none);
        UI_WindowBase::SetShown(Btn_Sweep, !none);
        // With no try left the sweep button is hidden, so the lock mark is left as it was.
        if (!none) UI_WindowBase::SetShown(Bg_Lock, !gm->GetSweepTypeUnlockTag(mSweepType_));
    }
    SetText(Text_Activity_EndTime, FillFormat(mRemainTimeFormatStr_, remaining));
    SetText(Text_Atitvity_CanBuyTime,
            FillFormat(mRemainBuyNumberFormatStr_, std::to_string(gm->GetActivityRemainingBuyEnterTime(*mActivity))));
    SetText(Text_Atitvity_PlayTime, FillFormat(mRemainNumberFormatStr_, std::to_string(tries)));
    // The activity's title serves as the localisation key. An empty title falls back to the name
    // in the activity table, provided the activity has a row there.
    std::string key = mActivity->title();
    if (key.empty() && HasActivityRow(id, WindowNames::kUI_Activity_Ready))
        key = std::string(
            BaseItemData::GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_Activity_Level, static_cast<int>(id),
                                                          VornGameDataId::GD_ID_Activity_Level_Activity_Name_String));
    SetText(Text_LevelName, Localizer::Get(key));
    // This also lifts the disabling done in OnStart, whose callback runs Refresh.
    if (Btn_Activity_Start) Btn_Activity_Start->SetInteractable(clockKnown);
    UI_WindowBase::SetShown(Vip_Bubble, !gm->IsGoldVip());
    UI_WindowBase::SetShown(Title_RankInfo, GetRankTypeByActivityID(static_cast<int>(id)) != kNormalRank);
    RefreshRank();
}

void UI_Activity_Ready::RefreshRank() {
    GameRunningData* model = LiveRunningData();
    if (!mActivity || !model) return;
    // The activity id doubles as the rank index, as it does for the ranking window opened from
    // Init.
    const int index = static_cast<int>(mActivity->activityid());
    const OwnRankText own = OwnRankOfIndex(*model, index);
    SetText(Text_RankNum, own.rank);
    SetText(Score, own.score);
}

void UI_Activity_Ready::ShowCountdown() {
    if (!mSweepData_) return;
    if (Sweep_Countdown) Sweep_Countdown->SetValue(mSweepData_->GetProgressValue());
    SetText(Text_Sweep_Countdown, FillFormat(mSweepStr_, ServerClock::GetTimeStrAuto(mSweepData_->GetCompleteTime())));
}

// Reads completion on each tick rather than waiting for a message. When the sweep is done, Refresh
// swaps the countdown for the claim button and clears mIsNeedSweepTime_, which ends the polling.
void UI_Activity_Ready::CheckSweepTime() {
    if (!mIsNeedSweepTime_ || !mSweepData_) return;
    ShowCountdown();
    if (mSweepData_->GetIsCompleteSweep()) Refresh();
}

void UI_Activity_Ready::Update() {
    timeInterval += engine::Time::deltaTime();
    if (timeInterval > 1) {
        // Subtracting one keeps the remainder: 1.02 carries 0.02 into the next second. As the
        // field starts at 1.1, the first Update already ticks.
        timeInterval -= 1;
        CheckSweepTime();
    }
}

void UI_Activity_Ready::OnStart() {
    if (!mActivity) return;
    ActivityEntrySequence::Start(ActivityEntryPoint::eReadyWindow, *mActivity, 0, this, {[this] { Refresh(); }, {}});
    // An entry still in progress after the call keeps both buttons disabled, so a second press
    // cannot begin another one meanwhile.
    if (ActivityEntrySequence::IsStarting()) {
        if (Btn_Activity_Start) Btn_Activity_Start->SetInteractable(false);
        if (Btn_Activity_Buy) Btn_Activity_Buy->SetInteractable(false);
    }
}

void UI_Activity_Ready::OnBuy() {
    GameManager* gm = LiveGameManager();
    if (!mActivity || !gm) return;
    // With no purchase left the player gets a tip and the buy window is not opened.
    if (gm->GetActivityRemainingBuyEnterTime(*mActivity) == 0) {
        gm->GetRunningData()->ShowTips(ActivityEntrySequence::kNoTryTip, true, "");
        return;
    }
    if (auto* w = dynamic_cast<UI_Activity_BuyPlayTime*>(OpenActivityPopUp(WindowNames::kUI_Activity_BuyPlayTime)))
        w->InitByActivity(mActivity);
}

void UI_Activity_Ready::OnSweep() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // The sweep button stays visible while the sweep is locked, so the press has to be answered
    // here with a tip.
    if (!gm->GetSweepTypeUnlockTag(mSweepType_)) {
        gm->GetRunningData()->ShowTips(kNoSweepTip, true, "");
        return;
    }
    if (auto* w = dynamic_cast<UI_Sweep_SelectPlane*>(OpenActivityPopUp(WindowNames::kUI_Sweep_SelectPlane)))
        w->SetSweepType(mSweepType_, 0);
}

void UI_Activity_Ready::OnSweepStarted(const std::string& sweepType) {
    GameManager* gm = LiveGameManager();
    if (!mActivity || !gm) return;
    // Only the window of the sweep's own type pays for it, and only with a try left.
    int type = -1;
    // from_chars leaves type at -1 when the text does not begin with a number or the number does
    // not fit an int.
    std::from_chars(sweepType.data(), sweepType.data() + sweepType.size(), type);
    if (type != static_cast<int>(mSweepType_) || mSweepType_ == SweepType::ST_none) return;
    // Tries are counted again because the plane choice lay between the press on the sweep button
    // and this message, and the number may have changed since.
    if (ActivityEntrySequence::Tries(*gm, *mActivity) < 1) {
        engine::Log::Warningf("UI_Activity_Ready: a sweep of type {} started with no try of activity {} left", type,
                              mActivity->activityid());
        Refresh();
        return;
    }
    ActivityEntrySequence::SpendTry(*gm, *mActivity);
    Refresh();
}

void UI_Activity_Ready::OnClaim() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    // Looked up afresh, since mSweepData_ is only as recent as the last Refresh. If the sweep is
    // gone or still running, the window is repainted and nothing is paid.
    const auto sweep = model->GetSweepDataByType(mSweepType_);
    if (!sweep || !sweep->GetIsCompleteSweep()) {
        Refresh();
        return;
    }
    // Removed first: a second press finds nothing to pay.
    model->RemoveSweepDataByType(mSweepType_);
    // The local pointer keeps the record alive after its removal from the model, so its plane
    // index can still be read.
    gm->GetSweepRewardsByType(mSweepType_, 0, sweep->mUsePlaneIndex == kGoldPlane);
    Refresh();
}

void UI_Activity_Ready::CloseWindow() {
    // Clicks are refused from here on, because the buttons could otherwise still fire before the
    // window is destroyed.
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_Activity_Ready::OnDestroy() {
    // Pooled icons are returned before the base class tears the window down.
    for (const auto& icon : mDropList)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mDropList.clear();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
    UI_Activity_Ready_Generated::OnDestroy();
}

}  // namespace game

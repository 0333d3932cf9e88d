/*
 * Runs the window from which a single level is started, swept or given more tries. InitWithData
 * and Init may come in either order; once both have run, InitUI fills the fixed parts and
 * RefreshUI picks the buttons from the tries left and any held sweep. Starting a battle waits for
 * the level's bundles and spends the try only then, while a sweep spends it when the sweep-started
 * event arrives. Update drives the sweep countdown.
 */
#include "screens/modes/UI_IllegalZone_Ready.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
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
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/IllegalZoneSweep.h"
#include "screens/offers/UI_Activity_BuyPlayTime.h"
#include "screens/stages/UI_Sweep_SelectPlane.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <charconv>
#include <cstdint>

namespace game {

namespace {

// Used only to decide whether pressing start is reported as an illegal-zone login.
constexpr std::uint32_t kIllegalZoneId = 3;

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

// A count, compared with the zero-based mIndex: a count of 3 means that indexes 0 to 2 are cleared
// and 3 is not. It is 0 without a game manager.
int UI_IllegalZone_Ready::Cleared() const {
    GameManager* gm = LiveGameManager();
    return gm ? gm->mIllegalZoneArchivedCount_ : 0;
}

// Before Init this only stores the values and Init fills the window; after Init it refills the
// window itself, so an open window can be switched to another level.
void UI_IllegalZone_Ready::InitWithData(std::shared_ptr<Activity> ac, int id, int index) {
    mActivityData = std::move(ac);
    mAcID = id;
    mIndex = index;
    if (inited_) InitUI();
}

void UI_IllegalZone_Ready::Init() {
    inited_ = true;
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_Activity_Start) Btn_Activity_Start->onClick().AddListener([this] { OnStart(); });
    if (Btn_Activity_Buy) Btn_Activity_Buy->onClick().AddListener([this] { OnBuy(); });
    if (Vip_Bubble) Vip_Bubble->onClick().AddListener([] { OpenActivityPopUp(WindowNames::kUI_Vip); });
    // Both groups lead to the same full refresh, so a change to the level items or to the
    // activities updates the tries and buttons here.
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshUI(); }, RefreshGroups::kRefreshActivityLevelItem);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshUI(); }, RefreshGroups::kRefreshActivities);
    }
    if (mActivityData) InitUI();
    InitSweepBtnListener();
}

// May run more than once. The format patterns are taken from the labels only while the stored
// strings are empty, because RefreshUI later replaces the label texts with filled-in numbers, and
// reading those back would lose the placeholders.
void UI_IllegalZone_Ready::InitUI() {
    GameManager* gm = LiveGameManager();
    if (!mActivityData || !gm) return;
    SetText(Text_LevelName, FillFormat(WidgetSupport::LabelFormat(Text_LevelName.get()), std::to_string(mIndex + 1)));
    if (mRemainNumberFormatStr_.empty())
        mRemainNumberFormatStr_ = Text_Atitvity_PlayTime ? Text_Atitvity_PlayTime->text() : std::string();
    if (mRemainBuyNumberFormatStr_.empty())
        mRemainBuyNumberFormatStr_ = Text_Atitvity_CanBuyTime ? Text_Atitvity_CanBuyTime->text() : std::string();
    const auto& best = gm->mIllegalZoneMaxStagePointList_;
    // The list can be shorter than the number of levels; a level without an entry keeps the score
    // text it has.
    if (mIndex >= 0 && static_cast<std::size_t>(mIndex) < best.size())
        SetText(Score, std::to_string(best[static_cast<std::size_t>(mIndex)]));
    // The old reward icons go back to the pool before new ones are added, so a second call does
    // not show the rewards twice.
    for (const auto& icon : mDropList)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mDropList.clear();
    if (ActivityReward_ItemList) FillActivityRewards(ActivityReward_ItemList.get(), mAcID, 0.8f, "", &mDropList);
    if (mAcID >= 0 && HasActivityRow(static_cast<std::uint32_t>(mAcID), WindowNames::kUI_IllegalZone_Ready)) {
        const VornGameData tables = BaseItemData::GetVornData();
        if (const auto sprite = tables.GetGameDataSprite(VornGameDataId::GD_TYPE_Activity_Level, mAcID,
                                                         VornGameDataId::GD_ID_Activity_Level_Bg_Show_Sprite);
            sprite && !sprite->empty()) {
            // The callback holds its own reference to the image and not the window, since the
            // sprite may arrive after the window is gone; the reference is tested again before
            // use.
            const engine::Ref<engine::Image> bg = Bg_Activity;
            KeyedAssetLoader::GetAssetAsync<engine::Sprite>(std::string(*sprite), [bg](engine::Sprite* s) {
                if (bg) bg->SetSprite(engine::Ref<engine::Sprite>(s));
            });
        }
    }
    mSweepStr_ = WidgetSupport::LabelFormat(Text_Sweep_Countdown.get());
    RefreshUI();
}

// Chooses between two layouts. With a held sweep, ShowHeldSweep sets the buttons and tells whether
// a countdown is needed. Without one, the tries decide: at least one shows start and sweep, none
// shows the buy button. The tries label and the can-buy label are never shown together.
void UI_IllegalZone_Ready::RefreshUI() {
    GameManager* gm = LiveGameManager();
    if (!mActivityData || !gm) return;
    const std::int64_t n = ActivityEntrySequence::Tries(*gm, *mActivityData);
    mSweepData_ = ZoneSweep();
    if (mSweepData_) {
        UI_WindowBase::SetShown(Text_Atitvity_PlayTime, n > 0);
        UI_WindowBase::SetShown(Text_Atitvity_CanBuyTime, n < 1);
        mIsNeedSweepTime_ = ShowHeldSweep(mSweepData_->GetIsCompleteSweep(), Btn_Activity_Start, Btn_Activity_Buy,
                                          Btn_Sweep, Btn_Sweep_ClaimReward, Sweep_Countdown);
        if (mIsNeedSweepTime_) CheckSweepTime();
    } else {
        UI_WindowBase::SetShown(Btn_Sweep_ClaimReward, false);
        UI_WindowBase::SetShown(Sweep_Countdown, false);
        mIsNeedSweepTime_ = false;
        const bool none = n < 1;
        UI_WindowBase::SetShown(Text_Atitvity_PlayTime, !none);
        UI_WindowBase::SetShown(Text_Atitvity_CanBuyTime, none);
        UI_WindowBase::SetShown(Btn_Activity_Start, !none);
        UI_WindowBase::SetShown(Btn_Activity_Buy, none);
        UI_WindowBase::SetShown(Btn_Sweep, !none);
        // The same test as in OnSweep, so the lock marks a level that cannot be swept yet. With 2
        // levels cleared, indexes 0 and 1 are unlocked and index 2 is locked.
        if (!none) UI_WindowBase::SetShown(Bg_Lock, mIndex >= Cleared());
    }
    SetText(Text_Atitvity_PlayTime, FillFormat(mRemainNumberFormatStr_, std::to_string(n)));
    SetText(Text_Atitvity_CanBuyTime, FillFormat(mRemainBuyNumberFormatStr_,
                                                 std::to_string(gm->GetActivityRemainingBuyEnterTime(*mActivityData))));
    UI_WindowBase::SetShown(Vip_Bubble, !gm->IsGoldVip());
}

// Updates the bar and the time text, then hands over to RefreshUI once the sweep is complete so
// that the buttons change without any input.
void UI_IllegalZone_Ready::CheckSweepTime() {
    if (!mIsNeedSweepTime_ || !mSweepData_) return;
    if (Sweep_Countdown) Sweep_Countdown->SetValue(mSweepData_->GetProgressValue());
    SetText(Text_Sweep_Countdown, FillFormat(mSweepStr_, ServerClock::GetTimeStrAuto(mSweepData_->GetCompleteTime())));
    if (mSweepData_->GetIsCompleteSweep()) RefreshUI();
}

// Subtracts one second instead of resetting, so the remainder carries over: starting at 1.1, a
// first frame of 0.02 gives 1.12, triggers a check and leaves 0.12.
void UI_IllegalZone_Ready::Update() {
    timeInterval += static_cast<float>(engine::Time::deltaTime());
    if (timeInterval > 1) {
        timeInterval -= 1;
        CheckSweepTime();
    }
}

void UI_IllegalZone_Ready::InitSweepBtnListener() {
    if (Btn_Sweep) Btn_Sweep->onClick().AddListener([this] { OnSweep(); });
    if (Btn_Sweep_ClaimReward)
        Btn_Sweep_ClaimReward->onClick().AddListener([this] {
            ClaimZoneSweep();
            RefreshUI();
        });
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& type) { OnSweepStarted(type); },
            RefreshGroups::kRefreshSweepShowUI);
}

// The tries are checked twice: here, to refuse at once, and again in the continuation, because a
// bundle download may lie between them and the try may have been used meanwhile.
void UI_IllegalZone_Ready::OnStart() {
    GameManager* gm = LiveGameManager();
    if (!mActivityData || !gm || ActivityEntrySequence::IsStarting()) return;
    if (!ActivityEntrySequence::CheckTries(*gm, *mActivityData)) return;
    // The window can be closed while bundles load, so the continuation tests this reference before
    // touching any member.
    const engine::Ref<UI_IllegalZone_Ready> self(this);
    // The continuation spends the try and starts the level's battle; it runs only when every bundle is there.
    const std::uint32_t level = static_cast<std::uint32_t>(mAcID);
    CheckActivityBundle(level, [self, level] {
        GameManager* g = LiveGameManager();
        if (!self || !g || !self->mActivityData || !ActivityEntrySequence::CheckTries(*g, *self->mActivityData)) return;
        Activity& activity = *self->mActivityData;
        // The try is spent before the battle entry goes on, and the returned flag tells Continue
        // whether it was a normal one.
        const bool normalTry = ActivityEntrySequence::SpendTry(*g, activity);
        self->RefreshUI();
        g->mIllegalLevelIndex_ = self->mIndex;
        // A copy takes the level's row as its id. Writing it into the shared activity would change
        // the id for each holder of that object.
        Activity levelActivity = activity;
        levelActivity.set_activityid(level);
        ActivityEntrySequence::Continue(ActivityEntryPoint::eIllegalLevelWindow, levelActivity, 0, normalTry,
                                        self.get(), {});
    });
    if (mActivityData->activityid() == kIllegalZoneId) NimboSdk::Instance().TrackEvent("login_IllegalZone", "");
}

// With no purchases left the player gets a tip; otherwise the purchase window opens for the same
// shared activity.
void UI_IllegalZone_Ready::OnBuy() {
    GameManager* gm = LiveGameManager();
    if (!mActivityData || !gm) return;
    if (gm->GetActivityRemainingBuyEnterTime(*mActivityData) == 0) {
        gm->GetRunningData()->ShowTips(ActivityEntrySequence::kNoTryTip, true, "");
        return;
    }
    if (auto* w = dynamic_cast<UI_Activity_BuyPlayTime*>(OpenActivityPopUp(WindowNames::kUI_Activity_BuyPlayTime)))
        w->InitByActivity(mActivityData);
}

// Only a cleared level can be swept. This merely opens the plane selection; the try is spent
// later, in OnSweepStarted.
void UI_IllegalZone_Ready::OnSweep() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (mIndex >= Cleared()) {
        gm->GetRunningData()->ShowTips(kNoSweepTip, true, "");
        return;
    }
    if (auto* w = dynamic_cast<UI_Sweep_SelectPlane*>(OpenActivityPopUp(WindowNames::kUI_Sweep_SelectPlane)))
        w->SetSweepType(SweepType::ST_illegalZone, mIndex);
}

// The event carries the sweep type as decimal text. Text that does not begin with a number leaves
// type at -1. Other kinds of sweep are ignored, so they do not cost an illegal-zone try.
void UI_IllegalZone_Ready::OnSweepStarted(const std::string& sweepType) {
    GameManager* gm = LiveGameManager();
    if (!mActivityData || !gm) return;
    int type = -1;
    std::from_chars(sweepType.data(), sweepType.data() + sweepType.size(), type);
    if (type != static_cast<int>(SweepType::ST_illegalZone)) return;
    // The sweep is already under way at this point, so a missing try is logged and nothing is
    // deducted.
    if (ActivityEntrySequence::Tries(*gm, *mActivityData) < 1) {
        engine::Log::Warningf("UI_IllegalZone_Ready: an illegal-zone sweep started with no try left");
    } else {
        ActivityEntrySequence::SpendTry(*gm, *mActivityData);
    }
    RefreshUI();
}

void UI_IllegalZone_Ready::CloseWindow() {
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

// The pooled icons are handed back before the base class tears the window down, and the refresh
// handlers, which capture this, are unregistered.
void UI_IllegalZone_Ready::OnDestroy() {
    for (const auto& icon : mDropList)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mDropList.clear();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
    UI_IllegalZone_Ready_Generated::OnDestroy();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_IllegalZone_Ready)

/*
 * Drives one row of the activity list for three holder layouts; the holder type alone decides
 * whether it acts as the level, illegal-zone or boss entry. Init takes the label texts as
 * templates, draws the row and wires the buttons. Refresh reads the table row and the remaining
 * tries, and CheckActivityUnlock decides on the lock mask. Refresh has to run first, because it
 * loads the unlock type and value that the lock check compares. Refresh events and a poll while
 * locked keep the row current, and a start press goes to ActivityEntrySequence with the row's
 * entry point and stamina cost.
 */
#include "screens/modes/ActivityListEntry.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "model/links/KeyedAssetLoader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/IUI_Ranking.h"
#include "screens/links/IUI_WorldBoss.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/Bg_ActivityLevel_ItemSAComponent.h"
#include "screens/modes/Bg_BossRush_ItemSAComponent.h"
#include "screens/modes/Bg_Scroll_ActivityLevel_ItemSAComponent.h"
#include "screens/offers/UI_Activity_BuyPlayTime.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace game {

namespace {

// A payment whose charge type is in this list re-evaluates the VIP bubble; other payments leave it
// alone.
constexpr int kMedalChargeTypes[] = {20, 21, 36, 37, 42, 43};
// The activity-type value with which a boss row keeps its own start and buy buttons; with another
// value the row offers the enter button to the world-boss window instead.
constexpr int kBossStartsFromEntry = 1;

// A missing label gives an empty template, which FillFormat hands back empty.
std::string TextOf(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

void SetInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->SetInteractable(on);
}

}  // namespace

// Settled by the holder type, but a plain if on it still compiles both branches for every holder.
// Code that touches a control only some holders have needs "if constexpr (requires ...)", as in
// Init.
template <class H>
bool ActivityListEntry<H>::IsBoss() const {
    return std::is_same_v<H, Bg_BossRush_ItemSAComponent_Generated>;
}

template <class H>
bool ActivityListEntry<H>::IsIllegal() const {
    return std::is_same_v<H, Bg_Scroll_ActivityLevel_ItemSAComponent_Generated>;
}

template <class H>
void ActivityListEntry<H>::Awake() {
    H::Awake();
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    engine::GameObject* go = this->gameObject();
    payments_.Listen(go, [this](const std::string& payId) {
        // The id stays 0 when the pay id does not start with a number, and the lookup then runs
        // with 0.
        int id = 0;
        std::from_chars(payId.data(), payId.data() + payId.size(), id);
        GameManager* gm = LiveGameManager();
        // -1 is not in the medal list, so a payment that arrives without a manager or model
        // changes nothing.
        const int type = gm && gm->GetRunningData() ? gm->GetRunningData()->GetChargeInfoTypeFromPayId(id) : -1;
        if (std::find(std::begin(kMedalChargeTypes), std::end(kMedalChargeTypes), type) != std::end(kMedalChargeTypes))
            CheckMedalInfo();
    });
    ui->RegisterRefreshEvent(
        go, [this](const std::string&) { CheckMedalInfo(); }, RefreshGroups::kCheckOpen);
    ui->RegisterRefreshEvent(
        go, [this](const std::string& a) { CheckActivityUnlock(a); }, RefreshGroups::kCheckActivityItemsUnlock);
    if (HasRank())
        ui->RegisterRefreshEvent(
            go, [this](const std::string&) { RefreshRank(); }, RefreshGroups::kRefreshRank);
    CheckMedalInfo();
}

template <class H>
void ActivityListEntry<H>::OnDestroy() {
    // The payment and refresh callbacks capture this as a raw pointer, so both kinds of
    // registration have to end with the entry. The refresh events were registered under the game
    // object, in Awake and in Init, and are dropped by it.
    payments_.OwnerDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(this->gameObject());
}

template <class H>
void ActivityListEntry<H>::CheckMedalInfo() {
    GameManager* gm = LiveGameManager();
    // Without a manager the player counts as not gold, so the bubble shows.
    UI_WindowBase::SetShown(this->Vip_Bubble, !(gm && gm->IsGoldVip()));
}

template <class H>
void ActivityListEntry<H>::Init(std::shared_ptr<Activity> activity) {
    mActivity_ = std::move(activity);
    // The labels still hold their "{0}" templates here. They must be copied before Refresh writes
    // filled text over them; a later read would find no placeholder, and the values would stop
    // changing.
    mRemainBuyNumberFormatStr_ = TextOf(this->Text_Atitvity_CanBuyTime);
    mRemainNumberFormatStr_ = TextOf(this->Text_Atitvity_PlayTime);
    mRemainTimeFormatStr_ = TextOf(this->Text_Activity_EndTime);
    if (IsBoss()) {
        mUnlockStr_ = TextOf(this->Text_Locked_Tips1);
        mOpenStr_ = TextOf(this->Text_OpenTime);
    }
    UI_WindowBase::SetShown(this, true);
    if (this->ActivityReward_Item) {
        // The placed reward item only marks where the icons go. Its parent is kept before it is
        // destroyed, and the reference is cleared so that nothing uses it afterwards.
        mContainer_ = this->ActivityReward_Item->transform()->parent();
        engine::Object::Destroy(this->ActivityReward_Item.get());
        this->ActivityReward_Item = nullptr;
    }
    // Refresh loads mUnlockType_ and mUnlockValue_, which CheckActivityUnlock compares, so the
    // order matters.
    Refresh();
    CheckActivityUnlock();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            this->gameObject(), [this](const std::string&) { Refresh(); }, RefreshGroups::kRefreshActivityLevelItem);
    if (this->Btn_Activity_Start) this->Btn_Activity_Start->onClick().AddListener([this] { OnStart(); });
    if (this->Btn_Activity_Buy) this->Btn_Activity_Buy->onClick().AddListener([this] { OnBuy(); });
    if (this->Vip_Bubble) this->Vip_Bubble->onClick().AddListener([] { OpenActivityPopUp(WindowNames::kUI_Vip); });
    // Only some holders have this button; the requires test drops the block for the others, which
    // would not compile with it.
    if constexpr (requires { this->Btn_Leaderboard; }) {
        if (this->Btn_Leaderboard)
            this->Btn_Leaderboard->onClick().AddListener([this] {
                // The activity id doubles as the index of the ranking board.
                if (!mActivity_) return;
                if (auto* w = WindowLink<IUI_Ranking>(OpenActivityPopUp(WindowNames::kUI_Ranking), "ActivityEntry",
                                                      "InitRankIndex"))
                    w->InitRankIndex(static_cast<int>(mActivity_->activityid()));
            });
    }
    if constexpr (requires { this->Btn_Activity_Enter; }) {
        if (this->Btn_Activity_Enter)
            this->Btn_Activity_Enter->onClick().AddListener([this] {
                if (!mActivity_) return;
                UI_Manager::ResetWindowsSortingOder(0);
                if (auto* w = WindowLink<IUI_WorldBoss>(OpenActivityPopUp(WindowNames::kUI_WorldBoss), "ActivityEntry",
                                                        "OnInit"))
                    w->OnInit(*mActivity_);
            });
    }
    if (HasRank()) RefreshRank();
}

template <class H>
void ActivityListEntry<H>::Refresh() {
    GameManager* gm = LiveGameManager();
    if (!mActivity_ || !gm) return;
    const std::uint32_t id = mActivity_->activityid();
    // Without a table row the labels and buttons stay as they are. On a first call the defaults
    // also remain: a cost of 10 and unlock type -1, which the stage check never locks.
    if (!HasActivityRow(id, "ActivityListEntry")) {
        mRowMissingLogged_ = true;
        return;
    }
    const VornGameData tables = BaseItemData::GetVornData();
    const auto table = VornGameDataId::GD_TYPE_Activity_Level;
    const int row = static_cast<int>(id);
    mConsumeStaminaCount = tables.GetGameDataInt(table, row, VornGameDataId::GD_ID_Activity_Level_Consume_Stamina_Int);
    mUnlockValue_ = tables.GetGameDataInt(table, row, VornGameDataId::GD_ID_Activity_Level_Unlock_Value_Int);
    mUnlockType_ = tables.GetGameDataList(table, row, VornGameDataId::GD_ID_Activity_Level_Unlcok_type_List);
    if (const auto sprite = tables.GetGameDataSprite(table, row, VornGameDataId::GD_ID_Activity_Level_Bg_Show_Sprite);
        sprite && !sprite->empty()) {
        // The callback holds a reference to the image and not to the entry, so a sprite that
        // arrives after the row is gone finds an empty reference and is dropped.
        const engine::Ref<engine::Image> bg = this->Bg_Activity;
        KeyedAssetLoader::GetAssetAsync<engine::Sprite>(std::string(*sprite), [bg](engine::Sprite* s) {
            if (bg) bg->SetSprite(engine::Ref<engine::Sprite>(s));
        });
    }
    std::string remaining;
    // The start button can be pressed only while the time left could be worked out.
    const bool clockKnown = ServerClock::GetRemainingTimeStr(mActivity_->endtime(), remaining);
    SetText(this->Text_Activity_EndTime, FillFormat(mRemainTimeFormatStr_, remaining));
    SetInteractable(this->Btn_Activity_Start, clockKnown);
    const std::int64_t tries = ActivityEntrySequence::Tries(*gm, *mActivity_);
    // A boss row whose activity type is not kBossStartsFromEntry is entered through its own
    // window, so it shows no start or buy button, whatever the tries.
    const bool bossOpensWindow =
        IsBoss() && tables.GetGameDataList(table, row, VornGameDataId::GD_ID_Activity_Level_ActivityType_List) !=
                        kBossStartsFromEntry;
    if (bossOpensWindow) {
        UI_WindowBase::SetShown(this->Text_Atitvity_PlayTime, true);
        UI_WindowBase::SetShown(this->Text_Atitvity_CanBuyTime, false);
        UI_WindowBase::SetShown(this->Btn_Activity_Start, false);
        UI_WindowBase::SetShown(this->Btn_Activity_Buy, false);
        if constexpr (requires { this->Btn_Activity_Enter; }) UI_WindowBase::SetShown(this->Btn_Activity_Enter, true);
    } else {
        // The start and buy pairs exclude each other: with 0 tries the buy button and its count
        // show, with 2 tries the start button and the play count.
        const bool none = tries < 1;
        UI_WindowBase::SetShown(this->Text_Atitvity_PlayTime, !none);
        UI_WindowBase::SetShown(this->Btn_Activity_Start, !none);
        UI_WindowBase::SetShown(this->Text_Atitvity_CanBuyTime, none);
        UI_WindowBase::SetShown(this->Btn_Activity_Buy, none);
    }
    // Each text is built from its kept template, not from what the label shows, so repeated
    // refreshes do not pile up.
    SetText(this->Text_Atitvity_CanBuyTime,
            FillFormat(mRemainBuyNumberFormatStr_, std::to_string(gm->GetActivityRemainingBuyEnterTime(*mActivity_))));
    SetText(this->Text_Atitvity_PlayTime, FillFormat(mRemainNumberFormatStr_, std::to_string(tries)));
    SetText(this->Text_LevelName, ActivityShownName(id, mActivity_.get()));
    SetText(this->Text_EnergyNum, fmt::format("X{}", mConsumeStaminaCount));
    if (mContainer_) {
        // Counting down keeps the remaining indexes valid whether or not Destroy detaches a child
        // at once. Without this pass each refresh would add another set of icons.
        for (int i = mContainer_->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(mContainer_->GetChild(i)->gameObject());
        FillActivityRewards(mContainer_.get(), id, 0.8f, "");
    }
}

template <class H>
void ActivityListEntry<H>::CheckActivityUnlock(const std::string&) {
    // A hidden row is left as it is, so an ended row that was switched off here is not brought
    // back by this method.
    if (!mActivity_ || !this->gameObject()->activeInHierarchy()) return;
    GameManager* gm = LiveGameManager();
    // Read once, before the first fill below replaces the label's template; a boss row already has
    // both from Init.
    if (mUnlockStr_.empty()) mUnlockStr_ = TextOf(this->Text_Locked_Tips1);
    if (mOpenStr_.empty()) mOpenStr_ = TextOf(this->Text_OpenTime);
    UI_WindowBase::SetShown(this->Text_Locked_Tips1, false);
    UI_WindowBase::SetShown(this->Text_OpenTime, false);
    const std::uint64_t now = ServerClock::GetTimeStamp(true);
    // Open is the default. The start time and the stage can lock the row only while the manager's
    // menu tag is set.
    mIsUnlock = true;
    if (gm && gm->mActivityMenuOpenTag_) {
        GameRunningData* model = gm->GetRunningData();
        // The start time is tested before the stage, so a row that fails both shows the countdown
        // and not the stage hint.
        if (now < mActivity_->starttime()) {
            mIsUnlock = false;
            std::string text;
            ServerClock::GetRemainingTimeStr(mActivity_->starttime(), text);
            SetText(this->Text_OpenTime, FillFormat(mOpenStr_, text));
            UI_WindowBase::SetShown(this->Text_OpenTime, true);
        } else if (mUnlockType_ == static_cast<int>(ActivityUnlockType::eLevel) && model &&
                   model->mAchieveStage_ < mUnlockValue_) {
            // With an unlock value of 20, stage 19 locks the row and puts 20 in the hint, while
            // stage 20 opens it. Without a model the stage is not tested and the row stays open.
            mIsUnlock = false;
            SetText(this->Text_Locked_Tips1, FillFormat(mUnlockStr_, std::to_string(mUnlockValue_)));
            UI_WindowBase::SetShown(this->Text_Locked_Tips1, true);
        }
    }
    // An ended illegal zone stays until the page rebuilds.
    if (!IsIllegal() && mActivity_->endtime() < now) {
        // Counting the ended row as unlocked takes the mask off and stops the poll in Update.
        mIsUnlock = true;
        UI_WindowBase::SetShown(this, false);
    }
    UI_WindowBase::SetShown(this->Bg_ActivityLevel_Mask, !mIsUnlock);
    UI_WindowBase::SetShown(this->Text_Activity_EndTime, mIsUnlock);
    const bool hasTries = gm && ActivityEntrySequence::Tries(*gm, *mActivity_) > 0;
    UI_WindowBase::SetShown(this->Text_Atitvity_PlayTime, mIsUnlock && hasTries);
}

template <class H>
void ActivityListEntry<H>::RefreshRank() {
    GameRunningData* model = LiveRunningData();
    if (!mActivity_ || !model) return;
    const int index = static_cast<int>(mActivity_->activityid());
    // Passes the activity id as the board index; a holder without one of the two labels simply
    // skips it.
    const OwnRankText own = OwnRankOfIndex(*model, index);
    if constexpr (requires { this->Text_RankNum; }) SetText(this->Text_RankNum, own.rank);
    if constexpr (requires { this->Score; }) SetText(this->Score, own.score);
}

template <class H>
void ActivityListEntry<H>::OnStart() {
    if (!mActivity_) return;
    const ActivityEntryPoint point = IsBoss()      ? ActivityEntryPoint::eBossEntry
                                     : IsIllegal() ? ActivityEntryPoint::eIllegalEntry
                                                   : ActivityEntryPoint::eLevelEntry;
    // The boss start may run only after a download, when this row can be gone. The lambda
    // therefore tests self before it touches this, and looks at mActivity_ again.
    const engine::Ref<engine::Behaviour> self(this);
    auto start = [self, this, point] {
        if (!self || !mActivity_) return;
        ActivityEntrySequence::Start(point, *mActivity_, mConsumeStaminaCount, this, {[this] { Refresh(); }, {}});
    };
    if (IsBoss()) {
        // The fixed id 6 selects the boss-rush stage bundles in CheckActivityBundle, whichever id
        // this row has.
        game::CheckActivityBundle(6, start);
    } else {
        start();
    }
}

template <class H>
void ActivityListEntry<H>::OnBuy() {
    GameManager* gm = LiveGameManager();
    if (!mActivity_ || !gm) return;
    // With no purchases left the press ends in a tip, and the purchase window does not open.
    if (gm->GetActivityRemainingBuyEnterTime(*mActivity_) == 0) {
        gm->GetRunningData()->ShowTips(ActivityEntrySequence::kNoTryTip, true, "");
        return;
    }
    // The cast also covers a window that could not be made: the result is null and nothing is
    // initialised.
    if (auto* w = dynamic_cast<UI_Activity_BuyPlayTime*>(OpenActivityPopUp(WindowNames::kUI_Activity_BuyPlayTime)))
        w->InitByActivity(mActivity_);
}

template <class H>
engine::Routine ActivityListEntry<H>::WaitShowBuyEnegy() {
    return ActivityEntrySequence::WaitShowBuyEnegy();
}

template <class H>
void ActivityListEntry<H>::Update() {
    // Polls every 60th frame, and only while locked, to move the countdown on and to catch the
    // unlock. An open row relies on the refresh events instead.
    if (engine::Time::frameCount() % kFramesPerCheck != 0 || !mActivity_ || mIsUnlock) return;
    CheckActivityUnlock();
}

// The member bodies live in this source file, so each holder needs its instantiation here; a new
// one without it fails to link.
template class ActivityListEntry<Bg_ActivityLevel_ItemSAComponent_Generated>;
template class ActivityListEntry<Bg_Scroll_ActivityLevel_ItemSAComponent_Generated>;
template class ActivityListEntry<Bg_BossRush_ItemSAComponent_Generated>;

}  // namespace game

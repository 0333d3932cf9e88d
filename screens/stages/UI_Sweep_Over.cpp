/*
 * Grants a claimed sweep's rewards and then shows them. InitData must come before Init: it finds
 * the game manager, without which Init does nothing, changes the model, and keeps the rank values
 * from before the claim. Init makes the icons at zero scale and starts ShowRoutine, which counts
 * with the window's own copies and leaves the model's experience alone. A tap or an early back key
 * turns on fast mode, which the waits and the count both read, and OnDestroy puts the time scale
 * back.
 */
#include "screens/stages/UI_Sweep_Over.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "model/records/DailyTaskType.h"
#include "online/GameAnalytics.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "screens/ScreenControls.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/battle/UI_LevelUp_Reward.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace {

// The engine's global time scale while the show is hurried, so it affects more than this window
// until OnDestroy restores the old value.
constexpr float kFastScale = 3;
constexpr float kBarWait = 0.3f;
constexpr float kTitleWait = 0.3f;
constexpr float kIconTime = 0.3f;
constexpr float kOkWait = 0.1f;
constexpr int kCountSound = 23;
constexpr int kIconSound = 24;

struct SweepTitle {
    int text;
    DailyTaskType task;
    const char* name;
};
// Title, task and analytics name of each sweep type, by its value.
constexpr std::array<SweepTitle, 5> kTitles{{{80, DailyTaskType::ePlayEndlessGame, "ST_endless"},
                                             {103, DailyTaskType::ePlayActivityGame, "ST_bossRush"},
                                             {101, DailyTaskType::ePlayActivityGame, "ST_annihulate"},
                                             {102, DailyTaskType::ePlayActivityGame, "ST_chase"},
                                             {105, DailyTaskType::ePlayActivityGame, "ST_illegalZone"}}};
constexpr int kIllegalZone = 4;

// Null for a value outside the table, such as a negative one. Callers must allow for it: the claim
// then skips the task progress and reports "Sweep_ST_none", and the level name keeps its designed
// text.
const SweepTitle* TitleOf(SweepType type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t < static_cast<int>(kTitles.size()) ? &kTitles[static_cast<std::size_t>(t)] : nullptr;
}

void RunEnter(engine::GameObject* go) {
    if (UI_Base* base = go ? go->GetComponent<UI_Base>() : nullptr) base->RunEnterAction(false);
}

// Zero scale keeps the icon invisible in its place until ShowRoutine grows it to full size.
void Place(engine::GameObject* icon, engine::Transform* parent) {
    icon->transform()->SetParent(parent, false);
    icon->transform()->SetLocalPosition(engine::Vector3::zero());
    icon->transform()->SetLocalScale(engine::Vector3::zero());
}

}  // namespace

void UI_Sweep_Over::InitData(int type, const std::vector<std::shared_ptr<BaseItemData>>& data, int count, int level) {
    mSweepType_ = static_cast<SweepType>(type);
    mRewards_ = data;
    mExpCount_ = count;
    mLevel_ = level;
    mGm_ = LiveGameManager();
    if (!mGm_ || granted_) return;
    // Everything the claim earns is in the model before the show: closing or killing the game mid-show loses
    // nothing, and a later frame grants nothing twice.
    granted_ = true;
    GameRunningData* model = mGm_->GetRunningData();
    const SweepTitle* title = TitleOf(mSweepType_);
    for (const auto& reward : mRewards_) {
        // Equipment is tried first, then plain items. A reward that is neither is passed over here
        // and in Init, so a new kind of reward needs a branch in both places.
        if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(reward)) {
            model->AddEquipmentToStorage(piece, false);
        } else if (auto item = std::dynamic_pointer_cast<ItemData>(reward)) {
            // Gold goes to the currency balance instead of the storage, and the default refresh
            // group is invoked at once.
            if (item->mItemType_() == ItemType::eGold) {
                model->ChangeGoldOrDiamond(ItemType::eGold, item->mCount_(), false);
                if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kDefault);
            } else {
                model->AddItemToStorage(item, false, false, "");
            }
            // Sent for plain items, gold included, but not for equipment. A chase sweep reports as
            // "Sweep_ST_chase".
            GameAnalytics::GoodsChangeByTypeDoDot(*mGm_, static_cast<int>(item->mItemType_()),
                                                  std::string("Sweep_") + (title ? title->name : "ST_none"),
                                                  item->mCount_(), true);
        }
    }
    if (title) {
        // One claim counts as one step of the daily and the weekly task, however many rewards it
        // brought.
        mGm_->UpdateDailyTaskByType(static_cast<int>(title->task), 1);
        mGm_->UpdateWeekTaskProgress(static_cast<int>(title->task), 1);
    }
    // These three must be read before AddRankExp below, or the count would start from its own
    // result. mRankLevel_ is the level as shown, one above the model's, while GetRankUpgradeExp
    // takes the model's level.
    mCurExp_ = model->mRankExp_;
    mRankLevel_ = model->mRankLevel_ + 1;
    mRankExp_ = model->GetRankUpgradeExp(model->mRankLevel_);
    model->AddRankExp(mExpCount_);
}

void UI_Sweep_Over::Init() {
    if (!mGm_) return;
    GameRunningData* model = mGm_->GetRunningData();
    engine::Transform* content = Content_Nromal ? Content_Nromal->transform() : transform();
    // The casts follow the same order as the grant. Items and equipment go to separate lists, and
    // ShowRoutine pops all items before the equipment, whatever their order in mRewards_.
    for (const auto& reward : mRewards_) {
        if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(reward)) {
            if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(piece))) {
                Place(icon->gameObject(), content);
                icon->SetClickEnable(false);
                mEquipList.emplace_back(icon);
            }
        } else if (auto item = std::dynamic_pointer_cast<ItemData>(reward)) {
            if (ItemNormal* icon = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item))) {
                Place(icon->gameObject(), content);
                icon->SetClickEnable(false);
                mItemList.emplace_back(icon);
            }
        }
    }
    if (const SweepTitle* title = TitleOf(mSweepType_); title && Text_Sweep_LevelName) {
        const std::string text = model->GetShowText(title->text);
        // The illegal zone's text is a format for the one-based level, so mLevel_ 4 is shown as 5;
        // the other types show their text unchanged.
        Text_Sweep_LevelName->SetText(
            static_cast<int>(mSweepType_) == kIllegalZone ? ScreenControls::FormatOne(text, mLevel_ + 1) : text);
    }
    ShowExp();
    if (Btn_Ok) Btn_Ok->onClick().AddListener([this] { Leave(); });
    if (Panel_CanTap) Panel_CanTap->onClick().AddListener([this] { SetUseFastShowMode(); });
    // The back key hurries the show until ShowRoutine has finished, and closes the window after
    // that.
    RegisterBackKey([this] {
        if (mCanQuit_)
            Leave();
        else
            SetUseFastShowMode();
    });
    StartCoroutine(ShowRoutine(this));
}

void UI_Sweep_Over::SetUseFastShowMode() {
    // A second tap must stop here: it would otherwise store the fast scale as the one to restore,
    // and the game would stay fast after the window closes.
    if (mUseFastShowMode_) return;
    mUseFastShowMode_ = true;
    foundTimeScale_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(kFastScale);
}

void UI_Sweep_Over::ShowExp() {
    if (Text_TMP_Level) Text_TMP_Level->SetText(std::to_string(mRankLevel_));
    if (Text_TMP_LevelExp) Text_TMP_LevelExp->SetText(fmt::format("{0}/{1}", mCurExp_, mRankExp_));
    // A level that needs no experience shows a full bar, which also avoids a division by zero. 150
    // of 600 gives 0.25.
    if (LevelExp_FillArea)
        LevelExp_FillArea->SetValue(mRankExp_ > 0 ? static_cast<float>(mCurExp_) / static_cast<float>(mRankExp_) : 1);
}

// The wait that ShowRoutine uses between its steps. It hands over a test for fast mode and a
// callback that completes the tweens whose id is this window, so an icon caught halfway can be
// brought to full size.
engine::Routine UI_Sweep_Over::Hold(float seconds) {
    std::function<bool()> skipped = [this] { return mUseFastShowMode_; };
    std::function<void()> complete = [this] { engine::Tweens::Complete(this); };
    co_await UI_GameOver::WaitForSecondsOrMonitorSkipStat(seconds, true, std::move(skipped), std::move(complete));
}

engine::Routine UI_Sweep_Over::ShowRoutine(UI_Sweep_Over* self) {
    GameManager* gm = self->mGm_;
    GameRunningData* model = gm->GetRunningData();
    if (self->LevelExp_FillArea) {
        UI_WindowBase::SetShown(self->LevelExp_FillArea, true);
        RunEnter(self->LevelExp_FillArea->gameObject());
    }
    co_await self->Hold(kBarWait);

    // Taken once from the whole amount, because mExpCount_ shrinks in the loop. 3000 gives a step
    // of 400: seven turns of 400 and one of 200. From 36000 on the step is a ninetieth of the
    // amount.
    const int step = CountStep(self->mExpCount_);
    for (int n = 1; self->mExpCount_ >= 1; ++n) {
        if (n % 5 == 0) gm->PlaySound(kCountSound);
        int inc = self->mUseFastShowMode_ ? self->mExpCount_ : std::min(step, self->mExpCount_);
        const int toNext = self->mRankExp_ - self->mCurExp_;
        // Stops a turn exactly at the level's end, so no level is jumped: at 900 of 1000 a step of
        // 400 becomes 100, and the other 300 stay in mExpCount_ for the next level. Without the
        // test for a positive rest, inc could become zero or negative and the count would not
        // shrink.
        if (toNext > 0 && toNext < inc) inc = toNext;
        self->mExpCount_ -= inc;
        self->mCurExp_ += inc;
        if (self->mCurExp_ >= self->mRankExp_) {
            // The shown level is one above the model's, so with a maximum of 50 the count ends at
            // a shown 51 with the bar full. What is left in mExpCount_ is dropped from the show
            // alone; the model received the full amount in InitData.
            if (self->mRankLevel_ > model->mMaxRankLevel_) {
                self->ShowExp();
                break;
            }
            ++self->mRankLevel_;
            self->mCurExp_ -= self->mRankExp_;
            // The level was just raised, so one is taken off again to get the model's level that
            // the lookup expects.
            self->mRankExp_ = model->GetRankUpgradeExp(self->mRankLevel_ - 1);
            if (self->Text_TMP_Level) self->Text_TMP_Level->SetText(std::to_string(self->mRankLevel_));
            if (engine::GameObject* w = gm->CreatePopUp(WindowNames::kUI_LevelUp_Reward)) {
                if (auto* reward = w->GetComponent<UI_LevelUp_Reward>()) reward->InitWithData(self->mRankLevel_);
                // The count stands still until the player has closed the rank-up window, so
                // several levels gained at once open their windows one after another.
                co_await GameManager::WaitWindowGone(w);
            }
        }
        self->ShowExp();
    }

    if (self->Title) {
        self->Title->SetActive(true);
        RunEnter(self->Title.get());
    }
    co_await self->Hold(kTitleWait);

    // The id ties the tween to this window: Hold completes it through that id and OnDestroy kills
    // it. A tween without the id would escape both.
    const auto pop = [self](engine::Transform* icon) {
        engine::TransformTweens::Scale(icon, 1.0f, kIconTime)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true)
            .SetId(self)
            .SetLink(icon->gameObject());
    };
    for (std::size_t i = 0; i < self->mItemList.size(); ++i) {
        // The reference may have gone empty since Init. The pop is then skipped, while the wait
        // and the sound still take their turn.
        if (ItemNormal* icon = self->mItemList[i].get()) pop(icon->transform());
        co_await self->Hold(kIconTime);
        gm->PlaySound(kIconSound);
    }
    for (std::size_t i = 0; i < self->mEquipList.size(); ++i) {
        if (ItemEquip* icon = self->mEquipList[i].get()) pop(icon->transform());
        co_await self->Hold(kIconTime);
        gm->PlaySound(kIconSound);
    }
    co_await self->Hold(kOkWait);
    if (self->Btn_Ok) {
        UI_WindowBase::SetShown(self->Btn_Ok, true);
        RunEnter(self->Btn_Ok->gameObject());
    }
    // Set last, after the button is shown, so the back key cannot close the window before the show
    // is over.
    self->mCanQuit_ = true;
}

void UI_Sweep_Over::Leave() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_Sweep_Over::OnDestroy() {
    // Tweens that carry this window as their id must end before it is gone. The time scale is
    // touched only if fast mode was used, since foundTimeScale_ is empty otherwise.
    engine::Tweens::Kill(this);
    // The scale fast mode found, not a fixed 1: a window opened over a paused game keeps it paused.
    if (foundTimeScale_) engine::Time::SetTimeScale(*foundTimeScale_);
    UI_Sweep_Over_Generated::OnDestroy();
}

void UI_Sweep_Over::Reflect(engine::TypeBuilder<UI_Sweep_Over>& t) {
    t.Base<UI_WindowBase>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_Sweep_Over)

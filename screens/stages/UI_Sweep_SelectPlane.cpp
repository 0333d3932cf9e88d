/*
 * Lets the player choose a plane for a timed sweep, start the sweep and claim it when it is done.
 * Init makes a row per unlocked plane and selects one; OnSelect then keeps the current plane and
 * its sweep, and the buttons, the dialog, StartSweep and ClaimReward all work from that pair. A
 * null sweep means the plane is free. mSweepType_ must be set before Init, because the first
 * selection may already show a duration computed from it.
 */
#include "screens/stages/UI_Sweep_SelectPlane.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/SweepData.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "screens/ScreenControls.h"
#include "screens/equipment/EquipmentSprites.h"
#include "screens/stages/Btn_PlaneItem_SweepSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace game {

namespace {

constexpr const char* kRefreshRow = RefreshGroups::kRefreshBtnUI;
constexpr int kEndlessStamina = 10;
constexpr int kNoStaminaTip = 29;
constexpr int kStartedTip = 100;
constexpr float kBuyEnergyDelay = 0.8f;
// Compared with the sweep's mUsePlaneIndex on a claim, so it names a plane by its index and is not
// a position in the list of rows.
constexpr int kGoldPlane = 3;

// A label's designed text, used as its format.
std::string FormatOf(const engine::Ref<engine::Text>& label) {
    // An unbound label gives an empty format, which later formats to an empty text.
    if (!label) return {};
    return label->text();
}

// False for a free plane too, so a false result does not mean that a sweep is still running.
bool Finished(const std::shared_ptr<SweepData>& s) {
    return s && s->GetIsCompleteSweep();
}

// The activity a sweep type belongs to, marked as seen when a sweep starts; -1 for none.
int ActivityOf(SweepType type) {
    // Zero is a real activity here, so callers have to test for zero or more, not for a non-zero
    // value. The endless type falls to the default and marks nothing.
    switch (type) {
        case SweepType::ST_bossRush:
            return 6;
        case SweepType::ST_annihulate:
            return 0;
        case SweepType::ST_chase:
            return 1;
        case SweepType::ST_illegalZone:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

// The tables hold minutes and the result is in seconds. Each plane level above the first takes one
// percent of the maximum off, down to the minimum. With a maximum of 60 minutes, level 11 loses
// 360 of 3600 seconds and needs 3240, if the minimum is lower. The month card halves the result
// after that limit, so it can go below the minimum. A type outside the tables gives 0, which
// StartSweep refuses.
int UI_Sweep_SelectPlane::SweepSeconds(SweepType type, int level, bool monthCard) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= static_cast<int>(mSweepMaxTime.size())) return 0;
    const int maxS = mSweepMaxTime[static_cast<std::size_t>(t)] * 60;
    const int minS = mSWeepMinTime[static_cast<std::size_t>(t)] * 60;
    const auto off = static_cast<int>(std::trunc(static_cast<double>(level - 1) * 0.01 * static_cast<double>(maxS)));
    const int seconds = std::max(minS, maxS - off);
    return monthCard ? seconds / 2 : seconds;
}

bool UI_Sweep_SelectPlane::MonthCard() const {
    return mGm_ && mGm_->IsBoughtDistinguishedMonthCard();
}

void UI_Sweep_SelectPlane::Init() {
    mGm_ = LiveGameManager();
    RegisterBackKey([this] { CloseWindow(); });
    UI_WindowBase::SetShown(Btn_Select, false);
    UI_WindowBase::SetShown(Btn_ClaimReward, false);
    // The three designed texts must be saved before the first selection, because RedrawDialog
    // overwrites the labels with finished sentences that no longer hold the placeholders.
    mSweepingStr_ = FormatOf(Text_Dialog_Sweeping);
    mSweepCompleteStr_ = FormatOf(Text_Dialog_Complete);
    mComfirm_ = FormatOf(Text_Dialog_Comfirm);
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Btn_Select) Btn_Select->onClick().AddListener([this] { StartSweep(); });
    if (Btn_ClaimReward) Btn_ClaimReward->onClick().AddListener([this] { ClaimReward(); });
    engine::Transform* templ = transform()->Find("PlaneList/Btn_PlaneItem_Sweep");
    // The template stays hidden and serves for cloning alone, so the clones have to be switched on
    // one by one below.
    if (templ) UI_WindowBase::SetShown(templ, false);
    if (!mGm_ || !templ) return;
    GameRunningData* model = mGm_->GetRunningData();
    mAllPlaneData_ = model->GetAllUnLockPlaneDataDic();
    std::vector<Btn_PlaneItem_SweepSAComponent*> rows;
    for (const auto& [index, plane] : mAllPlaneData_) {
        engine::GameObject* go = engine::Object::Instantiate(templ->gameObject(), templ->parent());
        go->SetActive(true);
        auto* row = go->GetComponent<Btn_PlaneItem_SweepSAComponent>();
        if (!row) continue;
        // Toggles are set without notifying, here and for the chosen row, so the first selection
        // comes from the direct OnSelect call at the end and not from a toggle's callback.
        if (row->SrcType) row->SrcType->SetIsOnWithoutNotify(false);
        row->Init(plane, model->GetAllSweepIsHavePlaneByIndex(index),
                  [this](Btn_PlaneItem_SweepSAComponent* r, bool fromTimer) { OnSelect(r, fromTimer); });
        rows.push_back(row);
    }
    Btn_PlaneItem_SweepSAComponent* pick = nullptr;
    // The first free plane wins, then the first with a finished sweep, then simply the first row.
    // With rows running, finished and free, the third is chosen; without the free one it would be
    // the second.
    for (auto* r : rows)
        if (!pick && !r->mSweepData_) pick = r;
    for (auto* r : rows)
        if (!pick && Finished(r->mSweepData_)) pick = r;
    if (!pick && !rows.empty()) pick = rows.front();
    if (pick) {
        if (pick->SrcType) pick->SrcType->SetIsOnWithoutNotify(true);
        OnSelect(pick, false);
    }
}

// Serves two callers. A timer call reports that a row's sweep has ended and must not change the
// player's selection; any other call makes the row the current one. A null row without the timer
// keeps the selection and just sets the buttons again.
void UI_Sweep_SelectPlane::OnSelect(Btn_PlaneItem_SweepSAComponent* row, bool fromTimer) {
    if (fromTimer) {
        // Another plane's sweep ending leaves the buttons and the dialog as they are.
        if (!row || row->mPlaneData_ != mCurPlaneData_) return;
        mCurSweepData_ = row->mSweepData_;
        UI_WindowBase::SetShown(Btn_ClaimReward, true);
        UI_WindowBase::SetShown(Btn_Select, false);
        UI_WindowBase::SetShown(Text_NoPlane, false);
        RedrawDialog();
        return;
    }
    if (row) {
        mCurPlaneData_ = row->mPlaneData_;
        mCurSweepData_ = row->mSweepData_;
    }
    // Three cases: a running sweep offers neither button, a finished one offers the claim, and a
    // free plane offers the start.
    if (mCurSweepData_ && !mCurSweepData_->GetIsCompleteSweep()) {
        UI_WindowBase::SetShown(Btn_Select, false);
        UI_WindowBase::SetShown(Btn_ClaimReward, false);
        // As many sweeps as unlocked planes means that no plane is free, so the notice appears.
        if (mGm_ && static_cast<int>(mAllPlaneData_.size()) == mGm_->GetRunningData()->GetSweepDataCount())
            UI_WindowBase::SetShown(Text_NoPlane, true);
    } else if (mCurSweepData_) {
        UI_WindowBase::SetShown(Btn_Select, false);
        UI_WindowBase::SetShown(Btn_ClaimReward, true);
        UI_WindowBase::SetShown(Text_NoPlane, false);
    } else {
        UI_WindowBase::SetShown(Btn_Select, true);
        UI_WindowBase::SetShown(Btn_ClaimReward, false);
        UI_WindowBase::SetShown(Text_NoPlane, false);
    }
    RedrawDialog();
}

// Shows one of the three dialog texts and hides the other two, according to the current sweep. It
// reads the selection, so it has to run after mCurPlaneData_ and mCurSweepData_ are updated.
void UI_Sweep_SelectPlane::RedrawDialog() {
    if (!mCurPlaneData_) return;
    const std::string name = mCurPlaneData_->mName_();
    const auto put = [](const engine::Ref<engine::Text>& label, bool shown, const std::string& text) {
        UI_WindowBase::SetShown(label, shown);
        if (shown && label) label->SetText(text);
    };
    if (mCurSweepData_) {
        const bool done = mCurSweepData_->GetIsCompleteSweep();
        // Both sentences are formatted although one is shown, so both labels must hold valid
        // formats for a single argument. The format is known only at run time, and fmt throws on a
        // malformed one.
        put(Text_Dialog_Sweeping, !done, fmt::format(fmt::runtime(mSweepingStr_), name));
        put(Text_Dialog_Complete, done, fmt::format(fmt::runtime(mSweepCompleteStr_), name));
        put(Text_Dialog_Comfirm, false, {});
        return;
    }
    put(Text_Dialog_Sweeping, false, {});
    put(Text_Dialog_Complete, false, {});
    // The duration without the card comes first, since a card holder sees both values. Halving it
    // here gives the same whole seconds as SweepSeconds with the card: 3601 becomes 1800 either
    // way.
    const int full = SweepSeconds(mSweepType_, mCurPlaneData_->mLv_(), false);
    std::string duration = ServerClock::GetTimeStrAuto(full);
    if (MonthCard())
        duration = " <color=red>" + duration + "</color><color=green> >> </color>" +
                   ServerClock::GetTimeStrAuto(full / 2) + " ";
    put(Text_Dialog_Comfirm, true, fmt::format(fmt::runtime(mComfirm_), name, duration));
}

void UI_Sweep_SelectPlane::StartSweep() {
    if (!mCurPlaneData_ || !mGm_) return;
    GameRunningData* model = mGm_->GetRunningData();
    // Worked out again from the plane's level and the card at the moment of the tap, not taken
    // from the dialog's text.
    const int seconds = SweepSeconds(mSweepType_, mCurPlaneData_->mLv_(), MonthCard());
    if (seconds <= 0) {
        engine::Log::Warning(fmt::format("UI_Sweep_SelectPlane: sweep type {} has no duration; nothing starts",
                                         static_cast<int>(mSweepType_)));
        return;
    }
    const bool endless = mSweepType_ == SweepType::ST_endless;
    // Checked before a sweep is created, so too little stamina leaves the model unchanged. The
    // window stays open, and exactly 10 is enough.
    if (endless && model->mStamina() < kEndlessStamina) {
        model->ShowTips(kNoStaminaTip, false, "");
        StartCoroutine(OpenBuyEnergy());
        return;
    }
    auto sweep = std::make_shared<SweepData>();
    // The card's halving is already part of the seconds given to the sweep, so it must not be
    // applied to them again.
    sweep->Init(mCurPlaneData_->mDataIndex_, static_cast<std::int64_t>(mGm_->GetTimeStamp(false)), seconds, mSweepType_,
                mLevel_);
    // Charged and announced only when the model took it: a type that already sweeps keeps its sweep.
    if (!model->AddSweepDataByType(mSweepType_, sweep)) {
        engine::Log::Warning(fmt::format("UI_Sweep_SelectPlane: a sweep of type {} is running; nothing starts",
                                         static_cast<int>(mSweepType_)));
        return;
    }
    if (endless) model->ConsumeStorageItem(ItemType::ePower, kEndlessStamina, true, "");
    if (const int activity = ActivityOf(mSweepType_); activity >= 0) model->SetUnShowActivityMark(activity);
    model->ShowTips(fmt::format(fmt::runtime(model->GetShowText(kStartedTip)), mCurPlaneData_->mName_()), true);
    // The argument is the sweep type's number, while the event in ClaimReward carries a plane's
    // index to another group.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(std::to_string(static_cast<int>(mSweepType_)), RefreshGroups::kRefreshSweepShowUI);
    CloseWindow();
}

// Runs as this window's coroutine. StartSweep returns without closing on this path, so the window
// is still there to wait out the delay after the tip.
engine::Routine UI_Sweep_SelectPlane::OpenBuyEnergy() {
    co_await engine::WaitForSeconds(kBuyEnergyDelay);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->CreateAndAddWindowByName<UI_WindowBase>(WindowNames::kUI_BuyEnergy_Popup, WidgetSupport::kPopUp,
                                                    UI_Manager::UIAddType::eSuperposition);
}

void UI_Sweep_SelectPlane::ClaimReward() {
    if (!mCurSweepData_ || !mGm_ || !mCurPlaneData_) return;
    // A second owner is needed: the sweep leaves the model and mCurSweepData_ is cleared before
    // its type, level and plane are read for the rewards.
    const std::shared_ptr<SweepData> sweep = mCurSweepData_;
    // The completion is tested again at the tap, so a claim does not depend on the button having
    // been shown correctly.
    if (!sweep->GetIsCompleteSweep()) return;
    // The sweep goes before its rewards are made, so a second tap finds nothing to claim.
    mGm_->GetRunningData()->RemoveSweepDataByType(sweep->mSweepType);
    mCurSweepData_ = nullptr;
    mGm_->GetSweepRewardsByType(sweep->mSweepType, sweep->mCurLevel, sweep->mUsePlaneIndex == kGoldPlane);
    // The text names the plane whose sweep is gone by its data index. The window is not closed
    // here, so its rows may still be on screen when this is sent.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(std::to_string(mCurPlaneData_->mDataIndex_), kRefreshRow);
}

void UI_Sweep_SelectPlane::CloseWindow() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_Sweep_SelectPlane::Reflect(engine::TypeBuilder<UI_Sweep_SelectPlane>& t) {
    t.Base<UI_WindowBase>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_Sweep_SelectPlane)

/*
 * Runs the bounty board window. Init lets the manager update its missions, then BuildCards sorts
 * them into finished, running and waiting lists and sets up a card for each. Those lists hold raw
 * pointers into the manager's own mission list, so whatever replaces missions there must be
 * followed by BuildCards. The free and the paid refresh differ in what they charge and share
 * RefreshAll, which saves, rebuilds the cards and raises the group that rewrites the sent count.
 */
#include "screens/stages/UI_FormationCruise.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/records/BountyConfig.h"
#include "model/records/BountyMissionRuntime.h"
#include "platform/engine/Object.h"
#include "screens/ScreenControls.h"
#include "screens/stages/DelegateItemSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

constexpr const char* kSentGroup = RefreshGroups::kRefreshHadSendBountyMission;
constexpr int kNoDiamondTip = 7;
constexpr int kWarnFromQuality = 2;  // A or better

// A mission without data gets -1, which sorts it behind quality 0 and keeps it from raising the
// best quality in the refresh panel.
int QualityOf(BountyMissionRuntime* m, const BountyConfig* config) {
    const BountyMission* mission = m ? m->GetMissionData(config) : nullptr;
    return mission ? mission->mQuality_ : -1;
}

void HidePanel(const engine::Ref<engine::GameObject>& panel) {
    UI_WindowBase::SetShown(panel, false);
}

}  // namespace

// A start time below 1 means not sent. With start 1000 and mCompleteTimes_ 30 the end is 1000 + 30
// * 60 = 2800: at 2799 the mission is running, at 2800 finished. Without mission data the duration
// is 0, so a sent mission is finished as soon as now reaches its start.
UI_FormationCruise::MissionState UI_FormationCruise::StateOf(BountyMissionRuntime& mission, const BountyConfig* config,
                                                             std::int64_t now) {
    if (mission.mStartTime_ < 1) return MissionState::eWaiting;
    const BountyMission* data = mission.GetMissionData(config);
    const std::int64_t end = mission.mStartTime_ + static_cast<std::int64_t>(data ? data->mCompleteTimes_ : 0) * 60;
    return now >= end ? MissionState::eFinished : MissionState::eRunning;
}

void UI_FormationCruise::Init() {
    mGm_ = LiveGameManager();
    if (!mGm_) return;
    // Both calls may change the missions, so they come before BuildCards takes pointers to them.
    mGm_->DoAutoRefreshBountyMission();
    mGm_->CheckBountyMissions();
    // The label starts out holding its format string; RefreshSentCount later overwrites the label,
    // so the format is kept here first.
    if (Text_Num_of_Tasks) Str_HadSendMission_ = Text_Num_of_Tasks->text();
    BuildCards();
    if (Btn_Info) Btn_Info->onClick().AddListener([this] { UI_WindowBase::SetShown(Panel_Rule, true); });
    if (Btn_Close_Rule) Btn_Close_Rule->onClick().AddListener([this] { UI_WindowBase::SetShown(Panel_Rule, false); });
    if (Btn_Close_Delete) Btn_Close_Delete->onClick().AddListener([this] { HidePanel(DeleteMission); });
    if (Btn_Close_Misson) Btn_Close_Misson->onClick().AddListener([this] { HidePanel(PlaneMission); });
    if (Btn_RefreshAllMission)
        Btn_RefreshAllMission->onClick().AddListener([this] {
            UI_WindowBase::SetShown(DeleteMission, true);
            PrepareRefreshPanel();
        });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    // The handler is registered before the group is raised, so the label gets its first numbers by
    // the same route as later updates.
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshSentCount(); }, kSentGroup);
        ui->InvokeRefreshEvent("", kSentGroup);
    }
    RegisterBackKey([this] { OnBackKey(); });
    NimboSdk::Instance().TrackEvent("click_dispatch", "");
}

// One press closes one panel, the first open one in this order: stop, plane choice, rules,
// refresh. With the plane choice and the rules both open, the rules stay for the next press. The
// window closes only when none of the four is open.
void UI_FormationCruise::OnBackKey() {
    for (engine::GameObject* panel : {Panel_SureStop ? Panel_SureStop->gameObject() : nullptr, PlaneMission.get(),
                                      Panel_Rule ? Panel_Rule->gameObject() : nullptr, DeleteMission.get()}) {
        if (panel && panel->activeSelf()) {
            panel->SetActive(false);
            return;
        }
    }
    CloseWindow();
}

void UI_FormationCruise::CloseWindow() {
    // Clicks are refused before the advertisement and the removal are started, so a further tap is
    // not meant to start a second close.
    if (mGm_) RefuseClicksUntilDestroyed();
    AdvertisementHelper::ShowInterDispatchMission();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_FormationCruise::BuildCards() {
    // The card objects of the last build are kept and set up again: a redraw makes no objects once the board
    // has held that many cards.
    for (auto& card : mMissionItemList_)
        if (card) mCardPool_.push_back(card);
    mMissionItemList_.clear();
    mFinishMissionList_.clear();
    mRunningMissionList_.clear();
    mUnrunningMissionList_.clear();
    engine::Transform* templ = transform()->Find("MissionList/DelegateItem");
    if (templ) UI_WindowBase::SetShown(templ, false);
    if (!mGm_) return;
    const BountyConfig* config = mGm_->GetRunningData()->GetBountyBaseConfig();
    // The time is read once, so all missions are judged against the same moment.
    const auto now = static_cast<std::int64_t>(mGm_->GetTimeStamp(false));
    // The loop variable must stay a reference: its address goes into the lists, and a copy's
    // address would dangle.
    for (BountyMissionRuntime& m : mGm_->GetRuntimeBountyMissionList()) {
        switch (StateOf(m, config, now)) {
            case MissionState::eFinished:
                mFinishMissionList_.push_back(&m);
                break;
            case MissionState::eRunning:
                mRunningMissionList_.push_back(&m);
                break;
            case MissionState::eWaiting:
                mUnrunningMissionList_.push_back(&m);
                break;
        }
    }
    // Each group is sorted by falling quality, and equal qualities keep the manager's order: 1, 3,
    // 1, -1 becomes 3, 1, 1, -1. Because the sort is stable, equal cards do not swap places
    // between rebuilds.
    for (auto* list : {&mFinishMissionList_, &mRunningMissionList_, &mUnrunningMissionList_})
        std::stable_sort(list->begin(), list->end(), [config](BountyMissionRuntime* a, BountyMissionRuntime* b) {
            return QualityOf(a, config) > QualityOf(b, config);
        });
    // Without the template the three lists are still filled, but no cards are made.
    if (!templ) return;
    std::size_t reused = 0;
    for (auto* list : {&mFinishMissionList_, &mRunningMissionList_, &mUnrunningMissionList_}) {
        for (BountyMissionRuntime* m : *list) {
            // Pool entries whose object is gone are passed over; a new card is cloned only when
            // the pool is used up.
            engine::GameObject* go = nullptr;
            while (!go && reused < mCardPool_.size()) go = mCardPool_[reused++].get();
            if (!go) go = engine::Object::Instantiate(templ->gameObject(), templ->parent());
            // A reused card still has its old place among its siblings. Moving each card to the
            // end in turn makes the order on screen follow the lists.
            go->transform()->SetAsLastSibling();
            go->SetActive(true);
            if (auto* card = go->GetComponent<DelegateItemSAComponent>()) card->InitWith(m, this);
            mMissionItemList_.emplace_back(go);
        }
    }
    // Entries before reused were handed out or empty. With eight pooled cards and five missions,
    // five are dropped from the pool here and the other three stay in it, hidden.
    mCardPool_.erase(mCardPool_.begin(), mCardPool_.begin() + static_cast<std::ptrdiff_t>(reused));
    for (auto& spare : mCardPool_)
        if (spare) spare->SetActive(false);
}

void UI_FormationCruise::RefreshSentCount() {
    if (!mGm_ || !Text_Num_of_Tasks) return;
    const auto& board = mGm_->GetRuntimeBountyMissionList();
    // A finished mission still has its start time and counts as sent: two running, one finished
    // and three waiting give 3 of 6.
    const auto sent = std::count_if(board.begin(), board.end(), [](const auto& m) { return m.mStartTime_ > 0; });
    Text_Num_of_Tasks->SetText(fmt::format(fmt::runtime(Str_HadSendMission_), sent, board.size()));
}

void UI_FormationCruise::PrepareRefreshPanel() {
    if (!mGm_) return;
    // The hint's format is read once only. After the first warning the label holds finished text,
    // and reading it again would lose the placeholder.
    if (!mHintFormatRead_ && Text_MissionQuanlityHint) {
        Str_RefreshAllMissionByQualityHint_ = Text_MissionQuanlityHint->text();
        mHintFormatRead_ = true;
    }
    const BountyConfig* config = mGm_->GetRunningData()->GetBountyBaseConfig();
    // Starting from 0 means that an empty waiting list, or one whose missions have no data, gives
    // no warning.
    int best = 0;
    for (BountyMissionRuntime* m : mUnrunningMissionList_) best = std::max(best, QualityOf(m, config));
    const bool warn = best >= kWarnFromQuality;
    UI_WindowBase::SetShown(Text_MissionQuanlityHint, warn);
    UI_WindowBase::SetShown(Text_DeleteMission, !warn);
    if (warn && Text_MissionQuanlityHint)
        Text_MissionQuanlityHint->SetText(fmt::format(fmt::runtime(Str_RefreshAllMissionByQualityHint_),
                                                      BountyConfig::GetMissionQualityColorStr(best)));
    // Without a config there is no free refresh, and the diamond button is the one shown.
    const bool free = config && config->mRefreshMissionTimesForFree_ < config->mRefreshMissionMaxTimesForFree_;
    UI_WindowBase::SetShown(Btn_Refresh, free);
    UI_WindowBase::SetShown(Btn_Refresh_Gem, !free);
    if (config && Text_Refresh_Num)
        Text_Refresh_Num->SetText(
            fmt::format("{0}/{1}", config->mRefreshMissionTimesForFree_, config->mRefreshMissionMaxTimesForFree_));
    if (config && Text_GemNum_Refresh)
        Text_GemNum_Refresh->SetText(std::to_string(config->mRefreshMissionCostDiamond_));
    // This runs each time the panel opens. Without removing the old listeners, the third opening
    // would make one tap refresh three times.
    if (Btn_Refresh) {
        Btn_Refresh->onClick().RemoveAllListeners();
        Btn_Refresh->onClick().AddListener([this] { RefreshFree(); });
    }
    if (Btn_Refresh_Gem) {
        Btn_Refresh_Gem->onClick().RemoveAllListeners();
        Btn_Refresh_Gem->onClick().AddListener([this] { RefreshPaid(); });
    }
}

void UI_FormationCruise::RefreshFree() {
    if (!mGm_) return;
    BountyConfig* config = mGm_->GetRunningData()->GetBountyBaseConfig();
    // The allowance is tested again at the tap, since the button reflects the state when the panel
    // was prepared.
    if (!config || config->mRefreshMissionTimesForFree_ >= config->mRefreshMissionMaxTimesForFree_) return;
    // The use is counted before RefreshAll, so the save made there comes after the change.
    ++config->mRefreshMissionTimesForFree_;
    RefreshAll();
    HidePanel(DeleteMission);
}

void UI_FormationCruise::RefreshPaid() {
    if (!mGm_) return;
    GameRunningData* model = mGm_->GetRunningData();
    const BountyConfig* config = model->GetBountyBaseConfig();
    if (!config) return;
    const int price = config->mRefreshMissionCostDiamond_;
    // Having exactly the price is enough. With less, the tip is shown, nothing is charged and the
    // panel stays open.
    if (model->DiamondCount() < price) {
        model->ShowTips(kNoDiamondTip, false, "");
        return;
    }
    NimboSdk::Instance().TrackEvent("dispatch_refresh_gems", fmt::format("value,{0}", price));
    model->ConsumeDiamond("none", price);
    RefreshAll();
    HidePanel(DeleteMission);
}

// Both callers have checked mGm_, which is used here without a test.
void UI_FormationCruise::RefreshAll() {
    mGm_->RefreshBountyMissions();
    const int count = ++mGm_->mTE_BountyMissionRefreshInfo_;
    NimboSdk::Instance().TrackEvent("click_dispatch", fmt::format("text,dispatch_refresh,value,{0}", count));
    mGm_->SaveBountyMissionData(mGm_->mArchiveData_.get(), true);
    // The mission lists may point at replaced missions until this rebuild, so nothing should read
    // them between the refresh and here.
    BuildCards();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", kSentGroup);
}

void UI_FormationCruise::Reflect(engine::TypeBuilder<UI_FormationCruise>& t) {
    t.Base<UI_WindowBase>();
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::UI_FormationCruise)

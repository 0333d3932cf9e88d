/*
 * Drives the world boss window from one activity record and the server clock. OnInit copies the
 * record, keeps the label formats and draws everything once; Init wires the buttons and hides the
 * main menu. After that, Update redraws time and health on a frame count, while refresh groups
 * redraw the tries and the rank. IsClosed decides which of two layouts shows, and ShowClosedPhase
 * is the one place that draws the finished one. OnDestroy undoes what outlives the window: the
 * hidden menu and the refresh registrations.
 */
#include "screens/modes/UI_WorldBoss.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/IPanel_Redeem.h"
#include "screens/links/IPanel_Redeem_More.h"
#include "screens/links/IUI_Ranking.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/offers/UI_Activity_BuyPlayTime.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

ENGINE_REGISTER_TYPE(game::UI_WorldBoss)

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

// A missing reference counts as hidden, so callers need no null check of their own.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}

}  // namespace

void UI_WorldBoss::Log(const std::string& text) {
    engine::Debug::Log("[ UI_WoldBoss:]" + text);
}

// With a start at 0 s and an end at 864000 s, b is 777600; at 388800 s the result is 388800 /
// 777600 = 0.5. The clamp gives 1 before the start and 0 after b.
double UI_WorldBoss::BossHealth(std::uint64_t startMs, std::uint64_t endMs, std::uint64_t nowMs) {
    // Signed arithmetic matters here: an end time under one day would wrap to a huge value if the
    // subtraction were unsigned.
    const std::int64_t b = static_cast<std::int64_t>(endMs / 1000) - kDaySeconds;
    const std::int64_t start = static_cast<std::int64_t>(startMs / 1000);
    const std::int64_t now = static_cast<std::int64_t>(nowMs / 1000);
    // A period shorter than a day has no fight: no division by zero, no health above full.
    if (b <= start) return 0;
    return std::clamp(static_cast<double>(b - now) / static_cast<double>(b - start), 0.0, 1.0);
}

// Both times are cut to whole seconds before they are compared, as in BossHealth, so the fight
// closes in the same second in which health reaches 0. Without an activity it counts as closed,
// which keeps OnStart from going on.
bool UI_WorldBoss::IsClosed() const {
    if (!activity) return true;
    const std::int64_t b = static_cast<std::int64_t>(activity->endtime() / 1000) - kDaySeconds;
    return b - static_cast<std::int64_t>(ServerClock::GetTimeStamp(true) / 1000) <= 0;
}

void UI_WorldBoss::OnInit(const Activity& a) {
    activity = std::make_shared<Activity>(a);
    gm = LiveGameManager();
    UI_WindowBase::SetShown(gameObject(), true);
    // The labels' own texts serve as format strings. They have to be read before the draw calls
    // below, which write the filled text into the same labels.
    bossEndTimeStr = Text_Time ? Text_Time->text() : std::string();
    playTimeStr = Text_Atitvity_PlayTime ? Text_Atitvity_PlayTime->text() : std::string();
    buyTimeStr = Text_Atitvity_CanBuyTime ? Text_Atitvity_CanBuyTime->text() : std::string();
    consumeStaminaCount = ActivityEntrySequence::StaminaCost(a.activityid());
    // A first figure for the damage; DrawRank further down replaces it whenever the running data
    // is available.
    if (gm) SetText(Text_TotalDamage_Num, GameManager::Numdispose(std::to_string(gm->AllAtkWorldBossDamage())));
    DrawTries();
    DrawTimeAndHealth();
    // The exchange panel is initialised before HasConversionItem asks it whether the hint mark
    // should show.
    if (auto* redeem = Panel_Redeem ? Panel_Redeem->GetComponent<IPanel_Redeem>() : nullptr) redeem->Init();
    UI_WindowBase::SetShown(Mark_Hint_Redeem, HasConversionItem());
    DrawRank();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // The callbacks capture this, so they must not outlive the window; OnDestroy removes them
        // by the same game object.
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { DrawTries(); }, RefreshGroups::kRefreshActivityLevelItem);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { DrawRank(); }, RefreshGroups::kRefreshRank);
    }
}

void UI_WorldBoss::Init() {
    // OnInit also sets gm, so either method can run first.
    if (!gm) gm = LiveGameManager();
    if (NimboSdk::Instance().HasNotch() && TopObj && gm) {
        engine::Vector3 p = TopObj->localPosition();
        p.y -= gm->mNotchAdaptY_;
        TopObj->SetLocalPosition(p);
    }
    UI_Manager* ui = UI_Manager::GetInstance();
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { DrawTries(); }, RefreshGroups::kWordBossRefreshUI);
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    if (Btn_Info) Btn_Info->onClick().AddListener([this] { UI_WindowBase::SetShown(Panel_Rule, true); });
    if (Btn_Redeem) Btn_Redeem->onClick().AddListener([this] { UI_WindowBase::SetShown(Panel_Redeem, true); });
    if (Btn_OverRedeem) Btn_OverRedeem->onClick().AddListener([this] { UI_WindowBase::SetShown(Panel_Redeem, true); });
    if (Btn_StartGame) Btn_StartGame->onClick().AddListener([this] { OnStart(); });
    if (Btn_BuyTime) Btn_BuyTime->onClick().AddListener([this] { OnBuyTime(); });
    if (Btn_Leaderboard)
        Btn_Leaderboard->onClick().AddListener([this] {
            if (!activity) return;
            // The ranking window is given the activity id as its index, the same key DrawRank
            // looks up. If the window does not open or lacks the interface, the press has no
            // further effect.
            if (auto* w = WindowLink<IUI_Ranking>(OpenActivityPopUp(WindowNames::kUI_Ranking),
                                                  WindowNames::kUI_WorldBoss, "InitRankIndex"))
                w->InitRankIndex(static_cast<int>(activity->activityid()));
        });
    RegisterBackKey([this] { OnBack(); });
    if (ui)
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& index) { OnRedeemMore(index); },
            RefreshGroups::kWorldBossRedeemMore);
    if (gm) gm->ShowOrHideMainMenu(false);
}

// One press undoes one layer: the rules panel first, then the exchange panel, and the window
// itself only when neither is open.
void UI_WorldBoss::OnBack() {
    if (Panel_Rule && Panel_Rule->gameObject()->activeSelf()) {
        UI_WindowBase::SetShown(Panel_Rule, false);
    } else if (Shown(Panel_Redeem)) {
        Panel_Redeem->SetActive(false);
    } else {
        CloseWindow();
    }
}

void UI_WorldBoss::OnRedeemMore(const std::string& index) {
    int entry = 0;
    const auto [ptr, ec] = std::from_chars(index.data(), index.data() + index.size(), entry);
    // The whole string must be a number: "12" gives 12, while "12a", an empty string or an
    // overflowing value falls back to entry 0.
    if (ec != std::errc() || ptr != index.data() + index.size()) entry = 0;
    UI_WindowBase::SetShown(Panel_Redeem_More, true);
    if (auto* more = Panel_Redeem_More ? Panel_Redeem_More->GetComponent<IPanel_Redeem_More>() : nullptr)
        more->RefreshExchangeMoreUI(entry);
}

bool UI_WorldBoss::HasConversionItem() const {
    const auto* redeem = Panel_Redeem ? Panel_Redeem->GetComponent<IPanel_Redeem>() : nullptr;
    return redeem && redeem->HasConversionItem();
}

// While the fight is open, the tries choose between two exclusive sets: 1 or more shows the start
// button and the tries left, 0 or less shows the buy button and the purchases left.
void UI_WorldBoss::DrawTries() {
    if (!activity || !gm) return;
    // The closed phase holds on every redraw, so that a defeated boss never offers a start again.
    if (IsClosed()) {
        ShowClosedPhase();
        return;
    }
    const std::int64_t tries = ActivityEntrySequence::Tries(*gm, *activity);
    UI_WindowBase::SetShown(Text_Atitvity_PlayTime, tries > 0);
    SetText(Text_Atitvity_PlayTime, FillFormat(playTimeStr, std::to_string(tries)));
    UI_WindowBase::SetShown(Text_Atitvity_CanBuyTime, tries < 1);
    SetText(Text_Atitvity_CanBuyTime,
            FillFormat(buyTimeStr, std::to_string(gm->GetActivityRemainingBuyEnterTime(*activity))));
    UI_WindowBase::SetShown(Text_Atitvity_Over, false);
    UI_WindowBase::SetShown(Btn_StartGame, tries > 0);
    UI_WindowBase::SetShown(Btn_BuyTime, tries < 1);
    UI_WindowBase::SetShown(Btn_OverRedeem, false);
}

// Sets every element that DrawTries switches to its opposite or final state, so the result does
// not depend on what was drawn before. The text matches the two-decimal format DrawTimeAndHealth
// uses.
void UI_WorldBoss::ShowClosedPhase() {
    if (BossHP_FillArea) BossHP_FillArea->SetValue(0);
    SetText(Text_BossHpNum, "0.00%");
    UI_WindowBase::SetShown(RT_WorldBoss, false);
    UI_WindowBase::SetShown(RT_WorldBoss_Death, true);
    UI_WindowBase::SetShown(Text_Atitvity_PlayTime, false);
    UI_WindowBase::SetShown(Text_Atitvity_CanBuyTime, false);
    UI_WindowBase::SetShown(Text_Atitvity_Over, true);
    UI_WindowBase::SetShown(Btn_StartGame, false);
    UI_WindowBase::SetShown(Btn_BuyTime, false);
    UI_WindowBase::SetShown(Btn_OverRedeem, true);
}

void UI_WorldBoss::DrawTimeAndHealth() {
    if (!activity) return;
    std::string remaining;
    ServerClock::GetRemainingTimeStr(activity->endtime(), remaining);
    SetText(Text_Time, FillFormat(bossEndTimeStr, remaining));
    // Health is a fraction for the bar and a percentage for the label: 0.5 fills half the bar and
    // reads "50.00%".
    if (!IsClosed()) {
        const double h = BossHealth(activity->starttime(), activity->endtime(), ServerClock::GetTimeStamp(true));
        if (BossHP_FillArea) BossHP_FillArea->SetValue(static_cast<float>(h));
        SetText(Text_BossHpNum, fmt::format("{:.2f}%", h * 100));
    } else if (Shown(RT_WorldBoss)) {
        ShowClosedPhase();
    }
    UI_WindowBase::SetShown(Mark_Hint_Redeem, HasConversionItem());
}

// The player's own entry in mAllSelfRankInfo is preferred, and OwnRankOfIndex supplies both texts
// only when the map has none for this activity. Rank and damage thus come from the same source on
// each draw.
void UI_WorldBoss::DrawRank() {
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!activity || !model) return;
    const int index = static_cast<int>(activity->activityid());
    if (const auto it = model->mAllSelfRankInfo.find(index); it != model->mAllSelfRankInfo.end()) {
        SetText(Text_Rank_Num, std::to_string(it->second.mRank_));
        SetText(Text_TotalDamage_Num, GameManager::Numdispose(std::to_string(it->second.mHighestScore_.Value())));
        return;
    }
    const OwnRankText own = OwnRankOfIndex(*model, index);
    SetText(Text_Rank_Num, own.rank);
    SetText(Text_TotalDamage_Num, own.score);
}

void UI_WorldBoss::OnStart() {
    // Checked again at the press, because the fight may have closed since the buttons were last
    // drawn.
    if (!activity || !gm || IsClosed()) return;
    // The sequence receives two callbacks: one redraws the tries, the other makes both the start
    // and the buy button unclickable.
    ActivityEntrySequence::Start(ActivityEntryPoint::eWorldBossWindow, *activity, 0, this,
                                 {[this] { DrawTries(); },
                                  [this] {
                                      if (Btn_StartGame) Btn_StartGame->SetInteractable(false);
                                      if (Btn_BuyTime) Btn_BuyTime->SetInteractable(false);
                                  }});
}

void UI_WorldBoss::OnBuyTime() {
    if (!activity || !gm) return;
    // With no purchases left, a tip replaces the pop-up.
    if (gm->GetActivityRemainingBuyEnterTime(*activity) == 0) {
        gm->GetRunningData()->ShowTips(ActivityEntrySequence::kNoTryTip, true, "");
        return;
    }
    if (auto* w = dynamic_cast<UI_Activity_BuyPlayTime*>(OpenActivityPopUp(WindowNames::kUI_Activity_BuyPlayTime)))
        w->InitByActivity(activity);
}

void UI_WorldBoss::Update() {
    // At 60 frames a second this is about one redraw per second. The frame count is global, so the
    // first one can come up to 59 frames after opening; OnInit's own draw covers that gap.
    if (activity && engine::Time::frameCount() % kFramesPerRedraw == 0) DrawTimeAndHealth();
}

void UI_WorldBoss::CloseWindow() {
    // Clicks are refused before the removal is requested, so the buttons do not respond while the
    // window is going away.
    if (gm) RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_WorldBoss::OnDestroy() {
    // The manager is fetched afresh because gm is a raw pointer that nothing here clears, and it
    // could outlast the manager during shutdown.
    if (GameManager* g = LiveGameManager()) g->ShowOrHideMainMenu(true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
    UI_WorldBoss_Generated::OnDestroy();
}

}  // namespace game

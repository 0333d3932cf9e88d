/*
 * Runs the battle HUD: wave, coins, experience, score, boss bar, chests, clock and the blinding
 * overlay. Init fetches the live game controller, subscribes to the refresh groups and paints the
 * first values. From then on events carry changes in as strings, Update moves the boss bar's
 * trailing fill and the blind hole, and FixedUpdate rewrites the clock. The controller pointer is
 * shared by nearly everything; without it Init stops before subscribing, so event handlers may use
 * it unchecked, while per-frame methods and getters test it first.
 */
#include "screens/battle/UI_InGame.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/battle/PvpOverlay.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/ChatLinks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace game {

namespace {

using Mode = GameManager::GameModeType;
using ActType = GameManager::ActivityType;

// Taken off the activity's end time in WorldBossPercent, so the world-boss bar is already empty
// one day before the activity ends.
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr float kPauseLockSeconds = 2.8f;
constexpr int kBlindHoleTweenId = 0x426c6e64;  // "Blnd": the hole's scale tweens, stopped as one
constexpr float kBlindHoleOpenScale = 3;
constexpr float kBlindHoleOpenSeconds = 0.5f;
constexpr float kBlindHoleCloseSeconds = 1;
// Battle drops are kept by table and row; the chests are rows of the item table.
constexpr int kBronzeChestItem = 21 | (ItemTable::kItem << 16);
// The row sits in the low 16 bits and the table number above them, so the two cannot overlap while
// a row stays below 65536.
constexpr int kGoldChestItem = 22 | (ItemTable::kItem << 16);

}  // namespace

// Defined here, where PvpOverlay.h is included: if the header only forward-declares PvpOverlay,
// the smart pointer in mPvp_ can be destroyed only where the full type is known.
UI_InGame::UI_InGame() = default;
UI_InGame::~UI_InGame() = default;

// Accepts a string only if the whole of it is one finite number. "12.5" gives 12.5; "12.5s" fails
// because parsing ends before the last character, and an empty string fails with an error code.
// from_chars also reads "inf" and "nan", which is why isfinite is tested. The decimal point does
// not depend on the locale.
std::optional<float> UI_InGame::ParseNumber(std::string_view s) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

void UI_InGame::Init() {
    IsExist_ = true;
    // Must be read before any blind effect scales the hole, because the closing tween returns to
    // this size.
    if (BarttleBlindHole) mBlindHoleScale_ = BarttleBlindHole->transform()->localScale();
    mGm = LiveGameManager();
    // Bound before the controller check, so the HUD is reachable through its link even when it has
    // nothing to show.
    binding_ = Link<IUI_InGame>::Bind(*this);
    if (!mGm) {
        engine::Log::Warning("[ UI_InGame:] no game controller; the HUD shows nothing");
        return;
    }
    RegisterHandlers();
    const StageData* stage = mGm->GetRunningData()->GetCurrentStageData();
    // This is a first pass over the panels. FillAtBattleStart runs later in Init and sets several
    // of them again, so for those its choice is the one that stays.
    const bool scrollMap = stage && stage->mStageType_ == GameManager::StageType::eScrollMap;
    if (scrollMap) {
        UI_WindowBase::SetShown(Exp, false);
        UI_WindowBase::SetShown(BossRush_Time, false);
        UI_WindowBase::SetShown(Wave, false);
        UI_WindowBase::SetShown(BossScore, false);
        UI_WindowBase::SetShown(Upgrade, true);
        if (Text_UpgradeNum) Text_UpgradeNum->SetText("0");
    } else {
        UI_WindowBase::SetShown(BossRush_Time, false);
        UI_WindowBase::SetShown(Score, false);
        // RefreshScore returns early while Combo is inactive, so hiding it here also stops the
        // score and combo updates on these stages.
        UI_WindowBase::SetShown(Combo, false);
    }

    // The first seconds of a battle belong to its opening: no pause from the button, the back key or the return
    // from the background.
    if (BtnPause) {
        BtnPause->SetInteractable(false);
        BtnPause->onClick().AddListener([] {
            if (UI_Manager* ui = UI_Manager::GetInstance())
                ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_Pause, "TopMost",
                                                                 UI_Manager::UIAddType::eSuperposition);
            NimboSdk::Instance().TrackEvent("click_stopbutton", "");
        });
    }
    mGm->mNeedShowPauseUIWhenLoseFocus_ = false;
    // The delayed action can come due after this screen is gone, so it holds a Ref that it tests
    // instead of relying on a bare this.
    engine::Ref<UI_InGame> self(this);
    mGm->PushActionDelayGameSeconds(
        [self] {
            if (!self) return;
            if (self->BtnPause) self->BtnPause->SetInteractable(true);
            if (self->mGm) self->mGm->mNeedShowPauseUIWhenLoseFocus_ = true;
            // The back key is registered only now, which is what keeps it without effect during
            // the opening seconds.
            self->RegisterBackKey(nullptr);
        },
        kPauseLockSeconds);

    RefreshScore();
    FillAtBattleStart();
    // Built last, when the HUD's own panels already have their starting values and visibility.
    if (stage && stage->mActivityType_ == ActType::ePvp) {
        mPvp_ = std::make_unique<PvpOverlay>(*this, *mGm);
        mPvp_->Build();
    }
}

// Ties each refresh group to the method that redraws its part of the HUD. The handlers use mGm
// unchecked, so this may be called only after Init has found a controller.
void UI_InGame::RegisterHandlers() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    // The pause button owns the handlers, as the bus drops them with their owner.
    engine::GameObject* owner = BtnPause ? BtnPause->gameObject() : gameObject();
    using Handler = std::function<void(const std::string&)>;
    const std::pair<const char*, Handler> handlers[] = {
        {RefreshGroups::kUpdateBattleUI_Wave, [this](const std::string&) { RefreshWave(); }},
        {RefreshGroups::kUpdateBattleUI_GoldAndExp, [this](const std::string&) { RefreshGold(); }},
        {RefreshGroups::kUpdateBattleUI_BoosHP,
         [this](const std::string& p) {
             // A payload that is not a number leaves the bar as it was. Passing false lets the
             // second bar trail behind the new value.
             if (const auto v = ParseNumber(p)) SetBossBloodPercent(*v, false);
         }},
        {RefreshGroups::kUpdateBattleUI_ShowOrHideBossHP, [this](const std::string& p) { ShowOrHideBossHp(p); }},
        {RefreshGroups::kGetSkillShow, [this](const std::string& p) { ShowSelectSkillRlt(p); }},
        {RefreshGroups::kActive_Btn,
         [this](const std::string& p) {
             // Any payload other than "Active" disables the button.
             if (BtnPause) BtnPause->SetInteractable(p == "Active");
         }},
        {RefreshGroups::kUpdateBattleUI_ExpStatusChanged, [this](const std::string& p) { ExpStatusChanged(p); }},
        {RefreshGroups::kUpdateBattleUI_ExpCount,
         [this](const std::string&) {
             if (Text_ExpNum) Text_ExpNum->SetText(std::to_string(mGm->GetRunningData()->mExpInBattle_()));
         }},
        {RefreshGroups::kRefreshUpgrand,
         [this](const std::string& p) {
             if (Text_UpgradeNum) Text_UpgradeNum->SetText(p);
         }},
        {RefreshGroups::kShowOrHideInGameSkip,
         [this](const std::string& p) { UI_WindowBase::SetShown(Text_Skip, p == "show"); }},
        {RefreshGroups::kRefreshScore, [this](const std::string&) { RefreshScore(); }},
        {RefreshGroups::kHideBossScore, [this](const std::string&) { UI_WindowBase::SetShown(BossScore, false); }},
        {RefreshGroups::kRefreshBossScore,
         [this](const std::string& p) {
             // The panel comes up with the first boss score, so nothing else has to show it
             // beforehand.
             UI_WindowBase::SetShown(BossScore, true);
             if (Text_TMP_BossScore) Text_TMP_BossScore->SetText(p);
         }},
        {RefreshGroups::kRefreshBossRushTime,
         [this](const std::string& p) {
             if (Text_TMP_BossRush_Time) Text_TMP_BossRush_Time->SetText(p);
         }},
        {RefreshGroups::kShowBlindEffect, [this](const std::string& p) { ShowBlindEffect(p); }},
    };
    for (const auto& [group, handler] : handlers) ui->RegisterRefreshEvent(owner, handler, group);
    // Only endless mode shows the Chest panel, so only there do drops need to refresh the count.
    if (mGm->mGameModeType_ == Mode::eEndlessMode)
        ui->RegisterRefreshEvent(
            owner, [this](const std::string&) { UpdateChestNumText(); }, RefreshGroups::kRefreshDropInfo);
}

// Both the game mode and the stage's activity type must match. It is false without a controller or
// a stage, so callers need no checks of their own.
bool UI_InGame::IsWorldBossStage() const {
    const StageData* stage = mGm ? mGm->GetRunningData()->GetCurrentStageData() : nullptr;
    return stage && mGm->mGameModeType_ == Mode::eActivityMode && stage->mActivityType_ == ActType::eWorldBoss;
}

void UI_InGame::FillAtBattleStart() {
    GameRunningData& model = *mGm->GetRunningData();
    const StageData* stage = model.GetCurrentStageData();
    // The first-play flag outranks the stage and fixes the total at 10. Otherwise the stage's wave
    // count is used, and without a stage maxWave keeps the value it had.
    maxWave = mGm->mFirstPlayTag_ ? 10 : stage ? stage->mWaveCount_ : maxWave;
    if (Text_TMP_Wave) {
        Text_TMP_Wave->SetText(mGm->mGameModeType_ == Mode::eEndlessMode
                                   ? std::to_string(mGm->mCurrentWave_)
                                   : Format("{0}/{1}", mGm->mCurrentWave_, maxWave));
    }
    RefreshGold();
    if (BossHP_FillArea) {
        UI_WindowBase::SetShown(BossHP_FillArea, true);
        // The bar is active but scaled to zero, so it stays invisible until ShowOrHideBossHp
        // tweens the scale up to 1.
        BossHP_FillArea->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    }
    if (Text_TMP_Lvel) {
        // The label's initial text is itself the format pattern. It has to be saved before SetText
        // overwrites it, since RefreshLevelLabel needs it for every later level.
        mLvFormatStr_ = Text_TMP_Lvel->text();
        Text_TMP_Lvel->SetText(Format(mLvFormatStr_, 1));
    }
    const bool scrollMap = stage && stage->mStageType_ == GameManager::StageType::eScrollMap;
    const bool noCrystals =
        (mGm->mGameModeType_ == Mode::eActivityMode && scrollMap) || mGm->mGameModeType_ == Mode::eFirstPlayMode;
    UI_WindowBase::SetShown(Exp, !noCrystals);
    if (Text_ExpNum) Text_ExpNum->SetText(std::to_string(model.mExpInBattle_()));
    // With 0 nothing is added: the call creates the slots and paints the experience the model
    // already holds.
    StartCoroutine(ExpChanged(0));

    if (mGm->mGameModeType_ == Mode::eEndlessMode) {
        UI_WindowBase::SetShown(BossRush_Time, true);
        UI_WindowBase::SetShown(Score, false);
        UI_WindowBase::SetShown(Combo, false);
        UI_WindowBase::SetShown(Chest, true);
        UpdateChestNumText();
    } else if (stage) {
        const ActType type = stage->mActivityType_;
        UI_WindowBase::SetShown(BossRush_Time, type == ActType::eBossRush);
        UI_WindowBase::SetShown(Wave, type != ActType::eWorldBoss);
        UI_WindowBase::SetShown(Coin, type != ActType::eWorldBoss);
        if (type == ActType::eWorldBoss || type == ActType::eBossRush) UI_WindowBase::SetShown(Exp, false);
        UI_WindowBase::SetShown(BossCoin, type == ActType::eWorldBoss);
        if (type == ActType::eWorldBoss) {
            // Cleared first, so that a failed search leaves null and GetBossHpPercentByWorldBoss
            // reports no value. A match is borrowed from the model's list, not owned, and must not
            // be used longer than that entry lives.
            _activity = nullptr;
            if (const auto& list = model.mActivities_) {
                const auto it = std::find_if(list->begin(), list->end(), [](const ::Activity& a) {
                    return a.activityid() == static_cast<unsigned>(kWorldBossActivityId);
                });
                if (it != list->end()) _activity = &*it;
            }
            // Without the activity the bar has nothing to show.
            if (const auto p = GetBossHpPercentByWorldBoss()) {
                // True moves both bars at once, so the battle does not open with the second bar
                // trailing down.
                SetBossBloodPercent(*p, true);
            } else {
                engine::Log::Warning("[ UI_InGame:] no world-boss activity; the boss bar is hidden");
                UI_WindowBase::SetShown(BossHP_FillArea, false);
            }
        }
    }
    // Comes after the stage branches on purpose: those may have shown Coin and Exp, and this mode
    // hides both.
    if (mGm->mGameModeType_ == Mode::eHonorRoadMode) {
        UI_WindowBase::SetShown(Coin, false);
        UI_WindowBase::SetShown(Exp, false);
    }
}

// Shows the number before mCurrentWave_, whereas FillAtBattleStart shows mCurrentWave_ itself.
// With mCurrentWave_ at 4 and maxWave at 20 the text is "3/20", or just "3" in endless mode.
void UI_InGame::RefreshWave() {
    if (!Text_TMP_Wave) return;
    const int passed = mGm->mCurrentWave_ - 1;
    Text_TMP_Wave->SetText(mGm->mGameModeType_ == Mode::eEndlessMode ? std::to_string(passed)
                                                                     : Format("{0}/{1}", passed, maxWave));
}

void UI_InGame::RefreshGold() {
    const std::string gold = std::to_string(mGm->GetRunningData()->GetPlayerGoldInBattleScene());
    if (Text_TMP_Coin) Text_TMP_Coin->SetText(gold);
    // World-boss stages swap the Coin panel for BossCoin, which has its own label for the same
    // amount.
    if (Text_BossCoinNum && IsWorldBossStage()) Text_BossCoinNum->SetText(gold);
}

// Does nothing while Combo is hidden. The score is padded to nine digits, so 1234 reads 000001234.
// A combo below 1 plays the exit animation, exactly 1 the entrance, and anything higher the
// increment.
void UI_InGame::RefreshScore() {
    if (!Combo || !Combo->activeSelf()) return;
    const int combo = mGm->mLevelCombo_.Value();
    if (Text_TMP_TotalScore) Text_TMP_TotalScore->SetText(Format("{0:000000000}", mGm->mLevelScore_.Value()));
    if (Text_TMP_Combo) Text_TMP_Combo->SetText(Format("x{0}", combo));
    auto* animator = Combo->GetComponent<engine::Animator>();
    if (!animator || !animator->runtimeAnimatorController()) return;
    if (combo < 1) {
        animator->Play("InGame_Combo_Exit");
    } else {
        // The start time of 0 replays the state from its beginning, so each further combo step is
        // visible even if the previous animation has not finished.
        animator->Play(combo == 1 ? "InGame_Combo_Show" : "InGame_Combo+1", -1, 0.0f);
    }
}

void UI_InGame::ShowOrHideBossHp(const std::string& arg) {
    if (!BossHP_FillArea) return;
    engine::Transform* bar = BossHP_FillArea->transform();
    if (arg == "Show") {
        // An ordinary boss appears with both bars full. A world boss keeps its values, as its bar
        // follows the activity's remaining time and not the battle.
        if (!IsWorldBossStage()) {
            BossHP_FillArea->SetValue(1);
            if (BossHP_FillAre2) BossHP_FillAre2->SetValue(1);
        }
        engine::TransformTweens::Scale(bar, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetLink(bar);
    } else {
        engine::TransformTweens::Scale(bar, 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetLink(bar);
    }
}

// Sets the main bar at once and decides how the second one follows: it either jumps along, or
// Update moves it to the new value over trackTime frames.
void UI_InGame::SetBossBloodPercent(float p, bool resetTrackBar) {
    // On a world-boss stage the argument is replaced by the time share, so damage events cannot
    // move that bar. Without an activity the call changes nothing.
    if (IsWorldBossStage()) {
        const auto timed = GetBossHpPercentByWorldBoss();
        if (!timed) return;
        p = *timed;
    }
    // A repeated value must not restart the trail, or frequent identical events would keep the
    // second bar from catching up.
    if (p == bossPercent_) return;
    bossPercent_ = p;
    if (BossHP_FillArea) BossHP_FillArea->SetValue(p);
    if (resetTrackBar) {
        if (BossHP_FillAre2) BossHP_FillAre2->SetValue(p);
        bossTrackLastPercent_ = p;
    } else {
        bossTrackTimer_ = trackTime;
        // The trail starts from what the second bar shows now, so a hit during a running trail
        // continues from there without a jump.
        bossTrackLastPercent_ = BossHP_FillAre2 ? BossHP_FillAre2->value() : p;
    }
}

// Share of the activity's time still left, counted to one day before its end. For a start at 0 and
// an end after 8 days, e is 604800 seconds; at 302400 the result is 0.5. Times before the start
// clamp to 1 and times past e to 0. An activity of a day or less gives 0, which also avoids
// dividing by zero.
float UI_InGame::WorldBossPercent(std::uint64_t startMs, std::uint64_t endMs, std::int64_t nowSeconds) {
    // The cast to signed comes before the subtraction, so an end time below one day turns negative
    // instead of wrapping around.
    const std::int64_t e = static_cast<std::int64_t>(endMs / 1000) - kSecondsPerDay;
    const std::int64_t s = static_cast<std::int64_t>(startMs / 1000);
    if (e <= s) return 0.0f;
    return std::clamp(static_cast<float>(e - nowSeconds) / static_cast<float>(e - s), 0.0f, 1.0f);
}

// An empty result means there is no activity to measure, which callers treat differently from 0,
// an activity that has run down.
std::optional<float> UI_InGame::GetBossHpPercentByWorldBoss() const {
    if (!_activity || !mGm) return std::nullopt;
    return WorldBossPercent(_activity->starttime(), _activity->endtime(),
                            static_cast<std::int64_t>(mGm->GetTimeStamp(false)));
}

// For 3725.5 seconds the boss-rush form is "02:05:500", minutes, seconds and milliseconds with the
// hour dropped; the other form is "01:02:05", hours, minutes and seconds. Hours wrap at 24.
std::string UI_InGame::BattleTimeText(float seconds, bool bossRush) {
    // Rounding to whole milliseconds before splitting lets the carry reach every field: 59.9996
    // seconds becomes 01:00:000, never 00:59:1000. Negative input counts as 0, and so does NaN,
    // because max returns its first argument when the comparison is false.
    const auto ms = static_cast<std::int64_t>(std::llround(std::max(0.0, static_cast<double>(seconds)) * 1000.0));
    const std::int64_t totalSeconds = ms / 1000;
    const int minutes = static_cast<int>(totalSeconds / 60 % 60);
    const int secs = static_cast<int>(totalSeconds % 60);
    // Written directly (the fields are never negative, so this is the "00" pattern): the clock is asked every
    // fixed step and the text fits a string's own buffer, so a steady frame allocates nothing.
    char text[16];
    if (bossRush)
        std::snprintf(text, sizeof text, "%02d:%02d:%03d", minutes, secs, static_cast<int>(ms % 1000));
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(totalSeconds / 3600 % 24), minutes, secs);
    return text;
}

// Expects a name and a description separated by one bar. With no bar it logs an error and shows
// nothing. With more than one it also logs, but still shows the first two parts: "A|B|C" gives
// name A and description B.
void UI_InGame::ShowSelectSkillRlt(const std::string& text) {
    const size_t bar = text.find('|');
    if (bar == std::string::npos || text.find('|', bar + 1) != std::string::npos)
        engine::Log::Error("UI_InGame-ShowSelectSkillRlt_Err");
    if (bar == std::string::npos) return;
    const size_t next = text.find('|', bar + 1);
    if (Skill_Name) Skill_Name->SetText(text.substr(0, bar));
    if (Skill_Desc) Skill_Desc->SetText(text.substr(bar + 1, next == std::string::npos ? next : next - bar - 1));
    UI_WindowBase::SetShown(Bg_GetSkill, true);
}

// Starts the effect, or restarts it with the new duration if one is running. Text that is not a
// number, zero and negative times are ignored.
void UI_InGame::ShowBlindEffect(const std::string& time) {
    const auto seconds = ParseNumber(time);
    if (!seconds || *seconds <= 0) return;
    mBlindTime_ = *seconds;
    mBlindRunning_ = true;
    UI_WindowBase::SetShown(BattleBlackBack, true);
    UI_WindowBase::SetShown(BarttleBlindHole, true);
    // Stops a tween left from an earlier effect. A closing one would otherwise go on shrinking the
    // hole and then hide the overlay in the middle of the new effect.
    engine::Tweens::Kill(kBlindHoleTweenId);
    if (!BarttleBlindHole) return;
    engine::Transform* hole = BarttleBlindHole->transform();
    engine::TransformTweens::Scale(hole, kBlindHoleOpenScale, kBlindHoleOpenSeconds)
        .SetEase(engine::Ease::InSine)
        .SetId(kBlindHoleTweenId)
        .SetLink(hole);
}

// Called each frame from Update: keeps the hole over the player's plane while the time runs down,
// then starts the closing tween once.
void UI_InGame::StepBlindEffect(float dt) {
    if (!mBlindRunning_) return;
    engine::RectTransform* hole = engine::RectTransform::Of(BarttleBlindHole.get());
    engine::RectTransform* area = engine::RectTransform::Of(this);
    engine::GameObject* plane = mGm ? GameObjectOf(mGm->mPlayer_.get()) : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    // If one of these is missing the hole stays where it is, but the countdown below still runs,
    // so the effect ends on time.
    if (hole && area && plane && camera) {
        const engine::Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(camera, plane->transform()->position());
        engine::Vector2 local;
        // An overlay canvas takes screen points as they are.
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, nullptr, local))
            hole->SetAnchoredPosition(local);
    }
    mBlindTime_ -= dt;
    if (mBlindTime_ > 0) return;
    // Cleared before the tween starts, so later frames do not start another. The hole therefore no
    // longer follows the plane while it closes.
    mBlindRunning_ = false;
    if (!BarttleBlindHole) return;
    engine::Transform* t = BarttleBlindHole->transform();
    engine::TransformTweens::Scale(t, mBlindHoleScale_, kBlindHoleCloseSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetId(kBlindHoleTweenId)
        .SetLink(t)
        .OnComplete([this] {
            UI_WindowBase::SetShown(BattleBlackBack, false);
            UI_WindowBase::SetShown(BarttleBlindHole, false);
        });
}

void UI_InGame::UpdateChestNumText() {
    if (!Text_ChestNum || !mGm) return;
    const int chests =
        mGm->GetDropItemCountInBattleScene(kBronzeChestItem) + mGm->GetDropItemCountInBattleScene(kGoldChestItem);
    Text_ChestNum->SetText(std::to_string(chests));
}

// Falls back to the whole Exp panel when there is no icon, and gives null only if the panel itself
// is missing.
engine::Transform* UI_InGame::GetExpIconTransform() const {
    if (!Exp) return nullptr;
    if (Icon_Exp) return Icon_Exp->transform();
    return Exp->transform();
}

// Paints the row of experience slots and, for a positive option, adds that much to the model. The
// slots are painted first with the gain included, then the model is updated, and a nested call
// with 0 repaints from the new state. As a call with 0 never starts another, the nesting ends
// there.
engine::Routine UI_InGame::ExpChanged(int option) {
    if (!mGm) co_return;
    GameRunningData& model = *mGm->GetRunningData();
    // The slots are cloned from Bg_ExpItem once and reused by later calls. Without the template
    // the list stays empty, yet experience is still added below.
    if (mExpItemList_.empty() && Bg_ExpItem) {
        engine::Transform* parent = Bg_ExpItem->transform()->parent();
        for (int i = 0; i < mMaxExpCount_; ++i) {
            engine::GameObject* slot = engine::Object::Instantiate(Bg_ExpItem->gameObject(), parent);
            slot->SetActive(false);
            if (engine::Transform* filled = slot->transform()->Find("ExpItem")) UI_WindowBase::SetShown(filled, false);
            mExpItemList_.emplace_back(slot);
        }
        UI_WindowBase::SetShown(LevelExp_ItemList, false);
        UI_WindowBase::SetShown(Bg_ExpItem, false);
    }
    const int e = model.GetPlayerExpInBattleScene();
    const int m = model.GetPlayerLevelInBattleScene() == 0 ? 0 : model.GetPlayerMaxExpInBattleScene();
    for (int i = 0; i < static_cast<int>(mExpItemList_.size()); ++i) {
        engine::GameObject* slot = mExpItemList_[static_cast<std::size_t>(i)].get();
        if (!slot) continue;
        // With e at 2, option at 1 and m at 5, slots 0 to 2 are filled, 3 and 4 show empty and the
        // rest are hidden. Filled slots stay visible even beyond m.
        const bool filled = i < e + option;
        slot->SetActive(filled || i < m);
        if (engine::Transform* item = slot->transform()->Find("ExpItem")) UI_WindowBase::SetShown(item, filled);
    }
    if (option > 0) {
        model.AddPlayerExpInBattleScene(option);
        // On a level-up the row as painted above stays on screen for a second before the repaint
        // switches to the new level's count.
        if (model.IsExistLevelUpInfoInBattleScene()) co_await engine::WaitForSeconds(1);
        StartCoroutine(ExpChanged(0));
        UI_WindowBase::SetShown(LevelExp_ItemList, true);
        UI_WindowBase::SetShown(Text_TMP_Lvel, true);
    }
    RefreshLevelLabel();
}

void UI_InGame::RefreshLevelLabel() {
    if (!Text_TMP_Lvel || !mGm) return;
    const GameRunningData& model = *mGm->GetRunningData();
    Text_TMP_Lvel->SetText(model.IsPlayerLvMaxInBattleScene()
                               ? Localizer::Get("Text_Equip_LevelMax")
                               : Format(mLvFormatStr_, model.GetPlayerLevelInBattleScene()));
}

// Each "Add" stands for one point of experience. "Show" and "Hide" only toggle the list, and other
// words are ignored. Honor-road mode skips all of it, as its Exp panel is hidden.
void UI_InGame::ExpStatusChanged(const std::string& arg) {
    if (mGm->mGameModeType_ == Mode::eHonorRoadMode) return;
    if (arg == "Add") {
        StartCoroutine(ExpChanged(1));
    } else if (arg == "Show") {
        UI_WindowBase::SetShown(LevelExp_ItemList, true);
        RefreshLevelLabel();
    } else if (arg == "Hide") {
        UI_WindowBase::SetShown(LevelExp_ItemList, false);
    }
}

// Gives the first slot not yet filled, since slots count from 0: with 2 points collected it is
// index 2, the third slot. The result is null before the slots exist or when the points reach past
// the last one.
engine::Transform* UI_InGame::GetCurExpTransform() const {
    if (!mGm) return nullptr;
    const int index = mGm->GetRunningData()->GetPlayerExpInBattleScene();
    if (index < 0 || index >= static_cast<int>(mExpItemList_.size())) return nullptr;
    engine::GameObject* slot = mExpItemList_[static_cast<std::size_t>(index)].get();
    return slot ? slot->transform() : nullptr;
}

void UI_InGame::Update() {
    if (bossTrackTimer_ > 0) {
        // Counts frames, not seconds. With bossPercent_ at 0.5, a trail start of 0.8 and half of
        // trackTime left, the second bar shows 0.65; at 0 it lands exactly on bossPercent_.
        --bossTrackTimer_;
        if (BossHP_FillAre2) {
            BossHP_FillAre2->SetValue(bossPercent_ + (bossTrackLastPercent_ - bossPercent_) *
                                                         static_cast<float>(bossTrackTimer_) / trackTime);
        }
    }
    StepBlindEffect(static_cast<float>(engine::Time::deltaTime()));
    // The frame count is tested first, so chat is asked about PvP updates only once every
    // kPollFrames frames.
    if (mPvp_ && engine::Time::frameCount() % PvpOverlay::kPollFrames == 0 && ChatManager().mIsPvpUpdate())
        mPvp_->Poll();
    // Unscaled time keeps mGameTime_ counting even while the game's time scale is 0.
    mTimer_ += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (mTimer_ > 1) {
        mTimer_ = 0;
        ++mGameTime_;
    }
}

// Rewrites the clock on each fixed step, whether or not its panel is visible. Without a stage the
// hours form is used.
void UI_InGame::FixedUpdate() {
    if (!mGm || !Text_TMP_BossRush_Time) return;
    const StageData* stage = mGm->GetRunningData()->GetCurrentStageData();
    const bool bossRush = stage && stage->mActivityType_ == ActType::eBossRush;
    Text_TMP_BossRush_Time->SetText(BattleTimeText(mGm->mBattleTimer_, bossRush));
}

void UI_InGame::OnDestroy() {
    IsExist_ = false;
    // Assigning an empty binding releases the link before the base class tears down, so the HUD is
    // no longer reachable through it.
    binding_ = Link<IUI_InGame>::Binding();
    UI_InGame_Generated::OnDestroy();
}

void UI_InGame::Reflect(engine::TypeBuilder<UI_InGame>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_InGame);
ENGINE_RESET_HOOK(&UI_InGame::Internal_Reset)

}  // namespace game

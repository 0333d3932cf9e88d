// The supply events between waves: the angel (a wave of its own), the devil, or after a wave with damage the wheel
// or the experience shop; and the experience shop at the stage's end.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/ITimelineControl.h"
#include "controller/links/IUI_InGame_Shop_Exp.h"
#include "controller/links/IUI_LuckyWheel.h"
#include "framework/pool/PoolManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

namespace game {

namespace {

using Mode = GameManager::GameModeType;

constexpr double kEventWait = 1;
constexpr double kTimelineSettle = 0.5;
constexpr double kEventEnd = 0.5;
constexpr float kPlaneRise = 0.5f;
constexpr float kPlaneRiseTime = 0.6f;

// The group comes first here, while InvokeRefreshEvent takes it second; mind the order when adding
// a call. Without a UI_Manager the refresh is dropped.
void Refresh(const char* group, const char* parameter) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(parameter, group);
}

// The plane is taken to (0, 0.5) and rises half a unit before an event's cut scene.
void LiftPlane(GameManager& gm) {
    IPlayer* player = gm.mPlayer_.get();
    if (!player) return;
    player->SetDestPos(engine::Vector3(0, kPlaneRise, 0));
    if (engine::GameObject* plane = GameObjectOf(player))
        engine::TransformTweens::LocalMoveY(plane->transform(), kPlaneRise, kPlaneRiseTime)
            .SetRelative()
            .SetEase(engine::Ease::OutSine);
}

void Invincible(GameManager& gm, bool on) {
    if (IPlayer* player = gm.mPlayer_.get()) player->SetInvincible(on, 0);
}

void TakeControl(GameManager& gm) {
    if (IPlayer* player = gm.mPlayer_.get()) player->SetPlayerCanControl(false);
}

// The shop row linked to the wave record `index`, -1 for none.
int ShopRowOf(const StageData* stage, int index) {
    // Callers pass the current wave index less one, which is -1 for index 0; an index outside the
    // list counts as no shop.
    if (!stage || index < 0 || index >= static_cast<int>(stage->mBattleWaveDataList_.size())) return -1;
    return stage->mBattleWaveDataList_[static_cast<std::size_t>(index)].mLinkShopExpIndex_;
}

}  // namespace

bool GameManager::IsShowAngelStage(int waveIndex) const {
    switch (mGameModeType_) {
        case Mode::eBossMode:
        case Mode::eActivityMode:
        case Mode::eFirstPlayMode:
            return false;
        case Mode::eDefendMode: {
            // Holds for waves 3, 5, 8, 10 and so on: wave 8 gives 7 % 5 = 2, wave 10 gives 9 % 5 =
            // 4.
            const int r = (waveIndex - 1) % 5;
            return r == 2 || r == 4;
        }
        default:
            // Waves 6, 16, 26 and so on. Stage 0 skips wave 6, as 6 is not above 9, and has its
            // first angel at wave 16.
            return (waveIndex - 1) % 10 == 5 && (mCurrentStageIndex_ < 1 || waveIndex > 9);
    }
}

bool GameManager::IsShowDevilOrTurnTable(int waveIndex) const {
    if (mGameModeType_ == Mode::eBossMode) return true;
    // Waves 2, 7, 12 and so on, at every stage.
    if (mGameModeType_ == Mode::eDefendMode) return (waveIndex - 2) % 5 == 0;
    const StageData* stage = mRunningData_ ? mRunningData_->GetCurrentStageData() : nullptr;
    const bool bossRush = stage && stage->mActivityType_ == ActivityType::eBossRush;
    // Waves 12, 22, 32 and so on; wave 2 also leaves a remainder of 0 and is ruled out separately.
    // Stage 0 and boss rush have no such event.
    return (waveIndex - 2) % 10 == 0 && waveIndex != 2 && mCurrentStageIndex_ != 0 && !bossRush;
}

// Holds the battle for the angel's timeline: invincibility and ePlayingNotControl are set first,
// and both are undone once WaitTimelineOver returns.
engine::Routine GameManager::DoShowAngleLogic() {
    if (!IsShowAngelStage(mCurrentWave_)) co_return;
    Invincible(*this, true);
    // Reads the counter before IncreaseWaveIndex is called below: at wave 6 the value sent is 4.
    if (IsNormalModeType()) mBattleHooks_->TrackWavePassEvent(mCurrentStageIndex_, mCurrentWave_ - 2);
    SetmGameState_(GameState::ePlayingNotControl);
    Refresh(RefreshGroups::kUpdateBattleUI_Wave, "");
    // The angel takes the place of this wave: its record is never played.
    IncreaseWaveIndex();
    TakeControl(*this);
    Refresh(RefreshGroups::kActive_Btn, "");
    LiftPlane(*this);
    // Real time, so the pause ends even at time scale 0.
    co_await engine::WaitForSecondsRealtime(kEventWait);
    // Cleared before PlayTimeLine, so that a tag left by an earlier event is not carried into this
    // one.
    mTLOverTag = false;
    const std::string timeline = "Angel";
    TimelineControl().SetControlValue("loopangel", 0);
    PlayTimeLine(timeline);
    Refresh(RefreshGroups::kShowOrHideInGameSkip, "show");
    co_await engine::WaitForSecondsRealtime(kTimelineSettle);
    // Speed-up is allowed only after the timeline has had its half second to settle.
    if (IPlayer* player = mPlayer_.get()) player->SetIsCanTimeLineSpeedUp(true);
    co_await WaitTimelineOver(timeline);
    SetmGameState_(GameState::ePlaying);
    Invincible(*this, false);
    Refresh(RefreshGroups::kActive_Btn, "Active");
    // Reads the index after IncreaseWaveIndex: stage 3 with GetCurrentWaveIndex() at 5 sends
    // "level,3-6".
    if (mGameModeType_ != Mode::eActivityMode && mCurrentWaveSecondStep_ == 0)
        NimboSdk::Instance().TrackEvent("success",
                                        fmt::format("level,{0}-{1}", mCurrentStageIndex_, GetCurrentWaveIndex() + 1));
    OnShowAngleLogicEnd();
}

// A full heal, given in stage 0 of normal mode alone.
void GameManager::OnShowAngleLogicEnd() {
    IPlayer* player = mPlayer_.get();
    if (player && mCurrentStageIndex_ == 0 && mGameModeType_ == Mode::eNormalMode)
        player->RecoveryHp(player->GetMaxHp(), true);
}

// Chooses by the previous wave: an entry for it in mPlayerDmgStatisMap_ leads to the wheel or the
// shop, no entry to the devil. At wave 12 the key looked for is 11. The closing steps serve all
// three.
engine::Routine GameManager::DoShowDevilOrTurnTableLogic() {
    if (!IsShowDevilOrTurnTable(mCurrentWave_)) co_return;
    SetmGameState_(GameState::ePlayingNotControl);
    Invincible(*this, true);
    TakeControl(*this);
    const StageData* stage = mRunningData_ ? mRunningData_->GetCurrentStageData() : nullptr;
    if (mPlayerDmgStatisMap_.count(mCurrentWave_ - 1)) {
        const bool wheel = mGameModeType_ == Mode::eActivityMode || mGameModeType_ == Mode::eFirstPlayMode ||
                           (stage && stage->mStageType_ == StageType::eScrollMap);
        if (wheel) {
            engine::GameObject* window = CreatePopUp(WindowNames::kUI_LuckyWheel);
            if (auto* w = window ? window->GetComponent<IUI_LuckyWheel>() : nullptr)
                w->setTableType(IUI_LuckyWheel::LuckyWheelType::TTT_passLevel);
            // The first wheel must be gone before the second is opened, so the two do not lie over
            // each other.
            co_await WaitWindowGone(window);
            if (mCurrentStageIndex_ >= 1 && mAdTurntableTimes >= 1 && mGameModeType_ != Mode::eActivityMode) {
                window = CreatePopUp(WindowNames::kUI_LuckyWheel);
                if (auto* w = window ? window->GetComponent<IUI_LuckyWheel>() : nullptr)
                    w->setTableType(IUI_LuckyWheel::LuckyWheelType::TTT_ad);
                co_await WaitWindowGone(window);
            }
        } else if (const int row = ShopRowOf(stage, GetCurrentWaveIndex() - 1); row != -1) {
            // When the row is -1 no window opens and the event goes straight to its closing steps.
            engine::GameObject* window = CreatePopUp(WindowNames::kUI_InGame_Shop_Exp);
            if (auto* shop = window ? window->GetComponent<IUI_InGame_Shop_Exp>() : nullptr)
                shop->InitUIInfo(row, false);
            co_await WaitWindowGone(window);
        }
    } else {
        LiftPlane(*this);
        Refresh(RefreshGroups::kActive_Btn, "");
        co_await engine::WaitForSeconds(kEventWait);
        mTLOverTag = false;
        const std::string timeline = "Devil";
        TimelineControl().SetControlValue("loopdevil", 0);
        PlayTimeLine(timeline);
        Refresh(RefreshGroups::kShowOrHideInGameSkip, "show");
        co_await engine::WaitForSecondsRealtime(kTimelineSettle);
        if (IPlayer* player = mPlayer_.get()) player->SetIsCanTimeLineSpeedUp(true);
        co_await WaitTimelineOver(timeline);
    }
    Invincible(*this, false);
    Refresh(RefreshGroups::kActive_Btn, "Active");
    // Started beside this routine, not awaited; the half second below passes whether or not the
    // sweep has finished.
    if (PoolManager* pool = PoolManager::GetInstance()) StartCoroutine(pool->ClearUnused(true));
    co_await engine::WaitForSecondsRealtime(kEventEnd);
    SetmGameState_(GameState::ePlaying);
}

// Shares the wave test with DoShowDevilOrTurnTableLogic but asks neither for damage nor for the
// stage type: the shop opens whenever the wave record has a row, and InitUIInfo gets true instead
// of false.
engine::Routine GameManager::DoShowShopInGame() {
    if (IsShowDevilOrTurnTable(mCurrentWave_)) {
        SetmGameState_(GameState::ePlayingNotControl);
        Invincible(*this, true);
        TakeControl(*this);
        co_await engine::WaitForSecondsRealtime(kEventWait);
        const StageData* stage = mRunningData_ ? mRunningData_->GetCurrentStageData() : nullptr;
        if (const int row = ShopRowOf(stage, GetCurrentWaveIndex() - 1); row != -1) {
            engine::GameObject* window = CreatePopUp(WindowNames::kUI_InGame_Shop_Exp);
            if (auto* shop = window ? window->GetComponent<IUI_InGame_Shop_Exp>() : nullptr)
                shop->InitUIInfo(row, true);
            co_await WaitWindowGone(window);
        }
        Invincible(*this, false);
        SetmGameState_(GameState::ePlaying);
    }
    // Stands outside the test, so the routine takes at least one frame even on waves without a
    // shop.
    co_await engine::NextFrame();
}

void GameManager::AddStageSkillInSilent(const std::vector<int>& skillTypes) {
    if (!mRunningData_) return;
    for (const int type : skillTypes) {
        // The cast gives null when the created item is not a StageSkill or nothing came back; such
        // types are passed over and the rest are still added.
        auto skill = std::dynamic_pointer_cast<StageSkill>(mRunningData_->CreateBaseItem(15, type, 1, 1, 0));
        if (skill) mRunningData_->AddStageSkillToPlayer(skill, false, false);
    }
}

}  // namespace game

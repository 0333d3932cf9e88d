// The player's death, the revive, booking the battle's outcome and the way back to the menu.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/IUI_Endless_SelectPlane.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/links/BattleLinks.h"
#include "ui/tutorial/UI_TutorManager.h"

#include <memory>

namespace game {

namespace {

// Carries the game from the player's death to the main menu. ShowPlayerDeadEffect plays the
// explosion and, outside PvP, starts WaitForRevive, which picks between a change of plane, the
// revive window, the expedition's end and the results. BeforeBackMainMenuCallback books progress,
// gift offers, tasks and kills from the battle's counters and reads the time from the battle
// screen, so it needs that screen still present. DoBackMainMenuLogic then tears the battle down
// step by step and loads the menu scene.
constexpr int kPlayNormalGame = 13;
constexpr int kKillEnemy = 3;
constexpr int kKillBoss = 4;
constexpr int kPlayEndlessGame = 23;
constexpr int kPlayActivityGame = 12;
// The planes whose ownership skips step 3 of the gift cycle.
constexpr int kCyclePlanes[] = {6, 8, 11};

}  // namespace

void GameManager::ShowPlayerDeadEffect() {
    // An even chance between two explosion prototypes.
    const int proto = engine::Random::Range(0, 100) < 50 ? 79 : 80;
    if (engine::GameObject* prefab = GetProtoTypeObject(proto)) {
        prefab->SetName("Death_boom");
        PoolManager* pool = PoolManager::GetInstance();
        engine::GameObject* boom = pool ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prefab), true) : nullptr;
        if (boom) {
            // Parent first, then world position and scale: parenting without keeping the world
            // position would otherwise shift the explosion away from the plane.
            if (engine::GameObject* node = GetRegisterGameObject("EffectNode"))
                boom->transform()->SetParent(node->transform(), false);
            if (const engine::GameObject* plane = GameObjectOf(mPlayer_.get()))
                boom->transform()->SetPosition(plane->transform()->position());
            boom->transform()->SetLocalScale(engine::Vector3{2, 2, 2});
        }
    }
    // These modes let the player go on with another plane, so the index of the lost one is
    // recorded before WaitForRevive looks for planes to offer.
    if (mGameModeType_ == GameModeType::eEndlessMode || mGameModeType_ == GameModeType::eHonorRoadMode) {
        if (const auto plane = mRunningData_->GetPlayerPlaneData())
            mEndlessRebirthedPlaneIndexes_.push_back(plane->mDataIndex_);
    }
    // PvP deaths belong to the PvP services.
    if (!IsPvpLevel()) StartCoroutine(WaitForRevive());
}

engine::Routine GameManager::WaitForRevive() {
    // Control is taken away before the one-second pause, so the explosion can play without player
    // input.
    SetmGameState_(GameState::ePlayingNotControl);
    co_await engine::WaitForSeconds(1);
    const StageData* stage = mRunningData_->GetCurrentStageData();
    // Shared by the endless branch and the ordinary one, so both report the lost level before the
    // game-over window opens.
    const auto results = [this] {
        mBattleHooks_->doLevelSuccessDot(false);
        CreatePopUp(WindowNames::kUI_GameOver);
    };
    if (mGameModeType_ == GameModeType::eEndlessMode || mGameModeType_ == GameModeType::eHonorRoadMode) {
        // Shared with the window, which may call back after this routine is gone.
        auto picked = std::make_shared<int>(-1);
        // The window opens only if a plane can be offered and a change is left. Otherwise picked
        // stays -1 and the run goes on to the results.
        if (!mBattleHooks_->GetEndlessRebirthablePlaneDataList().empty() && EndlessChangePlaneRemainingTime > 0) {
            engine::GameObject* window = CreatePopUp(WindowNames::kUI_Endless_SelectPlane);
            if (auto* select = window ? window->GetComponent<IUI_Endless_SelectPlane>() : nullptr)
                select->SetSelectCallback([picked](int index) { *picked = index; });
            co_await WaitWindowGone(engine::Ref<engine::GameObject>(window));
        }
        // Read after the window has gone. A value of -1 means no window was offered or it closed
        // without a choice; an index with no plane data is treated the same way.
        const int chosen = *picked;
        auto& planes = mRunningData_->GetAllPlaneDataDic();
        const auto it = planes.find(chosen);
        if (chosen >= 0 && it != planes.end() && it->second) {
            EndlessRunningPlaneIndex = chosen;
            if (IPlayer* player = mPlayer_.get()) {
                // The new plane's data is set before the revive, so the player comes back as the
                // chosen plane.
                player->ChangePlaneData(*it->second);
                player->revive();
            }
            // Spent only on a valid choice, so closing the window does not cost a change.
            --EndlessChangePlaneRemainingTime;
            co_return;
        }
        results();
        co_return;
    }
    // When the tutorial shows its own dialog, that dialog takes over and neither revive nor
    // results follow from here.
    if (CheckPopTutorialPlaneDialog()) co_return;
    const bool noRevive = stage && (stage->mActivityType_ == ActivityType::eWorldBoss ||
                                    stage->mActivityType_ == ActivityType::eBossRush);
    // World boss and boss rush go straight to the results, as does a second death after the revive
    // window was offered. This is tested before the expedition branch.
    if (noRevive || mRunningData_->mRevivedTag) {
        results();
    } else if (IsExpeditionLevel()) {
        SetmGameState_(GameState::eEndPlay);
        mRunningData_->IsShowExpeditionMainUI = true;
        mBattleHooks_->ExpeditionBattleOverDeal(false);
        ShowCurtain(false);
    } else {
        // Set when the window opens, not when the player accepts, so the offer is made once even
        // if it is declined.
        mRunningData_->mRevivedTag = true;
        CreatePopUp(WindowNames::kUI_Revive);
    }
}

void GameManager::Revived() {
    // The state and the battle flag are set before the two saves, so the saves run with the battle
    // marked as going on.
    SetmGameState_(GameState::ePlaying);
    mInBattleTag_ = true;
    SaveBattleData(mArchiveData_.get(), true);
    SaveBattleDetailData(mArchiveData_.get(), true);
}

void GameManager::BeforeBackMainMenuCallback() {
    GameRunningData& m = *mRunningData_;
    const int stageIndex = mCurrentStageIndex_;
    // Waves passed trail the wave counter by two: a counter of 22 gives 20, just enough for the
    // stage 1 condition below.
    const int passed = mCurrentWave_ - 2;
    if (IsNormalModeType()) {
        if (stageIndex > 0 && !mIsHaveShowSpecial && (stageIndex != 1 || passed >= 20)) IsShowSpecialKAC2 = true;
        if (IsLevelDefeat && stageIndex > 0 && !mIsPayPlayer_ && failTimeThisTurn == 0) failTimeThisTurn = 1;
        // Replaying a stage below the furthest one skips this whole block, so it changes neither
        // the saved progress nor the failure count that leads to gift offers.
        if (stageIndex >= m.mAchieveStage_) {
            m.mAchieveStage_ = stageIndex;
            // Keeps the better wave, so a weaker attempt does not lower the record.
            m.mAchieveWave_ = std::max(m.mAchieveWave_, passed);
            const StageData* stage = m.GetCurrentStageData();
            // With 30 waves in stage 4 and a counter of 32, passed is 30: mAchieveStage_ becomes 5
            // and mAchieveWave_ returns to 0. If stage 4 is not the last, the current stage also
            // moves to 5.
            if (stage && m.mAchieveWave_ >= stage->mWaveCount_) {
                m.mAchieveStage_ += 1;
                m.mAchieveWave_ = 0;
                if (stageIndex < m.GetAllStagesCount() - 1) {
                    IsUnluckStage = true;
                    mCurrentStageIndex_ += 1;
                } else {
                    // On the last stage the current index stays put, as there is no next stage to
                    // select, while mAchieveStage_ still moves past it.
                    IsCompletedAllStage = true;
                    SaveOtherInfo(mArchiveData_.get(), true, false);
                }
                SetCurrentStageIndex(mCurrentStageIndex_);
            }
            SaveStageProgress(mArchiveData_.get(), true, false);
            // Steps run 1, 2, 3, 4 and back to 1; a reset value of 0 leads to 1. The check
            // afterwards may skip steps that have nothing to offer.
            const auto cycleStep = [this] {
                mPopUICycleIndex_ = mPopUICycleIndex_ + 1 < 5 ? mPopUICycleIndex_ + 1 : 1;
                ChechFailPopGiftLogic();
            };
            // An unlocked stage wipes the failure count and the gift cycle, so the new stage
            // starts from zero.
            if (IsUnluckStage) {
                mLevelFailTimes_ = 0;
                mPopUICycleIndex_ = 0;
                mPopUITypeIndex_ = 0;
            } else if (stageIndex == 7) {
                // Stage 7 makes its offer on the third count and stage 3 on the second. Their own
                // gift comes first; once it is bought they use type 1 and advance the common
                // cycle. The count restarts after an offer.
                if (++mLevelFailTimes_ >= 3) {
                    mLevelFailTimes_ = 0;
                    mPopUITypeIndex_ = mIsBuyPerfectEpicGift_ ? 1 : 3;
                    if (mIsBuyPerfectEpicGift_) cycleStep();
                }
            } else if (stageIndex == 3) {
                if (++mLevelFailTimes_ >= 2) {
                    mLevelFailTimes_ = 0;
                    mPopUITypeIndex_ = mIsBuyEpicGift_ ? 1 : 2;
                    if (mIsBuyEpicGift_) cycleStep();
                }
            } else if (stageIndex == 2 || (stageIndex >= 4 && stageIndex <= 6) ||
                       (stageIndex >= 8 && stageIndex <= 14)) {
                if (++mLevelFailTimes_ >= 3) {
                    mPopUITypeIndex_ = 1;
                    mLevelFailTimes_ = 0;
                    cycleStep();
                }
            }
        }
        UpdateDailyTaskByType(kPlayNormalGame, 1);
        UpdateWeekTaskProgress(kPlayNormalGame, 1);
    }
    mFirstPlayBackTag = mFirstPlayTag_;
    const int bosses = m.mKillBossCountInBattle_;
    const int enemies = m.mKillMonsterCountInBattle_;
    // Skipped when nothing was killed, so the tasks do not receive empty updates.
    if (bosses > 0 || enemies > 0) {
        UpdateDailyTaskByType(kKillBoss, bosses);
        UpdateDailyTaskByType(kKillEnemy, enemies);
        UpdateWeekTaskProgress(kKillBoss, bosses);
        UpdateWeekTaskProgress(kKillEnemy, enemies);
    }
    if (mGameModeType_ == GameModeType::eEndlessMode) {
        UpdateDailyTaskByType(kPlayEndlessGame, 1);
        UpdateWeekTaskProgress(kPlayEndlessGame, 1);
    } else if (mGameModeType_ == GameModeType::eActivityMode) {
        UpdateDailyTaskByType(kPlayActivityGame, 1);
        UpdateWeekTaskProgress(kPlayActivityGame, 1);
    }
    // A negative total is left alone and adds nothing. Saving and syncing happen only when the
    // total really changed.
    if (m.mTotalKillCount_ >= 0 && bosses + enemies > 0) {
        m.mTotalKillCount_ += bosses + enemies;
        SavePlayerInfo(mArchiveData_.get(), true, false);
        Sync();
    }
    if (const IUI_InGame* hud = BattleScreen()) m.mGameTime_ = hud->mGameTime();
}

void GameManager::ChechFailPopGiftLogic() {
    // True only if planes 6, 8 and 11 are all owned; a single missing one keeps step 3 in the
    // cycle.
    const auto ownsAll = [this] {
        for (const int plane : kCyclePlanes)
            if (!mBattleHooks_->IsPlaneGot(plane)) return false;
        return true;
    };
    while (mPopUICycleIndex_ == 3 && ownsAll()) ++mPopUICycleIndex_;
    // Checked after step 3, because skipping that step leads here: with the three planes owned and
    // no special gift, 3 becomes 4 and then 1.
    if (mPopUICycleIndex_ == 4 && !mBattleHooks_->HasSpecialGift()) mPopUICycleIndex_ = 1;
}

namespace {

// The teardown is spread over several frames so that one stage finishes before the next begins.
// The slider is a Ref because it may disappear while the routine waits.
engine::Routine BackMainMenu(GameManager* gm, engine::Ref<engine::Slider> bar) {
    co_await engine::WaitForSeconds(0.3);
    engine::Input::SetMultiTouchEnabled(false);
    gm->IsInFightScene = false;
    gm->mFirstGoToMainMenuTag = false;
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->ClearData();
    co_await engine::NextFrame();
    gm->ResetBattleData(true);
    co_await engine::NextFrame();
    // Tweens are killed without completing before the pool is cleared, so none goes on moving a
    // pooled object that has been removed.
    engine::Tweens::KillAll(false);
    co_await engine::NextFrame();
    if (PoolManager* pool = PoolManager::GetInstance()) pool->ClearAll();
    co_await engine::NextFrame();
    // Back to normal speed before the next wait, which would stretch under a slowed battle clock.
    engine::Time::SetTimeScale(1);
    GameManager::ResetSoundPitch();
    if (GameProtoObjectsManager* protos = GameProtoObjectsManager::GetInstance()) protos->ReleaseAll();
    co_await engine::WaitForSeconds(1);
    co_await GameManager::FillLoadingBar(bar);
    UI_Manager::ResetWindowsSortingOder(0);
    // State, fight status and boss data are reset before the menu scene loads, so its objects
    // start with no battle in progress.
    gm->SetmGameState_(GameManager::GameState::eNormal);
    gm->FightStatus = GameManager::PlayerFightStatus::eNone;
    gm->mBossRushSkilllv_ = 1;
    gm->BattleHooks().ResetWorldBossData();
    co_await engine::NextFrame();
    if (auto load = engine::SceneManager::LoadSceneAsync("Scene_MainMenu")) co_await load;
    // Runs after the scene load has been awaited, so the curtain call falls in the menu scene.
    gm->ShowCurtain(true);
}

}  // namespace

void GameManager::DoBackMainMenuLogic(engine::Slider* PB_Loading) {
    StartCoroutine(BackMainMenu(this, engine::Ref<engine::Slider>(PB_Loading)));
}

void GameManager::ClearDataWhenBattleQuit() {
    mRunningData_->ClearBattleTimeLimitBox();
    // Only normal mode raises the limit, by the number of equipment pieces dropped in this battle;
    // the time-limit box is cleared in every mode.
    if (IsNormalModeType()) mDropEquipMaxCount_ += mRunningData_->mDroppedEquipCountInBattleScene_;
}

}  // namespace game

// Stage start: the loading scene's ready-play routine, the fresh start and the resume, the battle-start reset,
// the play routines up to the first wave, the wave-variant draw and the reset of the resumable record.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/IDefendObjectController.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Slider.h"
#include "ui/GameProtoObjectsManager.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"

namespace game {

namespace {

using Mode = GameManager::GameModeType;

// Runs as a coroutine over the loading bar. Tutorial data, pools and prototypes are dropped one
// per frame before the new scene loads, and each manager is looked up right before use and skipped
// if it is gone. Only after Scene_Game is in does the battle itself start or resume.
engine::Routine ReadyPlay(GameManager* gm, engine::Ref<engine::Slider> bar) {
    co_await engine::WaitForSeconds(0.3);
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance()) tutor->ClearData();
    co_await engine::NextFrame();
    if (PoolManager* pool = PoolManager::GetInstance()) pool->ClearAll();
    co_await engine::NextFrame();
    if (GameProtoObjectsManager* protos = GameProtoObjectsManager::GetInstance()) protos->ReleaseAll();
    co_await engine::NextFrame();
    if (GameManager::GAME_CN != 1 && gm->mEditorDataVorn_) {
        // A sound the table lacks must not stop the battle from starting.
        try {
            gm->PlayMusic(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_BattleBegain_String), false);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("DoReadyPlayLogic: no battle-begin sound | ") + e.what());
        }
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(1);
    co_await GameManager::FillLoadingBar(bar);

    // State and fight status change before the load, so whatever runs while Scene_Game comes up
    // already reads ePlaying and eFree.
    gm->SetmGameState_(GameManager::GameState::ePlaying);
    gm->FightStatus = GameManager::PlayerFightStatus::eFree;
    if (auto load = engine::SceneManager::LoadSceneAsync("Scene_Game")) co_await load;
    engine::Time::SetTimeScale(1);
    GameManager::ResetSoundPitch();

    const Mode mode = gm->GetGameModeType();
    // Resuming needs the tag and a mode that supports it. With mResumeGameTag set, an endless
    // battle resumes, while an honor road one still starts afresh from ResetStageFightingVars.
    if (!gm->mResumeGameTag || mode == Mode::eActivityMode || mode == Mode::eFirstPlayMode ||
        mode == Mode::eHonorRoadMode) {
        gm->DoGameFightingStartLogic();
    } else {
        gm->DoGameFightingResumeLogic();
    }
    // Set only once the start or resume logic has filled the battle state. The save after it is
    // requested in every mode; SaveBattleData itself turns away the battles that are not resumed.
    gm->mBattleDataInitTag_ = true;
    gm->SaveBattleData(gm->mArchiveData_.get(), true);
    gm->PauseGame(false, 0, engine::Ease::Unset);
    if (gm->mBattleTutorialMoveTag_) gm->ShowCurtain(true);
}

}  // namespace

void GameManager::DoReadyPlayLogic(engine::Slider* PB_Loading) {
    // The routine outlives this call, so it gets the slider as a Ref rather than as a raw pointer.
    StartCoroutine(ReadyPlay(this, engine::Ref<engine::Slider>(PB_Loading)));
}

// Chooses the loading work from the state set before the loading scene was entered. A state
// without a case, ePlaying for example, starts nothing here.
void GameManager::DoLoadingSceneLogic(engine::Slider* PB_Loading) {
    switch (mGameStateV_) {
        case GameState::eReadyPlay:
            DoReadyPlayLogic(PB_Loading);
            break;
        case GameState::eEndPlay:
            // An activity or first-play battle hands the menu a normal stage again.
            if (mGameModeType_ == GameModeType::eActivityMode || mGameModeType_ == GameModeType::eFirstPlayMode)
                SetCurrentStageIndex(mCurrentStageIndex_);
            DoBackMainMenuLogic(PB_Loading);
            break;
        case GameState::eNormal:
            DoBackMainMenuLogic(PB_Loading);
            break;
        default:
            break;
    }
}

// The maximum only ever rises here: after a combo of 12, SetLevelCombo(0) clears the running combo
// and leaves mLevelMaxCombo_ at 12.
void GameManager::SetLevelCombo(int v) {
    mLevelCombo_ = v;
    if (v > mLevelMaxCombo_.Value()) mLevelMaxCombo_ = v;
}

// Belongs to the fresh start alone. DoGameFightingResumeLogic must not call it, since it would
// wipe the wave counter and the revive flags that a resumed battle carries on with.
void GameManager::ResetStageFightingVars() {
    UpdateRunningStageProgress();
    SetmGameState_(GameState::ePlaying);
    // The counter runs ahead of the wave list. StartGame raises it from 1 to 2 before the first
    // wave and passes mCurrentWave_ - 2, which is 0, to CreateGameWave. Changing this start value
    // shifts every wave index and the boss wave test.
    mCurrentWave_ = 1;
    mCurrentWaveSecondStep_ = 0;
    mSceneBackgroundUseMaterialSaver_.clear();
    mKillEnemyRecoveryHpVal_ = 0;
    mEnemyBulletSpeedDownFactor_ = 1;
    mPlayerRemainingRebornTime_ = 0;
    mFirstReviveInFirstStage_ = false;
    mTrialPlaneRevivedTag_ = false;
    mPlayerDmgStatisMap_.clear();
    mIsInMulitClipStage_ = false;
    mMulitClipIndex_ = 0;
    mCurrentMulitClipObject_.Reset();
    IsTutorialPlaneAttackUp = false;
    mLevelScore_ = 0;
    SetLevelCombo(0);
    mLevelPerfectKill_ = true;
    mLevelPerfectDodge_ = true;
    mLevelBossScore_ = 0;
    mLevelBossKillCount_ = 0;
    // Stays at -1 until DoGameFightingStartLogic has initialised the running data and sets it to
    // 0.
    mBattleTimer_ = -1;
    mLevelComplete_ = false;
    // A battle counts as lost until WaitPlayerGoOut clears the flag, so leaving it in some other
    // way needs no extra bookkeeping here.
    IsLevelDefeat = true;
    mEndlessMapRandSet_.clear();
    mEndlessRebirthedPlaneIndexes_.clear();
    EndlessRunningPlaneIndex = -1;
    mEndlessMapIndex_ = -1;
    EndlessChangePlaneRemainingTime = mGameModeType_ == GameModeType::eHonorRoadMode ? 0 : 2;
    mResumeEndlessWaveIndex = -1;
    mEndlessRunnningWaveIndex = -1;
}

// Resets the battle variables first, then initialises the running data, then branches: endless by
// mode, the rest by the type of the selected stage. Each branch sets up the mode object and
// launches its own coroutine.
void GameManager::DoGameFightingStartLogic() {
    FightStatus = PlayerFightStatus::eFree;
    IsInFightScene = true;
    ResetStageFightingVars();
    // Selecting a stage also selects that stage's mode, so activity, endless, honor road and
    // first-play battles skip it to keep the mode they were entered with.
    if (mGameModeType_ != GameModeType::eActivityMode && mGameModeType_ != GameModeType::eEndlessMode &&
        mGameModeType_ != GameModeType::eHonorRoadMode && !mFirstPlayTag_) {
        SetCurrentStageIndex(mCurrentStageIndex_);
    }
    mRunningData_->InitWhenBattleStart();
    mRunningData_->InitWhenBattleStartPartial();
    // Read after both init calls, so that whatever they reset is reset before the expedition's own
    // progress comes in.
    if (IsExpeditionLevel()) LoadBattleExpeditionData(mArchiveData_.get());
    mBattleTimer_ = 0;
    // Endless battles return from this block and so never depend on the stage record looked up
    // below. Without the loaded table the music paths keep the values they had.
    if (mGameModeType_ == GameModeType::eEndlessMode) {
        if (mEditorDataVorn_) {
            const VornGameData vorn = GetVornData();
            mEndlessBatlleMusicPath_ = vorn.GetGameDataString(
                VornGameDataId::GD_TYPE_MainOption, 0, VornGameDataId::GD_ID_MainOption_UnlimitStageMusic_String);
            mEndlessBossMusicPath_ = vorn.GetGameDataString(VornGameDataId::GD_TYPE_MainOption, 0,
                                                            VornGameDataId::GD_ID_MainOption_UnlimitBOSSMusic_String);
        }
        LastBattleMusicPath.clear();
        InitGameModeObject();
        StartCoroutine("StartEndlessGame");
        mBattleHooks_->InitLoopMapSystem();
        return;
    }
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) return;
    if (stage->mStageType_ == StageType::eScrollMap) {
        // A scroll stage brings its own map as a clip, so the looping map is hidden instead of
        // initialised.
        mBattleHooks_->HideLoopMapSystem();
        InitGameModeObject();
        mIsInMulitClipStage_ = stage->mIsMulitClipStage_;
        UpdateBundle();
        // The clip comes from the stage bundle; a stage without one starts with no map.
        const auto& clips = stage->mMulitClipPrefabPathArray_;
        // A single-clip stage uses its running prefab. A multi-clip stage takes the entry at
        // mMulitClipIndex_, which the reset has just set to 0, so the first clip; an index outside
        // the array gives an empty path instead of an out-of-range read.
        const std::string path = !mIsInMulitClipStage_ ? stage->mStageRunningPrefabPath_
                                 : mMulitClipIndex_ >= 0 && mMulitClipIndex_ < static_cast<int>(clips.size())
                                     ? clips[mMulitClipIndex_]
                                     : std::string();
        engine::GameObject* clip = PlaceStageClip(path);
        if (clip && mIsInMulitClipStage_) mCurrentMulitClipObject_ = clip;
        StartCoroutine("StartScrollMapGame");
    } else if (stage->mStageType_ == StageType::eNormalWave) {
        StartNormalWaveStage();
    }
}

// StartGame waits at least one frame before it calls StartScrollLoopMapInScene, so the loop map
// initialised on the last line here is ready by then.
void GameManager::StartNormalWaveStage() {
    InitGameModeObject();
    StartCoroutine("StartGame");
    mBattleHooks_->InitLoopMapSystem();
}

// Counterpart of DoGameFightingStartLogic for a saved battle. It clears only per-scene leftovers
// such as background materials and damage statistics, and leaves wave, score and skills alone;
// InitPlayerDataInStartGame later hands skills and HP back to the plane.
void GameManager::DoGameFightingResumeLogic() {
    // Selecting the stage takes the stage's own mode: an activity or endless run keeps the mode it was saved in.
    if (mGameModeType_ != GameModeType::eActivityMode && mGameModeType_ != GameModeType::eEndlessMode)
        SetCurrentStageIndex(mCurrentStageIndex_);
    IsInFightScene = true;
    IsLevelDefeat = true;
    SetmGameState_(GameState::ePlaying);
    mSceneBackgroundUseMaterialSaver_.clear();
    mPlayerDmgStatisMap_.clear();
    mRunningData_->InitWhenBattleResume();
    // The one saved flag stands for three others, which are rebuilt from it here.
    if (mTrialPlaneRevivedTag_) {
        IsWillShowBuyPlane = true;
        mFirstReviveInFirstStage_ = true;
        mRunningData_->mRevivedTag = true;
    }
    if (mGameModeType_ == GameModeType::eEndlessMode) {
        LastBattleMusicPath.clear();
        mBattleHooks_->InitLoopMapSystem();
        InitGameModeObject();
        StartCoroutine("StartEndlessGame");
    } else {
        InitGameModeObject();
        StartCoroutine("StartGame");
        mBattleHooks_->InitLoopMapSystem();
    }
    UpdateRunningStageProgress();
}

// The handle is emptied before the mode check, so a defend object from an earlier battle is not
// seen by another mode. It also stays empty when the prefab is missing or lacks the controller
// component.
void GameManager::InitGameModeObject() {
    mDefendObjectController_.Reset();
    if (mGameModeType_ != GameModeType::eDefendMode) return;
    const auto prefab = engine::Resources::Load<engine::GameObject>("ScenePrefab/DefendObject");
    if (!prefab) return;
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    // The component is found through its interface, but the handle stores an engine::Behaviour,
    // hence the cast across.
    if (auto* defend = go ? go->GetComponent<IDefendObjectController>() : nullptr)
        mDefendObjectController_ = dynamic_cast<engine::Behaviour*>(defend);
}

// Draws one candidate index per wave of the stage. BattleWaveIndexList runs parallel to
// mBattleWaveDataList_, so entry i must always belong to wave i.
void GameManager::ResetBattleWaveIndex() {
    BattleWaveIndexList.clear();
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) return;
    for (int i = 0; i < static_cast<int>(stage->mBattleWaveDataList_.size()); ++i) {
        const std::string& text = stage->mBattleWaveDataList_[i].mWaveCreateRandomStr_;
        const auto list = text.empty() ? std::nullopt : GetRandomWaveListByGameModeType(text, *stage, i);
        if (!list || list->empty()) {
            // A wave with no random text or no candidates still gets an entry, -1; skipping it
            // would shift the choices of all later waves.
            BattleWaveIndexList.push_back(-1);
        } else if (stage->mGameModeType_ == GameModeType::eHonorRoadMode) {
            // Honor road is not random: the choice grows with progress. With 3 sets, 7 completed
            // levels give 7 / 3 = 2. No sets at all gives 0 and avoids dividing by zero.
            const int sets = static_cast<int>(mRunningData_->mHonorRoadBattleWaveDataList_.size());
            BattleWaveIndexList.push_back(sets > 0 ? mHonorRoadCompleteLevelNum_ / sets : 0);
        } else {
            BattleWaveIndexList.push_back(engine::Random::Range(0, static_cast<int>(list->size())));
        }
    }
    // Drawing the candidates marks boss groups as used; the battle starts with none used.
    mUsedWaveIndexSet.clear();
}

// Leads a normal-wave start or a non-endless resume up to the first wave. FightStatus stays eFree
// through player setup, timeline, dialogs and skill choice, and turns to eFighting only just
// before the wave is created.
engine::Routine GameManager::StartGame() {
    FightStatus = PlayerFightStatus::eFree;
    ResetBattleWaveIndex();
    UpdateBundle();
    mRegisterBossSaver_.clear();
    mUsedWaveIndexSet.clear();
    if (!mBattleTutorialMoveTag_) mBattleHooks_->ShowCanvasBlack();
    co_await engine::NextFrame();
    // Awaited in full, so restored skills and HP are on the plane before the start timeline and
    // the skill choice.
    co_await InitPlayerDataInStartGame();
    mBattleHooks_->StartScrollLoopMapInScene();
    co_await mBattleHooks_->PlayGameStartTimeline();
    if (!mBattleTutorialMoveTag_) {
        mBattleHooks_->TrackLevelStart(0);
        co_await mBattleHooks_->ShowFirstEnterTutorialDialog();
    }
    if (mGameModeType_ == GameModeType::eDefendMode && !mStage3TeachTag_)
        co_await mBattleHooks_->ShowDefendModeTutorialDialog();
    if (mResumeGameTag)
        co_await mBattleHooks_->ShowSelectSkillOnGameStartResume();
    else
        co_await mBattleHooks_->ShowSelectSkillOnGameStart();

    // Must come before the saves and the boss test, which both work with the raised counter.
    IncreaseWaveIndex();
    SaveBattleData(mArchiveData_.get(), true);
    SaveBattleDetailData(mArchiveData_.get(), true);
    SaveExpeditionBattleData(mArchiveData_.get(), true, false);
    // The wave is held back until the warning window is gone.
    if (IsBossWave(mCurrentWave_)) {
        PlayBGMInBattleScene(true);
        engine::GameObject* warning = CreatePopUp(WindowNames::kUI_BossWarning);
        co_await WaitWindowGone(warning);
    }
    if (IsPvpLevel()) {
        UI_Manager* ui = UI_Manager::GetInstance();
        // Realtime seconds pass even if the time scale is 0. The manager is fetched again after
        // the wait because it may have been destroyed meanwhile.
        if (ui) ui->InvokeRefreshEvent("Show", RefreshGroups::kShowPvpGo);
        co_await engine::WaitForSecondsRealtime(4);
        if ((ui = UI_Manager::GetInstance())) ui->InvokeRefreshEvent("Hide", RefreshGroups::kShowPvpGo);
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("NewWaveStart", RefreshGroups::kPlayerEvent);
    FightStatus = PlayerFightStatus::eFighting;
    // Turns the counter into a zero-based index: 2 gives wave 0, 3 gives wave 1.
    co_await CreateGameWave(mCurrentWave_ - 2);
}

// Gives the plane its skills back for a resumed battle or an expedition. Other battles leave at
// the co_return, having nothing to add and so nothing to refresh.
engine::Routine GameManager::InitPlayerDataInStartGame() {
    if (!mPlayer_) co_return;
    const engine::Ref<IPlayer> player = mPlayer_;
    // The wait also ends when the player is gone; otherwise it would never finish. The check after
    // it tells the two cases apart.
    const engine::WaitUntil initDone([player] { return !player || player->IsInitDone(); });
    co_await initDone;
    if (!player) co_return;
    player->SetEmitterPause(true);
    mNeedShowPauseUIWhenLoseFocus_ = true;
    if (mResumeGameTag) {
        // Loops over a copy, so adding a skill may change the collected list without breaking the
        // iteration.
        for (const int row : std::vector<int>(mGettedStageSkillIndexList_)) {
            if (mRunningData_->IsEquipmentSkill(static_cast<StageSkillType>(row))) continue;
            auto ss = std::dynamic_pointer_cast<StageSkill>(mRunningData_->CreateBaseItem(15, row, 1, 1, 0));
            mRunningData_->AddStageSkillToPlayer(ss, true, false);
        }
        // ResetBattleData stores -10000 for "no saved HP"; such a value is passed over and the
        // plane keeps the HP it was initialised with.
        if (mPlayerHp_ > 0) player->SetPlayerHP(mPlayerHp_);
    } else if (IsExpeditionLevel()) {
        for (const int row : mExpeditionGettedSkillIndexList_) {
            auto ss = std::dynamic_pointer_cast<StageSkill>(mRunningData_->CreateBaseItem(15, row, 1, 1, 0));
            mRunningData_->AddStageSkillToPlayer(ss, false, false);
        }
    } else {
        co_return;
    }
    player->RefreshPlayerData(true, true);
}

// Creates no wave and leaves the wave counter alone: after one frame it pauses the emitter and
// hands over to the PlayerEnter timeline.
engine::Routine GameManager::StartScrollMapGame() {
    FightStatus = PlayerFightStatus::eFighting;
    mRegisterBossSaver_.clear();
    mUsedWaveIndexSet.clear();
    mNeedShowPauseUIWhenLoseFocus_ = true;
    co_await engine::NextFrame();
    if (IPlayer* player = mPlayer_.get()) {
        player->SetEmitterPause(true);
        mNeedShowPauseUIWhenLoseFocus_ = true;
    }
    PlayTimeLine("PlayerEnter");
}

// Empties the resumable record in memory. With save set, the cleared state is also written, so the
// old battle cannot be resumed from those sections.
void GameManager::ResetBattleData(bool save) {
    mInBattleTag_ = false;
    mBattleDataInitTag_ = false;
    mResumeGameTag = false;
    mSelectedTalentRandSkillTag_ = false;
    mSelectedPlaneSkillRandSkillTag_ = false;
    mSelectedEndlessRandSkillTag_ = false;
    mExtraGenxingUsedTag_ = false;
    mEndlessRebirthedPlaneIndexes_.clear();
    mGettedStageSkillIndexList_.clear();
    mDropItemList_.clear();
    mTalentRandSkillIndexList_.clear();
    mPlaneSkillRandSkillIndexList_.clear();
    mEndlessRandSkillIndexList1_.clear();
    mEndlessRandSkillIndexList2_.clear();
    mPlayerHp_ = -10000;
    if (!save) return;
    SaveBattleDetailData(mArchiveData_.get(), true);
    SaveBattleData(mArchiveData_.get(), true);
}

}  // namespace game

// Waves and stage completion: the candidate list of a wave, its creation from the wave list's template, the
// cleared wave, the next-wave routine and the stage-complete routine.
#include "controller/GameManager.h"
#include "controller/battle/WaveText.h"
#include "controller/links/IBattleFlowHooks.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr auto PackagedPath = &WaveText::PackagedPath;
constexpr auto ParseWhole = &WaveText::ParseWhole;
constexpr auto RemoveUsed = &WaveText::RemoveUsed;
constexpr auto Split = &WaveText::Split;

}  // namespace

// Returns the candidates from which the caller takes one by position. nullopt means the table is
// too short for the defend step; an empty list means the used entries left nothing.
// CreateGameWaveInCommonMode skips the wave in both cases. A text without "/" comes back as its
// one entry without a look at mUsedWaveIndexSet, so a fixed wave may repeat.
std::optional<std::vector<std::string>> GameManager::GetRandomWaveListByGameModeType(const std::string& randomStr,
                                                                                     const StageData& sd,
                                                                                     int waveIndex) {
    if (randomStr.find('/') == std::string::npos) return std::vector<std::string>{randomStr};
    std::vector<std::string> entries = Split(randomStr, '/');
    if (mGameModeType_ == GameModeType::eDefendMode) {
        const int n = static_cast<int>(entries.size());
        const int R = waveIndex >= 0 && waveIndex < static_cast<int>(sd.mBattleWaveDataList_.size())
                          ? sd.mBattleWaveDataList_[waveIndex].mSecondStepWaveRandomRange_
                          : 0;
        const int s = mCurrentWaveSecondStep_;
        if (R > 0) {
            // Each second step has its own block of R entries. With R = 3 and six entries, step 0
            // takes entries 0 to 2 and step 1 entries 3 to 5; step 2 would need 9 and is refused
            // before the iterators run past the end. Without a positive R the whole list stays.
            if (R * (s + 1) > n) {
                engine::Log::Error(fmt::format("防守关卡中 关卡{0} 波数{1}中数据异常 随机关卡数量不足支撑二阶随机",
                                               sd.mIndex_, waveIndex));
                return std::nullopt;
            }
            entries = std::vector<std::string>(entries.begin() + R * s, entries.begin() + R * (s + 1));
        }
        // Used entries go only after the cut; removing them earlier would shift the blocks of
        // later steps.
        RemoveUsed(entries, mUsedWaveIndexSet);
        return entries;
    }
    if (mGameModeType_ == GameModeType::eBossMode) {
        mTempUseList_.clear();
        if (entries.size() % 4 != 0) return entries;
        for (const std::string& e : entries)
            if (!mUsedWaveIndexSet.count(e)) mTempUseList_.push_back(e);
        // A group is drawn only while the unused entries still divide by four and hold no ":"
        // pieces. Otherwise they go back as they are and nothing is marked used here.
        if (mTempUseList_.size() % 4 != 0 || mTempUseList_.empty() || randomStr.find(':') != std::string::npos)
            return mTempUseList_;
        // Every group may be drawn, the last one too.
        const int groups = static_cast<int>(mTempUseList_.size() / 4);
        const int k = engine::Random::Range(0, groups);
        std::vector<std::string> group(mTempUseList_.begin() + 4 * k, mTempUseList_.begin() + 4 * k + 4);
        // The whole group counts as used at once, although the caller makes its wave from one of
        // the four. With eight entries left and k = 1, entries 4 to 7 are gone for later draws.
        mUsedWaveIndexSet.insert(group.begin(), group.end());
        return group;
    }
    RemoveUsed(entries, mUsedWaveIndexSet);
    return entries;
}

// Creates the wave at the zero-based `index`; in defend mode DoNextWaveLogic starts it again with
// the same index for each further step. It ends once the wave's object exists, not when its
// enemies are gone: that news comes through the finish handler.
engine::Routine GameManager::CreateGameWave(int index) {
    GetMoreBossTotalMaxHp = 0;
    mDoDefendObjectControllerLogic_ = true;
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) {
        engine::Log::Error(fmt::format("未发现第{0}关卡数据", mCurrentStageIndex_));
        co_return;
    }
    if (mGameModeType_ == GameModeType::eActivityMode && stage->mActivityType_ == ActivityType::eWorldBoss) {
        CreateGameWaveInWorldBoss(index);
        co_return;
    }
    // Only step 0 calls the hook, so a defend wave of several steps calls it once.
    if (mGameModeType_ != GameModeType::eActivityMode && mGameModeType_ != GameModeType::eEndlessMode &&
        mCurrentWaveSecondStep_ == 0)
        mBattleHooks_->DoNormalStageDot();
    const int records = static_cast<int>(stage->mBattleWaveDataList_.size());
    if (index >= 0 && index < records) {
        co_await CreateGameWaveInCommonMode(index);
    } else if (index >= records) {
        // A stage counting more waves than its table links: the missing ones pass as cleared, so the stage still
        // reaches its end instead of waiting for ever for an enemy.
        engine::Log::Error(
            fmt::format("第{0}关卡 第{1}波: the stage links only {2} waves", mCurrentStageIndex_, index, records));
        DoNextWaveLogic();
    }
}

// `index` must lie inside mBattleWaveDataList_: CreateGameWave checks that, and it is not checked
// again here.
engine::Routine GameManager::CreateGameWaveInCommonMode(int index) {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) co_return;
    const std::string text = stage->mBattleWaveDataList_[index].mWaveCreateRandomStr_;
    // A wave that cannot be made counts as cleared, so the battle moves on instead of waiting for ever.
    const auto skip = [this] { DoNextWaveLogic(); };
    if (text.empty()) {
        engine::Log::Error(fmt::format("未发现第{0}关卡 第{1}波 随机波数文本数据", mCurrentStageIndex_, index));
        skip();
        co_return;
    }
    const auto list = GetRandomWaveListByGameModeType(text, *stage, index);
    const auto fail = [&](const std::string& shown) {
        engine::Log::Error(
            fmt::format("第{0}关卡 第{1}波 随机波数文本数据异常 文本={2}", mCurrentStageIndex_, index, shown));
        skip();
    };
    if (!list || list->empty()) {
        fail(text);
        co_return;
    }
    // A wave beyond BattleWaveIndexList, or a position the candidates do not reach (5 in a group
    // of four), takes the first candidate.
    int k = index < static_cast<int>(BattleWaveIndexList.size()) ? BattleWaveIndexList[index] : 0;
    if (k < 0 || k >= static_cast<int>(list->size())) k = 0;
    std::string entry = (*list)[k];
    // The whole candidate is stored before PickPiece cuts it. RemoveUsed compares whole entries,
    // so storing "3" for "3:4" would leave that candidate open to a second draw.
    mUsedWaveIndexSet.insert(entry);
    entry = WaveText::PickPiece(entry);
    const auto parsed = ParseWhole(entry);
    if (!parsed) {
        fail(entry);
        co_return;
    }
    int n = *parsed;
    // Interaction skill 3 goes before 8, and only a positive index replaces the table's wave. The
    // range check below comes later so that it covers the replaced number too.
    if (IsPvpLevel()) {
        int m = 0;
        if (mBattleHooks_->IsInteractionSkillUsing(3, false))
            m = mBattleHooks_->GetPvpRandomEnemyWaveIndex();
        else if (mBattleHooks_->IsInteractionSkillUsing(8, false))
            m = mBattleHooks_->GetPvpRandomBossWaveIndex();
        if (m > 0) n = m;
    }
    if (!mAllWavesData_ || n < 0 || n >= static_cast<int>(mAllWavesData_->assetPaths.size())) {
        engine::Log::Warning(
            fmt::format("第{0}关卡 第{1}波: wave {2} is not in the wave list", mCurrentStageIndex_, index, n));
        skip();
        co_return;
    }
    // A copy, since the path is still needed after the load has suspended this routine. The 7
    // characters cut off below are the length of ".prefab".
    const std::string path = mAllWavesData_->assetPaths[n];
    engine::GameObject* prefab = nullptr;
    // Stage bundles come with asset delivery; every stage here reads the packaged templates.
    if (const auto resource = PackagedPath(path, 7)) {
        const auto request = engine::Resources::LoadAsync<engine::GameObject>(*resource);
        if (request) co_await request;
        prefab = request ? request->GetAsset<engine::GameObject>() : nullptr;
    }
    if (!prefab) {
        engine::Log::Warning(
            fmt::format("第{0}关卡 第{1}波: no wave template at {2}", mCurrentStageIndex_, index, path));
        skip();
        co_return;
    }
    _CreateWaveControllerGameObject(prefab, index, path);
}

// Puts the wave into the scene and ties its end to DoNextWaveLogic. The controller is reset first,
// so a failed creation does not leave the previous wave's controller in place.
void GameManager::_CreateWaveControllerGameObject(engine::GameObject* prefab, int, const std::string& dataPath) {
    mCurrentWaveController_.Reset();
    if (!prefab) return;
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    IWaveController* wave = go ? go->GetComponent<IWaveController>() : nullptr;
    if (!wave) {
        engine::Log::Warning("_CreateWaveControllerGameObject: no WaveController in " + dataPath);
        DoNextWaveLogic();
        return;
    }
    mCurrentWaveController_ = dynamic_cast<engine::Behaviour*>(wave);
    go->transform()->SetPosition(engine::Vector3{0, 0, 0});
    // An empty wave passes at once and returns before the handler is added, so it cannot start two
    // next-wave routines.
    if (wave->GetTotalEnemyCount() < 1) {
        DoNextWaveLogic();
        return;
    }
    wave->AddWaveFinishHandler([this] { DoNextWaveLogic(); });
}

// Reached both by a finished wave and by a skipped one. In eEndPlay it starts nothing, so a wave
// that ends late cannot carry on a battle that is over.
void GameManager::DoNextWaveLogic() {
    if (mGameStateV_ == GameState::eEndPlay) {
        mNeedShowPauseUIWhenLoseFocus_ = false;
        return;
    }
    if (mGameModeType_ != GameModeType::eDefendMode) {
        mBattleHooks_->doLevelSuccessDot(true);
        if (mGameModeType_ == GameModeType::eEndlessMode) {
            StartCoroutine("NextEndlessWave");
        } else if (IsPvpLevel()) {
            StartCoroutine("NextPvpWave");
        } else {
            // Free first: the routine may reach the stage's end (eFightEnd) before it first waits.
            FightStatus = PlayerFightStatus::eFree;
            StartCoroutine("NextWave");
        }
        return;
    }
    // With mSecondStepWaveCount_ = 3, the first two clears give 1 and 2 and create the same index
    // again; the third gives 3, sets the step back to 0 and moves on. A count of 0 or 1 moves on
    // after the first clear.
    ++mCurrentWaveSecondStep_;
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage) {
        engine::Log::Error(fmt::format("未发现第{0}关卡数据", mCurrentStageIndex_));
        return;
    }
    // The counter runs two ahead of the list: it is 2 while the wave at index 0 is fought.
    const int index = mCurrentWave_ - 2;
    const int steps = index >= 0 && index < static_cast<int>(stage->mBattleWaveDataList_.size())
                          ? stage->mBattleWaveDataList_[index].mSecondStepWaveCount_
                          : 0;
    if (mCurrentWaveSecondStep_ < steps) {
        StartCoroutine(CreateGameWave(index));
    } else {
        mCurrentWaveSecondStep_ = 0;
        StartCoroutine("NextWave");
    }
}

// Leads from a cleared wave to the next fight or to the stage's end. Stage, player and UI manager
// are fetched again after waits, since they may have changed while the routine was suspended.
engine::Routine GameManager::NextWave() {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    if (!stage || stage->mStageDf_ != StageDifficulty::eHard) {
        if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(true);
    }
    if (IsNormalModeType()) mBattleHooks_->TrackWavePassEvent(mCurrentStageIndex_, GetCurrentWaveIndex());
    co_await mBattleHooks_->CheckFirstPlayTutorialDialog();
    co_await mBattleHooks_->DoGetExpAndLevelUpLogic();
    if (!mBattleHooks_->IsExpeditionActivityWaveOver()) {
        if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(false);
    }
    UI_Manager* ui = UI_Manager::GetInstance();
    if (ui) ui->InvokeRefreshEvent("Hide", RefreshGroups::kUpdateBattleUI_ExpStatusChanged);
    stage = mRunningData_->GetCurrentStageData();
    // A stage of three waves fights at counters 2, 3 and 4. After the second, 3 < 3 is false and
    // the counter moves on; after the third, 3 < 4 ends the stage. A stage no longer found ends as
    // well.
    if (!stage || stage->mWaveCount_ < mCurrentWave_) {
        co_await OnStageComplete();
        co_return;
    }
    IncreaseWaveIndex();
    co_await mBattleHooks_->DoShowAngleLogic();
    co_await engine::WaitForSecondsRealtime(1);
    co_await mBattleHooks_->DoShowDevilOrTurnTableLogic();
    if ((ui = UI_Manager::GetInstance())) ui->InvokeRefreshEvent("", RefreshGroups::kUpdateBattleUI_Wave);
    if (mGameModeType_ == GameModeType::eDefendMode) {
        if (IPlayer* player = mPlayer_.get()) player->DefenceInvincibleSheildExplode();
    }
    if (IsBossWave(mCurrentWave_)) {
        if (mGameModeType_ == GameModeType::eFirstPlayMode) {
            // The tutorial boss's rage is scripted by a game variable; the warning dialog comes first.
            RegisterBossAngryCallback();
            engine::GameObject* dialog = CreatePopUp(WindowNames::kUI_Dialog);
            co_await WaitWindowGone(dialog);
        }
        PlayBGMInBattleScene(true);
        engine::GameObject* warning = CreatePopUp(WindowNames::kUI_BossWarning);
        co_await WaitWindowGone(warning);
    }
    co_await engine::WaitForSecondsRealtime(0.3);
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(true);
    SaveExpeditionBattleData(mArchiveData_.get(), true, false);
    SaveBattleData(mArchiveData_.get(), true);
    if ((ui = UI_Manager::GetInstance())) ui->InvokeRefreshEvent("NewWaveStart", RefreshGroups::kPlayerEvent);
    // Must come before the creation: an empty or skipped wave calls DoNextWaveLogic from inside
    // the next line, which may set eFree or even reach eFightEnd, and a later eFighting would
    // overwrite that. For the same reason no step should follow the creation.
    FightStatus = PlayerFightStatus::eFighting;
    co_await CreateGameWave(mCurrentWave_ - 2);
}

engine::Routine GameManager::OnStageComplete() {
    FightStatus = PlayerFightStatus::eFightEnd;
    if (IPlayer* player = mPlayer_.get()) player->SetInvincible(true, 0);
    // Counts once past the last wave, so a stage of three ends at 5, a value none of its fights
    // has.
    IncreaseWaveIndex();
    ResetBattleData(true);
    SetmGameState_(GameState::ePlayingNotControl);
    const StageData* stage = mRunningData_->GetCurrentStageData();
    const bool scrollMap = stage && stage->mStageType_ == StageType::eScrollMap;
    if (IsNotMode({GameModeType::eFirstPlayMode, GameModeType::eActivityMode}) && !scrollMap)
        co_await mBattleHooks_->DoShowShopInGame();
    // Other code ran during the shop, so invincibility is set again on the player that exists now.
    if (IPlayer* player = mPlayer_.get()) player->SetInvincible(true, 0);
    if (IsExpeditionLevel()) {
        co_await engine::WaitForSeconds(1.2);
        co_await WaitPlayerGoOut();
        SaveExpeditionBattleData(mArchiveData_.get(), true, false);
        mRunningData_->IsShowExpeditionMainUI = true;
        mBattleHooks_->ExpeditionBattleOverDeal(true);
        // Set before the curtain, so DoNextWaveLogic drops a wave that finishes behind it.
        SetmGameState_(GameState::eEndPlay);
        ShowCurtain(false);
    } else {
        co_await WaitPlayerGoOut();
        CreatePopUp(WindowNames::kUI_GameOver);
    }
    if (IsNormalModeType()) mBattleHooks_->TrackLevelEnd(mCurrentStageIndex_);
}

}  // namespace game

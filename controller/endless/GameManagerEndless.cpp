// Endless mode: the run's start with its skill choices, the pause between two waves, the shop and map change
// after every tenth wave, and the planes that may take over after a death.
#include "controller/GameManager.h"
#include "controller/battle/StartChoice.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/ILoopMapSystem.h"
#include "controller/links/IUI_InGame_Shop_Exp.h"
#include "controller/links/IUI_SelectSkill.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkillType.h"
#include "model/items/TalentSkill.h"
#include "model/records/StageData.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kFastStartRate = 200;
constexpr float kFastStartSeconds = 4;
constexpr double kChoiceWait = 1.5;

}  // namespace

// Stops the player, then waits until the choice window is gone. The emitters are still paused when
// this ends; StartEndlessGame releases them once all its choices are over.
engine::Routine GameManager::EndlessSkillChoice(bool resume) {
    if (IPlayer* player = mPlayer_.get()) {
        player->SetEmitterPause(true);
        player->SetPlayerCanControl(false);
    }
    SetmGameState_(GameState::ePlayingNotControl);
    engine::GameObject* window = CreatePopUp(WindowNames::kUI_Endless_SelectSkill);
    if (auto* choice = window ? window->GetComponent<IUI_Endless_SelectSkill>() : nullptr; choice && resume)
        choice->SetLocalSkill();
    co_await WaitWindowGone(engine::Ref<engine::GameObject>(window));
    // The flag and the emptied offers must be in place before the two saves, so that they are
    // taken with the choice already made. StartEndlessGame tests this flag on a resume to decide
    // whether to ask again.
    mSelectedEndlessRandSkillTag_ = true;
    mEndlessRandSkillIndexList1_.clear();
    mEndlessRandSkillIndexList2_.clear();
    SaveBattleData(mArchiveData_.get(), true);
    SaveBattleDetailData(mArchiveData_.get(), true);
    co_await engine::WaitForSeconds(kChoiceWait);
}

engine::Routine GameManager::StartEndlessGame() {
    // Copied before the first wait: the checks below run many frames later and must all agree,
    // even if the member changes in between.
    const bool resume = mResumeGameTag;
    FightStatus = PlayerFightStatus::eFree;
    ResetEndlessBattleWaveIndex();
    UpdateBundle();
    mRegisterBossSaver_.clear();
    mUsedWaveIndexSet.clear();
    co_await engine::NextFrame();
    co_await InitPlayerDataInStartGame();

    if (auto* map = GetRegisterGameObject<ILoopMapSystem>("LoopMapSystem")) {
        map->SetSpeedChangeRate(kFastStartRate);
        IsMapSrollFasting = true;
        // The tween outlives this block, so its two callbacks hold a reference to the object and
        // look the component up at every step. If the map is gone, the rate reads as 1 and setting
        // it does nothing.
        const engine::Ref<engine::GameObject> holder(GetRegisterGameObject("LoopMapSystem"));
        const auto rate = [holder] {
            auto* m = holder ? holder->GetComponent<ILoopMapSystem>() : nullptr;
            return m ? m->SpeedChangeRate() : 1.0f;
        };
        const auto setRate = [holder](float v) {
            if (auto* m = holder ? holder->GetComponent<ILoopMapSystem>() : nullptr) m->SetSpeedChangeRate(v);
        };
        // Slows the map from 200 to 1 over four seconds without being awaited. The two-second wait
        // below therefore ends while the map is still slowing, and IsMapSrollFasting stays true
        // until the tween completes.
        engine::Tweens::To(rate, setRate, 1.0f, kFastStartSeconds).SetEase(engine::Ease::OutSine).OnComplete([this] {
            IsMapSrollFasting = false;
        });
    }
    PlayTimeLine("PlayerEnter");
    co_await engine::WaitForSeconds(2);

    const int talent = mRunningData_->GetTalentChangeVal(TalentType::eSelectSkill);
    const bool planeChoice = mRunningData_->IsStageSkillLearned(StageSkillType::ePlane_SelectSkill);
    // A resumed run's choices wait in real time (the game may stand still); a new run's in game time.
    if (talent >= 1 && (!resume || !mSelectedTalentRandSkillTag_)) {
        engine::Routine choice =
            opening::StartChoice(this, 0, &mTalentRandSkillIndexList_, &mSelectedTalentRandSkillTag_, resume, resume);
        co_await std::move(choice);
    }
    if (planeChoice && (!resume || !mSelectedPlaneSkillRandSkillTag_)) {
        engine::Routine choice = opening::StartChoice(this, 1, &mPlaneSkillRandSkillIndexList_,
                                                      &mSelectedPlaneSkillRandSkillTag_, resume, resume);
        co_await std::move(choice);
    }
    if (!resume || !mSelectedEndlessRandSkillTag_) co_await EndlessSkillChoice(resume);
    // Done here rather than after each choice, so the player is also released when a resumed run
    // skips all three.
    if (IPlayer* player = mPlayer_.get()) {
        player->SetEmitterPause(false);
        player->SetPlayerCanControl(true);
    }
    SetmGameState_(GameState::ePlaying);

    // The index and mInBattleTag_ change before the saves, so these are taken with the wave about
    // to start and the battle marked as running.
    IncreaseWaveIndex();
    mInBattleTag_ = true;
    SaveBattleData(mArchiveData_.get(), true);
    SaveBattleDetailData(mArchiveData_.get(), true);
    // Only a resume restarts at a boss wave.
    if (IsBossWave(mCurrentWave_)) {
        PlayBGMInBattleScene(true);
        engine::GameObject* warning = CreatePopUp(WindowNames::kUI_BossWarning);
        co_await WaitWindowGone(engine::Ref<engine::GameObject>(warning));
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("NewWaveStart", RefreshGroups::kPlayerEvent);
    FightStatus = PlayerFightStatus::eFighting;
    // The argument counts from 0 while the first wave has mCurrentWave_ 2, so 2 gives 0 and 11
    // gives 9.
    co_await CreateEndlessGameWave(mCurrentWave_ - 2);
    SaveBattleData(mArchiveData_.get(), true);
    SaveBattleDetailData(mArchiveData_.get(), true);
}

// Leads from a finished wave to the next one. The player is invincible from the first step until
// the new wave is made and saved, so the shop, the map change and the boss warning all pass under
// that cover. The player is fetched again after the waits, as it may be gone by then.
engine::Routine GameManager::NextEndlessWave() {
    FightStatus = PlayerFightStatus::eFree;
    if (IPlayer* player = mPlayer_.get()) {
        player->SetInvincible(true, 0);
        player->SetEmitterPause(true);
    }
    SetmGameState_(GameState::ePlayingNotControl);
    co_await mBattleHooks_->DoGetExpAndLevelUpLogic();
    // Must come before the shop step, which counts back from the raised index to find the finished
    // wave.
    IncreaseWaveIndex();
    co_await DoShowShopInEndless();
    co_await engine::WaitForSeconds(1);
    SetmGameState_(GameState::ePlaying);
    // Also ends the pause that the shop and the map change leave on.
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(false);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kUpdateBattleUI_Wave);
    if (IsBossWave(mCurrentWave_)) {
        PlayBGMInBattleScene(true);
        engine::GameObject* warning = CreatePopUp(WindowNames::kUI_BossWarning);
        co_await WaitWindowGone(engine::Ref<engine::GameObject>(warning));
    }
    co_await engine::WaitForSeconds(0.3);
    // Control comes only after the boss warning has closed and the short wait has passed.
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(true);
    SaveBattleData(mArchiveData_.get(), false);
    SaveBattleDetailData(mArchiveData_.get(), true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("NewWaveStart", RefreshGroups::kPlayerEvent);
    FightStatus = PlayerFightStatus::eFighting;
    co_await CreateEndlessGameWave(mCurrentWave_ - 2);
    SaveBattleDetailData(mArchiveData_.get(), true);
    SaveBattleData(mArchiveData_.get(), false);
    if (IPlayer* player = mPlayer_.get()) player->SetInvincible(false, 0);
}

// Returns before touching any state when no shop is due, so the caller can await it after every
// wave. Otherwise the map change follows even if the row links no shop or its window cannot be
// made.
engine::Routine GameManager::DoShowShopInEndless() {
    if (!IsShowShop(mCurrentWave_)) co_return;
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(true);
    SetmGameState_(GameState::ePlayingNotControl);
    // The index has already been raised, so the finished wave lies at -3 and the coming one at -2:
    // with mCurrentWave_ 12, the shop is read for position 9 and the next wave is made for 10.
    const int row = GetEndlessWaveIndex(mCurrentWave_ - 3);
    const int shop = row >= 0 && row < static_cast<int>(mAllEndlessWaveDataList_.size())
                         ? mAllEndlessWaveDataList_[static_cast<std::size_t>(row)].mLinkShopIndex_
                         : -1;
    // A row outside the list also ends up as -1 and opens no window.
    if (shop != -1) {
        if (engine::GameObject* window = CreatePopUp(WindowNames::kUI_InGame_Shop_Exp)) {
            if (auto* panel = window->GetComponent<IUI_InGame_Shop_Exp>()) panel->InitUIInfoInEndless(shop, false);
            co_await WaitWindowGone(engine::Ref<engine::GameObject>(window));
        }
    }
    SetmGameState_(GameState::ePlaying);
    // The emitters stay paused through the map change; NextEndlessWave releases them afterwards.
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(true);
    co_await NextEndlessMapCoroutine(0);
}

// Starts the change and returns at once; a caller that has to wait for its end awaits the
// coroutine itself, as the shop step does.
void GameManager::NextEndlessMap(float delay) {
    StartCoroutine(NextEndlessMapCoroutine(delay));
}

// Leaves the emitters paused at its end, so whoever runs it has to release them.
engine::Routine GameManager::NextEndlessMapCoroutine(float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(true);
    co_await engine::NextFrame();
    co_await FlyPlaneToMapChange();
    co_await RunReloadTimeline(false);
}

// Owned planes whose index is in mEndlessRebirthedPlaneIndexes_. The plane's own mDataIndex_ is
// compared, not the dictionary key.
std::vector<std::shared_ptr<PlayerPlaneData>> GameManager::GetEndlessRebirthedPlaneDataList() const {
    std::vector<std::shared_ptr<PlayerPlaneData>> planes;
    for (const auto& [index, plane] : mRunningData_->GetAllPlaneDataDic()) {
        if (!plane || !plane->mGotTag_) continue;
        const auto& lost = mEndlessRebirthedPlaneIndexes_;
        if (std::find(lost.begin(), lost.end(), plane->mDataIndex_) != lost.end()) planes.push_back(plane);
    }
    return planes;
}

// The complement of the list above: each owned plane is in exactly one of the two. While no index
// is recorded, all owned planes are here.
std::vector<std::shared_ptr<PlayerPlaneData>> GameManager::GetEndlessRebirthablePlaneDataList() const {
    std::vector<std::shared_ptr<PlayerPlaneData>> planes;
    for (const auto& [index, plane] : mRunningData_->GetAllPlaneDataDic()) {
        if (!plane || !plane->mGotTag_) continue;
        const auto& lost = mEndlessRebirthedPlaneIndexes_;
        if (std::find(lost.begin(), lost.end(), plane->mDataIndex_) == lost.end()) planes.push_back(plane);
    }
    return planes;
}

engine::Routine GameManager::EndSelectSkill(std::vector<std::shared_ptr<StageSkill>> skills,
                                            std::vector<engine::Vector3> poss,
                                            std::vector<engine::Quaternion> quaternions) {
    const engine::Ref<engine::GameObject> self(gameObject());
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // The lists are matched by position, and a short one is filled up: with three skills and
        // two positions, the third skill flies from the zero vector.
        const engine::Vector3 from = i < poss.size() ? poss[i] : engine::Vector3{};
        const engine::Quaternion turn = i < quaternions.size() ? quaternions[i] : engine::Quaternion::identity();
        SkillFlyToPlayer(
            from, turn, 1, skills[i], false,
            [self] {
                // The flight may end after the manager is gone, so the callback goes through the
                // object reference instead of capturing `this`.
                auto* gm = self ? self->GetComponent<GameManager>() : nullptr;
                if (IPlayer* player = gm ? gm->mPlayer_.get() : nullptr) player->SetPlayerCanControl(true);
            },
            false, i + 1 == skills.size());
    }
    co_await engine::NextFrame();
    // Removing the window is what lets the wait in EndlessSkillChoice finish. It happens even when
    // `skills` is empty, so that wait does not depend on a flight.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RemoveWindowByName(WindowNames::kUI_Endless_SelectSkill, true, 0);
}

}  // namespace game

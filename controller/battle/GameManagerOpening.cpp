// The battle's opening (the black fade, the fast map, the entry timeline, the start-of-battle skill choices) and
// the tutorials of the first-play and defend battles.
#include "controller/GameManager.h"
#include "controller/battle/StartChoice.h"
#include "controller/links/ILoopMapSystem.h"
#include "controller/links/IUI_Dialog.h"
#include "controller/links/IUI_SelectSkill.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/items/TalentSkill.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/GameVariablesManager.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <memory>

namespace game {

namespace {

constexpr int kCanvasBlackPrototype = 97;
constexpr float kCanvasBlackFade = 10;
constexpr float kFastMapRate = 200;
// The map's rate eases from 200 down to 1 over these four seconds.
constexpr float kFastMapSeconds = 4;
constexpr double kEntryWait = 2;
constexpr double kAfterStartChoice = 1.5;
constexpr float kRagePause = 0.5f;
// BossAngry multiplies the first enemy's attack by this and PlayerPlaneTransfiguration multiplies
// by its inverse: 100 becomes 2000, then 100 again.
constexpr float kRageFactor = 20;
constexpr const char* kTuitionBoss = "TuitionBoss";
constexpr const char* kStage0CamRig = "ScenePrefab/CamRig/CamRig_Stage0";
constexpr const char* kTransformCamRig = "ScenePrefab/CamRig/CamRig_PlayerTransform";

// A cut-scene object loaded from the packaged resources and placed; null (logged) when it is not one.
engine::GameObject* MakeCutScene(const char* path) {
    const auto prefab = engine::Resources::Load<engine::GameObject>(path);
    if (!prefab) {
        engine::Log::Warning(std::string("cut scene \"") + path + "\" is not a scene object; its timeline plays alone");
        return nullptr;
    }
    // The caller owns the instance and destroys it once its timeline is over.
    return engine::Object::Instantiate(prefab);
}

}  // namespace

namespace opening {

// Keeps the order of the rows but skips a row that does not yield a StageSkill, so the result can
// be shorter than the input.
std::vector<std::shared_ptr<StageSkill>> SkillsOfRows(GameRunningData& model, const std::vector<int>& rows) {
    std::vector<std::shared_ptr<StageSkill>> skills;
    for (const int row : rows)
        if (auto s = std::dynamic_pointer_cast<StageSkill>(model.CreateBaseItem(15, row, 1, 1, 0)))
            skills.push_back(std::move(s));
    return skills;
}

// Runs one start-of-battle choice from opening the window to resuming play. offered and selected
// point at state that is written after long waits, so they must outlive the routine; the callers
// pass members of the manager.
engine::Routine StartChoice(GameManager* gm, int tag, std::vector<int>* offered, bool* selected, bool resume,
                            bool realTimeWait) {
    gm->SetmGameState_(GameManager::GameState::ePlayingNotControl);
    // A stored offer is shown again only if it is complete. On resume, 3 stored rows bring back
    // the same skills, while 2 rows or none are cleared and a new offer is made.
    const bool saved = resume && offered->size() == 3;
    if (!saved) offered->clear();
    std::vector<std::shared_ptr<StageSkill>> skills;
    if (saved) skills = SkillsOfRows(*gm->GetRunningData(), *offered);
    engine::GameObject* window = gm->OpenSelectSkill(0, saved ? &skills : nullptr);
    if (!window) {
        // selected is left as it was on this path, so a choice that could not be shown does not
        // count as made and a later resume can ask again.
        gm->SetmGameState_(GameManager::GameState::ePlaying);
        co_return;
    }
    // A restored offer is already in the list; just a newly made one has to be stored, so that
    // leaving the battle with the window open does not lose it.
    if (!saved)
        if (auto* choice = window->GetComponent<IUI_SelectSkill>()) choice->SaveRandSkill(tag);
    co_await GameManager::WaitWindowGone(window);
    *selected = true;
    // The flag is set and the list emptied before the two saves, so they are made from the state
    // after the choice. Saving first would leave the choice looking open.
    offered->clear();
    gm->SaveBattleData(gm->mArchiveData_.get(), true);
    gm->SaveBattleDetailData(gm->mArchiveData_.get(), true);
    // WaitForSeconds follows the game's time scale and stretches when time is slowed; the
    // real-time wait does not.
    if (realTimeWait)
        co_await engine::WaitForSecondsRealtime(kAfterStartChoice);
    else
        co_await engine::WaitForSeconds(kAfterStartChoice);
    if (IPlayer* player = gm->mPlayer_.get()) player->SetEmitterPause(false);
    gm->SetmGameState_(GameManager::GameState::ePlaying);
}

}  // namespace opening

// Puts a black canvas over the scene and fades it out over 10 s of unscaled time. The instance is
// then deactivated, not destroyed, and mCanvasBlack_ goes on referring to it.
void GameManager::ShowCanvasBlack() {
    engine::GameObject* prototype = GetProtoTypeObject(kCanvasBlackPrototype);
    if (!prototype) return;
    engine::GameObject* black = engine::Object::Instantiate(prototype);
    if (!black) return;
    black->SetActive(true);
    mCanvasBlack_ = black;
    auto* group = black->GetComponentInChildren<engine::CanvasGroup>();
    if (!group) {
        // Without a CanvasGroup there is nothing to fade, and the canvas would stay black over the
        // battle, so it is hidden at once.
        black->SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> kept(black);
    engine::UiTweens::Fade(group, 0, kCanvasBlackFade)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .OnComplete([kept] {
            if (kept) kept->SetActive(false);
        });
}

void GameManager::StartScrollLoopMapInScene() {
    engine::GameObject* holder = GetRegisterGameObject("LoopMapSystem");
    ILoopMapSystem* map = holder ? holder->GetComponent<ILoopMapSystem>() : nullptr;
    if (!map) return;
    // Raised after the map has been found, since the tween below is what lowers it again; a scene
    // without a map must not leave it set.
    IsMapSrollFasting = true;
    map->SetSpeedChangeRate(kFastMapRate);
    engine::Ref<engine::GameObject> kept(holder);
    // Finds the map through a checked reference on each tween step, so a holder destroyed during
    // the four seconds yields null instead of a stale pointer.
    const auto rate = [kept]() -> ILoopMapSystem* { return kept ? kept->GetComponent<ILoopMapSystem>() : nullptr; };
    engine::Ref<GameManager> self(this);
    engine::Tweens::To([rate] { return rate() ? rate()->SpeedChangeRate() : 1.0f; },
                       [rate](float v) {
                           if (ILoopMapSystem* m = rate()) m->SetSpeedChangeRate(v);
                       },
                       1.0f, kFastMapSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetLink(holder)
        .OnComplete([self] {
            if (self) self->IsMapSrollFasting = false;
        })
        .OnKill([self] {
            // The link kills the tween when the holder is destroyed, and a killed tween does not
            // complete, so the flag has to be cleared here as well as in OnComplete.
            if (self) self->IsMapSrollFasting = false;
        });
}

// Defend battles and ordinary entries start their timeline and wait a fixed 2 s. The first-play
// battle waits until its cut scene has really ended, because the plane is hidden for that time.
engine::Routine GameManager::PlayGameStartTimeline() {
    const StageData* stage = mRunningData_ ? mRunningData_->GetCurrentStageData() : nullptr;
    if (mGameModeType_ == GameModeType::eDefendMode) {
        PlayTimeLine(mCurrentStageIndex_ == 6   ? "StageShow_6"
                     : mCurrentStageIndex_ == 3 ? "StageShow_3"
                                                : "PlayerEnter");
        co_await engine::WaitForSecondsRealtime(kEntryWait);
        co_return;
    }
    if (mFirstPlayTag_) {
        IsClickResponse = false;
        // Created before PlayTimeLine looks the name up, so a director that comes with the cut
        // scene can be registered by then. It may be null, and the rest of the sequence still
        // runs.
        engine::GameObject* cutScene = MakeCutScene(kStage0CamRig);
        // Must be reset before PlayTimeLine: when the timeline is missing its end action runs
        // inside that call, and a reset afterwards could wipe out an end that was already
        // reported.
        mTLOverTag = false;
        engine::GameObject* plane = GameObjectOf(mPlayer_.get());
        if (plane) plane->SetActive(false);
        const std::string timeline = "CamRig_Stage0";
        PlayTimeLine(timeline);
        co_await WaitTimelineOver(timeline);
        if (plane) plane->SetActive(true);
        if (cutScene) engine::Object::Destroy(cutScene);
        mIsGetDailyAdReward = false;
        IsClickResponse = true;
        mGetDailyAdRewardTimes_ = 3;
        co_await engine::NextFrame();
        co_return;
    }
    const bool worldBoss =
        mGameModeType_ == GameModeType::eActivityMode && stage && stage->mActivityType_ == ActivityType::eWorldBoss;
    PlayTimeLine(worldBoss ? "WorldBoss" : "PlayerEnter");
    co_await engine::WaitForSecondsRealtime(kEntryWait);
}

// The choices run one after another, each awaited before the next opens: talent, plane skill, then
// the honor-road window. Outside expeditions the first two depend on the talent or the learned
// skill; in an expedition they also need a fresh battle.
engine::Routine GameManager::ShowSelectSkillOnGameStart() {
    if (!mRunningData_) co_return;
    GameRunningData& model = *mRunningData_;
    const StageData* stage = model.GetCurrentStageData();
    const bool expedition = IsExpeditionLevel();
    // Level 1 with no experience means nothing has been earned yet, so an expedition carried on
    // from an earlier level does not get the opening choices again.
    const bool fresh = model.GetPlayerLevelInBattleScene() == 1 && model.GetPlayerExpInBattleScene() == 0;
    const bool worldBossOrPvp =
        stage && (stage->mActivityType_ == ActivityType::eWorldBoss || stage->mActivityType_ == ActivityType::ePvp);
    // Lets the plane choice allow for a skill just gained from the talent choice. After the talent
    // choice an expedition list of 1 entry still passes (1 <= 1); without it the list must be
    // empty (0 <= 0).
    int shown = 0;
    if (model.GetTalentChangeVal(TalentType::eSelectSkill) > 0 && !worldBossOrPvp &&
        (!expedition || (fresh && mExpeditionGettedSkillIndexList_.empty()))) {
        engine::Routine talent =
            opening::StartChoice(this, 0, &mTalentRandSkillIndexList_, &mSelectedTalentRandSkillTag_, false);
        co_await std::move(talent);
        shown = 1;
    }
    if (model.IsStageSkillLearned(StageSkillType::ePlane_SelectSkill) &&
        (!expedition || (fresh && static_cast<int>(mExpeditionGettedSkillIndexList_.size()) <= shown))) {
        engine::Routine plane =
            opening::StartChoice(this, 1, &mPlaneSkillRandSkillIndexList_, &mSelectedPlaneSkillRandSkillTag_, false);
        co_await std::move(plane);
    }
    if (mGameModeType_ == GameModeType::eHonorRoadMode) {
        engine::GameObject* window = CreatePopUp(WindowNames::kUI_Endless_SelectSkill);
        co_await WaitWindowGone(window);
    }
}

// Here the two selected flags decide what is still owed, not the level or experience. A choice
// that was left open is shown again with its stored skills.
engine::Routine GameManager::ShowSelectSkillOnGameStartResume() {
    if (!mRunningData_) co_return;
    GameRunningData& model = *mRunningData_;
    if (model.GetTalentChangeVal(TalentType::eSelectSkill) > 0 && !mSelectedTalentRandSkillTag_) {
        engine::Routine talent =
            opening::StartChoice(this, 0, &mTalentRandSkillIndexList_, &mSelectedTalentRandSkillTag_, true);
        co_await std::move(talent);
    }
    if (model.IsStageSkillLearned(StageSkillType::ePlane_SelectSkill) && !mSelectedPlaneSkillRandSkillTag_) {
        engine::Routine plane =
            opening::StartChoice(this, 1, &mPlaneSkillRandSkillIndexList_, &mSelectedPlaneSkillRandSkillTag_, true);
        co_await std::move(plane);
    }
}

// Returns once the dialog has closed. shown is written before the first wait and is false when no
// window could be created; in that case the routine ends at once, so callers go on without the
// dialog.
engine::Routine GameManager::ShowDialog(const char* dialogPath, bool* shown) {
    engine::GameObject* window = CreatePopUp(WindowNames::kUI_Dialog);
    if (shown) *shown = window != nullptr;
    if (!window) co_return;
    if (auto* dialog = window->GetComponent<IUI_Dialog>()) dialog->Init(dialogPath);
    co_await WaitWindowGone(window);
}

engine::Routine GameManager::ShowFirstEnterTutorialDialog() {
    if (mBattleTutorialMoveTag_) co_return;
    co_await engine::WaitForSeconds(1);
    bool shown = false;
    co_await ShowDialog("DialogMsg/0_1_Move_Start", &shown);
    // The emitters are switched on after the opening dialog has closed and before the control
    // tutorial appears.
    if (shown)
        if (IPlayer* player = mPlayer_.get()) player->ActiveOrUnActiveEmitters(true);
    engine::GameObject* tutorial = CreateWindowOn(WindowNames::kUI_Tutorial_Control, "TopMost");
    co_await WaitWindowGone(tutorial);
    co_await ShowDialog("DialogMsg/0_2_Move_End");
}

engine::Routine GameManager::ShowDefendModeTutorialDialog() {
    if (mGameModeType_ != GameModeType::eDefendMode || mStage3TeachTag_) co_return;
    co_await engine::WaitForSeconds(1);
    engine::GameObject* tutorial = CreateWindowOn(WindowNames::kUI_Tutorial_Stage3, "TopMost");
    co_await WaitWindowGone(tutorial);
}

// Applies to wave 2 of the first-play battle and leaves other waves untouched. Control is handed
// to the player after the dialog, and also when the dialog could not be opened.
engine::Routine GameManager::CheckFirstPlayTutorialDialog() {
    if (!mFirstPlayTag_ || mCurrentWave_ != 2) co_return;
    co_await ShowDialog("DialogMsg/0_3_Exp");
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(true);
}

void GameManager::RegisterBossAngryCallback() {
    GameVariablesManager* variables = GameVariablesManager::GetInstance();
    if (!variables) return;
    engine::Ref<GameManager> self(this);
    variables->RegisterVariableChangedCallback(kTuitionBoss, [self](const std::string&, std::int32_t value) {
        // Value 1 starts the rage. PlayerPlaneTransfiguration later sets the same variable to 2,
        // which passes through here without effect. The manager is held by a checked reference
        // because the callback may be called after it has gone.
        if (value == 1 && self) self->StartCoroutine("BossAngry");
    });
}

// Holds the battle while the dialog is open, then removes the player's dodge chance and raises the
// first enemy's attack twentyfold.
engine::Routine GameManager::BossAngry() {
    IsClickResponse = false;
    PauseGame(true, kRagePause, engine::Ease::InSine);
    co_await ShowDialog("DialogMsg/0_8_Boss_Rampage");
    PauseGame(false, kRagePause, engine::Ease::OutSine);
    IsClickResponse = true;
    hasBossRunAway = true;
    if (IPlayer* player = mPlayer_.get()) player->SetDodgeChanceVal(0);
    if (auto* wave = dynamic_cast<IWaveController*>(mCurrentWaveController_.get()))
        wave->ScaleFirstEnemyAttack(kRageFactor);
}

engine::Routine GameManager::PlayerPlaneTransfiguration() {
    if (hasTransfigurated) co_return;
    // Set before the first wait, so a second call that arrives while the dialog or cut scene is
    // running returns at once. A second run would also divide the enemy's attack by 20 again.
    hasTransfigurated = true;
    IsClickResponse = false;
    PauseGame(true, kRagePause, engine::Ease::InSine);
    co_await ShowDialog("DialogMsg/0_9_Player_Armored");
    engine::GameObject* cutScene = MakeCutScene(kTransformCamRig);
    mTLOverTag = false;
    const std::string timeline = "CamRig_PlayerTransform";
    PlayTimeLine(timeline);
    // The plane changes while the timeline plays, so the new form is there when the cut scene
    // ends.
    if (IPlayer* player = mPlayer_.get()) player->TransToSuperPlane();
    co_await WaitTimelineOver(timeline);
    // The rage's boost is taken back from the same enemy.
    if (auto* wave = dynamic_cast<IWaveController*>(mCurrentWaveController_.get()))
        wave->ScaleFirstEnemyAttack(1 / kRageFactor);
    if (cutScene) engine::Object::Destroy(cutScene);
    if (GameVariablesManager* variables = GameVariablesManager::GetInstance())
        variables->SetVariableValue(kTuitionBoss, 2);
    // The battle resumes last, after the attack is scaled back and the cut scene removed, so the
    // player does not meet the raised attack in between.
    PauseGame(false, kRagePause, engine::Ease::OutSine);
    IsClickResponse = true;
}

engine::Routine GameManager::FirstPlayOverDialog() {
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(true);
    co_await ShowDialog("DialogMsg/0_10_Boss_Death");
    co_await ShowDialog("DialogMsg/0_11_GJ");
}

}  // namespace game

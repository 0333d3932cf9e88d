// The level-up flow between waves: each queued level freezes the fight, plays the level-up effect, waits, shows
// the skill choice and resumes; boss-rush waves add their direct-up choice. A chosen skill flies into the plane.
#include "controller/GameManager.h"
#include "controller/links/IBulletClearObject.h"
#include "controller/links/IUI_SelectSkill.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <exception>
#include <string>

namespace game {

namespace {

// Real seconds, so the wait passes even when game time is slowed or stopped. It is spent once
// after the freeze, and a second time when LevelupRecoverHp reports true, so a choice opens 1 or 2
// s after Freeze.
constexpr double kFreezeWait = 1;
constexpr double kAfterChoice = 0.5;
// How long the level-up step waits for experience still flying once no level-up is left to show.
constexpr double kExpInFlightBound = 2;
// Ceiling for mBossRushSkilllv_: a value of 10 is raised to 11, and 11 stays 11.
constexpr int kBossRushTopRow = 11;
constexpr int kBulletClearPrototype = 99;
// The delay and the flight add up: the skill is granted 0.4 + 0.5 = 0.9 s after SkillFlyToPlayer
// is called.
constexpr float kSkillFlyDelay = 0.4f;
constexpr float kSkillFlyTime = 0.5f;
// Multiplied by the caller's scale, so a scale of 2 gives a flying icon of size 0.1.
constexpr float kSkillFlyScale = 0.05f;

void ActiveButtons(const char* state) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(state, RefreshGroups::kActive_Btn);
}

// Leaves the game state alone; callers set ePlayingNotControl later, once the effect has had its
// wait. Resume undoes the invincibility but not the click lock, which the routines that call
// CheckLevelUpData lift when they finish.
void Freeze(GameManager& gm) {
    ActiveButtons("NoActive");
    gm.IsClickResponse = false;
    if (IPlayer* player = gm.mPlayer_.get()) {
        player->SetInvincible(true, 0);
        player->SetEmitterPause(true);
    }
    gm.ShowLevelUpPlayerEffect();
}

void Resume(GameManager& gm) {
    gm.SetmGameState_(GameManager::GameState::ePlaying);
    if (IPlayer* player = gm.mPlayer_.get()) player->SetInvincible(false, 0);
}

// True when the current wave of a boss-rush stage is marked for a direct-up. Waves count from 1
// and the list from 0, so wave 3 reads entry 2. Wave 0 gives -1 and a wave past the list gives an
// index too large; both answer false.
bool IsBossRushDirectUp(const GameManager& gm) {
    const GameRunningData* model = gm.GetRunningData();
    const StageData* stage = model ? model->GetCurrentStageData() : nullptr;
    if (gm.GetGameModeType() != GameManager::GameModeType::eActivityMode || !stage ||
        stage->mActivityType_ != GameManager::ActivityType::eBossRush)
        return false;
    const int next = gm.mCurrentWave_ - 1;
    return next >= 0 && next < static_cast<int>(stage->mBattleWaveDataList_.size()) &&
           stage->mBattleWaveDataList_[static_cast<std::size_t>(next)].mIsDirectUp_;
}

}  // namespace

// Returns null both when the popup cannot be created and when it has no IUI_SelectSkill, so
// callers have one failure case to handle and must not wait on a window then. localSkills is a
// ready offer to show again; null means there is none.
engine::GameObject* GameManager::OpenSelectSkill(int lvDataIndex,
                                                 const std::vector<std::shared_ptr<StageSkill>>* localSkills) {
    engine::GameObject* window = CreatePopUp(WindowNames::kUI_SelectSkill);
    if (!window) return nullptr;
    auto* choice = window->GetComponent<IUI_SelectSkill>();
    if (!choice) {
        engine::Log::Warning("UI_SelectSkill: the window takes no skill offer, closed without a choice");
        // The popup is already open at this point. Since the caller is told there is no window,
        // nobody else would close it.
        if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(window, true);
        return nullptr;
    }
    choice->setLvDataIndex(lvDataIndex, localSkills);
    return window;
}

// Each pass of the loop deals with one queued level-up, and a pass that finds the queue empty goes
// on to the boss-rush choice or ends. With nothing queued and no direct-up it finishes without
// touching the fight, so callers may run it repeatedly as a check. It leaves IsClickResponse false
// after a Freeze; the caller has to set it back.
engine::Routine GameManager::CheckLevelUpData() {
    for (;;) {
        // Fetched again on each pass, because a pass spans several waits and the pointer from
        // before them may be out of date.
        GameRunningData* model = mRunningData_.get();
        if (!model) co_return;
        if (model->IsExistLevelUpInfoInBattleScene()) {
            Freeze(*this);
            co_await engine::WaitForSecondsRealtime(kFreezeWait);
            // The player is looked up again after the wait. The second wait is added when the
            // recovery reports that it did something, giving it time before the window covers the
            // fight.
            if (IPlayer* player = mPlayer_.get(); player && player->LevelupRecoverHp())
                co_await engine::WaitForSecondsRealtime(kFreezeWait);
            if (mFirstPlayTag_ && (mCurrentWave_ == 2 || mCurrentWave_ == 4))
                co_await ShowDialog(mCurrentWave_ == 2 ? "DialogMsg/0_4_Skill_Fire"
                                                       : "DialogMsg/0_6_Skill_HomingMissile");
            const StageData* stage = model->GetCurrentStageData();
            // With a wave count of 20, wave 20 still offers its skill and wave 21 drops it.
            // Expedition levels skip this test and go on offering.
            if (!IsExpeditionLevel() && stage && mCurrentWave_ > stage->mWaveCount_) {
                // After the stage's last wave there is nothing left to fight with a new skill.
                model->PopUpLevelUpInfoInBattleScene();
                // The state has not been switched to ePlayingNotControl yet on this path, so
                // ending the invincibility is enough and Resume is not needed.
                if (IPlayer* player = mPlayer_.get()) player->SetInvincible(false, 0);
                continue;
            }
            SetmGameState_(GameState::ePlayingNotControl);
            const int level = model->GetFirstSavedLevelInBattleScene();
            // Counted before the window opens so the count afterwards can show whether a choice
            // was made: 2 before and 1 after means the level was taken, 2 and still 2 means the
            // window closed unchosen.
            const int queued = model->GetNeedPopUpLevelUpInfoCountInBattleScene();
            engine::GameObject* window = OpenSelectSkill(level, nullptr);
            if (!window) {
                engine::Log::Warningf("CheckLevelUpData: no skill choice for battle level {}, the level-up is dropped",
                                      level + 1);
                // Without this pop the next pass would find the same level at the front of the
                // queue and fail on it again, without end.
                model->PopUpLevelUpInfoInBattleScene();
                Resume(*this);
                continue;
            }
            co_await WaitWindowGone(window);
            // A window gone without a choice must not offer the same level for ever.
            if ((model = mRunningData_.get()) && model->GetNeedPopUpLevelUpInfoCountInBattleScene() >= queued) {
                engine::Log::Warningf("CheckLevelUpData: the choice for battle level {} closed unchosen, dropped",
                                      level + 1);
                model->PopUpLevelUpInfoInBattleScene();
            }
            ActiveButtons("Active");
            co_await engine::WaitForSecondsRealtime(kAfterChoice);
            Resume(*this);
            continue;
        }
        // Reached when no level-up is queued, so ordinary level-ups come before the direct-up
        // choice.
        if (!IsBossRushDirectUp(*this)) co_return;
        Freeze(*this);
        co_await engine::WaitForSecondsRealtime(kFreezeWait);
        if (IPlayer* player = mPlayer_.get(); player && player->LevelupRecoverHp())
            co_await engine::WaitForSecondsRealtime(kFreezeWait);
        SetmGameState_(GameState::ePlayingNotControl);
        engine::GameObject* window = OpenSelectSkill(mBossRushSkilllv_, nullptr);
        // Raised after the current value went to the window and before the wait, so the next
        // direct-up uses the following row: an offer made with 4 leaves 5 behind.
        mBossRushSkilllv_ = std::min(mBossRushSkilllv_ + 1, kBossRushTopRow);
        if (!window) {
            Resume(*this);
            co_return;
        }
        co_await WaitWindowGone(window);
        co_await engine::WaitForSecondsRealtime(kAfterChoice);
        Resume(*this);
        // Ends instead of looping: the wave number has not changed, so IsBossRushDirectUp would
        // still be true and the same choice would open again.
        co_return;
    }
}

// Shows what is already queued, then checks again frame by frame while experience is in flight,
// since an orb that lands can queue a further level-up. It ends when nothing is in flight or the
// bound runs out.
engine::Routine GameManager::DoGetExpAndLevelUpLogic() {
    SetmGameState_(GameState::ePlaying);
    co_await CheckLevelUpData();
    // Shared by both exits. It lifts the click lock that Freeze may have set inside
    // CheckLevelUpData.
    const auto end = [this] {
        SetmGameState_(GameState::ePlaying);
        ActiveButtons("Active");
        IsClickResponse = true;
    };
    if (!mRunningData_ || mRunningData_->mWillGetExpCount_ <= 0) {
        end();
        co_return;
    }
    co_await engine::NextFrame();
    double until = engine::Time::realtimeSinceStartup() + kExpInFlightBound;
    for (;;) {
        // Read before the check, because CheckLevelUpData empties the queue and the answer
        // afterwards would be false. If a choice opens at 1 s and closes at 11 s, the deadline
        // moves from 2 s to 13 s.
        const bool offered = mRunningData_ && mRunningData_->IsExistLevelUpInfoInBattleScene();
        co_await CheckLevelUpData();
        // The bound counts from the last choice: a choice may take the player as long as it takes.
        if (offered) until = engine::Time::realtimeSinceStartup() + kExpInFlightBound;
        co_await engine::NextFrame();
        if (!mRunningData_ || mRunningData_->mWillGetExpCount_ <= 0) break;
        if (engine::Time::realtimeSinceStartup() >= until) {
            // An orb that never lands must not hold the battle: what is still on its way lands now, and its
            // level-up is offered below.
            engine::Log::Infof("DoGetExpAndLevelUpLogic: {} experience still in flight after 2 s, landed at once",
                               mRunningData_->mWillGetExpCount_);
            LandExpInFlight();
            break;
        }
    }
    // Picks up level-ups queued after the loop's last check, during the frame wait that precedes
    // each break or by the forced landing.
    co_await CheckLevelUpData();
    end();
}

// Unlike DoGetExpAndLevelUpLogic, this waits for all experience to land before it offers a choice,
// and sets no time limit on that wait.
engine::Routine GameManager::DoGetExpObject() {
    SetmGameState_(GameState::ePlayingNotControl);
    co_await engine::NextFrame();
    const auto end = [this] {
        ActiveButtons("Active");
        IsClickResponse = true;
    };
    if (!mRunningData_ || mRunningData_->mWillGetExpCount_ <= 0) {
        SetmGameState_(GameState::ePlaying);
        end();
        co_return;
    }
    const GameRunningData* model = mRunningData_.get();
    const engine::WaitUntil landed([model] { return model->mWillGetExpCount_ <= 0; });
    co_await landed;
    co_await engine::NextFrame();
    co_await CheckLevelUpData();
    end();
}

// The skill is granted when the flight ends, not when this is called, so callers that need the
// skill in place must continue from endAction. Without a plane or a skill it returns at once and
// endAction does not run.
void GameManager::SkillFlyToPlayer(const engine::Vector3& sPos, const engine::Quaternion& rotation, float scale,
                                   const std::shared_ptr<StageSkill>& skill, bool /*devilRefreshHp*/,
                                   std::function<void()> endAction, bool isPause, bool isShowLvParticle) {
    engine::GameObject* plane = GameObjectOf(mPlayer_.get());
    if (!plane || !skill) return;
    PoolManager* pool = PoolManager::GetInstance();
    engine::GameObject* prototype = GetProtoTypeObject("SkillFly");
    engine::GameObject* fly =
        pool && prototype ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
    if (fly) {
        engine::Transform* t = fly->transform();
        t->SetPositionAndRotation(sPos, rotation);
        t->SetLocalScale(engine::Vector3::one() * (kSkillFlyScale * scale));
        // Pose and size are set in world terms first and kept through the parenting. As a child of
        // the plane, the icon can then fly to local zero and still arrive if the plane moves
        // meanwhile.
        t->SetParent(plane->transform(), true);
        if (auto* sprite = fly->GetComponentInChildren<engine::SpriteRenderer>(true)) {
            // The icon is delivered through a callback that may come after the renderer has gone,
            // so it holds a checked reference instead of the raw pointer.
            engine::Ref<engine::SpriteRenderer> kept(sprite);
            skill->GetIcon([kept](engine::Sprite* icon) {
                if (kept && icon) kept->SetSprite(engine::Ref<engine::Sprite>(icon));
            });
        }
    }
    engine::Ref<GameManager> self(this);
    engine::Ref<engine::GameObject> keptFly(fly);
    auto sequence = engine::Tweens::Sequence();
    sequence.AppendInterval(kSkillFlyDelay);
    if (fly)
        sequence.Append(engine::TransformTweens::LocalMove(fly->transform(), engine::Vector3::zero(), kSkillFlyTime)
                            .SetEase(engine::Ease::InOutSine));
    else
        sequence.AppendInterval(kSkillFlyTime);
    // The order matters: the grant comes before RefreshMaxHp, so the refresh sees the new skill,
    // and endAction comes last, when the flying object is back in the pool and the skill is in
    // place. The manager and plane are looked up again because 0.9 s have passed.
    sequence.AppendCallback([self, keptFly, skill, endAction, isPause, isShowLvParticle] {
        GameManager* gm = self.get();
        if (!gm) return;
        engine::GameObject* planeObject = GameObjectOf(gm->mPlayer_.get());
        if (engine::GameObject* wipe = planeObject ? gm->GetProtoTypeObject(kBulletClearPrototype) : nullptr) {
            if (PoolManager* p = PoolManager::GetInstance())
                if (engine::GameObject* clear = p->GetPoolObject(engine::Ref<engine::GameObject>(wipe), true)) {
                    clear->transform()->SetPosition(planeObject->transform()->position());
                    if (auto* c = clear->GetComponent<IBulletClearObject>()) c->Execute();
                }
        }
        // A grant that fails is logged; the flight still ends (its end action may resume the fight).
        if (GameRunningData* model = gm->GetRunningData()) {
            try {
                model->AddStageSkillToPlayer(skill, false, false);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("SkillFlyToPlayer AddStageSkillToPlayer Fail ") + e.what());
            }
        }
        if (keptFly)
            if (PoolManager* p = PoolManager::GetInstance()) p->StoreObject(keptFly.get(), true);
        if (isShowLvParticle) gm->ShowLevelUpParticle();
        if (IPlayer* player = gm->mPlayer_.get()) {
            player->RefreshMaxHp();
            if (isPause) player->SetEmitterPause(true);
        }
        if (!skill->mSkillSoundPath_.empty())
            if (SoundManager* sound = SoundManager::GetInstance())
                sound->PlaySoundFromResources(skill->mSkillSoundPath_, false);
        if (endAction) endAction();
    });
    // Runs on unscaled time, so the flight and its end action still happen while the fight is
    // paused.
    sequence.SetUpdate(true).SetTarget(plane);
}

}  // namespace game

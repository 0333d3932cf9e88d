// Bosses, battle queries, the fly-out at the end of a stage and the PvP next wave.
#include "controller/GameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "controller/links/IEnemy.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/links/LinkObject.h"
#include "model/records/StageData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

void GameManager::RegisterBoss(engine::Behaviour* e) {
    if (e) mRegisterBossSaver_.insert(engine::Ref<engine::Behaviour>(e));
}

// Only the removal of a registered boss can trigger the clean-up of minions; a second call for the
// same boss returns early.
void GameManager::UnregisterBoss(engine::Behaviour* e) {
    const auto it = mRegisterBossSaver_.find(engine::Ref<engine::Behaviour>(e));
    if (it == mRegisterBossSaver_.end()) return;
    mRegisterBossSaver_.erase(it);
    // Dead handles go before the empty test. If one of two bosses was destroyed unregistered,
    // removing the other must still count as the last one.
    CheckRegisterBoss();
    if (!mRegisterBossSaver_.empty()) return;
    // The last boss takes its minions with it.
    if (auto* wave = dynamic_cast<IWaveController*>(mCurrentWaveController_.get())) wave->KillAllEnemies();
}

void GameManager::CheckRegisterBoss() {
    // The registry holds weak handles: a boss destroyed without unregistering leaves a dead one behind.
    std::erase_if(mRegisterBossSaver_, [](const engine::Ref<engine::Behaviour>& boss) { return !boss; });
}

int GameManager::GetRegisterBossCount() {
    CheckRegisterBoss();
    return static_cast<int>(mRegisterBossSaver_.size());
}

// Expects the raised counter, where w is one more than the wave's ordinal. By default w = 11, the
// tenth wave, is a boss wave; in endless and first-play mode w = 6, the fifth, is. Since 0 is
// divisible too, w = 1 is excluded there, but not in defend mode.
bool GameManager::IsBossWave(int w) const {
    switch (mGameModeType_) {
        case GameModeType::eBossMode:
            return true;
        case GameModeType::eDefendMode:
            return (w - 1) % 5 == 0;
        case GameModeType::eFirstPlayMode:
        case GameModeType::eEndlessMode:
            return (w - 1) % 5 == 0 && w != 1;
        default:
            return (w - 1) % 10 == 0 && w != 1;
    }
}

// True if the current mode is none of those given, so an empty list yields true.
bool GameManager::IsNotMode(std::initializer_list<GameModeType> gameModes) const {
    return std::find(gameModes.begin(), gameModes.end(), mGameModeType_) == gameModes.end();
}

bool GameManager::IsExpeditionLevel() const {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    return mGameModeType_ == GameModeType::eActivityMode && stage && stage->mActivityType_ == ActivityType::eExpedition;
}

bool GameManager::IsPvpLevel() const {
    const StageData* stage = mRunningData_->GetCurrentStageData();
    return mGameModeType_ == GameModeType::eActivityMode && stage && stage->mActivityType_ == ActivityType::ePvp;
}

// Maps an ever-growing zero-based index onto the existing waves. The lower bound of 1 on the span
// keeps the modulo valid for a wave count of 0, where the result is -1.
int GameManager::PvpWaveIndex(int i, int waveCount) {
    if (i < waveCount) return i;
    // Past the end the last five waves repeat; a stage of fewer waves repeats all it has.
    const int span = std::clamp(waveCount, 1, 5);
    // With 8 waves the span is 5: index 8 gives 3 + 0 = 3, index 12 gives 7, index 13 gives 3
    // again. With 3 waves, index 4 gives 0 + 1 = 1.
    return waveCount - span + (i - waveCount) % span;
}

// Marks the stage as won before anything can return early, so the result holds without a plane.
// Then it flies the plane out and ends when that animation is over.
engine::Routine GameManager::WaitPlayerGoOut() {
    IsLevelDefeat = false;
    FightStatus = PlayerFightStatus::eFightEnd;
    IPlayer* player = mPlayer_.get();
    engine::GameObject* plane = GameObjectOf(player);
    if (!player || !plane) co_return;
    player->SetEmitterPause(true);
    ResetSoundPitch();
    // Input and running tweens are both stopped, as either would pull against the moves below.
    player->SetPlayerCanControl(false);
    engine::Transform* t = plane->transform();
    engine::Tweens::Kill(t);
    const engine::Vector3 start = t->position();
    // A full turn, so the plane ends up facing as before; the side it starts on sets the
    // direction.
    const float turn = start.x < 0 ? -360.0f : 360.0f;
    engine::Sequence seq = engine::Tweens::Sequence().SetId(plane);
    seq.Insert(0, engine::TransformTweens::MoveX(t, 0, 1));
    // Dips by 2 units, but no lower than 0.5 above the screen's bottom. With a bottom of -5 and a
    // start at -4, the target is -4.5, not -6.
    seq.Insert(0, engine::TransformTweens::MoveY(t, std::max(mMinScreenY_ + 0.5f, start.y - 2), 1)
                      .SetEase(engine::Ease::OutSine));
    seq.Insert(0, engine::TransformTweens::Rotate(t, engine::Vector3{0, turn, 0}, 1, engine::RotateMode::LocalAxisAdd)
                      .SetEase(engine::Ease::OutSine));
    // Starts a tenth of a second before the dip ends and climbs 7 units from there, so the whole
    // sequence lasts 1.9 seconds.
    seq.Insert(0.9f, engine::TransformTweens::MoveY(t, 7, 1).SetRelative().SetEase(engine::Ease::OutSine));
    // Killed with the plane or by the return to the menu, it is over just the same.
    auto done = std::make_shared<bool>(false);
    // The flag is shared between callback and wait, so it stays valid if either of them goes
    // first.
    seq.OnKill([done] { *done = true; });
    const engine::WaitUntil gone([done] { return *done; });
    co_await gone;
}

// Waits for the remaining PvP skills to be used up, then raises the counter, returns control to
// the player and opens the wave.
engine::Routine GameManager::NextPvpWave() {
    const engine::WaitUntil skillsUsed([this] { return mRunningData_->mPvpSkillCount_ <= 0; });
    co_await skillsUsed;
    mBattleHooks_->UseInteractionSkillInWave();
    IncreaseWaveIndex();
    if (mBattleHooks_->IsInteractionSkillUsing(8, false) || IsBossWave(mCurrentWave_)) PlayBGMInBattleScene(true);
    co_await engine::WaitForSecondsRealtime(0.3);
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(true);
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("NewWaveStart", RefreshGroups::kPlayerEvent);
    FightStatus = PlayerFightStatus::eFighting;
    const StageData* stage = mRunningData_->GetCurrentStageData();
    // With 8 waves, a counter of 10 gives index 8, which repeats wave 3.
    co_await CreateGameWave(PvpWaveIndex(mCurrentWave_ - 2, stage ? stage->mWaveCount_ : 0));
}

}  // namespace game

namespace game {

namespace {

// One id for every shake, so ShakeCamera can kill the running one without holding on to its
// sequence.
constexpr int kShakeId = 10000;

void Shake(engine::Transform* camera, float d, engine::Vector3 offset, engine::Vector3 strength) {
    engine::Sequence seq = engine::Tweens::Sequence().SetId(kShakeId);
    seq.Insert(0, engine::TransformTweens::ShakePosition(camera, d, offset, 20, 90, false, true));
    seq.Insert(0, engine::TransformTweens::ShakeRotation(camera, d, strength, 20, 90, true));
    // Reached only by a shake that runs to its end, not by one that is killed. The manager is
    // looked up at that moment because it may be gone by then.
    seq.OnComplete([] {
        if (GameManager* gm = GameManager::GetInstance()) gm->ResetMainCameraPositionAndRotation();
    });
}

}  // namespace

void GameManager::ShakeCamera(float ShakeDuration, engine::Vector3 ShakePositionOffset_,
                              engine::Vector3 ShakeRotationStrength, float delay) {
    // A new shake stops the running one at once, a delayed one too.
    engine::Tweens::Kill(kShakeId);
    if (mShakeDelay_) StopCoroutine(mShakeDelay_);
    // Only the wait is started here; ShakeCameraDelay calls back with a delay of 0, which takes
    // the immediate path.
    if (delay > 0) {
        mShakeDelay_ =
            StartCoroutine(ShakeCameraDelay(ShakeDuration, ShakePositionOffset_, ShakeRotationStrength, delay));
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // A shake stopped midway leaves the camera where it was: every shake starts from rest.
    ResetMainCameraPositionAndRotation();
    Shake(camera->transform(), ShakeDuration, ShakePositionOffset_, ShakeRotationStrength);
}

engine::Routine GameManager::ShakeCameraDelay(float d, engine::Vector3 offset, engine::Vector3 strength, float delay) {
    co_await engine::WaitForSeconds(delay);
    // Cleared before the call, or ShakeCamera would find the handle and stop the very coroutine it
    // is running in.
    mShakeDelay_ = {};
    ShakeCamera(d, offset, strength, 0);
}

// The rest poses are fixed here, one per projection, and not read from the scene. If the camera is
// moved in the scene, these values must follow, or it jumps at the first shake.
void GameManager::ResetMainCameraPositionAndRotation() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    if (camera->orthographic) {
        t->SetPosition(engine::Vector3{0, 2.113f, -5.64f});
        t->SetRotation(engine::Quaternion::Euler(engine::Vector3{0, 0, 0}));
    } else {
        t->SetPosition(engine::Vector3{0, -0.1f, -5.64f});
        t->SetRotation(engine::Quaternion::Euler(engine::Vector3{-20, 0, 0}));
    }
}

}  // namespace game

/*
 * Runs two phases on one counter, `mCheckTimer_`: `Update` first lets the grace period pass, then
 * counts updates spent outside the playfield, and past the limit starts a tween back inside.
 */
#include "battle/enemies/EnemyOutScreenColliderChecker.h"

#include "battle/BattlePlayfield.h"
#include "battle/enemies/EnemySupport.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"

namespace game {

namespace {

constexpr float kRescueSeconds = 1;

}  // namespace

void EnemyOutScreenColliderChecker::Start() {
    mCurTrans_ = transform();
    mGM_ = LiveGameManager();
    mCheckTimer_ = 0;
}

void EnemyOutScreenColliderChecker::Update() {
    const float scale = engine::Time::timeScale();
    if (mCheckIgnore_) {
        // Each update adds the time scale, not seconds: the default 600 takes 600 updates at scale
        // 1 and 1200 at scale 0.5.
        if (mCheckTimer_ < static_cast<float>(mIgnoreTimer_)) {
            mCheckTimer_ += scale;
            return;
        }
        mCheckIgnore_ = false;
        mCheckTimer_ = 0;
    }
    const GameManager* gm = mGM_.get();
    engine::Transform* t = mCurTrans_.get();
    if (!gm || !t) return;
    const engine::Vector3 p = t->position();
    if (!BattlePlayfield::IsOutside(*gm, p.x, p.y)) return;
    mCheckTimer_ += scale;
    // With the default 100 and scale 1, the 101st update outside starts the move.
    if (mCheckTimer_ <= static_cast<float>(mCheckCount_)) return;
    // Starting again from zero keeps the next update from launching a second tween while the first
    // is still under way.
    mCheckTimer_ = 0;
    // The target is x = 0 at mid-height, with z kept: bounds of -4 and 6 give y = 1.
    engine::TransformTweens::Move(t, {0, (gm->mMinScreenY_ + gm->mMaxScreenY_) * 0.5f, p.z}, kRescueSeconds);
}

void EnemyOutScreenColliderChecker::Reflect(engine::TypeBuilder<EnemyOutScreenColliderChecker>& t) {
    using F = EnemyOutScreenColliderChecker;
    t.Field("mCheckCount_", &F::mCheckCount_);
    t.Field("mIgnoreTimer_", &F::mIgnoreTimer_);
    t.Field("mCheckIgnore_", &F::mCheckIgnore_);
}

ENGINE_REGISTER_TYPE(EnemyOutScreenColliderChecker)

}  // namespace game

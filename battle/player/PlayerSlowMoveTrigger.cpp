/*
 * Compares the plane's squared distance with the radius every frame and acts when the plane
 * crosses the edge. Zones cooperate through the rate and counter stored on the plane, without
 * knowing each other. mEffectting_ records that this zone holds one count, so a zone adds at most
 * one, and leaving, disabling or destroying it gives that count back once.
 */
#include "battle/player/PlayerSlowMoveTrigger.h"

#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "framework/VectorExtension.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace game {

void PlayerSlowMoveTrigger::Reflect(engine::TypeBuilder<PlayerSlowMoveTrigger>& t) {
    t.Field("mSlowRate_", &PlayerSlowMoveTrigger::mSlowRate_);
    t.Field("mRadius_", &PlayerSlowMoveTrigger::mRadius_);
    t.Field("mRevertRate_", &PlayerSlowMoveTrigger::mRevertRate_);
}

void PlayerSlowMoveTrigger::Awake() {
    mCurTrans_ = transform();
}

void PlayerSlowMoveTrigger::OnEnable() {
    mGM_ = GameManager::GetInstance();
    mEffectting_ = false;
}

Player* PlayerSlowMoveTrigger::CurrentPlayer() const {
    return mGM_ ? dynamic_cast<Player*>(mGM_->mPlayer_.get()) : nullptr;
}

void PlayerSlowMoveTrigger::Update() {
    Player* player = CurrentPlayer();
    if (!player || !mCurTrans_) return;
    const float d2 = VectorExtension::DistanceWithOutSqrt(mCurTrans_->position(), player->transform()->position());
    // Comparing squares avoids a root: with radius 2, a squared distance of 3.9 is inside and
    // exactly 4 is outside.
    if (d2 < mRadius_ * mRadius_) {
        if (mEffectting_) return;
        player->mSlowMoveRate_ = mSlowRate_;
        player->mSlowRevertRate_ = 70;
        ++player->mSlowMoveCounter_;
        mEffectting_ = true;
    } else if (mEffectting_) {
        Release(true);
    }
}

void PlayerSlowMoveTrigger::Release(bool restoreRevertRate) {
    mEffectting_ = false;
    Player* player = CurrentPlayer();
    if (!player) return;
    player->mSlowMoveCounter_ = std::max(0, player->mSlowMoveCounter_ - 1);
    // Another zone still holds the plane, so its slow rate has to stay.
    if (player->mSlowMoveCounter_ > 0) return;
    player->mSlowMoveRate_ = 1;
    if (restoreRevertRate) player->mSlowRevertRate_ = mRevertRate_;
}

void PlayerSlowMoveTrigger::OnDisable() {
    if (mEffectting_) Release(true);
}

void PlayerSlowMoveTrigger::OnDestroy() {
    if (mEffectting_) Release(false);
}

ENGINE_REGISTER_TYPE(PlayerSlowMoveTrigger)

}  // namespace game

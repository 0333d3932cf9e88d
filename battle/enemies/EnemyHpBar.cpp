/*
 * Drives a pooled bar that follows an enemy and shows its hit points. An owner calls Reset first,
 * then may give an offset and a starting fraction; later hits go through the integer SetPercent,
 * which starts the trailing fill that Update then moves frame by frame. PoolStore ends the loan
 * and stops Update until the next Reset.
 */
#include "battle/enemies/EnemyHpBar.h"

#include "framework/pool/PoolManager.h"

namespace game {

void EnemyHpBar::Reset(engine::Transform* trans) {
    gameObject()->SetActive(true);
    // The full width is taken once, before a fill shrinks the sprite. Measuring again on a reused
    // bar would take the shrunken width for the full one.
    if (mHpBarWidth == 0 && mHpBar) mHpBarWidth = mHpBar->size().x;
    percent_ = trackLastPercent_ = 1;
    mTrans = trans;
    trackTimer_ = 0;
    SetHpBarFillAmount(1);
    SetTrackBarFillAmount(1);
    mPoolTag = false;
    mUseWorldPosTag = false;
    mPosOffset = {};
}

void EnemyHpBar::SetPosOffset(const engine::Vector3& offset) {
    mPosOffset = offset;
    mUseWorldPosTag = true;
}

void EnemyHpBar::SetPercent(float p) {
    percent_ = trackLastPercent_ = p;
    SetHpBarFillAmount(p);
    SetTrackBarFillAmount(p);
    trackTimer_ = 0;
}

void EnemyHpBar::SetPercent(int hp, int maxHp) {
    const float f = static_cast<float>(hp) / static_cast<float>(maxHp);
    if (f == percent_) return;
    percent_ = f;
    SetHpBarFillAmount(f);
    trackTimer_ = trackTime_;
    // The trail restarts from where it is drawn now, so a second hit during the run causes no jump
    // back.
    trackLastPercent_ = TrackBarFillAmount();
}

void EnemyHpBar::PoolStore() {
    mPoolTag = true;
    if (PoolManager* pool = PoolManager::GetInstance())
        pool->StoreObject(gameObject());
    else
        gameObject()->SetActive(false);
}

void EnemyHpBar::Update() {
    engine::Transform* followed = mTrans.get();
    if (!followed || mPoolTag) return;
    if (mUseWorldPosTag)
        transform()->SetPosition(followed->position() + mPosOffset);
    else
        transform()->SetLocalPosition(followed->localPosition());
    if (trackTimer_ > 0 && trackTime_ > 0) {
        --trackTimer_;
        // From 1 to 0.5 with 25 of 50 frames left, the trail is at 0.5 + 0.5 × 25 / 50 = 0.75.
        SetTrackBarFillAmount(percent_ + (trackLastPercent_ - percent_) * static_cast<float>(trackTimer_) /
                                             static_cast<float>(trackTime_));
    }
}

float EnemyHpBar::FillOf(const engine::SpriteRenderer* r) const {
    if (!r || mHpBarWidth == 0) return 0;
    return r->size().x / mHpBarWidth;
}

void EnemyHpBar::SetFill(engine::SpriteRenderer* r, float v) const {
    if (!r) return;
    r->SetSize({mHpBarWidth * v, r->size().y});
}

void EnemyHpBar::Reflect(engine::TypeBuilder<EnemyHpBar>& t) {
    using F = EnemyHpBar;
    t.Field("mHpBar", &F::mHpBar);
    t.Field("mTrackBar", &F::mTrackBar);
    t.Field("mTrans", &F::mTrans);
    t.Field("mUseWorldPosTag", &F::mUseWorldPosTag);
    t.Field("mPosOffset", &F::mPosOffset);
    t.Field("mHpBarWidth", &F::mHpBarWidth);
    t.Field("trackTime_", &F::trackTime_);
}

ENGINE_REGISTER_TYPE(EnemyHpBar)

}  // namespace game

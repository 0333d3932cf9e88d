/*
 * Plays a list of entries into a figure of bullets and then releases them together. Start arms the
 * index, and Update walks it, making at most one bullet per frame, pausing it and tweening it into
 * place. After the last entry a tween sequence raises a flag, which a later Update reads to resume
 * the bullets held in mUsedBullets_.
 */
#include "bullets/ShapeBulletEmitter.h"

#include "bullets/NormalBullet.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

void ShapeBulletEmitter::Start() {
    // -1 means nothing to play. Update relies on this, as it uses the asset and indexes the list
    // without checking them again.
    mIndex_ = mAsset_ && !mData_.empty() ? 0 : -1;
}

void ShapeBulletEmitter::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (mIndex_ != -1) {
        const ShapeBulletData& e = mData_[static_cast<std::size_t>(mIndex_)];
        // mTime_ counts from the previous entry, not from the start: entries of 0.5 and 0.5 come
        // about 0.5 and 1 second in.
        if (mTimer_ >= e.mTime_) {
            const engine::Vector3 n = e.mNormal_;
            engine::GameObject* go =
                mAsset_->GetBullet(this, this, transform()->position(), transform()->localPosition(), transform(),
                                   n.normalized(), engine::Quaternion::Euler(n.x, n.y, n.z), 0, 1);
            // An entry that gets no bullet is skipped; the figure goes on.
            if (NormalBullet* bullet = NormalBullet::On(go)) {
                // Paused first, so that the tween alone moves the bullet until Resume.
                bullet->Pause();
                engine::TransformTweens::Move(bullet->transform(), e.mPosition_, e.mToPositionTime_);
                mUsedBullets_.emplace_back(bullet);
            }
            mTimer_ = 0;
            if (++mIndex_ >= static_cast<int>(mData_.size())) {
                // The wait is the last entry's own travel time. The callback holds a Ref and tests
                // it, since the emitter may be gone by then.
                engine::Tweens::Sequence()
                    .AppendInterval(mData_.back().mToPositionTime_)
                    .AppendCallback([self = engine::Ref<ShapeBulletEmitter>(this)] {
                        if (self) self->mResumeAllBullets = true;
                    })
                    .SetUpdate(false)
                    .SetLink(this);
                mIndex_ = -1;
            }
        }
        mTimer_ += dt;
    }
    // Bullets that died while waiting give null and are skipped. Clearing the list keeps later
    // frames from resuming the same bullets again.
    if (mResumeAllBullets && !mUsedBullets_.empty()) {
        for (const auto& b : mUsedBullets_)
            if (NormalBullet* bullet = b.get()) bullet->Resume();
        mUsedBullets_.clear();
    }
}

void ShapeBulletEmitter::ShapeBulletData::Reflect(engine::TypeBuilder<ShapeBulletData>& t) {
    t.Field("mTime_", &ShapeBulletData::mTime_);
    t.Field("mToPositionTime_", &ShapeBulletData::mToPositionTime_);
    t.Field("mPosition_", &ShapeBulletData::mPosition_);
    t.Field("mNormal_", &ShapeBulletData::mNormal_);
    t.Field("mNormalRandom_", &ShapeBulletData::mNormalRandom_);
}

// Just the figure and its asset are listed; the timer, index and held bullets are state of the
// running figure.
void ShapeBulletEmitter::Reflect(engine::TypeBuilder<ShapeBulletEmitter>& t) {
    t.Base<AttackerAndAttackable>();
    t.Field("mData_", &ShapeBulletEmitter::mData_);
    t.Field("mAsset_", &ShapeBulletEmitter::mAsset_);
}

ENGINE_REGISTER_TYPE(ShapeBulletEmitter)

}  // namespace game

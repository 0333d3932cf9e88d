/*
 * Fires bullets in waves, each wave made of shots and each shot a fan of bullets. Update runs down
 * the start delay, the pause between waves and the pause between shots, then calls FireShot, and
 * CountShot picks the next pause. The emitter works from its own clone of the asset, which Reset
 * renews together with the counters. Used-up waves, run-out time or lost hit points all end in
 * DoDestoryLogic.
 */
#include "bullets/BulletEmitter.h"

#include "bullets/BEG_BE_FaceToTarget.h"
#include "bullets/BattleQueries.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/NormalBullet.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// A plain cast of NaN or an out-of-range float is undefined in C++, so those cases are settled
// first. 2.9 gives 2, -2.9 gives -2 and 3e9 gives the largest int.
int SaturatingTrunc(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

namespace {

// Turns one angle the short way round, so 350 to 10 passes through 360 and not back through 180.
// An axis outside 0 to 2 leaves the angles alone.
void TurnAxisTowards(engine::Vector3& euler, int axis, float target, float fraction) {
    float* angle = axis == 0 ? &euler.x : axis == 1 ? &euler.y : axis == 2 ? &euler.z : nullptr;
    if (angle) *angle = engine::Mathf::LerpAngle(*angle, target, fraction);
}

}  // namespace

BulletEmitter::~BulletEmitter() = default;

void BulletEmitter::SetBulletEmitterAsset_(BulletEmitterAsset* asset) {
    mBulletEmitterAsset_ = asset;
    // The clone has to follow the new asset. Live time, delay and wave count still hold the old
    // asset's values until the next Reset.
    RefreshRunningBulletEmitterAsset();
}

void BulletEmitter::RefreshRunningBulletEmitterAsset() {
    // The emitter owns the clone, so the old one is destroyed before its reference is overwritten.
    if (mRunningBulletEmitterAsset_) engine::Object::DestroyImmediate(mRunningBulletEmitterAsset_.get());
    mRunningBulletEmitterAsset_ = mBulletEmitterAsset_ ? mBulletEmitterAsset_->Clone() : nullptr;
}

bool BulletEmitter::IsShowProtoTypeBulletEmitterAsset() const {
    return true;
}

// An emitter in a group lets the group answer; one on its own is its own root.
AttackerAndAttackable* BulletEmitter::GetRootAttacker() {
    if (BulletEmitterGroup* g = mBulletEmitterGroup_.get()) return g->GetRootAttacker();
    return this;
}

AttackerAndAttackable* BulletEmitter::GetAttackFamily() {
    if (BulletEmitterGroup* g = mBulletEmitterGroup_.get()) return g->GetAttackFamily();
    return this;
}

void BulletEmitter::SetAttackValue(float v) {
    mAttackVal_ = v;
    if (mBulletEmitterAsset_ && mBulletEmitterAsset_->mBulletAsset_)
        mBulletEmitterAsset_->mBulletAsset_->SetAttackValue(v, gameObject());
}

// Only emitters that live by hit points take damage. The attack value loses its fraction, so 5
// points hit by 2.9 leave 3. The subtraction is done in 64 bits and clamped, because a saturated
// attack value could otherwise overflow an int.
void BulletEmitter::DoBeAttackLogic(AttackerAndAttackable* data) {
    BulletEmitterAsset* running = mRunningBulletEmitterAsset_.get();
    if (!running || running->mLiveType_ != BulletEmitterLiveType::eHp || !data) return;
    SetmHp(static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(mHp()) - SaturatingTrunc(data->GetAttackValue()), INT32_MIN, INT32_MAX)));
    if (mHp() >= 1) return;
    if (running->mDeadEffectPrefabObj_)
        if (PoolManager* pool = PoolManager::GetInstance())
            if (engine::GameObject* fx = pool->GetPoolObject(running->mDeadEffectPrefabObj_, true)) {
                // The effect is detached from any parent, so it does not vanish or move with the
                // emitter.
                fx->transform()->SetParent(nullptr, true);
                fx->transform()->SetPosition(transform()->position());
            }
    DoDestoryLogic();
}

void BulletEmitter::SetEmitIntervalTimeEachWaveChangePercentValue(float v) {
    // A locked running copy keeps the current factor and ignores the call.
    if (mRunningBulletEmitterAsset_ && mRunningBulletEmitterAsset_->mRunningEmitTimeLock_) return;
    mEmitIntervalTimeEachWaveChangePercentValue_ = v;
}

void BulletEmitter::Pause() {
    // Disabling stops Update, which freezes all emission timers where they are until Resume.
    SetEnabled(false);
    if (mBulletEmitterAsset_ && mBulletEmitterAsset_->mBulletAsset_)
        mBulletEmitterAsset_->mBulletAsset_->PauseEmit(gameObject());
}

void BulletEmitter::Resume() {
    SetEnabled(true);
    if (mBulletEmitterAsset_ && mBulletEmitterAsset_->mBulletAsset_)
        mBulletEmitterAsset_->mBulletAsset_->ResumeEmit(gameObject());
}

// Halts or continues what moves the emitter: facing, state machine, tweens and behaviour tree. The
// emission timers are not touched here.
void BulletEmitter::SetPauseAdditionScript(bool isPause) {
    if (auto* face = mFaceCom_.get()) face->SetEnabled(!isPause);
    if (auto* fsm = mFSMCom_.get()) fsm->SetEnabled(!isPause);
    if (isPause)
        engine::Tweens::Pause(gameObject());
    else
        engine::Tweens::Play(gameObject());
    if (auto* tree = mBehaviourTreeOwner_.get()) {
        if (isPause)
            tree->PauseBehaviour();
        else
            tree->StartBehaviour();
    }
}

void BulletEmitter::DoDestoryLogic() {
    // Going inactive only clears a flag: the object stays, Update stops emitting, and Reset(true)
    // brings it back. A type other than these two leaves the emitter running.
    if (mDestoryType_ == DestoryType::eInactive)
        mIsActivedSelf_ = false;
    else if (mDestoryType_ == DestoryType::eDestory)
        engine::Object::Destroy(gameObject());
}

void BulletEmitter::Start() {
    mIsActivedSelf_ = true;
    mBehaviourTreeOwner_ = GetComponent<engine::BehaviourTreeOwner>();
    // A Reset made before Start is not repeated, which would throw away its progress. The tree
    // owner is looked up first so that this Reset can restart it.
    if (!mIsInitReset_) Reset(true);
    if (BulletEmitterAsset* asset = mBulletEmitterAsset_.get()) {
        if (asset->mEnableFollowMode_) {
            BEG_BE_FaceToTarget* face = GetComponent<BEG_BE_FaceToTarget>();
            if (!face) face = AddComponent<BEG_BE_FaceToTarget>();
            face->mFollowChangeAngleRate_ = asset->mFollowChangeAngleRate_;
            face->mFollowLayer_ = asset->mFollowLayer_;
            mFaceCom_ = face;
            // Turns one step at once, so the first shot need not wait for the component's own
            // Update.
            face->DoTurn(static_cast<float>(engine::Time::deltaTime()));
        }
        mIsAffectedByFireFocus_ = asset->mIsAffectedByFireFocus_;
        for (const auto& d : asset->mBulletEmitterBufCreatorDatas_) {
            if (d.mBufType_ == BulletEmitterAsset::BufType::eNone) continue;
            BufCreator bc;
            bc.mType_ = static_cast<std::int32_t>(d.mBufType_);
            // Uses the attack value as it stands at Start, so it must be set before then to count
            // here.
            bc.mAttackValue_ = GetAttackValue() * d.mAttackChangeValue_;
            bc.mAttackChangeValue_ = d.mAttackChangeValue_;
            bc.mEffectHoldTime_ = d.mEffectHoldTime_;
            bc.mEffectTriggerDamageInterval_ = d.mEffectTriggerDamageInterval_;
            bc.mExIndex_ = 0;
            AddBufCreatorByType(bc);
        }
    }
    mFSMCom_ = GetComponent<engine::FSMOwner>();
}

// Starts the emitter's life over. With resetActive false, an emitter that has ended stays inactive
// although its counters restart. The OnReset listeners are called even when there is no asset.
void BulletEmitter::Reset(bool resetActive) {
    mIsInitReset_ = true;
    if (BulletEmitterAsset* asset = mBulletEmitterAsset_.get()) {
        if (auto* tree = mBehaviourTreeOwner_.get()) tree->RestartBehaviour();
        if (auto* fsm = mFSMCom_.get()) fsm->RestartBehaviour();
        if (resetActive) mIsActivedSelf_ = true;
        SetmMaxHp(asset->mMaxHp_);
        // With both flags set, the emitter is destroyed at its end whatever the asset says.
        mDestoryType_ = mIsCreateByBulletDie_ && mIsDestroyWhenReset ? DestoryType::eDestory : asset->mDestoryType_;
        SetmHp(mMaxHp());
        mMainTimer_ = 0;
        mBulletCreateWaveTimer_ = 0;
        mBulletCreateTimer_ = 0;
        // Asks the bullet kind of the running copy, or of the shared asset before there is one; with no kind at
        // all the wave count restarts.
        const BulletEmitterAsset* kindOwner = mRunningBulletEmitterAsset_ ? mRunningBulletEmitterAsset_.get() : asset;
        const BulletBaseAsset* kind = kindOwner->mBulletAsset_.get();
        // This must be asked before the running copy is replaced below. A kind that declines keeps
        // its count, so waves already fired still use up the limit after the reset.
        if (!kind || kind->IsResetEmitCountWhenEmitterReset()) mEmitCounter_ = 0;
        mNeedRefreshWaveData_ = true;
        RefreshRunningBulletEmitterAsset();
        BulletEmitterAsset* running = mRunningBulletEmitterAsset_.get();
        mLiveTime_ = running->GetLiveTime();
        mDelayTimer_ = running->GetDelayTime();
        mEmitCount_ = running->GetEmitCount();
        // The angle is kept 90 lower than the asset gives it, and FireShot adds the 90 back: an
        // asset angle of 90 is stored as 0.
        mEmitAngleInWave_ = running->GetEmitAngle() - 90;
        // Written to the clone so that the shared asset keeps its own angle; since each Reset
        // makes a new clone, it is applied again every time.
        if (mUseOverrideEmitangle_) running->mEmitAngle_ = mOverrideEmitAngle_;
    }
    if (OnReset) {
        OnReset.Invoke();
        // Listeners are dropped after one call, so one that wants the next reset too must
        // subscribe again.
        OnReset.Clear();
    }
}

void BulletEmitter::UpdateShowObject(float dt) {
    engine::GameObject* show = ShowObject_.get();
    if (!show) return;
    engine::Vector3 euler = show->transform()->eulerAngles();
    // Subtracts the emitter's own turn: a stored wave angle of 0 and a z rotation of 30 give a
    // target of 60.
    const float target = 90 - mEmitAngleInWave_ - transform()->eulerAngles().z;
    TurnAxisTowards(euler, static_cast<int>(mShowObjectRotateAsxis_), target, dt * mShowObjectRotateRateValue_);
    show->transform()->SetRotation(engine::Quaternion::Euler(euler));
}

void BulletEmitter::UpdateLockTarget(float dt) {
    const engine::Vector3 pos = transform()->position();
    // The first collider found stays the target for as long as it exists; a new search happens
    // only once it is gone.
    if (!mLockedPositionTargetTrans_) {
        const auto found = BattleQueries::OverlapCircle(
            engine::Vector2(pos.x, pos.y), 10, static_cast<int>(1u << (mBulletEmitterAsset_->mLockTargetLayer_ & 31)));
        if (!found.empty()) mLockedPositionTargetTrans_ = BattleQueries::TransformOf(found.front());
    }
    if (engine::Transform* target = mLockedPositionTargetTrans_.get()) {
        // Each frame covers a share of the remaining distance. The clamp makes a long frame land
        // on the target and not beyond: 0.5 seconds at rate 4 would be 2 and becomes 1.
        const float k = engine::Mathf::Clamp(dt * mBulletEmitterAsset_->mLockTargetRate_, 0.0f, 1.0f);
        transform()->SetPosition(pos + (target->position() - pos) * k);
    }
}

void BulletEmitter::Update() {
    if (mPauseByFirstStart_) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    UpdateShowObject(dt);
    if (!mIsActivedSelf_ || !mIsActived_ || !mBulletEmitterAsset_ || !mRunningBulletEmitterAsset_) return;
    // A paused emission still runs its timers and uses up shots and waves; FireShot just spawns
    // nothing.
    const bool emitPaused = mIsPauseEmit_;
    if (mBulletEmitterAsset_->mUseLockTargetPosMode_) UpdateLockTarget(dt);
    // Live time does not run during the delay, since this returns before mMainTimer_ advances.
    if (mDelayTimer_ > 0) {
        mDelayTimer_ -= dt;
        return;
    }
    BulletEmitterAsset& running = *mRunningBulletEmitterAsset_;
    // A wave count below 1 means no limit. The last condition lets the final wave finish: with a
    // limit of 3 the counter reaches 3 as that wave begins, while its shots are still due.
    const bool wavesRemain = mEmitCount_ < 1 || mEmitCounter_ < mEmitCount_ || mEmitBulletCountInWave_ > 0;
    if (mBulletCreateWaveTimer_ <= 0 && wavesRemain) {
        if (mNeedRefreshWaveData_) {
            // Freezes both the emit angle and the emitter's rotation for the whole wave, so
            // turning meanwhile does not bend it.
            if (running.mUseSameAngleInWaveMode_) {
                mEmitAngleInWave_ = running.GetEmitAngle() - 90;
                mLockedCurAngle_ = transform()->eulerAngles();
            }
            // The count is lowered only after firing, so even a result of 0 or less gives one
            // shot.
            mEmitBulletCountInWave_ = running.GetEmitCountEachWave() + mEmitBulletCountInWaveChangeValue;
            ++mEmitCounter_;
            mNeedRefreshWaveData_ = false;
            if (running.mEachWaveEmitSoundClip_ && !mSoundMute_)
                if (SoundManager* sound = SoundManager::GetInstance())
                    sound->PlaySound(running.mEachWaveEmitSoundClip_, true);
            MakeEffect(running.mEachWaveEmitEffectPrefabObj_);
        }
        // At most one shot leaves per frame, and only in a frame that finds the timer already used
        // up. An interval of 0.05 at 0.02 a frame needs three frames to run down and fires in the
        // fourth.
        if (mBulletCreateTimer_ > 0)
            mBulletCreateTimer_ -= dt;
        else
            FireShot(emitPaused);
    } else {
        mBulletCreateWaveTimer_ -= dt;
    }
    if (mEmitCount_ > 0 && mEmitCounter_ >= mEmitCount_ && mEmitBulletCountInWave_ < 1) DoDestoryLogic();
    mMainTimer_ += dt;
    // The running copy is checked again because callbacks during the shot may have replaced or
    // dropped it. A live time of 0 sets no limit.
    if (mRunningBulletEmitterAsset_ && mRunningBulletEmitterAsset_->mLiveType_ == BulletEmitterLiveType::eTime &&
        mLiveTime_ > 0 && mMainTimer_ >= mLiveTime_)
        DoDestoryLogic();
}

void BulletEmitter::MakeEffect(const engine::Ref<engine::GameObject>& prefab) {
    if (!prefab) return;
    engine::Object::Instantiate(prefab, transform()->position(), transform()->rotation(), transform());
}

// Fires one fan of bullets. Every way out goes through CountShot, also when nothing is spawned, so
// the wave moves on and the same shot is not retried each frame.
void BulletEmitter::FireShot(bool emitPaused) {
    BulletEmitterAsset& running = *mRunningBulletEmitterAsset_;
    const int n = running.GetEmitCountOneWave();
    const engine::Vector3 P = transform()->position();
    const engine::Vector3 L = transform()->localPosition();
    const float A = running.GetCreateBulletAngle();
    const float r = running.GetCreateBulletRadius();
    if (n < 1) return CountShot();
    const bool sameAngle = running.mUseSameAngleInWaveMode_;
    const float Z = sameAngle ? mLockedCurAngle_.z : transform()->eulerAngles().z;
    const float aRad = A * engine::Mathf::Deg2Rad;
    // The spawn point lies at radius r, with angle A measured clockwise from up and then turned
    // with the emitter: at r 2 and no turn, A 0 gives (0, 2) and A 90 gives (2, 0).
    const engine::Vector3 O =
        engine::Quaternion::Euler(0, 0, Z) * engine::Vector3(r * std::sin(aRad), r * std::cos(aRad), 0);
    float s = 0;
    if (n > 1) {
        const float R = running.GetEmitRange();
        // Leaves one share of the range open, so a full circle does not put its first and last
        // bullets on top of each other: 360 with 4 bullets gives steps of 90. The check for n
        // above 1 avoids dividing by zero.
        s = (R - R / static_cast<float>(n)) / static_cast<float>(n - 1);
    }
    float F = 0;
    // Centres the fan on the emit angle: 3 bullets at steps of 30 around 90 start at 60 and go on
    // to 90 and 120.
    if (sameAngle) F = Z + mEmitAngleInWave_ + 90 - static_cast<float>(n - 1) * 0.5f * s;
    const int m = running.mEmitCountOneWave_;
    // Half the width of the row, so the side-by-side offsets are centred: 3 bullets with a gap of
    // 1 get 1, 0 and -1.
    const float G = m > 1 ? running.mCreateBulletGapX_ * static_cast<float>(m - 1) * 0.5f : 0.0f;
    if (!emitPaused) {
        if (engine::Animator* animator = mBindAnimator_.get())
            animator->Play(mBindAniEmitStateName_, mBindAniLayerIndex_);
        MakeEffect(running.mEmitEffectPrefabObj_);
    }
    if (!sameAngle) mEmitAngleInWave_ = running.GetEmitAngle() - 90;
    if (emitPaused) return CountShot();
    if (running.mEmitCheckTargetExist_) {
        const auto found = BattleQueries::OverlapCircle(engine::Vector2(P.x, P.y), running.mEmitCheckTargetRadius_,
                                                        static_cast<int>(1u << (running.mEmitCheckTargetLayer_ & 31)));
        if (found.empty()) return CountShot();
    }
    if (running.mEmitSoundClip_ && !mSoundMute_)
        if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySound(running.mEmitSoundClip_, true);
    // A damaged pattern asking for billions of bullets a shot would stall the battle: keep it to a screenful.
    const std::int64_t asked = static_cast<std::int64_t>(n) + mBulletCountOneWaveChangeValue_;
    // The sum is made in 64 bits so that it cannot overflow. If a negative change brings it to 0
    // or less, the loop below does not run.
    const int total = static_cast<int>(std::min<std::int64_t>(asked, kMaxBulletsPerShot));
    if (asked > kMaxBulletsPerShot && !mWarnedShotSize_) {
        mWarnedShotSize_ = true;
        engine::Log::Warningf("BulletEmitter '{}': {} bullets in one shot, firing {}", name(), asked, total);
    }
    const int layer = mHadRebound_ ? mReboundLayer_ : running.mCollideLayer_;
    for (int i = 0; i < total; ++i) {
        // The kind is read each bullet: a callback may change the running copy's kind mid-shot.
        BulletBaseAsset* kind =
            mRunningBulletEmitterAsset_ ? mRunningBulletEmitterAsset_->mBulletAsset_.get() : nullptr;
        if (!kind) continue;
        // Recomputed for each bullet, so a wave angle changed by a callback takes effect from the
        // next bullet on.
        if (!sameAngle) F = Z + mEmitAngleInWave_ + 90 - static_cast<float>(n - 1) * 0.5f * s;
        float d = F + static_cast<float>(i) * s;
        // fmod is exact, and below one turn it is the angle itself.
        if (!(std::fabs(d) < 360.0f)) d = std::fmod(d, 360.0f);
        // fmod keeps the sign, so -30 becomes 330 here.
        if (d < 0) d += 360.0f;
        const float dRad = d * engine::Mathf::Deg2Rad;
        // The direction counts counterclockwise from up, matching the z rotation: 0 gives (0, 1)
        // and 90 gives (-1, 0).
        const engine::Vector3 D(-std::sin(dRad), std::cos(dRad), 0);
        const engine::Quaternion rotation = engine::Quaternion::Euler(0, 0, d);
        const engine::Vector3 gap(G - running.mCreateBulletGapX_ * static_cast<float>(i), 0, 0);
        engine::Vector3 world;
        engine::Vector3 local;
        // Moves each bullet a further r along its own direction, so the fan starts on an arc and
        // not from a single point.
        if (running.mUseRadiusCreateBulletMode_) {
            world = P + O + D * r + gap;
            local = L + O + D * r;
        } else {
            world = P + O + gap;
            local = L + O;
        }
        engine::GameObject* bullet =
            kind->GetBullet(this, this, world, local, transform(), D, rotation, layer, mScaleRatio_);
        NormalBullet* nb = NormalBullet::On(bullet);
        if (bullet && mHadRebound_ && nb) nb->mHadRebound_ = true;
        if (BulletEmitCallBack_) BulletEmitCallBack_();
        // With the crosshair lock on, bullets follow the locked target. Once that target is gone,
        // a bullet set to follow has its following switched off.
        if (mIsCrosshairLuckTarget && nb) {
            if (engine::Transform* target = mCrosshairLuckTargetTrans_.get())
                nb->SetFollowTransfrom(true, target);
            else if (nb->mEnableFollowMode_)
                nb->SetFollowTransfrom(false, nullptr);
        }
    }
    if (BulletEmitOneWaveCallBack_) {
        // The callback comes with every fifth completed shot, counted across waves; shots that
        // returned early do not count.
        if (++mLaunchWaveCount_ >= 5) {
            mLaunchWaveCount_ = 0;
            BulletEmitOneWaveCallBack_();
        }
    }
    CountShot();
}

// Books one shot and sets the timer for what comes next: the pause between shots while the wave
// lasts, otherwise the pause between waves, scaled by the change factor. 2 seconds at 0.5 wait 1
// second.
void BulletEmitter::CountShot() {
    --mEmitBulletCountInWave_;
    if (!mRunningBulletEmitterAsset_) return;
    if (mEmitBulletCountInWave_ > 0) {
        mBulletCreateTimer_ = mRunningBulletEmitterAsset_->GetEmitIntervalTimeEachBullet();
    } else {
        mNeedRefreshWaveData_ = true;
        mBulletCreateWaveTimer_ =
            mRunningBulletEmitterAsset_->GetEmitIntervalTimeEachWave() * mEmitIntervalTimeEachWaveChangePercentValue_;
    }
}

void BulletEmitter::OnDestroy() {
    if (mRunningBulletEmitterAsset_) engine::Object::DestroyImmediate(mRunningBulletEmitterAsset_.get());
}

void BulletEmitter::Reflect(engine::TypeBuilder<BulletEmitter>& t) {
    using E = BulletEmitter;
    t.Base<AttackerAndAttackable>();
    t.Field("mSoundMute_", &E::mSoundMute_);
    t.Field("ShowObject_", &E::ShowObject_);
    t.Field("mShowObjectRotateAsxis_", &E::mShowObjectRotateAsxis_);
    t.Field("mShowObjectRotateOffset_", &E::mShowObjectRotateOffset_);
    t.Field("mShowObjectRotateRateValue_", &E::mShowObjectRotateRateValue_);
    t.Field("mBindAnimator_", &E::mBindAnimator_);
    t.Field("mBindAniLayerIndex_", &E::mBindAniLayerIndex_);
    t.Field("mBindAniEmitStateName_", &E::mBindAniEmitStateName_);
    // A property and not a plain field, so that assigning the asset through reflection runs the
    // setter and builds the running copy.
    t.Property(
        "mBulletEmitterAsset_", [](const E& e) { return e.mBulletEmitterAsset_; },
        [](E& e, engine::Ref<BulletEmitterAsset> a) { e.SetBulletEmitterAsset_(a.get()); });
    t.Field("mScaleRatio_", &E::mScaleRatio_);
    t.Field("mPauseByFirstStart_", &E::mPauseByFirstStart_);
    t.Field("mIsDestroyWhenReset", &E::mIsDestroyWhenReset);
}

ENGINE_REGISTER_TYPE(BulletEmitter)

}  // namespace game

/*
 * Runs several emitters as one attacker: it builds a child object for each entry of the group
 * asset, moves them together, and passes attack values, buffs, pauses and the active state down to
 * them. Awake resets the group and may build the emitters; StartGroup then applies per-entry
 * settings by index, so the emitter list must keep the order of the asset's entries. Update
 * advances movement and timers. Running out of time and running out of hit points end alike, with
 * the emitters deactivated and the linked object switched off or destroyed.
 */
#include "bullets/BulletEmitterGroup.h"

#include "bullets/BEG_BE_FaceToTarget.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

// The search result is cached until Reset clears it; while nothing is found, the search runs again
// on each call. With no family the group answers with itself, so the result is never null.
AttackerAndAttackable* BulletEmitterGroup::GetAttackFamily() {
    if (!mAttackFamily)
        if (auto* trigger = GetComponentInParentAbove<BeAttackTrigger>(3)) mAttackFamily = trigger->mTaget_;
    if (AttackerAndAttackable* family = mAttackFamily.get()) return family;
    return this;
}

// Generates a setter that stores the value on the group and then gives the same value to its
// emitters. Only emitters that exist at the time of the call are reached.
#define GAME_GROUP_FAN_OUT(Setter, field)                       \
    void BulletEmitterGroup::Setter(float v) {                  \
        (field) = v;                                            \
        ForEachEmitter([v](BulletEmitter& e) { e.Setter(v); }); \
    }
// The field is named separately because it does not follow from the setter's name: SetAttackValue
// writes mAttackVal_.
GAME_GROUP_FAN_OUT(SetSpeedFactor, mSpeedFactor_)
GAME_GROUP_FAN_OUT(SetAttackValue, mAttackVal_)
GAME_GROUP_FAN_OUT(SetAttackChangeValue, mAttackChangeVal_)
GAME_GROUP_FAN_OUT(SetCritChanceValue, mCritChanceVal_)
GAME_GROUP_FAN_OUT(SetCritAttackChangeValue, mCritAttackChangeVal_)
GAME_GROUP_FAN_OUT(SetDodgeChanceValue, mDodgeChanceVal_)
GAME_GROUP_FAN_OUT(SetOneKillChanceValue, mOneKillChanceVal_)
GAME_GROUP_FAN_OUT(SetLowHpOneKillChanceValue, mLowHpOneKillChanceVal)
GAME_GROUP_FAN_OUT(SetMissileAttackChangeValue, mMissileAttackChangeValue_)
GAME_GROUP_FAN_OUT(SetAttackedDropCoinChangeValue, mAttackedDropCoinChangeValue_)
#undef GAME_GROUP_FAN_OUT

void BulletEmitterGroup::AddBufCreatorByType(const BufCreator& bc) {
    // The base class runs first so that the group itself is updated, then the emitters get the
    // same change. The five buff methods below work in the same two steps; leaving out either one
    // would let the group and its emitters drift apart.
    AttackerAndAttackable::AddBufCreatorByType(bc);
    ForEachEmitter([&bc](BulletEmitter& e) { e.AddBufCreatorByType(bc); });
}
void BulletEmitterGroup::SetBufCreatorByType(const BufCreator& bc) {
    AttackerAndAttackable::SetBufCreatorByType(bc);
    ForEachEmitter([&bc](BulletEmitter& e) { e.SetBufCreatorByType(bc); });
}
void BulletEmitterGroup::RemoveBufCreatorByType(std::int32_t v) {
    AttackerAndAttackable::RemoveBufCreatorByType(v);
    ForEachEmitter([v](BulletEmitter& e) { e.RemoveBufCreatorByType(v); });
}
void BulletEmitterGroup::RemoveAllBufCreator() {
    AttackerAndAttackable::RemoveAllBufCreator();
    ForEachEmitter([](BulletEmitter& e) { e.RemoveAllBufCreator(); });
}
void BulletEmitterGroup::RemoveBufEffectorByType(std::int32_t v) {
    AttackerAndAttackable::RemoveBufEffectorByType(v);
    ForEachEmitter([v](BulletEmitter& e) { e.RemoveBufEffectorByType(v); });
}
void BulletEmitterGroup::RemoveAllBufEffector() {
    AttackerAndAttackable::RemoveAllBufEffector();
    ForEachEmitter([](BulletEmitter& e) { e.RemoveAllBufEffector(); });
}

// Unlike the attack values, this one and the two below are not stored on the group. An emitter
// built later starts from its own defaults: 0 for the counts and 1 for the interval factor.
void BulletEmitterGroup::SetBulletCountOneWaveChangeValue(int v) {
    ForEachEmitter([v](BulletEmitter& e) { e.SetBulletCountOneWaveChangeValue(v); });
}
void BulletEmitterGroup::SetBulletCountEachWaveChangeValue(int v) {
    ForEachEmitter([v](BulletEmitter& e) { e.SetBulletCountEachWaveChangeValue(v); });
}
void BulletEmitterGroup::SetEmitIntervalTimeEachWaveChangePercentValue(float v) {
    ForEachEmitter([v](BulletEmitter& e) { e.SetEmitIntervalTimeEachWaveChangePercentValue(v); });
}

// Tracks how long an attacker has stayed on one target. Records are keyed by the root attacker, so
// hits from different parts of the same attacker extend one streak. Nothing is tracked until
// SetCumulativeReduceHurtPercentValue has created the table.
void BulletEmitterGroup::UpdateLastAttackTarget(AttackerAndAttackable* attacker, AttackerAndAttackable* attackable) {
    if (!mLastAttackTargetDict || !attacker) return;
    AttackerAndAttackable* key = attacker->GetRootAttacker();
    if (!key) return;
    const float t = static_cast<float>(engine::Time::time());
    // Adds a record only if the key has none, and tells the two cases apart with a single lookup.
    auto [it, added] = mLastAttackTargetDict->try_emplace(key->GetInstanceID());
    AttackRecord& r = it->second;
    if (added) {
        r = AttackRecord{key, attackable, t, t, 0};
        return;
    }
    const bool sameTarget = r.mTarget == engine::Ref<AttackerAndAttackable>(attackable);
    // The gap is measured from the previous hit, not from the start, so a streak lasts as long as
    // the hits keep coming in time.
    if (sameTarget && t - r.mLastAttackTime <= CumulativeMaxInterval) {
        r.mLastAttackTime = t;
        // The first second of a streak counts for nothing: after 1 second the factor is 0, and it
        // reaches 1 after 1 + CumulativeMaxTime seconds, where the clamp holds it.
        r.mCumulativeIncreaseFactor =
            engine::Mathf::Clamp((t - r.mAttackStartTime - 1) / CumulativeMaxTime, 0.0f, 1.0f);
        return;
    }
    // A new target or too long a gap starts the streak over, with the factor back at 0.
    r.mTarget = attackable;
    r.mLastAttackTime = t;
    r.mAttackStartTime = t;
    r.mCumulativeIncreaseFactor = 0;
}

// Gives 0 unless the attacker's current streak is on this very target. Otherwise it scales the
// percentage by the factor stored at the last recorded hit: 0.4 with a factor of 0.5 gives 0.2. It
// reads without adding records.
float BulletEmitterGroup::GetCumulativeIncreasePercent(AttackerAndAttackable* attacker,
                                                       AttackerAndAttackable* attackable) {
    if (!mLastAttackTargetDict || !attacker) return 0;
    AttackerAndAttackable* key = attacker->GetRootAttacker();
    if (!key) return 0;
    auto it = mLastAttackTargetDict->find(key->GetInstanceID());
    if (it == mLastAttackTargetDict->end()) return 0;
    if (!(it->second.mTarget == engine::Ref<AttackerAndAttackable>(attackable))) return 0;
    return GetCumulativeReduceHurtPercentValue() * it->second.mCumulativeIncreaseFactor;
}

// Hits count only for groups that live by hit points; a group of another live type ignores them.
void BulletEmitterGroup::DoBeAttackLogic(AttackerAndAttackable* data) {
    BulletEmitterGroupAsset* asset = mBulletEmitterGroupAsset_.get();
    if (!asset || asset->mLiveType_ != BulletEmitterGroupLiveType::eHp || !data) return;
    // The attack value loses its fraction, so 10 hit points hit by 2.9 leave 8, and a hit of 0.9
    // takes nothing. Subtracting in 64 bits and clamping keeps extreme values from wrapping
    // around.
    SetmHp(static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(mHp()) - SaturatingTrunc(data->GetAttackValue()), INT32_MIN, INT32_MAX)));
    if (mHp() >= 1) return;
    if (asset->mDeadEffectPrefabObj_)
        if (PoolManager* pool = PoolManager::GetInstance())
            if (engine::GameObject* fx = pool->GetPoolObject(asset->mDeadEffectPrefabObj_, true)) {
                // Detached from any parent, so the effect does not vanish when the group or its
                // linked object is switched off or destroyed.
                fx->transform()->SetParent(nullptr, true);
                fx->transform()->SetPosition(transform()->position());
            }
    SetActived(false);
    DoLinkedObjectChangeStateLogic();
}

void BulletEmitterGroup::DestroyEmitters() {
    for (const auto& e : mBulletEmitterObjects_)
        if (BulletEmitter* em = e.get()) {
            // Off at once (it may be mid-shot, in a callback that rebuilds the group), gone at the frame's end.
            em->gameObject()->SetActive(false);
            engine::Object::Destroy(em->gameObject());
        }
    // The list is emptied at once although the objects last until the end of the frame, so new
    // emitters get indexes from 0 again.
    mBulletEmitterObjects_.clear();
}

// An entry without an asset still gets an emitter, so that positions in the list keep matching the
// asset's entries.
BulletEmitter* BulletEmitterGroup::MakeEmitter(int index, const BullerEmitterAssetExtend& entry, bool named,
                                               bool withGraph) {
    BulletEmitterAsset* asset = entry.mBulletEmitterAsset_.get();
    // With naming on, entry 2 with an asset called Ring becomes "2_Ring"; otherwise it is
    // "Emitter2".
    const std::string name =
        named && asset ? fmt::format("{0}_{1}", index, asset->name()) : fmt::format("Emitter{0}", index);
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    go->transform()->SetLocalPosition(entry.mOffset_);
    auto* emitter = go->AddComponent<BulletEmitter>();
    // Set before the asset, so the emitter already knows its group while it takes the asset over.
    emitter->mBulletEmitterGroup_ = this;
    if (withGraph && entry.mBehaviourTreeData_) {
        auto* owner = go->GetComponent<engine::BehaviourTreeOwner>();
        if (!owner) owner = go->AddComponent<engine::BehaviourTreeOwner>();
        owner->repeat = false;
        owner->SetGraph(entry.mBehaviourTreeData_);
    }
    emitter->SetBulletEmitterAsset_(asset);
    // Appending is what ties the list index to the entry index used by StartGroup, ResetEmitter
    // and GetEmitterByIndex.
    mBulletEmitterObjects_.emplace_back(emitter);
    return emitter;
}

void BulletEmitterGroup::CreateBulletEmitterFromBulletEmitterGroupAsset() {
    BulletEmitterGroupAsset* asset = mBulletEmitterGroupAsset_.get();
    if (!asset) return;
    if (!mBulletEmitterObjects_.empty()) {
        // Outside play mode existing emitters stay as they are and only the group's behaviour tree
        // is refreshed.
        if (!engine::Application::isPlaying()) {
            CreateBehaviourTreeModel();
            return;
        }
        DestroyEmitters();
    }
    CreateBehaviourTreeModel();
    for (std::size_t c = 0; c < asset->mAllEmitters_.size(); ++c)
        MakeEmitter(static_cast<int>(c), asset->mAllEmitters_[c], true, true);
}

// Reuses a tree owner already on the object, so repeated calls do not pile up components.
void BulletEmitterGroup::CreateBehaviourTreeModel() {
    BulletEmitterGroupAsset* asset = mBulletEmitterGroupAsset_.get();
    if (!asset || !asset->mBehaviourTreeData_) return;
    auto* owner = GetComponent<engine::BehaviourTreeOwner>();
    if (!owner) owner = AddComponent<engine::BehaviourTreeOwner>();
    owner->SetGraph(asset->mBehaviourTreeData_);
    owner->repeat = false;
}

// Clears the state of the previous run, then either resets the existing emitters or, when asked to
// recreate them, replaces them from the asset.
void BulletEmitterGroup::Reset(bool recreateAllEmitter) {
    // Allows OnDead to fire again at the next death.
    mIsDead_ = false;
    mDeltaTimer_ = 0;
    mTimer_ = 0;
    mLiveTimer_ = 0;
    mFSMTimers.clear();
    BulletEmitterGroupAsset* asset = mBulletEmitterGroupAsset_.get();
    if (asset) {
        mLiveTime_ = asset->mLiveTime_;
        SetmMaxHp(asset->mMaxHp_);
        // Reads the maximum just set, so the two calls must stay in this order.
        SetmHp(mMaxHp());
    }
    // The next GetAttackFamily call searches again, which matters if the group has been given
    // another parent.
    mAttackFamily = nullptr;
    if (!recreateAllEmitter) {
        ForEachEmitter([](BulletEmitter& e) { e.Reset(true); });
        return;
    }
    // Without an asset there is nothing to build from, so the existing emitters are kept.
    if (!asset) return;
    DestroyEmitters();
    // Rebuilt plainly: index names, no behaviour graphs; the new emitters reset at their first frame.
    for (std::size_t c = 0; c < asset->mAllEmitters_.size(); ++c)
        MakeEmitter(static_cast<int>(c), asset->mAllEmitters_[c], false, false);
}

void BulletEmitterGroup::ResetEmitter(int emitterIndex) {
    BulletEmitter* e = GetEmitterByIndex(emitterIndex);
    if (!e) return;
    // Also brings back an emitter that StartGroup or SetActived had switched off.
    e->SetActived(true);
    e->Reset(true);
}

// An index outside the list gives null, so callers have to check the result.
BulletEmitter* BulletEmitterGroup::GetEmitterByIndex(int index) const {
    if (index < 0 || index >= GetEmitterCount()) return nullptr;
    return mBulletEmitterObjects_[static_cast<std::size_t>(index)].get();
}

// These timers count updates, not seconds: at 60 frames per second they grow by 60 each second,
// while mDeltaTimer_ grows by 1.
void BulletEmitterGroup::UpdateFSMTimers() {
    ++mTimer_;
    for (std::int32_t& t : mFSMTimers) ++t;
}

void BulletEmitterGroup::DoMoveLogic(float dt) {
    if (mMoveSpeed_ == 0 || mIsFreezeMove_) return;
    const float a = mMoveAngle_ * engine::Mathf::Deg2Rad;
    // The factor 60 makes the speed a distance per frame at 60 frames per second, whatever the
    // real frame rate. Angles turn clockwise, since y is negated: speed 0.1 at 90 degrees moves
    // the group down by 0.1 in a frame of 1/60 second.
    const engine::Vector3 step = engine::Vector3(std::cos(a), -std::sin(a), 0) * (mMoveSpeed_ * dt * 60);
    transform()->SetPosition(transform()->position() + step);
}

void BulletEmitterGroup::DoLinkedObjectChangeStateLogic() {
    // Update comes here on every frame after the time limit, so the flag keeps OnDead to one call
    // until Reset.
    if (!mIsDead_) {
        OnDead.Invoke(gameObject());
        mIsDead_ = true;
    }
    if (engine::GameObject* linked = mDeadOrLiveTimeEndLinkedObject_.get()) {
        if (mLinkedObjectChangeStateType_ == LinkedObjectChangeState::eUnEnable)
            linked->SetActive(false);
        else
            engine::Object::Destroy(linked);
    }
}

void BulletEmitterGroup::SetmIsFreezeMove(bool v) {
    mIsFreezeMove_ = v;
    SetPauseAdditionScript(v);
}

// Holds or releases what runs beside the firing: the component that turns the group, the emitters'
// own additions and the tweens on this object.
void BulletEmitterGroup::SetPauseAdditionScript(bool isPause) {
    if (auto* face = mFaceCom_.get()) face->SetEnabled(!isPause);
    ForEachEmitter([isPause](BulletEmitter& e) { e.SetPauseAdditionScript(isPause); });
    if (isPause)
        engine::Tweens::Pause(gameObject());
    else
        engine::Tweens::Play(gameObject());
}

void BulletEmitterGroup::SetPauseAllEmitters(bool isPause) {
    // Acts only on a change, so repeated calls with the same value do not pause or resume the
    // emitters again.
    if (mIsPauseEmitters_ == isPause) return;
    mIsPauseEmitters_ = isPause;
    ForEachEmitter([isPause](BulletEmitter& e) { isPause ? e.Pause() : e.Resume(); });
}

void BulletEmitterGroup::SetmIsPauseEmit(bool v) {
    if (mIsPauseEmitterEmit_ == v) return;
    mIsPauseEmitterEmit_ = v;
    ForEachEmitter([v](BulletEmitter& e) {
        // The flag is set before Pause or Resume runs, so the emitter already has the new value by
        // then.
        e.SetmIsPauseEmit(v);
        v ? e.Pause() : e.Resume();
    });
}

// Overrides the state of each emitter: passing true also switches on those that StartGroup left
// inactive by default.
void BulletEmitterGroup::SetActived(bool v) {
    mIsActived_ = v;
    ForEachEmitter([v](BulletEmitter& e) { e.SetActived(v); });
}

void BulletEmitterGroup::SetCumulativeReduceHurtPercentValue(float v) {
    mCumulativeDamagePercentValue_ = v;
    // The table is created at the first positive value and kept when the value later drops to 0,
    // so running streaks are not lost.
    if (v > 0 && !mLastAttackTargetDict)
        mLastAttackTargetDict = std::make_unique<std::unordered_map<int, AttackRecord>>();
}

void BulletEmitterGroup::Awake() {
    mCurTrans_ = transform();
    Reset(mCreateAllEmitterWhenAwake_);
}

void BulletEmitterGroup::StartGroup() {
    BulletEmitterGroupAsset* asset = mBulletEmitterGroupAsset_.get();
    if (!asset) return;
    // Both sizes are checked because the emitter list may be shorter than the asset's, for
    // instance when Awake did not build the emitters.
    for (std::size_t i = 0; i < asset->mAllEmitters_.size() && i < mBulletEmitterObjects_.size(); ++i)
        if (asset->mAllEmitters_[i].mIsInactiveDefault_)
            if (BulletEmitter* e = mBulletEmitterObjects_[i].get()) e->SetActived(false);
    if (asset->mEnableFollowMode_) {
        // A component already on the object is reused, and its settings are overwritten by those
        // of the asset.
        BEG_BE_FaceToTarget* face = GetComponent<BEG_BE_FaceToTarget>();
        if (!face) face = AddComponent<BEG_BE_FaceToTarget>();
        face->mFollowChangeAngleRate_ = asset->mFollowChangeAngleRate_;
        face->mFollowLayer_ = asset->mFollowLayer_;
        mFaceCom_ = face;
    }
}

void BulletEmitterGroup::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Runs before the pause check, so a group waiting for its first start still moves while its
    // timers stand still.
    DoMoveLogic(dt);
    if (mPauseByFirstStart_) return;
    UpdateFSMTimers();
    mDeltaTimer_ += dt;
    BulletEmitterGroupAsset* asset = mBulletEmitterGroupAsset_.get();
    if (asset && asset->mLiveType_ == BulletEmitterGroupLiveType::eTime) {
        mLiveTimer_ += dt;
        // A live time of 0 or less means no time limit. With 5, the group ends on the first frame
        // at which the timer has reached 5 seconds.
        if (mLiveTime_ > 0 && mLiveTime_ <= mLiveTimer_) {
            SetActived(false);
            DoLinkedObjectChangeStateLogic();
        }
    }
}

// Lists the base class and the settings only; running state such as timers and the emitter list is
// left out.
void BulletEmitterGroup::Reflect(engine::TypeBuilder<BulletEmitterGroup>& t) {
    using G = BulletEmitterGroup;
    t.Base<AttackerAndAttackable>();
    t.Field("mMoveSpeed_", &G::mMoveSpeed_);
    t.Field("mMoveAngle_", &G::mMoveAngle_);
    t.Field("mPauseByFirstStart_", &G::mPauseByFirstStart_);
    t.Field("mBulletEmitterGroupAsset_", &G::mBulletEmitterGroupAsset_);
    t.Field("mCreateAllEmitterWhenAwake_", &G::mCreateAllEmitterWhenAwake_);
    t.Field("mDeadOrLiveTimeEndLinkedObject_", &G::mDeadOrLiveTimeEndLinkedObject_);
    t.Field("mLinkedObjectChangeStateType_", &G::mLinkedObjectChangeStateType_);
}

ENGINE_REGISTER_TYPE(BulletEmitterGroup)

}  // namespace game

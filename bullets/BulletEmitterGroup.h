/*
 * Holds one weapon's run-time state and declares how settings reach its emitters. The emitter list
 * is what the methods share: a slot's position is the index by which single emitters are reached,
 * and ForEachEmitter visits the slots that still hold one. GetRootAttacker answers with the group
 * itself, so a search for the source of an attack ends here. Start only forwards to StartGroup,
 * which is public so that the same step can be run again from outside.
 */
#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace game {

// The class holds these two only through Ref and pointers, so their names are enough here. A
// callback that calls into an emitter needs the full BulletEmitter definition where it is written.
class BEG_BE_FaceToTarget;
class BulletEmitter;

// A weapon: builds its emitters from a group asset as child objects, moves as a whole, lives for a time or
// until shot down, passes every stat change on to its emitters and is the root attacker of all their bullets,
// keeping the damage ramp: continuous fire on one target earns a growing bonus.
class BulletEmitterGroup : public AttackerAndAttackable {
public:
    enum class LinkedObjectChangeState { eDestory = 0, eUnEnable = 1 };

    // The map below has one record per key, so an attacker has a single target on record at a
    // time, with one start time and one bonus factor beside it.
    struct AttackRecord {
        engine::Ref<AttackerAndAttackable> mAttacker;
        engine::Ref<AttackerAndAttackable> mTarget;
        float mLastAttackTime = 0;
        float mAttackStartTime = 0;
        float mCumulativeIncreaseFactor = 0;
    };

    static constexpr float CumulativeMaxInterval = 2;
    static constexpr float CumulativeMaxTime = 7;

    float mLiveTimer_ = 0;
    float mLiveTime_ = 0;
    float mDeltaTimer_ = 0;
    float mMoveSpeed_ = 0;
    float mMoveAngle_ = 0;
    bool mPauseByFirstStart_ = false;
    engine::Ref<engine::Transform> mCurTrans_;
    engine::Ref<BEG_BE_FaceToTarget> mFaceCom_;
    bool mIsFreezeMove_ = false;
    bool mIsActived_ = true;
    std::int32_t mTimer_ = 0;
    std::vector<std::int32_t> mFSMTimers;
    engine::Ref<BulletEmitterGroupAsset> mBulletEmitterGroupAsset_;
    bool mCreateAllEmitterWhenAwake_ = false;
    engine::Ref<engine::GameObject> mDeadOrLiveTimeEndLinkedObject_;
    LinkedObjectChangeState mLinkedObjectChangeStateType_ = LinkedObjectChangeState::eDestory;
    // A reference can go empty while its slot stays, so an index within range does not prove that
    // an emitter is there.
    std::vector<engine::Ref<BulletEmitter>> mBulletEmitterObjects_;
    float mCumulativeDamagePercentValue_ = 0;
    // Null until a map is made for it, so a reader has to allow for no map at all as well as for
    // no entry under the id.
    std::unique_ptr<std::unordered_map<int, AttackRecord>> mLastAttackTargetDict;  // by root attacker's id
    bool mIsPauseEmitterEmit_ = false;
    engine::Ref<AttackerAndAttackable> mAttackFamily;

    // ---- overrides ----
    AttackerAndAttackable* GetRootAttacker() override { return this; }
    AttackerAndAttackable* GetAttackFamily() override;
    void SetSpeedFactor(float v) override;
    void SetAttackValue(float v) override;
    void SetAttackChangeValue(float v) override;
    void SetCritChanceValue(float v) override;
    void SetCritAttackChangeValue(float v) override;
    void SetDodgeChanceValue(float v) override;
    void SetOneKillChanceValue(float v) override;
    void SetLowHpOneKillChanceValue(float v) override;
    void SetMissileAttackChangeValue(float v) override;
    void SetAttackedDropCoinChangeValue(float v) override;
    void AddBufCreatorByType(const BufCreator& bc) override;
    void SetBufCreatorByType(const BufCreator& bc) override;
    void RemoveBufCreatorByType(std::int32_t v) override;
    void RemoveAllBufCreator() override;
    void RemoveBufEffectorByType(std::int32_t v) override;
    void RemoveAllBufEffector() override;
    void UpdateLastAttackTarget(AttackerAndAttackable* attacker, AttackerAndAttackable* attackable) override;
    float GetCumulativeIncreasePercent(AttackerAndAttackable* attacker, AttackerAndAttackable* attackable) override;
    float GetCumulativeReduceHurtPercentValue() override { return mCumulativeDamagePercentValue_; }
    void DoBeAttackLogic(AttackerAndAttackable* data) override;

    // ---- operations ----
    void CreateBulletEmitterFromBulletEmitterGroupAsset();
    void Reset(bool recreateAllEmitter);
    void ResetEmitter(int emitterIndex);
    // Counts slots, not living emitters: with three slots and one empty reference this gives 3,
    // while ForEachEmitter makes two calls.
    int GetEmitterCount() const { return static_cast<int>(mBulletEmitterObjects_.size()); }
    // None for an index outside the list (negative ones included).
    BulletEmitter* GetEmitterByIndex(int index) const;
    void CreateBehaviourTreeModel();
    void UpdateFSMTimers();
    void DoMoveLogic(float dt);
    void DoLinkedObjectChangeStateLogic();
    bool mIsFreezeMove() const { return mIsFreezeMove_; }
    void SetmIsFreezeMove(bool v);
    void SetPauseAdditionScript(bool isPause);
    bool IsPauseEmitters() const { return mIsPauseEmitters_; }
    void SetPauseAllEmitters(bool isPause);
    bool mIsPauseEmit() const { return mIsPauseEmitterEmit_; }
    void SetmIsPauseEmit(bool v);
    bool Actived() const { return mIsActived_; }
    void SetActived(bool v);
    void SetCumulativeReduceHurtPercentValue(float v);
    // Stored without a check, so passing null replaces the family held before.
    void SetAttackFamily(AttackerAndAttackable* family) { mAttackFamily = family; }
    void SetBulletCountOneWaveChangeValue(int v);
    void SetBulletCountEachWaveChangeValue(int v);
    void SetEmitIntervalTimeEachWaveChangePercentValue(float v);
    // The first sibling (not a parent) with a T, up to `ancentors` levels above the group's node.
    template <class T>
    T* GetComponentInParentAbove(int ancentors) const;
    // The group's start step (the player's code runs it again after a rebuild).
    void StartGroup();

    static void Reflect(engine::TypeBuilder<BulletEmitterGroup>& t);

protected:
    void Awake() override;
    void Start() override { StartGroup(); }
    void Update() override;

private:
    void DestroyEmitters();
    BulletEmitter* MakeEmitter(int index, const BullerEmitterAssetExtend& entry, bool named, bool withGraph);
    // Calls fn in slot order with a reference that is never null. The loop runs on the vector's
    // own iterators, so fn must not add or remove slots, as that could invalidate them.
    template <class Fn>
    void ForEachEmitter(Fn&& fn) {
        for (const auto& e : mBulletEmitterObjects_)
            if (BulletEmitter* em = e.get()) fn(*em);
    }
    // Separate from mIsPauseEmitterEmit_, which mIsPauseEmit() reports: a caller that must know
    // about both kinds of pause has to ask both getters.
    bool mIsPauseEmitters_ = false;
};

// For a group G under P under Q, a count of 2 looks at P's other children and then at Q's other
// children; P and Q themselves are never tested. A count of zero or less gives null at once.
template <class T>
T* BulletEmitterGroup::GetComponentInParentAbove(int ancentors) const {
    engine::Transform* current = transform();
    for (int i = 0; i < ancentors; ++i) {
        engine::Transform* parent = current->parent();
        // The top of the hierarchy may come before the count runs out; there are no siblings to
        // look at above it.
        if (!parent) return nullptr;
        for (int c = 0; c < parent->childCount(); ++c) {
            engine::Transform* child = parent->GetChild(c);
            // On the first level this skips the group's own node, on later ones the ancestor the
            // climb came through.
            if (child == current) continue;
            // The first match in child order wins, so reordering siblings can change the result.
            if (T* found = child->GetComponent<T>()) return found;
        }
        // Climbing only after the whole level has been searched makes a nearer sibling win over a
        // farther one.
        current = parent;
    }
    return nullptr;
}

}  // namespace game

#pragma once

#include "bullets/BufCreator.h"
#include "bullets/BufEffector.h"
#include "bullets/ObjectSet.h"
#include "framework/ConfusionInt.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

// The base of everything in a battle that deals or takes damage. It carries an attacker's values into a hit
// and a target's hit points, the effects it inflicts and suffers, the objects it has hit or must never hit,
// and the two chains every hit resolves: the root attacker (who owns the shot) and the attack family (which
// body the shot belongs to). Its virtual operations are the contract between the bullet engine and the combat
// rules: targets override the target side, emitters and bullets the attacker side.
class AttackerAndAttackable : public engine::Behaviour {
public:
    using OnDeadDelegate = engine::Event<engine::GameObject*>;
    enum class HpChangeTag { eNone = 0, eBufFire = 1 };
    enum class AdditionTag { eDontDropExp = 0 };

    using BufCreatorMap = std::map<std::int32_t, BufCreator>;
    using BufEffectorMap = std::map<std::int32_t, BufEffector>;

    ~AttackerAndAttackable() override = default;

    // Raised by the subclasses that die, never by the base.
    OnDeadDelegate OnDead;
    // Run once by the next Reset, then cleared.
    engine::Event<> OnReset;

    // Hit points, through their disguise.
    int mHp() const { return mHp_.Value(); }
    void SetmHp(int v) { mHp_.SetValue(v); }
    int mMaxHp() const { return mMaxHp_.Value(); }
    void SetmMaxHp(int v) { mMaxHp_.SetValue(v); }

    // ---- virtual contract, in slot order ----
    virtual AttackerAndAttackable* GetRootAttacker() { return this; }
    virtual AttackerAndAttackable* GetAttackFamily() { return this; }
    virtual void SetDead(bool dead) { mIsDead_ = dead; }
    virtual void CopyAttackDataFrom(AttackerAndAttackable* data);
    virtual void CopyBufCreatorDataFrom(AttackerAndAttackable* data, bool clearFirst);
    virtual void CopyBufEffectorDataFrom(AttackerAndAttackable* data, bool clearFirst);
    virtual void BufEffectFromCreator(AttackerAndAttackable* data);
    virtual void SetHp(int v) { SetmHp(v); }
    virtual int GetHp() { return mHp(); }
    virtual void ChangeHp(int v, HpChangeTag tag);
    virtual void SetMaxHp(int v) { SetmMaxHp(v); }
    virtual int GetMaxHp() { return mMaxHp(); }
    virtual void SetSpeedFactor(float v) { mSpeedFactor_ = v; }
    virtual float GetSpeedFactor() { return mSpeedFactor_; }
    virtual void SetAttackValue(float v) { mAttackVal_ = v; }
    virtual float GetAttackValue() { return mAttackVal_; }
    virtual void SetAttackChangeValue(float v) { mAttackChangeVal_ = v; }
    virtual float GetAttackChangeValue() { return mAttackChangeVal_; }
    virtual float GetBeAttackChangeValue() { return mBeAttackChangeValue_; }
    virtual void SetBeAttackChangeValue(float v) { mBeAttackChangeValue_ = v; }
    virtual void SetCritChanceValue(float v) { mCritChanceVal_ = v; }
    virtual float GetCritChanceValue() { return mCritChanceVal_; }
    virtual void SetCritAttackChangeValue(float v) { mCritAttackChangeVal_ = v; }
    virtual float GetCritAttackChangeValue() { return mCritAttackChangeVal_; }
    virtual void SetDodgeChanceValue(float v) { mDodgeChanceVal_ = v; }
    virtual float GetDodgeChanceValue() { return mDodgeChanceVal_; }
    virtual void SetOneKillChanceValue(float v) { mOneKillChanceVal_ = v; }
    virtual float GetOneKillChanceValue() { return mOneKillChanceVal_; }
    virtual void SetLowHpOneKillChanceValue(float v) { mLowHpOneKillChanceVal = v; }
    virtual float GetLowHpOneKillChanceValue() { return mLowHpOneKillChanceVal; }
    virtual void SetMissileAttackChangeValue(float v) { mMissileAttackChangeValue_ = v; }
    virtual float GetMissileAttackChangeValue() { return mMissileAttackChangeValue_; }
    virtual void SetAttackedDropCoinChangeValue(float v) { mAttackedDropCoinChangeValue_ = v; }
    virtual float GetAttackedDropCoinChangeValue() { return mAttackedDropCoinChangeValue_; }
    virtual void AddBufCreatorByType(const BufCreator& bc);
    virtual void SetBufCreatorByType(const BufCreator& bc) { AttackerAndAttackable::AddBufCreatorByType(bc); }
    virtual void RemoveBufCreatorByType(std::int32_t v);
    virtual void RemoveAllBufCreator();
    virtual void AddBufEffectorByType(std::int32_t v, const BufEffector& be);
    virtual void SetBufEffectorByType(const BufEffector& be) {
        AttackerAndAttackable::AddBufEffectorByType(be.mType_, be);
    }
    virtual void RemoveBufEffectorByType(std::int32_t v);
    virtual void RemoveAllBufEffector();
    virtual void UpdateLastAttackTarget(AttackerAndAttackable* attacker, AttackerAndAttackable* attackable);
    virtual float GetCumulativeIncreasePercent(AttackerAndAttackable* attacker, AttackerAndAttackable* attackable);
    virtual bool IsBossFamily() { return false; }
    virtual float GetBossReduceHurtPercentValue() { return 0; }
    virtual float GetCumulativeReduceHurtPercentValue();
    virtual int GetReduceHurtValue() { return 0; }
    virtual float GetReduceHurtPercentValue() { return 0; }
    virtual int GetBulletAttackerReduceHurtValue() { return 0; }
    virtual float GetBulletAttackerReduceHurtPercentValue() { return 0; }
    virtual int GetObjectAttackerReduceHurtValue() { return 0; }
    virtual float GetObjectAttackerReduceHurtPercentValue() { return 0; }
    virtual float CalculateFinalCostHp(float costHp, float ratio) { return (ratio + 1) * costHp; }
    // This object was hit by `data`: tells the attacker's root (its damage ramp).
    virtual void DoBeAttackLogic(AttackerAndAttackable* data);

    // ---- non-virtual ----
    const ObjectSet* attackedObjects() const { return mAttakedObjectSet_.get(); }
    void AddExcludeAttackObject(engine::GameObject* obj);
    void AddExcludeAttackObjects(const ObjectSet* objects);
    bool IsExcluded(const engine::GameObject* obj) const {
        return mExcludeAttackObjectSet_ && mExcludeAttackObjectSet_->Contains(obj);
    }
    bool IsDead() const { return mIsDead_; }
    bool IsBulletObject() const { return mIsBulletObject_; }
    bool IsLaserObject() const { return mIsLaserObject_; }
    const BufCreatorMap* GetBufCreatorEnumerator() const { return mBufCreatorSaver_.get(); }
    // Callers test existence first.
    const BufCreator& GetBufCreatorByType(std::int32_t t) const;
    bool IsTypeOfBufCreatorExist(std::int32_t t) const { return mBufCreatorSaver_ && mBufCreatorSaver_->count(t) > 0; }
    int GetBufCreatorCount() const { return mBufCreatorSaver_ ? static_cast<int>(mBufCreatorSaver_->size()) : 0; }
    const BufEffectorMap* GetBufEffectorEnumerator() const { return mBufEffectorSaver_.get(); }
    BufEffector* GetBufEffectorByType(std::int32_t v);
    bool HasBufEffectorByType(std::int32_t v) const { return mBufEffectorSaver_ && mBufEffectorSaver_->count(v) > 0; }
    bool IsTypeOfBufEffectorExist(std::int32_t v) const { return HasBufEffectorByType(v); }
    int GetBufEffectorCount() const { return mBufEffectorSaver_ ? static_cast<int>(mBufEffectorSaver_->size()) : 0; }
    // Prepares a pooled object for reuse (attack 0 afterwards, not the 1 of a new object).
    void Reset();
    bool IsBulletAttacker() const;
    bool IsObjectAttacker() const;
    void AddAdditionTag(int tag) { mAddtionTag |= static_cast<std::int32_t>(1u << (static_cast<unsigned>(tag) % 32u)); }
    bool CheckAdditionTag(int tag) const {
        return (static_cast<std::uint32_t>(mAddtionTag) >> (static_cast<unsigned>(tag) % 32u)) & 1u;
    }
    void AddAdditionTag(AdditionTag tag) { AddAdditionTag(static_cast<int>(tag)); }
    bool CheckAdditionTag(AdditionTag tag) const { return CheckAdditionTag(static_cast<int>(tag)); }

    static void Reflect(engine::TypeBuilder<AttackerAndAttackable>& t);

    // Records a hit object (bullets record each object they touch).
    void AddAttackedObject(engine::GameObject* obj);

    std::unique_ptr<ObjectSet> mAttakedObjectSet_;
    std::unique_ptr<ObjectSet> mExcludeAttackObjectSet_;
    static inline std::vector<std::int32_t> sTempList_;
    ConfusionInt mHp_;
    ConfusionInt mMaxHp_;
    bool mIsBulletObject_ = false;
    bool mIsLaserObject_ = false;
    bool mIsDead_ = false;
    float mAttackVal_ = 1;
    float mAttackChangeVal_ = 1;
    float mCritChanceVal_ = 0;
    float mCritAttackChangeVal_ = 0;
    float mDodgeChanceVal_ = 0;
    float mOneKillChanceVal_ = 0;
    float mLowHpOneKillChanceVal = 0;
    float mMissileAttackChangeValue_ = 0;
    float mAttackedDropCoinChangeValue_ = 0;
    float mSpeedFactor_ = 1;
    std::unique_ptr<BufCreatorMap> mBufCreatorSaver_;
    std::unique_ptr<BufEffectorMap> mBufEffectorSaver_;
    float mBeAttackChangeValue_ = 1;
    std::int32_t mTagID_ = 0;
    std::int32_t mAddtionTag = 0;
};

}  // namespace game

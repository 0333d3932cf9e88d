/*
 * Implements the shared state of attackers and targets: attack values, hit points, the creators an
 * attacker carries and the effectors a target suffers, and the sets of hit and excluded objects.
 * In a hit, BufEffectFromCreator turns the attacker's creators into effectors on the target, and
 * DoBeAttackLogic reports the hit to the attacker, whose base methods forward it to the root
 * attacker. Maps and sets are allocated on first use, so a null pointer means the same as an empty
 * one. Reset empties them but keeps them allocated for the next use of the object.
 */
#include "bullets/AttackerAndAttackable.h"

#include "bullets/AttackTrigger.h"
#include "bullets/BulletEnumUtility.h"
#include "platform/engine/SpareNodes.h"

namespace game {

// A null source leaves the values unchanged. Hit points, tags, mBeAttackChangeValue_ and the two
// effect maps are not part of this copy; the maps have their own copy methods below.
void AttackerAndAttackable::CopyAttackDataFrom(AttackerAndAttackable* data) {
    if (!data) return;
    mAttackVal_ = data->mAttackVal_;
    mAttackChangeVal_ = data->mAttackChangeVal_;
    mCritChanceVal_ = data->mCritChanceVal_;
    mCritAttackChangeVal_ = data->mCritAttackChangeVal_;
    mDodgeChanceVal_ = data->mDodgeChanceVal_;
    mOneKillChanceVal_ = data->mOneKillChanceVal_;
    mLowHpOneKillChanceVal = data->mLowHpOneKillChanceVal;
    mMissileAttackChangeValue_ = data->mMissileAttackChangeValue_;
    mAttackedDropCoinChangeValue_ = data->mAttackedDropCoinChangeValue_;
    mSpeedFactor_ = data->mSpeedFactor_;
}

namespace {

// Empties a map into the spare nodes, for the next keys to reuse.
template <class Map>
void ClearKeepingNodes(Map& map) {
    while (!map.empty()) engine::SpareNodes<Map>::Keep(map.extract(map.begin()));
}

// Copies `from` into `to`: all of it after clearing, or only the keys `to` lacks.
template <class Map>
void MergeMap(std::unique_ptr<Map>& to, const Map* from, bool clearFirst) {
    // Clearing comes before the null test, so clearFirst with a source that has no map still
    // leaves the destination empty.
    if (clearFirst && to) to->clear();
    if (!from) return;
    if (!to) to = std::make_unique<Map>();
    // try_emplace leaves existing keys alone. Without clearing, merging keys 2 and 3 into a map
    // holding 1 and 2 adds 3 and keeps the old value of 2.
    for (const auto& [key, value] : *from) to->try_emplace(key, value);
}

}  // namespace

void AttackerAndAttackable::CopyBufCreatorDataFrom(AttackerAndAttackable* data, bool clearFirst) {
    MergeMap(mBufCreatorSaver_, data ? data->mBufCreatorSaver_.get() : nullptr, clearFirst);
}

void AttackerAndAttackable::CopyBufEffectorDataFrom(AttackerAndAttackable* data, bool clearFirst) {
    MergeMap(mBufEffectorSaver_, data ? data->mBufEffectorSaver_.get() : nullptr, clearFirst);
}

void AttackerAndAttackable::BufEffectFromCreator(AttackerAndAttackable* data) {
    if (!data || !data->mBufCreatorSaver_) return;
    for (const auto& [key, creator] : *data->mBufCreatorSaver_) {
        // Created inside the loop, so an attacker whose creator map is empty does not make the
        // target allocate one.
        if (!mBufEffectorSaver_) mBufEffectorSaver_ = std::make_unique<BufEffectorMap>();
        if (mBufEffectorSaver_->count(key)) continue;  // a running effect is neither replaced nor refreshed
        BufEffector be;
        be.InitBy(creator);
        mBufEffectorSaver_->emplace(key, be);
    }
}

void AttackerAndAttackable::ChangeHp(int v, HpChangeTag /*tag*/) {
    // The unsigned addition wraps on overflow, where signed addition would be undefined behaviour.
    // Nothing is clamped: 10 hit points changed by -30 are stored as -20, and mIsDead_ is not
    // touched, so limits and death are left to overrides or callers.
    SetmHp(static_cast<int>(static_cast<std::uint32_t>(mHp()) + static_cast<std::uint32_t>(v)));
}

// One creator is kept per type: adding a type that is already present overwrites its entry.
void AttackerAndAttackable::AddBufCreatorByType(const BufCreator& bc) {
    if (!mBufCreatorSaver_) mBufCreatorSaver_ = std::make_unique<BufCreatorMap>();
    // A borrowed attacker gets its creator at every strike and loses it with the loan: the nodes are reused.
    engine::SpareNodes<BufCreatorMap>::At(*mBufCreatorSaver_, bc.mType_) = bc;
}

void AttackerAndAttackable::RemoveBufCreatorByType(std::int32_t v) {
    if (mBufCreatorSaver_) engine::SpareNodes<BufCreatorMap>::Erase(*mBufCreatorSaver_, v);
}

void AttackerAndAttackable::RemoveAllBufCreator() {
    if (mBufCreatorSaver_) ClearKeepingNodes(*mBufCreatorSaver_);
}

// The entry is filed under v, not under be.mType_; SetBufEffectorByType passes the effector's own
// type for both. An existing effector of that key is overwritten, whereas BufEffectFromCreator
// keeps it.
void AttackerAndAttackable::AddBufEffectorByType(std::int32_t v, const BufEffector& be) {
    if (!mBufEffectorSaver_) mBufEffectorSaver_ = std::make_unique<BufEffectorMap>();
    // Effects come and go on every hit and freeze: their map nodes are reused.
    engine::SpareNodes<BufEffectorMap>::At(*mBufEffectorSaver_, v) = be;
}

void AttackerAndAttackable::RemoveBufEffectorByType(std::int32_t v) {
    if (mBufEffectorSaver_) engine::SpareNodes<BufEffectorMap>::Erase(*mBufEffectorSaver_, v);
}

void AttackerAndAttackable::RemoveAllBufEffector() {
    if (!mBufEffectorSaver_) return;
    // The keys are copied first because the remover erases from the map, which would invalidate an
    // iterator walking it. The list is static and shared by all instances, so an override of the
    // remover must not lead back into this method while the loop runs.
    sTempList_.clear();
    for (const auto& [key, value] : *mBufEffectorSaver_) sTempList_.push_back(key);
    // Through the virtual remover, so subclasses can take their visual effects down.
    for (std::int32_t key : sTempList_) RemoveBufEffectorByType(key);
    // The map is tested again because the virtual calls may have changed it. The clear drops
    // entries an override left behind.
    if (mBufEffectorSaver_) mBufEffectorSaver_->clear();
}

// Passes the hit on until an object is its own root, where the base does nothing; a root that
// wants to track targets overrides this. Without the test against this, the default
// GetRootAttacker, which returns the object itself, would make the call recurse forever.
void AttackerAndAttackable::UpdateLastAttackTarget(AttackerAndAttackable* attacker, AttackerAndAttackable* attackable) {
    AttackerAndAttackable* root = GetRootAttacker();
    if (root && root != this) root->UpdateLastAttackTarget(attacker, attackable);
}

// Asks the root in the same way as UpdateLastAttackTarget. The result is 0 unless an override
// along the way supplies a value.
float AttackerAndAttackable::GetCumulativeIncreasePercent(AttackerAndAttackable* attacker,
                                                          AttackerAndAttackable* attackable) {
    AttackerAndAttackable* root = GetRootAttacker();
    if (root && root != this) return root->GetCumulativeIncreasePercent(attacker, attackable);
    return 0;
}

float AttackerAndAttackable::GetCumulativeReduceHurtPercentValue() {
    AttackerAndAttackable* root = GetRootAttacker();
    if (root && root != this) return root->GetCumulativeReduceHurtPercentValue();
    return 0;
}

void AttackerAndAttackable::DoBeAttackLogic(AttackerAndAttackable* data) {
    // The arguments are attacker first, then target: data struck this object.
    if (data) data->UpdateLastAttackTarget(data, this);
}

void AttackerAndAttackable::AddExcludeAttackObject(engine::GameObject* obj) {
    if (!mExcludeAttackObjectSet_) mExcludeAttackObjectSet_ = std::make_unique<ObjectSet>();
    mExcludeAttackObjectSet_->Add(obj);
}

void AttackerAndAttackable::AddExcludeAttackObjects(const ObjectSet* objects) {
    if (!objects) return;
    // Goes through the single-object method, so the set is only allocated when there is something
    // to add.
    for (const auto& o : objects->items()) AddExcludeAttackObject(o.get());
}

void AttackerAndAttackable::AddAttackedObject(engine::GameObject* obj) {
    if (!mAttakedObjectSet_) mAttakedObjectSet_ = std::make_unique<ObjectSet>();
    mAttakedObjectSet_->Add(obj);
}

// A missing type yields a reference to one shared default creator, which the result alone does not
// mark as missing; hence the existence test beforehand.
const BufCreator& AttackerAndAttackable::GetBufCreatorByType(std::int32_t t) const {
    static const BufCreator none;
    if (!mBufCreatorSaver_) return none;
    auto it = mBufCreatorSaver_->find(t);
    return it == mBufCreatorSaver_->end() ? none : it->second;
}

// The pointer refers into the map, so changes through it alter the stored effector. Adding other
// keys does not move it, but it must not be used once its entry is removed.
BufEffector* AttackerAndAttackable::GetBufEffectorByType(std::int32_t v) {
    if (!mBufEffectorSaver_) return nullptr;
    auto it = mBufEffectorSaver_->find(v);
    return it == mBufEffectorSaver_->end() ? nullptr : &it->second;
}

void AttackerAndAttackable::Reset() {
    mTagID_ = 0;
    SetmMaxHp(0);
    SetmHp(0);
    mAttackVal_ = 0;
    mAttackChangeVal_ = 1;
    mCritChanceVal_ = 0;
    mCritAttackChangeVal_ = 0;
    mDodgeChanceVal_ = 0;
    mOneKillChanceVal_ = 0;
    mAttackedDropCoinChangeValue_ = 0;
    mSpeedFactor_ = 1;
    // The maps are emptied directly, not through the virtual RemoveBufEffectorByType that
    // RemoveAllBufEffector uses, so subclass work done in that override does not run here.
    if (mBufCreatorSaver_) ClearKeepingNodes(*mBufCreatorSaver_);
    if (mBufEffectorSaver_) ClearKeepingNodes(*mBufEffectorSaver_);
    OnDead.Clear();
    mIsDead_ = false;
    if (mAttakedObjectSet_) mAttakedObjectSet_->Clear();
    if (mExcludeAttackObjectSet_) mExcludeAttackObjectSet_->Clear();
    // Runs last, so handlers find values, maps and sets already reset and anything they set up on
    // this object survives.
    if (OnReset) {
        OnReset.Invoke();
        OnReset.Clear();
    }
}

bool AttackerAndAttackable::IsBulletAttacker() const {
    return BattleLayer::IsBullet(gameObject()->layer());
}

bool AttackerAndAttackable::IsObjectAttacker() const {
    // The layer of the AttackTrigger takes precedence, because the colliding part may sit on
    // another layer than this object. This object's own layer counts only when no trigger is
    // found.
    const AttackTrigger* trigger = gameObject()->GetComponentInChildren<AttackTrigger>(true);
    const int layer = trigger ? trigger->gameObject()->layer() : gameObject()->layer();
    return layer == BattleLayer::ePlayer || layer == BattleLayer::eEnemy;
}

// The names are plain strings and do not follow when a member is renamed. Hit points are not
// registered.
void AttackerAndAttackable::Reflect(engine::TypeBuilder<AttackerAndAttackable>& t) {
    t.Field("mAttackVal_", &AttackerAndAttackable::mAttackVal_);
    t.Field("mAttackChangeVal_", &AttackerAndAttackable::mAttackChangeVal_);
    t.Field("mCritChanceVal_", &AttackerAndAttackable::mCritChanceVal_);
    t.Field("mCritAttackChangeVal_", &AttackerAndAttackable::mCritAttackChangeVal_);
    t.Field("mDodgeChanceVal_", &AttackerAndAttackable::mDodgeChanceVal_);
    t.Field("mOneKillChanceVal_", &AttackerAndAttackable::mOneKillChanceVal_);
    t.Field("mLowHpOneKillChanceVal", &AttackerAndAttackable::mLowHpOneKillChanceVal);
    t.Field("mMissileAttackChangeValue_", &AttackerAndAttackable::mMissileAttackChangeValue_);
    t.Field("mAttackedDropCoinChangeValue_", &AttackerAndAttackable::mAttackedDropCoinChangeValue_);
    t.Field("mSpeedFactor_", &AttackerAndAttackable::mSpeedFactor_);
    // This field and the two after it are registered, but CopyAttackDataFrom does not copy them.
    t.Field("mBeAttackChangeValue_", &AttackerAndAttackable::mBeAttackChangeValue_);
    t.Field("mTagID_", &AttackerAndAttackable::mTagID_);
    t.Field("mAddtionTag", &AttackerAndAttackable::mAddtionTag);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::AttackerAndAttackable)

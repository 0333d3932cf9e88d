/*
 * Runs a field carried by one enemy that heals, strengthens, protects or delays the death of the
 * other enemies within its radius. InitWith picks the kind from the table 39 row linked to the
 * carrier and loads its numbers, model and colour. While the field is active, Update compares the
 * wave's living enemies with the stored in-range ones and calls DoEnterFieldLogic or
 * DoLeaveFieldLogic on each crossing. Those apply and undo the change through EffectAction and
 * UnEffectAction, with the in-range maps keyed by the enemy object's instance id. OnDestroy makes
 * the enemies still inside leave, so their changes do not outlast the field.
 */
#include "battle/enemies/PromoteFileld.h"

#include "battle/BattleServices.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyAnimatorController.h"
#include "battle/enemies/EnemySupport.h"
#include "battle/enemies/WaveController.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataContainer.h"
#include "framework/pool/PoolManager.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Log.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <exception>

namespace game {

namespace {

constexpr int kEnemyTable = 16;
constexpr int kFieldTable = 39;
constexpr int kValueColumn = 3;
constexpr int kIntervalColumn = 4;
constexpr int kRadiusColumn = 5;
constexpr float kGrowSeconds = 0.5f;

// The row of `table` linked first from first-container table 16 row `index`, or -1 (none, or no container).
int FirstLinkedRow(int index, int table, std::vector<int>* values) {
    GameManager* gm = LiveGameManager();
    const GameDataContainer* kesh = gm ? gm->GetKeshEditorData().get() : nullptr;
    if (!kesh) return -1;
    const int links = kesh->GetGameDataLinkCount(kEnemyTable, index);
    for (int i = 0; i < links; ++i) {
        const auto link = kesh->GetGameDataLinkList(kEnemyTable, index, i);
        // A link holds the table, the row and its values, in that order. One that cannot be read
        // is passed over like one to another table.
        if (!link || std::get<0>(*link) != table) continue;
        if (values) *values = std::get<2>(*link);
        return std::get<1>(*link);
    }
    return -1;
}

// The squared distance is compared with the squared radius, which spares a square root: an offset
// of (3, 4, 0) gives 25, inside a radius of 5. The z difference counts too.
float Distance2(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

// Falls back to the component's own transform as long as InitWith has not set one.
engine::Transform* PromoteFileld::Centre() const {
    engine::Transform* t = mTransform_.get();
    return t ? t : transform();
}

void PromoteFileld::InitWith(int EnemyDataIndex, Enemy* o) {
    mOwner_ = o;
    mGm_ = LiveGameManager();
    mPm_ = PoolManager::IsInstantiated() ? PoolManager::GetInstance() : nullptr;
    mEffectIntervalTimer_ = 0;
    const int r = FirstLinkedRow(EnemyDataIndex, kFieldTable, nullptr);
    // Without a linked row the carrier keeps its model and animator controller as they are, and no
    // field object is taken from the pool.
    if (r < 0) {
        mTransform_ = transform();
        return;
    }
    // The row number itself is the kind of field, so the order of rows in table 39 and the values
    // of PromotionType must agree.
    mType_ = static_cast<PromotionType>(r);
    if (engine::GameObject* prefab = mFieldPrefab_.get()) {
        if (engine::GameObject* field = BattleServices::FromPool(prefab)) {
            field->transform()->SetParent(transform(), false);
            field->transform()->SetLocalPosition({});
            // The field starts at scale zero and stays invisible until SetActiveEffect grows it.
            field->transform()->SetLocalScale({0, 0, 0});
            mFieldObject_ = field;
        }
    }
    try {
        // mGm_ is not null here: a row of 0 or more can only have come from a live manager with
        // its data loaded.
        const GameDataContainer& kesh = *mGm_->GetKeshEditorData();
        const float radius = static_cast<float>(kesh.GetGameDataInt(kFieldTable, r, kRadiusColumn)) * 0.0039f;
        // Stored squared to match Distance2.
        mRaduis2_ = radius * radius;
        // The column counts sixtieths of a second: 120 gives 2 seconds.
        mEffectIntervalTime_ = static_cast<float>(kesh.GetGameDataInt(kFieldTable, r, kIntervalColumn)) / 60.0f;
        // Percent over 100, not times 0.01f: 10 × 0.01f rounds below a tenth, and a tenth of 1000 HP would heal 99.
        mPromoteValue_ = static_cast<float>(kesh.GetGameDataInt(kFieldTable, r, kValueColumn)) / 100.0f;
    } catch (const std::exception& e) {
        engine::Log::Warning("PromoteFileld on " + gameObject()->name() + ": table 39 row " + std::to_string(r) +
                             " (value, interval, radius) does not read: " + e.what() + "; the field does nothing");
        // All three are cleared together, since the read may have failed after some were already
        // set. A value of 0 makes the heal and both strength changes amount to nothing.
        mRaduis2_ = 0;
        mPromoteValue_ = 0;
        mEffectIntervalTime_ = 0;
    }
    mEffectIntervalTimer_ = mEffectIntervalTime_;

    // Ignores entries beyond the list and empty ones, so a prefab with fewer models still works.
    auto show = [this](std::size_t entry, bool on) {
        if (entry < mModelObjects_.size())
            if (engine::GameObject* m = mModelObjects_[entry].get()) m->SetActive(on);
    };
    std::size_t model = 0;
    const char* effect = nullptr;
    engine::Color colour = engine::Color::green();
    switch (mType_) {
        case PromotionType::kAtkUp:
            show(1, true), show(0, false), show(2, false);
            model = 1;
            mMode_ = EffectMode::kDuration;
            effect = "Effect/Particle/Prefabs/FX_EnemyBuff_Red";
            colour = engine::Color{1, 0, 0, 1};
            break;
        case PromotionType::kProtect:
            show(1, false), show(0, false), show(2, true);
            model = 2;
            mMode_ = EffectMode::kDuration;
            effect = "Effect/Particle/Prefabs/FX_EnemyBuff_Blue";
            colour = engine::Color{0, 1, 1, 1};
            break;
        // None of the first three models is shown. Entry 3 only serves the animator lookup below,
        // and its active state is left alone.
        case PromotionType::KDelayDead:
            show(0, false), show(1, false), show(2, false);
            model = 3;
            mMode_ = EffectMode::kFirst;
            break;
        default:
            show(1, false), show(0, true), show(2, false);
            model = 0;
            mMode_ = EffectMode::kFirst;
            break;
    }
    // Only the attack and protection fields have an effect that stays on the enemy. For the others
    // the prefab is null, which makes DoEnterFieldLogic stop after applying the change.
    mEffectDurationPrefab_ = effect ? engine::Resources::Load<engine::GameObject>(effect) : nullptr;
    ChangeColor(colour);
    if (Enemy* owner = mOwner_.get()) {
        engine::GameObject* chosen = model < mModelObjects_.size() ? mModelObjects_[model].get() : nullptr;
        EnemyAnimatorController* controller =
            chosen ? chosen->GetComponentInChildren<EnemyAnimatorController>(true) : nullptr;
        // The animator has to come from the model just chosen; the owner gets null when that entry
        // or its controller is missing.
        owner->mEnemyAnimatorController_ = controller;
        if (controller) controller->InitData();
    }
    mTransform_ = transform();
}

// The colour is set on the renderer through a property block and not on the material. Without a
// field object or a mesh renderer nothing happens.
void PromoteFileld::ChangeColor(const engine::Color& c) {
    engine::GameObject* field = mFieldObject_.get();
    engine::MeshRenderer* renderer = field ? field->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", c);
    block.SetFloat("_Power", 1);
    renderer->SetPropertyBlock(block);
}

void PromoteFileld::SetActiveEffect(bool v) {
    // A repeated call with the same state must not restart the tween, or the field would jump back
    // to its starting scale.
    if (v == mActiveEffect_) return;
    if (engine::GameObject* field = mFieldObject_.get()) {
        engine::Transform* t = field->transform();
        // The running tween is stopped first, so that a quick switch does not leave two tweens
        // pulling the same scale in opposite directions.
        engine::Tweens::Kill(t);
        t->SetLocalScale(v ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
        engine::TransformTweens::Scale(t, v ? 1.0f : 0.0f, kGrowSeconds).SetEase(engine::Ease::OutSine);
    }
    mActiveEffect_ = v;
}

void PromoteFileld::Update() {
    if (!mActiveEffect_) return;
    const GameManager* gm = mGm_.get();
    const auto* wave = gm ? dynamic_cast<const WaveController*>(gm->mCurrentWaveController_.get()) : nullptr;
    const engine::Vector3 centre = Centre()->position();
    const engine::GameObject* own = mOwner_ ? mOwner_->gameObject() : nullptr;
    if (wave) {
        const auto& living = wave->mQuickSerchEnemyObjectSaver_.items();
        for (std::size_t i = 0; i < living.size(); ++i) {
            engine::GameObject* go = living[i].get();
            // The carrier is in the wave's living set as well, and its own field does not act on
            // it.
            if (!go || go == own) continue;
            const float d = Distance2(go->transform()->position(), centre);
            if (mInRangeEnemyObjectsSaver_.Contains(go)) {
                // Both tests count a distance equal to the radius as inside, so an enemy standing
                // exactly on the edge does not enter and leave in turn.
                if (d <= mRaduis2_) continue;
                const auto it = mInRangeEnemiesSaver_.find(go->GetInstanceID());
                Enemy* e = it == mInRangeEnemiesSaver_.end() ? nullptr : it->second.get();
                // The enemy pointer was read above because the entry goes away here. Both stores
                // drop the enemy before the leave logic runs.
                mInRangeEnemyObjectsSaver_.Remove(go);
                if (it != mInRangeEnemiesSaver_.end()) mInRangeEnemiesSaver_.erase(it);
                DoLeaveFieldLogic(e);
            } else if (d <= mRaduis2_) {
                if (Enemy* e = go->GetComponent<Enemy>()) {
                    mInRangeEnemyObjectsSaver_.Add(go);
                    mInRangeEnemiesSaver_[go->GetInstanceID()] = e;
                    DoEnterFieldLogic(e);
                }
            }
        }
    }
    // Enemies gone since they entered are forgotten: they left with their objects.
    for (auto it = mInRangeEnemiesSaver_.begin(); it != mInRangeEnemiesSaver_.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        // The enemy no longer exists, so there are no values to restore, and the id from the map
        // is the only key left for its other records.
        mEnemyOriginValueDic_.erase(it->first);
        mDeathSubscriptions_.erase(it->first);
        mInRangeEnemyObjectDurationEffectSaver_.erase(it->first);
        it = mInRangeEnemiesSaver_.erase(it);
    }
    // The lasting effect hangs under the effect node and not under the enemy, so it has to be
    // moved along each frame.
    auto follow = [this](Enemy* e) {
        const auto fx = mInRangeEnemyObjectDurationEffectSaver_.find(e->gameObject()->GetInstanceID());
        if (fx == mInRangeEnemyObjectDurationEffectSaver_.end()) return;
        if (engine::GameObject* effect = fx->second.get()) effect->transform()->SetPosition(e->transform()->position());
    };
    // Attack, protection and delayed death are applied once on entry and hold until the enemy
    // leaves; only healing repeats on the timer.
    if (mType_ != PromotionType::kHpRecovery) {
        for (auto& [id, ref] : mInRangeEnemiesSaver_)
            if (Enemy* e = ref.get()) follow(e);
        return;
    }
    mEffectIntervalTimer_ -= engine::Time::deltaTime();
    if (mEffectIntervalTimer_ > 0) return;
    for (auto& [id, ref] : mInRangeEnemiesSaver_) {
        if (Enemy* e = ref.get()) {
            follow(e);
            EffectAction(e);
        }
    }
    // The timer restarts from the full interval and does not carry over the overrun: with 2
    // seconds, a tick that comes 0.01 late moves the following ones by 0.01.
    mEffectIntervalTimer_ = mEffectIntervalTime_;
}

void PromoteFileld::DoEnterFieldLogic(Enemy* enemy) {
    // The change is applied at once on entry, so a healing field heals a newcomer immediately and
    // then again on the shared timer.
    EffectAction(enemy);
    if (!enemy || !mEffectDurationPrefab_) return;
    engine::GameObject* go = enemy->gameObject();
    const int id = go->GetInstanceID();
    if (mInRangeEnemyObjectDurationEffectSaver_.count(id)) return;
    engine::GameObject* effect = BattleServices::FromPool(mEffectDurationPrefab_.get());
    if (!effect) return;
    // One subscription per enemy is enough. It holds the field by Ref, so a death after the field
    // is gone does nothing.
    if (!mDeathSubscriptions_.count(id)) {
        engine::Ref<PromoteFileld> self(this);
        mDeathSubscriptions_[id] = enemy->OnDead.Subscribe([self](engine::GameObject* dead) {
            if (PromoteFileld* f = self.get()) f->EnemyDeadCallBack(dead);
        });
    }
    mInRangeEnemyObjectDurationEffectSaver_[id] = effect;
    const GameManager* gm = mGm_.get();
    engine::GameObject* node = gm ? gm->GetRegisterGameObject("EffectNode") : nullptr;
    effect->transform()->SetParent(node ? node->transform() : nullptr, false);
    effect->transform()->SetPosition(enemy->transform()->position());
    effect->transform()->SetLocalScale({1, 1, 1});
}

// Undoes the change, then drops the death subscription and returns the effect to the pool.
void PromoteFileld::DoLeaveFieldLogic(Enemy* enemy) {
    if (!enemy) return;
    UnEffectAction(enemy);
    engine::GameObject* go = enemy->gameObject();
    mDeathSubscriptions_.erase(go->GetInstanceID());
    StoreDurationEffectObject(go);
}

// Only the effect goes back at death. The subscription being called stays in its map until the
// enemy leaves, Update drops it or LeaveAll clears it.
void PromoteFileld::EnemyDeadCallBack(engine::GameObject* obj) {
    StoreDurationEffectObject(obj);
}

void PromoteFileld::StoreDurationEffectObject(engine::GameObject* obj) {
    if (!obj || !mEffectDurationPrefab_) return;
    const auto it = mInRangeEnemyObjectDurationEffectSaver_.find(obj->GetInstanceID());
    if (it == mInRangeEnemyObjectDurationEffectSaver_.end()) return;
    if (engine::GameObject* effect = it->second.get()) BattleServices::StoreInPool(effect);
    // Erasing the entry makes a second call harmless: an enemy that dies and then leaves does not
    // put the same effect into the pool twice.
    mInRangeEnemyObjectDurationEffectSaver_.erase(it);
}

void PromoteFileld::EffectAction(Enemy* enemy) {
    if (!enemy) return;
    const int id = enemy->gameObject()->GetInstanceID();
    switch (mType_) {
        case PromotionType::kHpRecovery: {
            const int maxHp = enemy->GetMaxHp();
            // The heal is a share of maximum health, cut to a whole number: 0.1 of 1000 gives 100,
            // and 0.1 of 55 gives 5. The next line trims it to what is missing, so at 950 of 1000
            // only 50 is added.
            int h = static_cast<int>(std::trunc(mPromoteValue_ * static_cast<float>(maxHp)));
            if (enemy->GetHp() + h > maxHp) h = maxHp - enemy->GetHp();
            enemy->ChangeHp(h, Enemy::HpChangeTag::eNone);
            break;
        }
        case PromotionType::kAtkUp:
            if (mEnemyOriginValueDic_.count(id)) break;  // already strengthened by this field
            // The map keeps the amount added, not the enemy's earlier value. Subtracting that
            // amount later leaves other changes intact, so two fields of 0.2 and 0.3 can overlap
            // and be left in either order.
            mEnemyOriginValueDic_[id] = mPromoteValue_;
            enemy->SetAttackChangeValue(enemy->GetAttackChangeValue() + mPromoteValue_);
            break;
        case PromotionType::kProtect:
            if (mEnemyOriginValueDic_.count(id)) break;
            // Stored with its sign: 0.2 lowers a value of 1.0 to 0.8 and records -0.2, and
            // subtracting that on leaving gives 1.0 again.
            mEnemyOriginValueDic_[id] = -mPromoteValue_;
            enemy->SetBeAttackChangeValue(enemy->RawBeAttackChangeValue() - mPromoteValue_);
            break;
        case PromotionType::KDelayDead:
            enemy->SetIsDelayDead(true);
            enemy->SetDalayTime(mDelayDeadTime);
            break;
    }
}

void PromoteFileld::UnEffectAction(Enemy* enemy) {
    if (!enemy) return;
    const int id = enemy->gameObject()->GetInstanceID();
    switch (mType_) {
        case PromotionType::KDelayDead:
            enemy->SetIsDelayDead(false);
            break;
        case PromotionType::kAtkUp:
        case PromotionType::kProtect: {
            const auto it = mEnemyOriginValueDic_.find(id);
            // No entry means this field did not change the enemy, so nothing may be subtracted.
            if (it == mEnemyOriginValueDic_.end()) break;
            if (mType_ == PromotionType::kAtkUp)
                enemy->SetAttackChangeValue(enemy->GetAttackChangeValue() - it->second);
            else
                enemy->SetBeAttackChangeValue(enemy->RawBeAttackChangeValue() - it->second);
            // Forgetting the amount lets the enemy be strengthened again when it comes back.
            mEnemyOriginValueDic_.erase(it);
            break;
        }
        case PromotionType::kHpRecovery:
            break;
    }
}

// Applies the change directly, without entering the enemy in the in-range stores.
void PromoteFileld::InEffect(Enemy* enemy) {
    EffectAction(enemy);
    if (!enemy) return;
    if (engine::GameObject* fx = EnemySupport::PooledPrototype("PromotionEffect")) {
        fx->transform()->SetParent(nullptr, false);
        fx->transform()->SetPosition(enemy->transform()->position());
    }
}

void PromoteFileld::OutEffect(Enemy* enemy) {
    UnEffectAction(enemy);
    if (!enemy) return;
    engine::Transform* t = enemy->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->name() == "PromotionEffect") {
            BattleServices::StoreInPool(t->GetChild(i)->gameObject());
            break;
        }
}

void PromoteFileld::LeaveAll() {
    // The walk uses a copy, so it does not depend on the map staying unchanged while enemies
    // leave. The copies are Refs, and an enemy already gone yields null, which DoLeaveFieldLogic
    // ignores.
    std::vector<engine::Ref<Enemy>> inside;
    inside.reserve(mInRangeEnemiesSaver_.size());
    for (auto& [id, ref] : mInRangeEnemiesSaver_) inside.push_back(ref);
    for (const auto& ref : inside) DoLeaveFieldLogic(ref.get());
    mInRangeEnemiesSaver_.clear();
    mInRangeEnemyObjectsSaver_.Clear();
    // Cleared only after the loop, because UnEffectAction needs these amounts to undo the changes.
    mEnemyOriginValueDic_.clear();
    mDeathSubscriptions_.clear();
}

void PromoteFileld::OnDestroy() {
    // A field still under its dying enemy goes down with it: only one that outlives the enemy goes back to the pool.
    if (engine::GameObject* field = mFieldObject_.get(); field && !field->IsBeingDestroyed())
        BattleServices::StoreInPool(field);
    mFieldObject_ = nullptr;
    LeaveAll();
}

// Only what is set up on the prefab is reflected; the kind, radius, interval and value come from
// the tables.
void PromoteFileld::Reflect(engine::TypeBuilder<PromoteFileld>& t) {
    using F = PromoteFileld;
    t.Field("mModelObjects_", &F::mModelObjects_);
    t.Field("mFieldPrefab_", &F::mFieldPrefab_);
    t.Field("mDelayDeadTime", &F::mDelayDeadTime);
}

ENGINE_REGISTER_TYPE(PromoteFileld)
ENGINE_REGISTER_ENUM_NAMES(PromoteFileld::PromotionType, {{"kHpRecovery", PromoteFileld::PromotionType::kHpRecovery},
                                                          {"kAtkUp", PromoteFileld::PromotionType::kAtkUp},
                                                          {"kProtect", PromoteFileld::PromotionType::kProtect},
                                                          {"KDelayDead", PromoteFileld::PromotionType::KDelayDead}});

}  // namespace game

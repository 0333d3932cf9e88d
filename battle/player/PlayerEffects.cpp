// The fighter's equipment battle effects (auras, the lightning field, the ice area), its own elemental effects,
// the shock waves and the bullet reflect of its battle skills, and the contact counter-effect.
#include "battle/BattleArea.h"
#include "battle/BattleServices.h"
#include "battle/ScratchAttackerLease.h"
#include "battle/player/Player.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IWaveController.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace game {

namespace {

using S = StageSkillType;
using X = ExtraSkillType;

constexpr int kEnemyMask = 1 << 10;
// The lightning field also reaches layer 13, which the other areas leave out.
constexpr int kFieldMask = (1 << 10) | (1 << 13);
constexpr const char* kReflectPath = "ScenePrefab/ReflectBullet";
constexpr const char* kReflectFlashPath = "Effect/Particle/Prefabs/FX_fantan";

struct ShockWave {
    S type;
    BufType buf;
    const char* effect;
};
constexpr ShockWave kShockWaves[] = {
    {S::eShockWaveFire, BufType::eFire, "Fx_ShockWave_Fire"},
    {S::eShockWaveIce, BufType::eIce, "Fx_ShockWave_Ice"},
    {S::eShockWaveEletric, BufType::eElectric, "Fx_ShockWave_Ele"},
    {S::eShockWavePoison, BufType::ePoison, "Fx_ShockWave_Ven"},
};

// Gives null when the collider, its trigger or the trigger's target is missing, so callers have to
// skip such bodies.
AttackerAndAttackable* TargetOf(engine::Collider2D* collider) {
    auto* receiver = collider ? collider->gameObject()->GetComponent<BeAttackTrigger>() : nullptr;
    return receiver ? receiver->mTaget_.get() : nullptr;
}

}  // namespace

// The attack value is worked out at the moment of triggering from the plane's current attack, so a
// changed attack counts from the next trigger on.
BufEffector Player::EquipEffect(const EquipExtraBuf& entry) const {
    BufEffector be;
    be.InitBy(entry.mBuf_);
    be.mAttackValue_ = entry.mBuf_.mAttackChangeValue_ * mAttackVal_;
    return be;
}

// The skill value is a percentage: 25 becomes a rate of 0.25.
float Player::DropCoinRate() const {
    return static_cast<float>(SkillValue(S::eAttackedDropCoin)) * 0.01f;
}

void Player::DoEquipBufLogic() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    const engine::Vector3 at = transform()->position();
    for (auto& [type, entry] : mEquipBufDict_) {
        // The frame that brings the timer to zero only counts, and the effect fires on the next
        // one. Entries with IsCheckTriggerTimer off fire on each call.
        if (entry.mTriggerTimer_ > 0 && entry.IsCheckTriggerTimer) {
            entry.mTriggerTimer_ -= dt;
            continue;
        }
        entry.mTriggerTimer_ = entry.mTriggerTime_;
        switch (static_cast<X>(type)) {
            case X::eExtraFire:
            case X::eExtraSeeThrough: {
                const BattleArea area =
                    BattleArea::Overlap(engine::Vector2(at.x, at.y), entry.mRangeRadius_, kEnemyMask);
                const BufEffector effect = EquipEffect(entry);
                for (const auto& c : area.colliders()) {
                    AttackerAndAttackable* target = TargetOf(c.get());
                    // A burning body is not lit again until its effect has ended.
                    if (target && !target->HasBufEffectorByType(effect.mType_))
                        target->AddBufEffectorByType(effect.mType_, effect);
                }
                break;
            }
            case X::eExtraSpatter:
                // mValue2_ is in thousandths of the attack: 500 with an attack of 200 gives 100,
                // and a fraction is cut off.
                AddFieldLaser(transform(), transform(), entry.mRangeRadius_, 1,
                              static_cast<int>(static_cast<float>(entry.mValue2_) * 0.001f * mAttackVal_),
                              engine::Color(1, 0.92f, 0.016f, 1), kFieldMask, entry.mBuf_);
                break;
            case X::eExtraIce: {
                const BattleArea area =
                    BattleArea::Overlap(engine::Vector2(at.x, at.y), entry.mRangeRadius_, kEnemyMask);
                DoIceAreaLogic(entry, area, EquipEffect(entry));
                break;
            }
            default:
                break;
        }
    }
}

// mIceAreaTargetDict holds, for each body inside, the time from which its stay counts, and
// mPreIceAreaTargetDict keeps that time for bodies that have left. The pass collects who is
// inside, freezes tracked bodies whose stay has lasted mFreezeEffectTime, moves out those that
// left, and finally enters the newcomers.
void Player::DoIceAreaLogic(EquipExtraBuf& entry, const BattleArea& area, const BufEffector& effect) {
    const auto now = static_cast<float>(engine::Time::time());
    const auto InSet = [this](const AttackerAndAttackable* body) {
        return std::any_of(mIceAreaTargetTempSet.begin(), mIceAreaTargetTempSet.end(),
                           [body](const auto& r) { return r.get() == body; });
    };
    mIceAreaTargetTempSet.clear();
    mIceAreaTempList.clear();
    mIceAreaTempList2.clear();
    for (const auto& c : area.colliders()) {
        AttackerAndAttackable* body = TargetOf(c.get());
        // A body with several colliders in the area is taken once, so its stay is not handled
        // twice in a pass.
        if (!body || InSet(body)) continue;
        mIceAreaTargetTempSet.emplace_back(body);
        // A body inside the area turns up in pass after pass, so its death is subscribed to only
        // the first time.
        if (mIceAreaDeathSubscriptions_.count(body) == 0) {
            engine::Ref<Player> self(this);
            mIceAreaDeathSubscriptions_[body] = body->OnDead.Subscribe([self](engine::GameObject* go) {
                if (self) self->OnAttackableDeadReleaseIceArea(go);
            });
        }
    }
    for (auto it = mIceAreaTargetDict.begin(); it != mIceAreaTargetDict.end();) {
        AttackerAndAttackable* body = it->first.get();
        if (!body) {
            it = mIceAreaTargetDict.erase(it);
            continue;
        }
        if (!InSet(it->first.get())) {
            mIceAreaTempList.push_back(it->first);
        } else {
            // After a freeze the stored time lies in the future. With now 10, a hold of 2,
            // mFreezeEffectTime 1 and mTriggerTime_ 0.5 it becomes 12.5, so the next freeze is
            // possible from 13.5.
            if (!body->HasBufEffectorByType(effect.mType_) && now - it->second >= mFreezeEffectTime) {
                body->AddBufEffectorByType(effect.mType_, effect);
                mIceAreaTempList2.push_back(it->first);
            }
            // Known bodies leave the set, so what remains after the loop is the newcomers. The
            // InSet test above ensures that find succeeds.
            mIceAreaTargetTempSet.erase(
                std::find(mIceAreaTargetTempSet.begin(), mIceAreaTargetTempSet.end(), it->first));
        }
        ++it;
    }
    // A frozen body cannot freeze again before its effect and a cool-down have passed.
    for (const auto& body : mIceAreaTempList2)
        mIceAreaTargetDict[body] = now + effect.mEffectHoldTime_ + mFreezeEffectTime * entry.mTriggerTime_;
    // Leaving and coming back does not reset a running cool-down.
    for (const auto& body : mIceAreaTempList) {
        mPreIceAreaTargetDict[body] = mIceAreaTargetDict[body];
        mIceAreaTargetDict.erase(body);
    }
    for (const auto& body : mIceAreaTargetTempSet) {
        float t = now;
        if (const auto pre = mPreIceAreaTargetDict.find(body); pre != mPreIceAreaTargetDict.end()) {
            // With a stored time of 12.5, a body returning at 11 keeps 12.5, while one returning
            // at 14 starts counting from 14.
            t = std::max(pre->second, now);
            mPreIceAreaTargetDict.erase(pre);
        }
        mIceAreaTargetDict[body] = t;
    }
}

// The dead body's entries go from both maps, whether it died inside the area or after leaving it.
void Player::OnAttackableDeadReleaseIceArea(engine::GameObject* obj) {
    const auto forget = [obj](auto& dict) {
        for (auto it = dict.begin(); it != dict.end();)
            it = it->first && it->first->gameObject() == obj ? dict.erase(it) : std::next(it);
    };
    forget(mIceAreaTargetDict);
    forget(mPreIceAreaTargetDict);
}

// A burn passes through the same reductions as a hit, and rounding up from at least 1 means that
// each tick hurts: 3.2 takes 4 and 0.1 takes 1.
int Player::BurnTickDamage(const BufEffector& be) {
    const float d = CalculateFinalCostHp(be.mAttackValue_, GetReduceHurtPercentValue());
    return static_cast<int>(std::ceil(std::max(d, 1.0f)));
}

void Player::EffectStageSkillShockWave(int type) {
    const ShockWave* wave = nullptr;
    for (const ShockWave& w : kShockWaves)
        if (static_cast<int>(w.type) == type) wave = &w;
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = LiveRunningData();
    const auto skill = rd && wave ? rd->GetGettedStageSkillByType(wave->type) : nullptr;
    // An unknown type and a skill that is not held both end here, before anything is shown.
    if (!skill) return;
    const float atk = mAttackVal_;
    const float p1 = static_cast<float>(skill->mLinkedValue1_);
    const float p2 = static_cast<float>(skill->mLinkedValue2_);
    const float q = static_cast<float>(skill->mValue_());
    const float h = static_cast<float>(GetBuffPropertyEnhanceValue());
    const float s = static_cast<float>(rd->GetSkillAdditionVal(wave->type, X::eExtra_SkillHurt));
    const float g = static_cast<float>(rd->GetSkillAdditionVal(wave->type, X::eExtra_SkillEffectRange));
    const float r = static_cast<float>(SkillValue(S::ePlane_DebufTimeRise));
    BufCreator bc;
    try {
        bc = GameRunningData::CreateBufCreatorFrom(static_cast<int>(wave->buf), *skill);
    } catch (const std::exception& e) {
        engine::Log::Warningf("Player shock wave: stage skill table 15 row {} links no effect row ({})",
                              skill->mDataIndex_, e.what());
        // Without an effect row the wave still goes out, carrying its effect type and the attack
        // value set below.
        bc.mType_ = static_cast<int>(wave->buf);
    }
    bc.mAttackValue_ = atk * p1 * 0.001f;
    // Both bonuses are percentages and are added before they apply: a hold of 2 with h 10 and r 15
    // lasts 2.5.
    bc.mEffectHoldTime_ *= 1 + (h + r) / 100;
    if (wave->buf == BufType::eFire) {
        const float e = rd ? static_cast<float>(rd->GetPlaneAttributeVal(PlaneExtraABType::pabElement)) : 0.0f;
        bc.mAttackValue_ *= 1 + (h + e) / 100;
    }
    // A q of 200 gives a radius of 0.78, which the division below turns into an effect scale of 1.
    // With g at 50 the radius is 1.17 and the scale 1.5, so picture and hit area grow together.
    const float radius = q * 0.0039f * (1 + g / 100);
    const engine::Vector3 at = transform()->position();
    if (engine::GameObject* fx = BattleServices::FromPool(BattleServices::Prototype(wave->effect))) {
        engine::GameObject* node = gm ? gm->GetRegisterGameObject("EffectNode") : nullptr;
        fx->transform()->SetParent(node ? node->transform() : nullptr, true);
        fx->transform()->SetPosition(at);
        fx->transform()->SetLocalScale(engine::Vector3::one() * (radius / 0.78f));
    }
    // The hits walk a copy of the query, with a loaned attacker: a hit may query or deal damage again.
    const BattleArea area = BattleArea::Overlap(engine::Vector2(at.x, at.y), radius, kEnemyMask);
    ScratchAttackerLease attacker;
    // When no attacker can be had, the wave is seen but hits nothing.
    if (!attacker) return;
    // s raises the hit by a percentage: p2 500, s 20 and an attack of 100 give (0.5 + 0.1) * 100 =
    // 60.
    attacker->SetAttackValue((p2 * 0.001f + p2 * 0.001f * s * 0.01f) * atk);
    attacker->AddBufCreatorByType(bc);
    area.HitEach(attacker.get());
}

// Each object is made once and stays hidden until a hit shows it, so a repeated call only makes
// what is still missing. A prefab that does not load is logged and does not hold up the other.
void Player::InitSkillBulletReflect() {
    if (!mReflectBulletObject_) {
        if (const auto prefab = engine::Resources::Load<engine::GameObject>(kReflectPath)) {
            engine::GameObject* go = engine::Object::Instantiate(prefab.get(), transform());
            go->SetActive(false);
            go->transform()->SetLocalPosition(engine::Vector3::zero());
            go->transform()->SetLocalEulerAngles(engine::Vector3(270, 0, 0));
            mReflectBulletObject_ = go;
        } else {
            engine::Log::Warningf("Player bullet reflect: \"{}\" is not a scene object", kReflectPath);
        }
    }
    if (!mReflectBulletShowObject_) {
        if (const auto prefab = engine::Resources::Load<engine::GameObject>(kReflectFlashPath)) {
            // The flash gets no parent, so it does not take on the plane's rotation or scale.
            // DoSyncBulletReflectLogic() carries it along instead.
            engine::GameObject* go = engine::Object::Instantiate(prefab.get());
            go->SetActive(false);
            go->transform()->SetPosition(engine::Vector3::zero());
            go->transform()->SetEulerAngles(engine::Vector3(270, 0, 0));
            go->transform()->SetLocalScale(engine::Vector3::one() * 0.75f);
            mReflectBulletShowObject_ = go;
        } else {
            engine::Log::Warningf("Player bullet reflect: \"{}\" is not a scene object", kReflectFlashPath);
        }
    }
}

void Player::EffectStageSkillBulletReflect(engine::GameObject* /*srcBullet*/) {
    engine::GameObject* reflect = mReflectBulletObject_.get();
    if (!reflect || !BattleServices::PlayerHoldsSkill(S::eReflectBullet)) return;
    if (engine::GameObject* flash = mReflectBulletShowObject_.get()) flash->SetActive(true);
    reflect->SetActive(true);
    engine::Transform* t = reflect->transform();
    // A hit during the half second of growth starts it over. Without the kill the earlier tween
    // would finish in the middle of the new one and hide the object too soon.
    engine::Tweens::Kill(t);
    t->SetLocalScale(engine::Vector3::zero());
    engine::Ref<engine::GameObject> ref(reflect);
    engine::TransformTweens::Scale(t, 1.0f, 0.5f).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

void Player::DoSyncBulletReflectLogic() {
    if (engine::GameObject* flash = mReflectBulletShowObject_.get())
        flash->transform()->SetPosition(transform()->position());
}

// Does nothing when there is no live manager or its current controller is not an IWaveController.
void Player::KillAllEnemy() {
    GameManager* gm = LiveGameManager();
    if (auto* wave = gm ? dynamic_cast<IWaveController*>(gm->mCurrentWaveController_.get()) : nullptr)
        wave->KillAllEnemies();
}

void Player::ContactCounterEffect(AttackerAndAttackable* data) {
    const auto it = mEquipBufDict_.find(static_cast<int>(X::eExtraSeal));
    AttackerAndAttackable* root = data ? data->GetRootAttacker() : nullptr;
    // The root decides whether the contact is answered, but the body struck back is looked up on
    // the attacker that touched the plane, inactive children included.
    if (it == mEquipBufDict_.end() || !root || !root->IsObjectAttacker()) return;
    const EquipExtraBuf& entry = it->second;
    auto* receiver = data->gameObject()->GetComponentInChildren<BeAttackTrigger>(true);
    AttackerAndAttackable* target = receiver ? receiver->mTaget_.get() : nullptr;
    if (!target) return;
    ScratchAttackerLease attacker;
    if (!attacker) return;
    attacker->SetAttackValue(static_cast<float>(entry.mValue2_) * 0.001f * mAttackVal_);
    // The changes go into a copy, so the equipment entry keeps its own values for the next
    // contact.
    BufCreator bc = entry.mBuf_;
    bc.mAttackValue_ = entry.mBuf_.mAttackChangeValue_ * mAttackVal_;
    attacker->AddBufCreatorByType(bc);
    target->DoBeAttackLogic(attacker.get());
}

}  // namespace game

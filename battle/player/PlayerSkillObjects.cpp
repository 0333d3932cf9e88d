// What battle skills hang on the fighter: the field-laser ring, the rotating attackers, the rebound and rotating
// shields, the wipe body, the force shield, the strengthen zones and the crosshair.
#include "battle/BattleArea.h"
#include "battle/BattleObject.h"
#include "battle/BattleServices.h"
#include "battle/player/FieldLaser.h"
#include "battle/player/ModelMaterialNode.h"
#include "battle/player/Player.h"
#include "battle/player/ReboundShield.h"
#include "battle/player/RotateAttacker.h"
#include "battle/player/StrengthenZone.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterGroup.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/StageSkill.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/graph/BehaviourTreeOwner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

using S = StageSkillType;
using X = ExtraSkillType;

// Bit n selects layer n, so the field lasers search layers 10 and 13 while the crosshair probe
// looks at layer 10 alone.
constexpr int kFieldMask = (1 << 10) | (1 << 13);
constexpr int kEnemyMask = 1 << 10;
constexpr float kRingRadius = 0.3f;
// Staggers the strikes: the first element waits one step, the second two, and so on, counted in
// time scaled by the element's rate.
constexpr float kRingDelayStep = 0.6f;
// A ring element waits this long after a strike (and one that found nothing stands ready this long).
constexpr float kFieldCycle = 0.5f;
constexpr float kCrosshairAhead = 2;
constexpr float kCrosshairRadius = 0.06f;
constexpr const char* kRotateShieldPath = "ScenePrefab/RotateShield";
constexpr const char* kWipePath = "ScenePrefab/WipeBulletObject";
constexpr const char* kForceShieldPath = "ScenePrefab/ForceShield";
constexpr const char* kGunSightPath = "ScenePrefab/GunSight";

// A buff type without a case of its own gives white, so a laser is still drawn for it.
engine::Color ElementColor(BufType type) {
    switch (type) {
        case BufType::eFire:
            return engine::Color(1, 0, 0, 1);
        case BufType::eIce:
            return engine::Color(0, 1, 1, 1);
        case BufType::eElectric:
            return engine::Color(1, 0.92f, 0.016f, 1);
        case BufType::ePoison:
            return engine::Color(0, 1, 0, 1);
        default:
            return engine::Color::white();
    }
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Angles run counter-clockwise from the local x axis, so radius 0.3 at 90 degrees glides to (0,
// 0.3, 0) within a second. Tweens still running on the transform are killed first; otherwise a
// second layout soon after the first would leave two tweens pulling at the same position.
void MoveTo(engine::Transform* t, float radius, float degrees) {
    if (!t) return;
    engine::Tweens::Kill(t);
    engine::TransformTweens::LocalMove(
        t, engine::Vector3(radius * std::cos(Radians(degrees)), radius * std::sin(Radians(degrees)), 0), 1)
        .SetEase(engine::Ease::OutSine);
}

engine::SkeletonAnimation* SkeletonIn(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}

// Clears the tracks so the clip replaces whatever was looping. It plays unlooped, and its end
// reaches SkeloCallBack through the subscription made in AddCrosshairToPlayer.
void PlayOnce(engine::GameObject* go, const char* name) {
    engine::SkeletonAnimation* skelo = SkeletonIn(go);
    if (!skelo || !skelo->animationState()) return;
    skelo->animationState()->ClearTracks();
    skelo->animationState()->SetAnimation(0, name, false);
}

}  // namespace

// ---- field lasers ----

bool Player::AddFieldLaser(engine::Transform* serchTrans, engine::Transform* fatherTrans, float radius, int linkTime,
                           int atkVal, const engine::Color& c, int layerMask, const BufCreator& bc) {
    // The result is what DoFieldLogic takes as "this element struck something". A pooled object
    // without a FieldLaser goes back to the pool instead of staying in the scene, and counts as no
    // strike.
    engine::GameObject* go = BattleServices::FromPool(BattleServices::Prototype(FieldLaser::kPrototype));
    auto* laser = go ? go->GetComponent<FieldLaser>() : nullptr;
    if (!laser) {
        if (go) BattleServices::StoreInPool(go);
        return false;
    }
    return laser->Init(serchTrans, fatherTrans, radius, linkTime, atkVal, c.r, c.g, c.b, c.a, layerMask, bc, nullptr,
                       DropCoinRate());
}

// Keeps at most one entry per element. A call for an element that is already there leaves its
// stored values alone, but still lays out the ring again and restarts the stagger of all elements.
void Player::AddFieldLaserCreator(BufType bufType, StageSkill& ss) {
    GameRunningData* rd = LiveRunningData();
    if (!rd) return;
    // The root is built on first use and has no parent, so it can trail behind the player;
    // DoFieldLogic moves it. The optional background is its child and grows from nothing to full
    // size.
    if (!mFieldLaserRootTransform_) {
        engine::GameObject* root = engine::GameObject::Create("FieldLaserRoot");
        root->transform()->SetPosition(transform()->position());
        root->transform()->SetLocalScale(engine::Vector3::one() * 0.9f);
        mFieldLaserRootTransform_ = root->transform();
        if (engine::GameObject* bg = BattleServices::Prototype("FieldLaserBG")) {
            engine::GameObject* copy = engine::Object::Instantiate(bg, root->transform());
            copy->transform()->SetLocalPosition(engine::Vector3::zero());
            copy->transform()->SetLocalScale(engine::Vector3::zero());
            engine::TransformTweens::Scale(copy->transform(), 1.0f, 1).SetEase(engine::Ease::OutSine);
        }
    }
    // The bonuses are multiplied into the stored data, so they are applied only when the entry is
    // created and not on each call.
    if (mFieldLaserDatasSaver_.count(bufType) == 0) {
        FieldLaserData data;
        data.Init(static_cast<int>(bufType), mFieldLaserRootTransform_.get(), &ss, static_cast<int>(mAttackVal_));
        // Additions are percentages: a hurt bonus of 25 multiplies the attack rate by 1.25.
        data.mAtkRate_ *= 1 + static_cast<float>(rd->GetSkillAdditionVal(ss.mSkillType_, X::eExtra_SkillHurt)) / 100;
        const float time = static_cast<float>(rd->GetSkillAdditionVal(ss.mSkillType_, X::eExtra_SkillEffectTime));
        // The three percentages are summed before multiplying, not chained: 10, 20 and 5 give a
        // factor of 1.35.
        data.mAdditiveBufCreator_.mEffectHoldTime_ *=
            1 + (time + static_cast<float>(SkillValue(S::ePlane_DebufTimeRise) + GetBuffPropertyEnhanceValue())) / 100;
        mFieldLaserDatasSaver_[bufType] = data;
    }
    // A new element changes the spacing, so every one is moved. Three elements go to 0, 120 and
    // 240 degrees and wait 0.6, 1.2 and 1.8.
    const auto count = static_cast<float>(mFieldLaserDatasSaver_.size());
    int i = 1;
    for (auto& [type, data] : mFieldLaserDatasSaver_) {
        MoveTo(data.mCurTrans_.get(), kRingRadius, static_cast<float>(i - 1) * 360 / count);
        data.mDelayTimer_ = 0;
        data.mDelayTime_ = static_cast<float>(i) * kRingDelayStep;
        ++i;
    }
}

// Changes the entries already in the ring, which AddFieldLaserCreator does not touch again. Hold
// time is scaled for every element, attack value for fire only: with a property enhancement of 10
// and an element attribute of 20, fire gets a factor of 1.3. Without running data the attribute
// counts as 0.
void Player::ChangeExistFieldLaserHoldTime() {
    GameRunningData* rd = LiveRunningData();
    const float h = static_cast<float>(GetBuffPropertyEnhanceValue());
    const float m = static_cast<float>(SkillValue(S::ePlane_DebufTimeRise)) + h;
    const float element = rd ? static_cast<float>(rd->GetPlaneAttributeVal(PlaneExtraABType::pabElement)) : 0.0f;
    for (auto& [type, data] : mFieldLaserDatasSaver_) {
        data.mAdditiveBufCreator_.mEffectHoldTime_ *= 1 + m / 100;
        if (type == BufType::eFire) data.mAdditiveBufCreator_.mAttackValue_ *= 1 + (h + element) / 100;
    }
}

void Player::SetFieldLaserRate(float rate) {
    for (auto& [type, data] : mFieldLaserDatasSaver_) data.UpdateRate(rate);
}

// Moves and spins the ring every frame, then, once the main reload has run out, takes each element
// through its delay, one strike and a short wait. The cycle ends for all elements together, when
// the slowest one is done.
void Player::DoFieldLogic(float dt) {
    engine::Transform* root = mFieldLaserRootTransform_.get();
    if (!root) return;
    const engine::Vector3 p = root->position();
    // Closes a share of the gap each frame, a tenth at 60 frames per second, so the ring lags
    // softly behind the player. The clamp keeps a frame longer than a sixth of a second from
    // overshooting.
    root->SetPosition(p + (transform()->position() - p) * engine::Mathf::Clamp01(6 * dt));
    root->Rotate(engine::Vector3::forward(), 100 * dt);
    // Elements turn against the root at twice its speed, so they keep spinning visibly instead of
    // cancelling out to a fixed orientation.
    for (auto& [type, data] : mFieldLaserDatasSaver_)
        if (engine::Transform* t = data.mCurTrans_.get()) t->Rotate(engine::Vector3::back(), 200 * dt);
    // Not reset when the cycle starts: the timer stays past the reload time while the elements
    // work, which keeps this gate open until the cycle is closed below.
    mMainFieldReloadTimer_ += dt;
    if (mMainFieldReloadTimer_ < mMainFieldReloadTime_) return;
    bool finished = true;
    bool anyHit = false;
    for (auto& [type, data] : mFieldLaserDatasSaver_) {
        // The element's rate speeds up its delay and its wait, but not the main reload, which runs
        // on plain time.
        const float step = data.mRate_ * dt;
        if (data.mDelayTimer_ < data.mDelayTime_) {
            if (data.mDelayTimer_ + step < data.mDelayTime_) {
                data.mDelayTimer_ += step;
                finished = false;
                continue;
            }
            // Reached only in the frame in which the delay runs out. The delay timer then stands
            // at or past its limit, so the element cannot strike again until the cycle is reset.
            data.mTimer_ = 0;
            data.mDelayTimer_ += step;
            engine::Transform* node = data.mCurTrans_.get();
            // Damage is worked out from the current attack value at the moment of the strike, so
            // attack gained after the element was added counts. A missing node is treated as a
            // miss.
            const bool hit = node && AddFieldLaser(root, node, data.mRadius_ * 0.9f, 2,
                                                   static_cast<int>(mAttackVal_ * data.mAtkRate_), ElementColor(type),
                                                   kFieldMask, data.mAdditiveBufCreator_);
            if (hit)
                data.mHadTarget_ = true;
            else
                data.mTimer_ = kFieldCycle;
        }
        data.mTimer_ += step;
        if (data.mTimer_ < kFieldCycle) finished = false;
        // The hit flag outlives the strike, so an early element's hit still counts in the frame in
        // which the last one finishes.
        anyHit = anyHit || data.mHadTarget_;
    }
    if (!finished || mFieldLaserDatasSaver_.empty()) return;
    // Clearing the delay timers makes the whole stagger run again in the next cycle.
    for (auto& [type, data] : mFieldLaserDatasSaver_) {
        data.mHadTarget_ = false;
        data.mTimer_ = 0;
        data.mDelayTimer_ = 0;
    }
    // A cycle that struck waits a full reload; one that found nothing tries again at once.
    mMainFieldReloadTimer_ = anyHit ? 0 : mMainFieldReloadTime_;
}

// ---- rotating attackers ----

void Player::AddRotateAttacker(BufType bt, StageSkill& st) {
    if (!mRotateAttackerRootTransform_) {
        engine::GameObject* root = engine::GameObject::Create("RotateAttackerRoot");
        root->transform()->SetPosition(transform()->position());
        mRotateAttackerRootTransform_ = root->transform();
    }
    // Each element owns two attackers, which the refresh puts on opposite sides of the root.
    if (mRotateAttackerSaver_.count(bt) == 0) {
        std::pair<RotateAttackData, RotateAttackData> pair;
        pair.first.Init(static_cast<int>(bt), mRotateAttackerRootTransform_.get(), st);
        pair.second.Init(static_cast<int>(bt), mRotateAttackerRootTransform_.get(), st);
        mRotateAttackerSaver_[bt] = pair;
    }
    // Taken on every call, even for a known element, so the latest skill sets the radius for all
    // attackers.
    mRotateAttackerZoneRadius_ = static_cast<float>(st.mLinkedEffectRadius_) * 0.005f;
}

void Player::RefreshRotateAttacker() {
    if (mRotateAttackerSaver_.empty()) return;
    GameRunningData* rd = LiveRunningData();
    const float r = mRotateAttackerZoneRadius_ + static_cast<float>(SkillValue(S::eAddRotateAttackerZone)) * 0.006f;
    const float h = static_cast<float>(GetBuffPropertyEnhanceValue());
    const float element = rd ? static_cast<float>(rd->GetPlaneAttributeVal(PlaneExtraABType::pabElement)) : 0.0f;
    const float coin = DropCoinRate();
    // Half a turn is divided among the elements because each also fills the opposite side. Three
    // elements stand at 0, 60 and 120 degrees with partners at 180, 240 and 300, which makes six
    // even gaps.
    const float step = 180.0f / static_cast<float>(mRotateAttackerSaver_.size());
    int k = 0;
    for (auto& entry : mRotateAttackerSaver_) {
        // A lambda may not name a structured binding under every compiler the style gate runs.
        const BufType type = entry.first;
        auto& pair = entry.second;
        const float theta = static_cast<float>(k) * step;
        const auto arm = [&](RotateAttackData& data, bool fireBonus, float degrees) {
            auto* attacker = dynamic_cast<RotateAttacker*>(data.mRotateAttacker_.get());
            if (!attacker) return;
            attacker->SetAttackValue(mAttackVal_);
            // Works on a copy, so the stored creator keeps its base values and repeated refreshes
            // do not pile up the bonus.
            BufCreator bc = data.mAdditiveBufCreator_;
            bc.mAttackValue_ = mAttackVal_ * bc.mAttackChangeValue_;
            if (fireBonus && type == BufType::eFire) bc.mAttackValue_ *= 1 + (h + element) / 100;
            attacker->SetBufCreatorByType(bc);
            attacker->SetAttackedDropCoinChangeValue(coin);
            MoveTo(data.mCurTrans_.get(), r, degrees);
        };
        arm(pair.first, true, theta);
        arm(pair.second, false, theta + 180);
        ++k;
    }
}

void Player::DoRotateAttackerLogic(float dt) {
    engine::Transform* root = mRotateAttackerRootTransform_.get();
    if (!root) return;
    // Set directly, without the lag of the laser ring, so the attackers circle exactly around the
    // player.
    root->SetPosition(transform()->position());
    root->Rotate(engine::Vector3::back(), mRotateAttackerRotateSpeed_ * dt * 200);
}

// ---- shields ----

void Player::InitReboundShield(StageSkill& skill) {
    // A second call changes nothing: the durations and attack change of the first skill stay in
    // force.
    if (mReboundBullet_) return;
    mReboundTimer_ = 0;
    mReboundBullet_ = true;
    isReboundRecharge_ = false;
    // Durations come in hundredths of a second, so 500 means 5 seconds.
    mReboundVaildTime_ = static_cast<float>(skill.mLinkedDuration_) / 100;
    mReboundRechargeTime_ = static_cast<float>(skill.mLinkedIntervalTime_) / 100;
    mReboundAtkChangeV_ = static_cast<float>(skill.mLinkedValue1_) * 0.01f;
    // The flags and times are already set here, so without a prototype the hold and recharge
    // phases still run, just with no body to show them.
    engine::GameObject* proto = BattleServices::Prototype("ReboundShelid");
    if (!proto) {
        engine::Log::Warning("Player: the prototype \"ReboundShelid\" is missing; the rebound shield has no body");
        return;
    }
    engine::GameObject* shield = engine::Object::Instantiate(proto, transform());
    shield->transform()->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    mReboundShieldObject_ = shield->GetComponent<ReboundShield>();
    if (ReboundShield* s = mReboundShieldObject_.get()) s->SetState(ReboundShield::ReboundState::eHold);
}

// Alternates between holding and recharging. Both phases count on the same timer, so each switch
// has to reset it or the next phase would begin partly spent.
void Player::DoReboundShieldLogic(float dt) {
    if (!mReboundBullet_) return;
    mReboundTimer_ += dt;
    ReboundShield* shield = mReboundShieldObject_.get();
    if (isReboundRecharge_) {
        if (mReboundTimer_ >= mReboundRechargeTime_) {
            isReboundRecharge_ = false;
            mReboundTimer_ = 0;
            if (shield) shield->SetState(ReboundShield::ReboundState::eHold);
        }
        if (shield) shield->SetPercent(mReboundRechargeTime_ - mReboundTimer_, mReboundRechargeTime_);
        return;
    }
    if (mReboundTimer_ >= mReboundVaildTime_) {
        isReboundRecharge_ = true;
        mReboundTimer_ = 0;
        if (shield) shield->SetState(ReboundShield::ReboundState::eExplode);
    }
    if (shield) shield->SetPercent(mReboundTimer_, mReboundVaildTime_);
}

void Player::InitRotateShield(StageSkill& /*skill*/) {
    if (mRotateSheildRootTransform_) return;
    const auto prefab = engine::Resources::Load<engine::GameObject>(kRotateShieldPath);
    if (!prefab) {
        engine::Log::Warningf("Player rotating shield: \"{}\" is not a scene object", kRotateShieldPath);
        return;
    }
    // Created without a parent, so it does not take on the player's rotation or scale;
    // DoRotateSheildLogic copies only the position.
    engine::GameObject* shield = engine::Object::Instantiate(prefab.get());
    shield->transform()->SetPosition(transform()->position());
    mRotateSheildRootTransform_ = shield->transform();
}

void Player::DoRotateSheildLogic() {
    if (engine::Transform* shield = mRotateSheildRootTransform_.get()) shield->SetPosition(transform()->position());
}

void Player::AddWipeBulletObject() {
    const auto prefab = engine::Resources::Load<engine::GameObject>(kWipePath);
    if (!prefab) {
        engine::Log::Warningf("Player wipe: \"{}\" is not a scene object", kWipePath);
        return;
    }
    GameRunningData* rd = LiveRunningData();
    const float range =
        rd ? static_cast<float>(rd->GetSkillAdditionVal(S::ePlayerWipeBullet, X::eExtra_SkillEffectRange)) : 0.0f;
    engine::GameObject* wipe = engine::Object::Instantiate(prefab.get(), transform());
    wipe->transform()->SetLocalPosition(engine::Vector3::zero());
    // Multiplies the prefab's own scale: a range bonus of 50 makes the body 1.5 times as large,
    // and without running data it keeps its size.
    wipe->transform()->SetLocalScale(wipe->transform()->localScale() * (1 + range / 100));
}

void Player::AddForceShield() {
    if (mAttachedBulletEmitterGroupSaver_.count(S::ePlayerForceShield) > 0) return;
    const auto prefab = engine::Resources::Load<engine::GameObject>(kForceShieldPath);
    if (!prefab) {
        engine::Log::Warningf("Player force shield: \"{}\" is not a scene object", kForceShieldPath);
        return;
    }
    engine::GameObject* shield = engine::Object::Instantiate(prefab.get());
    auto* group = shield->GetComponent<BulletEmitterGroup>();
    if (!group) {
        engine::Log::Warningf("Player force shield: \"{}\" carries no emitter group", kForceShieldPath);
        // The instance already exists at this point, so it is destroyed rather than left in the
        // scene without a group.
        engine::Object::Destroy(shield);
        return;
    }
    // Being in this map is both what blocks a second shield and why DoCrosshairLogic has to skip
    // this type when it hands out targets.
    mAttachedBulletEmitterGroupSaver_[S::ePlayerForceShield] = group;
    shield->transform()->SetParent(transform(), false);
    shield->transform()->SetLocalPosition(engine::Vector3::zero());
}

void Player::AddStrengthenZone(StageSkillType sType) {
    engine::GameObject* go = BattleServices::FromPool(BattleServices::Prototype(StrengthenZone::kPrototype));
    auto* zone = go ? go->GetComponent<StrengthenZone>() : nullptr;
    if (!zone) {
        engine::Log::Warningf("Player: the prototype \"{}\" gives no zone", StrengthenZone::kPrototype);
        if (go) BattleServices::StoreInPool(go);
        return;
    }
    // Placed beside the player under the same parent, not below the player, so it is not carried
    // along by the player's movement.
    go->transform()->SetParent(transform()->parent(), false);
    zone->mCurPlayer = this;
    zone->SetZoneSkillType(sType);
}

// ---- crosshair ----

void Player::AddCrosshairToPlayer() {
    const auto prefab = engine::Resources::Load<engine::GameObject>(kGunSightPath);
    // Builds one sight and hooks its animation to SkeloCallBack. It uses the prefab without
    // checking it, so it may be called only after the check below.
    const auto sight = [this, &prefab](engine::Transform* parent, engine::Subscription& complete) {
        engine::GameObject* go = engine::Object::Instantiate(prefab.get(), parent);
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 1));
        if (engine::SkeletonAnimation* skelo = SkeletonIn(go)) {
            // The animation state has to exist before a clip can be set or the completion event
            // subscribed to.
            if (!skelo->IsInitialized()) skelo->Initialize();
            if (engine::AnimationState* state = skelo->animationState()) {
                state->SetAnimation(0, "jizhong_01", true);
                engine::Ref<Player> self(this);
                // The callback holds a checked reference instead of the bare pointer, so an event
                // arriving after the player is gone does nothing.
                complete = state->Complete.Subscribe([self](engine::TrackEntry* entry) {
                    if (self) self->SkeloCallBack(entry);
                });
            }
        }
        return go;
    };
    if (!prefab) {
        engine::Log::Warningf("Player crosshair: \"{}\" is not a scene object", kGunSightPath);
        return;
    }
    // The crosshair and the marker are guarded separately, so a repeated call creates only the one
    // that is absent.
    if (!mCrosshairTransform_) {
        engine::GameObject* icon = engine::GameObject::Create("FocusIcon");
        sight(icon->transform(), mCrosshairComplete_);
        icon->transform()->SetPosition(transform()->position() + engine::Vector3(0, kCrosshairAhead, 0));
        mCrosshairTransform_ = icon->transform();
    }
    if (!mFireFocusObject_) {
        engine::GameObject* marker = sight(nullptr, mFocusComplete_);
        marker->SetName("FocusIcon_2");
        // Hidden until DoCrosshairLogic finds a target; from then on the marker and the crosshair
        // take turns being visible.
        marker->SetActive(false);
        mFireFocusObject_ = marker;
    }
}

// Runs in a fixed order each frame: place the crosshair, probe for an enemy under it, steer or
// release the wingmen, swap the icons if the state changed, and pass the target to the emitters.
// Without a crosshair nothing happens.
void Player::DoCrosshairLogic() {
    engine::Transform* crosshair = mCrosshairTransform_.get();
    if (!crosshair) return;
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    crosshair->SetPosition(transform()->position() + engine::Vector3(0, kCrosshairAhead, mPosY_));
    const engine::Vector3 at = crosshair->position();
    // Probes from the position just set. This goes on while the crosshair object is inactive,
    // which is how the loss of a target gets noticed. With several enemies in the circle the first
    // collider is taken.
    const BattleArea area = BattleArea::Overlap(engine::Vector2(at.x, at.y), kCrosshairRadius, kEnemyMask);
    engine::Transform* target = area.count() > 0 && area.colliders()[0] ? area.colliders()[0]->transform() : nullptr;
    engine::GameObject* marker = mFireFocusObject_.get();
    if (target) {
        const engine::Vector3 t = target->position();
        ForEachWingmanHolder([&](engine::Transform& holder) {
            auto* owner = holder.gameObject()->GetComponentInChildren<engine::BehaviourTreeOwner>(true);
            if (!owner) return;
            // The behaviour tree is switched off while there is a target, so it does not steer the
            // holder against the turn below. A holder without a tree is not turned at all.
            owner->SetEnabled(false);
            const engine::Vector3 d = t - holder.position();
            // The holder points up at angle 0, hence the minus 90: a target straight above gives
            // 90 - 90 = 0, one directly to the right gives -90.
            const float wanted = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float> - 90;
            engine::Vector3 euler = holder.eulerAngles();
            // Turns the short way round and covers about a sixth of the remaining angle per frame
            // at 60 frames per second.
            euler.z = engine::Mathf::LerpAngle(euler.z, wanted, dt * 10);
            holder.SetEulerAngles(euler);
        });
        auto* receiver = target->gameObject()->GetComponent<BeAttackTrigger>();
        auto* body = receiver ? dynamic_cast<BattleObject*>(receiver->mTaget_.get()) : nullptr;
        // The marker follows only a living body that has a lock point; otherwise it stays where it
        // was, though the target still counts for aiming.
        if (marker && body && !body->IsDead() && body->mFiledLaserLockTransform_)
            marker->transform()->SetPosition(body->mFiledLaserLockTransform_->position());
        mIsNearEnemy_ = true;
        // Acts only on the change from no target to target. Doing this every frame would restart
        // the clip over and over.
        if (!mLastNearEnemyState_) {
            crosshair->gameObject()->SetActive(false);
            if (marker) {
                marker->SetActive(true);
                PlayOnce(marker, "jizhong_02");
            }
        }
    } else {
        // Gives the wingmen back to their behaviour trees as soon as the target is lost.
        ForEachWingmanHolder([](engine::Transform& holder) {
            auto* owner = holder.gameObject()->GetComponentInChildren<engine::BehaviourTreeOwner>(true);
            if (owner && !owner->enabled()) owner->SetEnabled(true);
        });
        mIsNearEnemy_ = false;
        if (mLastNearEnemyState_) {
            crosshair->gameObject()->SetActive(true);
            if (marker) marker->SetActive(false);
            PlayOnce(crosshair->gameObject(), "jizhong_04");
        }
    }
    // Stored after both branches have compared against it, so the next frame can detect a change.
    mLastNearEnemyState_ = mIsNearEnemy_;
    // Also runs with a null target, which clears the aim left from earlier frames. With
    // onlyFocused set, emitters that do not take part in focus fire are left untouched.
    const auto aim = [target](BulletEmitterGroup& g, bool onlyFocused) {
        for (const auto& e : g.mBulletEmitterObjects_)
            if (BulletEmitter* emitter = e.get(); emitter && (!onlyFocused || emitter->mIsAffectedByFireFocus_))
                emitter->SetCrosshairLuckTargetTrans(target);
    };
    if (BulletEmitterGroup* g = mMainEmitterGroup_.get()) aim(*g, false);
    if (BulletEmitterGroup* g = mSideEmitterGroup_.get()) aim(*g, false);
    for (const auto& [type, group] : mAttachedBulletEmitterGroupSaver_)
        if (BulletEmitterGroup* g = group.get(); g && type != S::ePlayerForceShield && type != S::eFinalLaser)
            aim(*g, false);
    for (const auto& [group, ratio] : mSpecialBulletEmitterGroupSaver_)
        if (BulletEmitterGroup* g = group.get()) aim(*g, true);
}

}  // namespace game

/*
 * Connects stage-skill kinds with what a grant does in battle. Static initialisation registers
 * factories for the three kinds that need a class of their own, and effect functions for kinds
 * handled by the stat refresh, by the game manager's fields or by the plane. An effect looks up
 * the live game manager and plane when it runs and does nothing if what it needs is absent.
 * Effects that change stats end in RefreshPlayerData, which recomputes the plane's values, so the
 * changed state must be written before that call. Skill weapons share one table, which gives both
 * their emitter group and the buf their bullets carry.
 */
#include "battle/player/BattleStageSkills.h"

#include "battle/BattleArea.h"
#include "battle/BattleObject.h"
#include "battle/BattleServices.h"
#include "battle/player/Plantom.h"
#include "battle/player/Player.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataError.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemEnums.h"
#include "model/links/IPlayer.h"
#include "model/links/LinkObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tween/TransformTweens.h"
#include "ui/RefreshGroups.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using K = StageSkillType;

// Yields null both without a game manager and without a plane, so a caller needs just one check; a
// dynamic_cast of that null stays null.
IPlayer* PlayerOf(GameManager* gm) {
    return gm ? gm->mPlayer_.get() : nullptr;
}

// The skill itself is not read here: the refresh collects the values of the held skills, so one
// function serves all the kinds registered with it.
void Refresh(StageSkill&) {
    if (IPlayer* player = PlayerOf(LiveGameManager())) player->RefreshPlayerData(true, true);
}

// Zero when no battle data is live, which leaves the callers' factor 1 + bonus / 100 at 1.
int SkillBonus(K kind, ExtraSkillType extra) {
    GameManager* gm = LiveGameManager();
    return gm && gm->mRunningData_ ? gm->mRunningData_->GetSkillAdditionVal(kind, extra) : 0;
}

// Catches the data argument error alone; other exceptions pass through. The fallback keeps the
// requested type, so callers can still attach the buf and look it up by type.
BufCreator SkillBuf(int bufType, const StageSkill& skill) {
    try {
        return GameRunningData::CreateBufCreatorFrom(bufType, skill);
    } catch (const GameDataArgumentError& e) {
        // A damaged table: the effect runs with zero values rather than stopping the battle.
        engine::Log::Error(fmt::format("Stage skill {} (table 15 row {}): effect row {} of table 8 unreadable: {}",
                                       static_cast<int>(skill.mSkillType_), skill.mDataIndex_,
                                       skill.mLinkedEffectDataIndex_, e.what()));
        BufCreator bc;
        bc.mType_ = bufType;
        return bc;
    }
}

// Enemy bullets never slow below a tenth of their speed: a larger value would stop or reverse them.
constexpr float kMinEnemyBulletSpeedFactor = 0.1f;

void RegisterEffects() {
    // The kinds whose effect is read by the stat refresh; 43 and 62 are dodge terms the refresh adds to the
    // plane's own dodge, so granting them again never stacks values twice and a later refresh keeps them.
    for (K kind : {K::ePlayerQuickShot, K::eWingmanQuickShot, K::ePlayerBulletBounceEdge, K::ePlayerAtkUpNormal,
                   K::ePlayerAtkUpLower, K::eWingmanAtkUp, K::ePlayerAtkSpeedUpNormal, K::ePlayerAtkSpeedUpLower,
                   K::eWingmanAtkSpeedUp, K::ePlayerCriNormal, K::ePlayerCriLower, K::ePlayerHpChangeEffectAtk,
                   K::ePlayerHpChangeEffectAtkSpeed, K::ePlayerHpChangeEffectDodge, K::ePlayerHpChangeEffectHpRecover,
                   K::ePlane_HpChangeEffectAtk, K::eAttackedDropCoin, K::ePlayerDodgeBullet, K::ePlane_DodgeBullet})
        StageSkill::SetEffect(kind, Refresh);
    // The field is set to 1 rather than raised, so a repeated grant does not add a second kill.
    StageSkill::SetEffect(K::ePlayerOneHitKill, [](StageSkill& s) {
        Refresh(s);
        if (GameManager* gm = LiveGameManager()) gm->mMustBeOneKillTime_ = 1;
    });
    StageSkill::SetEffect(K::eEnemyKillRecoverHp, [](StageSkill& s) {
        GameManager* gm = LiveGameManager();
        if (!gm) return;
        const float b =
            static_cast<float>(SkillBonus(K::eEnemyKillRecoverHp, ExtraSkillType::eExtra_SkillEffectEnhance));
        // The extra skill raises the recovery by a percentage: a value of 10 with a bonus of 50
        // gives 10 × 1.5 = 15. The result replaces the former one and is not added to it.
        gm->mKillEnemyRecoveryHpVal_ = static_cast<float>(s.mValue_()) * (1 + b / 100);
    });
    StageSkill::SetEffect(K::ePlayerReborn, [](StageSkill&) {
        GameManager* gm = LiveGameManager();
        if (!gm) return;
        // One more life for each grant, counted before the event goes out so that listeners read
        // the new number.
        gm->mPlayerRemainingRebornTime_ += 1;
        FireRefreshEvent(RefreshGroups::kUpdatePlayerRebornTime, "");
    });
    StageSkill::SetEffect(K::ePlayerExpRise, [](StageSkill& s) {
        GameManager* gm = LiveGameManager();
        if (!gm || !gm->mRunningData_) return;
        // The bonus scales the base value, and the result is rounded down to whole percent: base
        // 15 with a bonus of 10 gives 16.5, passed on as 16.
        const float c = static_cast<float>(SkillBonus(K::ePlayerExpRise, ExtraSkillType::eExtra_SkillChance));
        gm->mRunningData_->ChangePlayerExpRisePercentInBattleScene(
            static_cast<int>(std::floor((1 + c / 100) * static_cast<float>(s.mBaseVal_))));
    });
    StageSkill::SetEffect(K::eEnemyBulletSpeedDown, [](StageSkill& s) {
        GameManager* gm = LiveGameManager();
        // A value of 30 leaves the bullets 0.7 of their speed; a value of 95 would leave 0.05 and
        // is held at the minimum of 0.1.
        if (!gm) return;
        gm->mEnemyBulletSpeedDownFactor_ =
            std::max(1 - static_cast<float>(s.mValue_()) / 100, kMinEnemyBulletSpeedFactor);
    });
}

}  // namespace

// ---- kind 2 ----

void UpgradeWingmanStageSkill::Execute() {
    GameManager* gm = LiveGameManager();
    auto* player = dynamic_cast<Player*>(PlayerOf(gm));
    GameRunningData* rd = gm ? gm->mRunningData_.get() : nullptr;
    if (!player || !rd) return;
    // One wingman on either side is enough. Without one the method returns before the index moves
    // on, so no emitter group is skipped for a later grant.
    if (!rd->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eLeftWingman) &&
        !rd->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eRightWingman))
        return;
    // The index is raised after each use and so always names the next group. Starting from 2, a
    // plain grant adds group 2 and an improved one adds 2 and 3, leaving the index at 4.
    player->AddWingmanEmitterGroupByIndex(mCurrentWingmanIndex++);
    if (IsImprovedValid()) player->AddWingmanEmitterGroupByIndex(mCurrentWingmanIndex++);
}

// ---- kind 86 ----

AtkUpByHurtStageSkill::~AtkUpByHurtStageSkill() {
    // The effect was attached to the plane, not owned by it, so the skill hands it back to the
    // pool when it ends.
    BattleServices::StoreInPool(zoneEffect.get());
}

// Runs on a hit: raises the attack, shows the zone effect and schedules the end of both. The
// argument is unused and the result is null on every path.
void* AtkUpByHurtStageSkill::Execute(void* /*obj*/) {
    GameManager* gm = LiveGameManager();
    auto* player = dynamic_cast<Player*>(PlayerOf(gm));
    if (!player) return nullptr;
    // The base value is a percentage, so 20 becomes 0.2. The value is assigned, so further hits do
    // not add up, and the refresh below brings it into the plane's stats.
    player->SkillAdditionAtkChangeValue = static_cast<float>(mBaseVal_) / 100;
    player->RefreshPlayerData(true, true);
    // The effect is fetched once and then switched on and off. It is fetched again only if the
    // earlier object no longer exists or none could be had before.
    if (!zoneEffect) {
        if (engine::GameObject* effect = BattleServices::FromPool(BattleServices::Prototype(effectStr))) {
            engine::Transform* t = effect->transform();
            t->SetParent(player->transform(), false);
            t->SetLocalPosition(engine::Vector3::forward() * 0.1f);
            t->SetLocalScale(engine::Vector3::one());
            zoneEffect = effect;
        }
    }
    if (zoneEffect) zoneEffect->SetActive(true);
    // Every hit schedules its own reset: the boost ends at the first one that falls due.
    const std::weak_ptr<BaseItemData> weak = weak_from_this();
    // The delayed action holds the plane and the skill through references that do not keep them
    // alive, as either may be gone when it falls due.
    engine::Ref<Player> plane(player);
    gm->PushActionDelayGameSeconds(
        [weak, plane] {
            // Plane and skill are checked separately: the attack is reset even if the skill has
            // since been dropped, and the effect is hidden even if the plane has gone.
            if (plane) {
                plane->SkillAdditionAtkChangeValue = 0;
                plane->RefreshPlayerData(true, true);
            }
            if (const auto self = std::dynamic_pointer_cast<AtkUpByHurtStageSkill>(weak.lock()))
                if (self->zoneEffect) self->zoneEffect->SetActive(false);
        },
        kBoostSeconds);
    return nullptr;
}

// ---- kind 83 ----

void IncreaseDmgStageSkill::Clone(const StageSkill* originSkill) {
    // The base copies the common fields; the extra value is taken over only from a skill of this
    // same class and otherwise keeps what it had.
    StageSkill::Clone(originSkill);
    if (const auto* origin = dynamic_cast<const IncreaseDmgStageSkill*>(originSkill)) mExtraValue = origin->mExtraValue;
}

// The first linked value is a percentage, so 50 becomes 0.5. An empty list leaves the value as it
// is.
void IncreaseDmgStageSkill::SetLinkValues(const std::vector<int>& v) {
    if (!v.empty()) mExtraValue = static_cast<float>(v[0]) / 100;
}

// Prepares the grant: radius, buf, then registration with the plane, whose executor run later
// calls the overload that looks for targets. The order counts, since the radius and the buf must
// be ready before the plane holds the skill.
void IncreaseDmgStageSkill::Execute() {
    // The radius grows in proportion to the value: 100 × 0.0036 × 0.8 = 0.288 units.
    mRangeRadius = static_cast<float>(mValue_()) * 0.0036f * 0.8f;
    BufCreator creator = SkillBuf(static_cast<int>(BufType::ePoison2), *this);
    // The extra value has to be on the creator before the buf is initialised from it.
    creator.mAttackChangeValue_ = mExtraValue;
    mBuf.InitBy(creator);
    GameManager* gm = LiveGameManager();
    mGm = gm;
    mPlayer = PlayerOf(gm);
    auto* plane = dynamic_cast<Player*>(mPlayer.get());
    // Held copies live in shared pointers; a loose copy has no owner to register.
    const auto self = std::dynamic_pointer_cast<IncreaseDmgStageSkill>(weak_from_this().lock());
    // The plane is given a shared pointer, which is why the skill has to be held by one already;
    // without an owner, or without a plane, nothing is registered.
    if (plane && self) plane->AddExecutor(self);
}

// Uses the plane stored at the grant and ignores the argument. It returns early once the manager
// or the plane's object is gone.
void IncreaseDmgStageSkill::Execute(Player* /*args*/) {
    IPlayer* player = mPlayer.get();
    engine::GameObject* plane = GameObjectOf(player);
    if (!mGm || !plane) return;
    const engine::Vector3 at = plane->transform()->position();
    // The area is centred on the plane in the x-y plane, and the mask 1 << 10 limits it to
    // colliders on layer 10.
    const BattleArea area = BattleArea::Overlap(engine::Vector2(at.x, at.y), mRangeRadius, 1 << 10);
    for (const auto& c : area.colliders()) {
        engine::Collider2D* collider = c.get();
        // Not every collider in the area has a trigger, and a trigger may have no target left, so
        // each step passes null on to the check below.
        auto* receiver = collider ? collider->gameObject()->GetComponent<BeAttackTrigger>() : nullptr;
        AttackerAndAttackable* target = receiver ? receiver->mTaget_.get() : nullptr;
        // A target that already carries this type of buf is passed over, so repeated runs do not
        // pile up copies while it stays in range.
        if (target && !target->HasBufEffectorByType(mBuf.mType_)) target->AddBufEffectorByType(mBuf.mType_, mBuf);
    }
}

// ---- skill weapons ----

namespace {

using W = BattleStageSkills::SkillWeapon;
// A row gives the skill kind, the emitter group index and the buf type. Rows are found by kind, so
// their order does not matter, but the index must match the plane's own list of skill emitter
// groups.
constexpr W kSkillWeapons[] = {
    {K::eAddEmitterGroupMissileFire, 0, BufType::eFire},
    {K::eAddEmitterGroupMissileIce, 1, BufType::eIce},
    {K::eAddEmitterGroupMissileElectric, 2, BufType::eElectric},
    {K::eAddEmitterGroupMissilePoison, 3, BufType::ePoison},
    {K::eAddEmitterGroupMissileExplode, 4, BufType::eZoneDamage},
    {K::eRocketFire, 5, BufType::eFire},
    {K::eRocketIce, 6, BufType::eIce},
    {K::eRocketEle, 7, BufType::eElectric},
    {K::eRocketVen, 8, BufType::ePoison},
    {K::eFireChain, 9, BufType::eFire},
    {K::eIceChain, 10, BufType::eIce},
    {K::eEleChain, 11, BufType::eElectric},
    {K::eVanChain, 12, BufType::ePoison},
};

// Null when there is no live manager or when its player is not a battle plane; RegisterPlaneEffect
// relies on this to skip the effect.
Player* Plane() {
    return dynamic_cast<Player*>(PlayerOf(LiveGameManager()));
}

bool WeaponEquipped() {
    GameRunningData* rd = LiveRunningData();
    return rd && rd->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eWeapon);
}

// A grant's effect on the plane; registered only for kinds that act on it, run only while there is one.
using PlaneEffect = void (*)(Player&, StageSkill&);

// Adds the emitter group first, since the buf is attached to the group returned, and refreshes the
// stats last so that they include the new weapon.
void AttachSkillWeapon(Player& p, StageSkill& s) {
    const BattleStageSkills::SkillWeapon* w = BattleStageSkills::FindSkillWeapon(s.mSkillType_);
    if (!w) return;
    // A held kind has its group already: a repeated grant adds no second group and no second effect.
    BulletEmitterGroup* group =
        p.AddEmitterGroupByStageSkillType(s.mSkillType_, w->groupIndex, s.mLinkedValue2_, s.IsImprovedValid() ? 1 : 0);
    if (!group) return;
    group->AddBufCreatorByType(BattleStageSkills::SkillWeaponBuf(s, w->buf));
    p.RefreshPlayerData(true, true);
}

// Field lasers 23-26 and rotating attackers 27-30: fire, ice, electric, poison in kind order.
BufType ElementOf(const StageSkill& s, K first) {
    // The kind's distance from the first of its four selects the element: kind 25 counted from 23
    // gives 2, electric. The index is not checked, so the kind must be one of the four starting at
    // `first`.
    constexpr BufType kElements[] = {BufType::eFire, BufType::eIce, BufType::eElectric, BufType::ePoison};
    return kElements[static_cast<std::size_t>(static_cast<int>(s.mSkillType_) - static_cast<int>(first))];
}

void AddField(Player& p, StageSkill& s) {
    p.AddFieldLaserCreator(ElementOf(s, K::eAddFieldFire), s);
}

void AddRotate(Player& p, StageSkill& s) {
    // The attacker has to be added before the refresh, which then also covers the new one.
    p.AddRotateAttacker(ElementOf(s, K::eAddRotateAttackerFire), s);
    p.RefreshRotateAttacker();
}

// Kind 53: the plane shrinks with a bounce; the warning ring shrinks with it and keeps the world size of its
// circle (its radius is divided by the change of its resting scale, so repeated grants do not widen it).
void ScaleSmall(Player& p, StageSkill& s) {
    const float scale = static_cast<float>(s.mBaseVal_) / 100;
    // Zero or less is turned away before anything is changed, because the scale is also the
    // divisor for the ring's radius below.
    if (scale <= 0) {
        engine::Log::Warningf("Stage skill 53 (table 15 row {}): base value {} is no scale; the plane keeps its size",
                              s.mDataIndex_, s.mBaseVal_);
        return;
    }
    // Starts from twice the normal size and bounces down to the final scale within half a second.
    // An earlier tween on the same transform is ended first, so the two do not compete for the
    // scale.
    const auto shrink = [scale](engine::Transform* t) {
        engine::Tweens::Kill(t, true);
        t->SetLocalScale(engine::Vector3::one() * 2);
        engine::TransformTweens::Scale(t, scale, 0.5f).SetEase(engine::Ease::OutBounce);
    };
    shrink(p.transform());
    GameManager* gm = LiveGameManager();
    engine::GameObject* ring = gm ? gm->GetRegisterGameObject("EnemyAndBulletCheck") : nullptr;
    // The warning ring is optional: without it the plane has still been shrunk.
    if (!ring) return;
    // A bounce still running is ended before the scale is read, so the radius is worked out from
    // the resting scale and not from a value halfway.
    engine::Tweens::Kill(ring->transform(), true);
    // Radius 1 at scale 1 shrunk to 0.5 becomes 2, which is 2 × 0.5 = 1 in the world. A second
    // grant gives 2 × 0.5 / 0.5 = 2, the same again.
    if (auto* circle = ring->GetComponent<engine::CircleCollider2D>())
        circle->SetRadius(circle->radius() * ring->transform()->localScale().x / scale);
    // Comes after the radius has been set, because it puts the local scale at 2 straight away, and
    // the calculation above needs the old one.
    shrink(ring->transform());
}

// Kind 57: one more phantom copy, following the plane or the last copy.
void CreateGhost(Player& p, StageSkill& s) {
    GameRunningData* rd = LiveRunningData();
    const float h =
        rd ? static_cast<float>(rd->GetSkillAdditionVal(K::eCreateGhost, ExtraSkillType::eExtra_SkillHurt)) : 0.0f;
    // The extra skill raises the copy's strength by a percentage: base value 50 with a raise of 20
    // gives 1.2 × 50 / 100 = 0.6.
    const float g = 1 + h / 100;
    if (!p.Plantoms) p.Plantoms = std::make_unique<std::vector<engine::Ref<Plantom>>>();
    auto& list = *p.Plantoms;
    // Copies form a chain, each behind the one before. If the last one no longer exists, the new
    // copy follows the plane instead.
    engine::GameObject* follow = list.empty() || !list.back() ? p.gameObject() : list.back()->gameObject();
    Plantom* copy = p.CreatePlantom(follow, g * static_cast<float>(s.GetBaseVal()) / 100);
    if (!copy) return;
    // Named before it joins the list, so size + 1 is its own place: the first copy becomes
    // Plantom1.
    copy->gameObject()->SetName(fmt::format("Plantom{0}", list.size() + 1));
    list.emplace_back(copy);
}

// Pairs a skill kind with a plain function pointer, to which the captureless lambdas in the table
// below convert.
struct PlaneEffectRow {
    K kind;
    PlaneEffect effect;
};

// The kinds that act directly on the plane. Their effects get a plane that exists; other data,
// such as the running data or an equipped weapon, they must check for themselves.
const PlaneEffectRow kPlaneEffects[] = {
    {K::ePlayerWeaponUpgrand,
     [](Player& p, StageSkill& s) {
         // The skill's level is used as the index of the emitter group, so a higher level replaces
         // the main group; with no weapon equipped nothing is set.
         if (WeaponEquipped()) p.SetMainEmitterGroupByIndex(s.mLv_);
     }},
    {K::ePlayerSideWeaponUpgrand,
     [](Player& p, StageSkill& s) {
         if (WeaponEquipped()) p.SetSideEmitterGroupByIndex(s.mLv_);
     }},
    {K::eAddFieldFire, AddField},
    {K::eAddFieldIce, AddField},
    {K::eAddFieldElectric, AddField},
    {K::eAddFieldPoison, AddField},
    {K::eAddRotateAttackerFire, AddRotate},
    {K::eAddRotateAttackerIce, AddRotate},
    {K::eAddRotateAttackerElectric, AddRotate},
    {K::eAddRotateAttackerPoison, AddRotate},
    {K::eAddRotateAttackerZone, [](Player& p, StageSkill&) { p.RefreshRotateAttacker(); }},
    {K::ePlayerMaxHpChange, [](Player& p, StageSkill&) { p.RefreshMaxHp(false); }},
    {K::ePlayerHpChange,
     [](Player& p, StageSkill& s) {
         GameRunningData* rd = LiveRunningData();
         if (!rd) return;
         // The three recovery bonuses are percentages that are added together before they are
         // applied, so they do not multiply each other.
         const float bonus = static_cast<float>(rd->GetPlayerHpRecoverRisePercentInBattleScene() +
                                                rd->GetExtraAdditionChangeVal(ExtraSkillType::eExtraRecovery) +
                                                rd->GetPlaneAttributeVal(PlaneExtraABType::pabRecover));
         // Base value 10 at a base maximum of 1000 HP is 100; with bonuses of 50 in total it
         // becomes 150. The cast below drops any fraction.
         const float hp =
             static_cast<float>(s.mBaseVal_) * static_cast<float>(p.GetBaseMaxHp()) / 100 * (100 + bonus) / 100;
         p.RecoveryHp(static_cast<int>(hp), true);
     }},
    {K::ePlayerReboundBullet, [](Player& p, StageSkill& s) { p.InitReboundShield(s); }},
    {K::ePlayerWipeBullet, [](Player& p, StageSkill&) { p.AddWipeBulletObject(); }},
    {K::ePlayerRotateSheild, [](Player& p, StageSkill& s) { p.InitRotateShield(s); }},
    {K::ePlayerForceShield,
     [](Player& p, StageSkill&) {
         // The shield is added before the refresh so that the recomputed stats already take it
         // into account.
         p.AddForceShield();
         p.RefreshPlayerData(true, true);
     }},
    {K::eShockWaveFire, [](Player& p, StageSkill&) { p.mExistBeAtkShockWave_ = true; }},
    {K::eShockWaveIce, [](Player& p, StageSkill&) { p.mExistBeAtkShockWave_ = true; }},
    {K::eShockWaveEletric, [](Player& p, StageSkill&) { p.mExistBeAtkShockWave_ = true; }},
    {K::eShockWavePoison, [](Player& p, StageSkill&) { p.mExistBeAtkShockWave_ = true; }},
    {K::eScaleSmall, ScaleSmall},
    {K::eReflectBullet, [](Player& p, StageSkill&) { p.InitSkillBulletReflect(); }},
    {K::eFireFocus, [](Player& p, StageSkill&) { p.AddCrosshairToPlayer(); }},
    {K::eFinalLaser,
     [](Player& p, StageSkill&) {
         p.AddFinalLaser();
         p.RefreshPlayerData(true, true);
     }},
    {K::eCreateGhost, CreateGhost},
    {K::ePlane_DebufTimeRise,
     [](Player& p, StageSkill&) {
         // The longer effect time must also reach what the plane already has: its field lasers,
         // its rotating attackers and the emitter groups with bufs attached. Leaving one out would
         // keep it on the old time.
         p.ChangeExistFieldLaserHoldTime();
         p.RefreshRotateAttacker();
         p.ChangeAttachedBulletEmitterGroupDebufTimeRise();
     }},
    {K::eStrengthenZone_Atk, [](Player& p, StageSkill& s) { p.AddStrengthenZone(s.mSkillType_); }},
    {K::eStrengthenZone_Def, [](Player& p, StageSkill& s) { p.AddStrengthenZone(s.mSkillType_); }},
    {K::eStrengthenZone_Asp, [](Player& p, StageSkill& s) { p.AddStrengthenZone(s.mSkillType_); }},
    {K::eStrengthenZone_Hpr, [](Player& p, StageSkill& s) { p.AddStrengthenZone(s.mSkillType_); }},
    {K::eVariedArms,
     [](Player& p, StageSkill&) {
         p.AddVariedArms();
         p.RefreshPlayerData(true, true);
     }},
};

// The plane is looked up at each grant and not stored at registration, which takes place before
// any battle has one.
void RegisterPlaneEffect(K kind, PlaneEffect effect) {
    StageSkill::SetEffect(kind, [effect](StageSkill& s) {
        if (Player* p = Plane()) effect(*p, s);
    });
}

void RegisterPlaneEffects() {
    for (const PlaneEffectRow& row : kPlaneEffects) RegisterPlaneEffect(row.kind, row.effect);
    // Every skill weapon shares one effect, which finds its row again by kind, so a new weapon
    // needs just a table row.
    for (const W& w : kSkillWeapons) RegisterPlaneEffect(w.kind, AttachSkillWeapon);
}

}  // namespace

// Null for a kind that is no skill weapon. The pointer leads into the constant table, so it stays
// valid and must not be freed.
const BattleStageSkills::SkillWeapon* BattleStageSkills::FindSkillWeapon(StageSkillType kind) {
    for (const W& w : kSkillWeapons)
        if (w.kind == kind) return &w;
    return nullptr;
}

// Returns a factor for the attack value, 1 meaning no change. That is the answer for kinds that
// are no skill weapons and for those with the zone-damage buf.
float BattleStageSkills::SkillWeaponAttackRaise(const StageSkill& skill) {
    const SkillWeapon* w = FindSkillWeapon(skill.mSkillType_);
    if (!w || w->buf == BufType::eZoneDamage) return 1;
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = gm ? gm->mRunningData_.get() : nullptr;
    const auto* player = dynamic_cast<const Player*>(PlayerOf(gm));
    const float e = player ? static_cast<float>(player->GetBuffPropertyEnhanceValue()) : 0.0f;
    // The plane's element attribute counts for the fire missile alone; other kinds keep 0 here.
    float element = 0;
    if (rd && skill.mSkillType_ == K::eAddEmitterGroupMissileFire)
        element = static_cast<float>(rd->GetPlaneAttributeVal(PlaneExtraABType::pabElement));
    // The percentages are added, not multiplied: an enhancement of 20 and an element value of 10
    // give 1.3.
    return 1 + e / 100 + element / 100;
}

// Builds the buf from the skill's table row and then applies the plane's raises to its attack
// value and its duration. Zone damage is returned as the table gives it.
BufCreator BattleStageSkills::SkillWeaponBuf(const StageSkill& skill, BufType buf) {
    BufCreator bc = SkillBuf(static_cast<int>(buf), skill);
    if (buf == BufType::eZoneDamage) return bc;
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = gm ? gm->mRunningData_.get() : nullptr;
    const auto* player = dynamic_cast<const Player*>(PlayerOf(gm));
    const float e = player ? static_cast<float>(player->GetBuffPropertyEnhanceValue()) : 0.0f;
    float time = 0;
    float debufTime = 0;
    if (rd) {
        time = static_cast<float>(rd->GetSkillAdditionVal(skill.mSkillType_, ExtraSkillType::eExtra_SkillEffectTime));
        // The lookup yields null while the skill that lengthens effects is not held, and the extra
        // time then stays 0.
        if (const auto held = rd->GetGettedStageSkillByType(K::ePlane_DebufTimeRise))
            debufTime = static_cast<float>(held->mValue_());
    }
    bc.mAttackValue_ *= SkillWeaponAttackRaise(skill);
    // Three percentages are added into one factor: 10 from the extra skill, 20 from the held skill
    // and 10 from the enhancement make the effect last 1.4 times as long.
    bc.mEffectHoldTime_ *= 1 + (time + debufTime + e) / 100;
    return bc;
}

// The kinds with factories need fields of their own, such as a running index or an attached
// effect, so they get a class; the others manage with a function registered for the kind.
void BattleStageSkills::Register() {
    StageSkill::SetFactory(static_cast<int>(K::eWingmanUpgrand),
                           [] { return std::make_shared<UpgradeWingmanStageSkill>(); });
    StageSkill::SetFactory(static_cast<int>(K::eAtkUpByHurt), [] { return std::make_shared<AtkUpByHurtStageSkill>(); });
    StageSkill::SetFactory(static_cast<int>(K::eDmgIncreaseRange),
                           [] { return std::make_shared<IncreaseDmgStageSkill>(); });
    RegisterEffects();
    RegisterPlaneEffects();
}

namespace {
// The comma expression runs the registration as this constant is initialised, so the tables inside
// StageSkill have to be usable during static initialisation. The value itself is never read.
[[maybe_unused]] const bool kRegistered = (BattleStageSkills::Register(), true);
}  // namespace

}  // namespace game

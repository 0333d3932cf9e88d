// What battle skills hang on the fighter: the field-laser ring and its strikes, the rotating attackers, the
// rebound and invincible shields, the strengthen zones, the wipe body and the crosshair.
#include "battle/player/FieldLaser.h"
#include "battle/player/InvincibleShield.h"
#include "battle/player/ReboundShield.h"
#include "battle/player/RotateAttacker.h"
#include "battle/player/StrengthenZone.h"
#include "battle/player/WipeBulletObject.h"
#include "battle/tests/CompanionsFixture.h"
#include "bullets/NormalBullet.h"
#include "framework/pool/PoolManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace game::playertest {
namespace {

using S = StageSkillType;
using Rebound = ReboundShield::ReboundState;

// Gives degrees from 0 up to 360: (0, -1) comes out of atan2 as -90 and becomes 270. Values
// between -0.01 and 0 are left alone, so rounding noise around zero does not jump to almost 360.
float AngleOf(const engine::Vector3& v) {
    const float a = std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
    return a < -0.01f ? a + 360 : a;
}

class SkillObjectsTest : public CompanionsFixture {
protected:
    // The weapon is equipped before the fighter is launched, and the emitter pause is lifted
    // afterwards. The pause matters beyond shooting: a strengthen zone entered while paused
    // changes no stat.
    Player& FlyArmed() {
        EquipDefaultWeapon();
        Player& p = Fly();
        p.SetEmitterPause(false);
        return p;
    }
    // Gives null when the pool has no object to hand out. A laser goes back to the pool when it is
    // done or finds no target, so a test takes a new one for each strike.
    FieldLaser* NewLaser() {
        engine::GameObject* go = BattleServicesPool(FieldLaser::kPrototype);
        return go ? go->GetComponent<FieldLaser>() : nullptr;
    }
    engine::GameObject* BattleServicesPool(const char* name) {
        return PoolManager::GetInstance()->GetPoolObject(gm->GetProtoTypeObject(name), true);
    }
};

TEST_F(SkillObjectsTest, ElementRecordsTakeTheirNumbersFromTheSkill) {
    Fly();
    engine::GameObject* root = Make("Root");
    StageSkill skill;
    skill.mLinkedEffectRadius_ = 500;
    // The linked values are read in thousandths: 250 of the base attack 200 gives a buff attack of
    // 50, and 1500 gives an attack rate of 1.5.
    skill.mLinkedValue1_ = 250;
    skill.mLinkedValue2_ = 1500;
    FieldLaserData fire;
    fire.Init(static_cast<int>(BufType::eFire), root->transform(), &skill, 200);
    ASSERT_TRUE(fire.mCurTrans_);
    EXPECT_EQ(fire.mCurTrans_->parent(), root->transform());
    EXPECT_FLOAT_EQ(fire.mRadius_, 1.8f);
    EXPECT_FLOAT_EQ(fire.mAtkRate_, 1.5f);
    EXPECT_FLOAT_EQ(fire.mAdditiveBufCreator_.mAttackValue_, 50);
    EXPECT_FLOAT_EQ(fire.mRate_, 1);
    FieldLaserData zone;
    // The 3 is there to be overwritten: Init must set the rate back to 1 even for a type that
    // makes no object.
    zone.mRate_ = 3;
    zone.Init(static_cast<int>(BufType::eZoneDamage), root->transform(), &skill, 200);
    EXPECT_FALSE(zone.mCurTrans_) << "type 5 makes no object";
    EXPECT_FLOAT_EQ(zone.mRate_, 1);
    EXPECT_EQ(root->transform()->childCount(), 1);

    // The base value is a percentage here, so 30 becomes an attack change of 0.3.
    skill.mBaseVal_ = 30;
    RotateAttackData ice;
    ice.Init(static_cast<int>(BufType::eIce), root->transform(), skill);
    auto* attacker = dynamic_cast<RotateAttacker*>(ice.mRotateAttacker_.get());
    ASSERT_NE(attacker, nullptr);
    EXPECT_FLOAT_EQ(attacker->GetAttackChangeValue(), 0.3f);
    EXPECT_EQ(attacker->GetBufCreatorCount(), 1);
    EXPECT_EQ(attacker->GetBufCreatorByType(static_cast<int>(BufType::eIce)), ice.mAdditiveBufCreator_);
}

// Three elements share the circle in the order of the saver map, at 0, 120 and 240 degrees. Their
// delays grow by 0.6 each, to 0.6, 1.2 and 1.8, so they strike one after another rather than
// together.
TEST_F(SkillObjectsTest, ThreeRingElementsSpreadEvenlyAndFireInTurn) {
    Player& p = FlyArmed();
    for (const S kind : {S::eAddFieldFire, S::eAddFieldIce, S::eAddFieldElectric}) Hold(kind, 1)->Execute();
    ASSERT_EQ(p.mFieldLaserDatasSaver_.size(), 3u);
    MakeFoe(p.transform()->position() + engine::Vector3(0.1f, 0, 0), 1000000);
    const double made = engine::Time::time();
    std::map<BufType, double> fired;
    for (int f = 0; f < 180; ++f) {
        RunFrames(1);
        // Only the first frame in which an element has a target is kept; later cycles must not
        // overwrite that time.
        for (auto& [type, data] : p.mFieldLaserDatasSaver_)
            if (data.mHadTarget_ && !fired.count(type)) fired[type] = engine::Time::time() - made;
    }
    float expectedAngle = 0;
    float delay = 0.6f;
    for (auto& [type, data] : p.mFieldLaserDatasSaver_) {
        const engine::Vector3 at = data.mCurTrans_->localPosition();
        EXPECT_NEAR(at.magnitude(), 0.3f, 1e-3);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(AngleOf(at), expectedAngle), 0, 0.1f) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(data.mDelayTime_, delay);
        // The first cycle starts after the reload wait; each element fires its delay (scaled by its rate) into it.
        ASSERT_TRUE(fired.count(type)) << static_cast<int>(type);
        // At a rate of 1 the three strikes would come 1.1, 1.7 and 2.3 s after the start. A higher
        // rate shortens the delay but not the 0.5 s wait before it.
        EXPECT_NEAR(fired[type], 0.5 + delay / data.mRate_, 0.04) << static_cast<int>(type);
        expectedAngle += 120;
        delay += 0.6f;
    }
}

TEST_F(SkillObjectsTest, ARingThatFindsNothingTriesAgainAtOnce) {
    Player& p = FlyArmed();
    Hold(S::eAddFieldPoison, 1)->Execute();
    // This is the moment of the first strike plus 0.05 s, so the cycle has just ended. No foe was
    // made, so it ended without a target and the reload timer must already be full.
    RunSeconds(0.5 + 0.6 / p.mFieldLaserDatasSaver_.begin()->second.mRate_ + 0.05);
    EXPECT_GE(p.mMainFieldReloadTimer_, p.mMainFieldReloadTime_) << "no reload wait after a cycle without targets";
}

// Each element brings a pair whose members stand opposite each other, 180 degrees apart. With two
// elements the second pair is turned by 90, so all four are evenly spaced.
TEST_F(SkillObjectsTest, TwoElementsOfRotatingAttackersMakeFourAQuarterApart) {
    Player& p = FlyArmed();
    for (const S kind : {S::eAddRotateAttackerFire, S::eAddRotateAttackerIce}) Hold(kind, 1)->Execute();
    RunSeconds(1.1);
    ASSERT_EQ(p.mRotateAttackerSaver_.size(), 2u);
    std::vector<float> angles;
    for (auto& [type, pair] : p.mRotateAttackerSaver_)
        for (RotateAttackData* d : {&pair.first, &pair.second}) {
            ASSERT_TRUE(d->mCurTrans_);
            EXPECT_NEAR(d->mCurTrans_->localPosition().magnitude(), p.mRotateAttackerZoneRadius_, 1e-3);
            angles.push_back(AngleOf(d->mCurTrans_->localPosition()));
        }
    const float expected[] = {0, 180, 90, 270};  // fire's pair, then ice's
    // DeltaAngle compares around the circle, so an attacker at 359.95 still counts as being at 0.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(engine::Mathf::DeltaAngle(angles[i], expected[i]), 0, 0.1f);
    auto& fire = p.mRotateAttackerSaver_.at(BufType::eFire);
    auto* first = dynamic_cast<RotateAttacker*>(fire.first.mRotateAttacker_.get());
    auto* second = dynamic_cast<RotateAttacker*>(fire.second.mRotateAttacker_.get());
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->GetAttackValue(), p.mAttackVal_);
    const float element = static_cast<float>(model->GetPlaneAttributeVal(PlaneExtraABType::pabElement));
    const int fireType = static_cast<int>(BufType::eFire);
    // The plane's element attribute is a percentage: a value of 20 would make the first attacker's
    // buff 1.2 times the second's.
    EXPECT_FLOAT_EQ(first->GetBufCreatorByType(fireType).mAttackValue_,
                    second->GetBufCreatorByType(fireType).mAttackValue_ * (1 + element / 100))
        << "only the first of the pair carries the fire bonus";
}

// The checks fall at 2.9, 3.05, 4.05 and 8.05 s. The five seconds of recharge run from the end of
// the hold, not from the moment the burst has finished: 3 + 5 = 8, just before the last check
// finds the shield up again.
TEST_F(SkillObjectsTest, TheReboundShieldHoldsThreeSecondsRechargesFiveAndClosesWhenItsBurstHasPlayed) {
    Player& p = FlyArmed();
    Hold(S::ePlayerReboundBullet, 1)->Execute();
    ASSERT_TRUE(p.mReboundShieldObject_);
    ReboundShield* shield = p.mReboundShieldObject_.get();
    EXPECT_FLOAT_EQ(p.mReboundVaildTime_, 3);
    EXPECT_FLOAT_EQ(p.mReboundRechargeTime_, 5);
    EXPECT_EQ(shield->State(), Rebound::eHold);
    RunSeconds(2.9);
    EXPECT_FALSE(p.isReboundRecharge_);
    RunSeconds(0.15);
    EXPECT_TRUE(p.isReboundRecharge_);
    EXPECT_EQ(shield->State(), Rebound::eExplode);
    EXPECT_TRUE(shield->mCollider_->enabled()) << "the burst keeps the collider";
    // One more second lets the burst play out; only then does the shield close and its collider go
    // off.
    RunSeconds(1);
    EXPECT_EQ(shield->State(), Rebound::eClose);
    EXPECT_FALSE(shield->mCollider_->enabled());
    RunSeconds(4);
    EXPECT_EQ(shield->State(), Rebound::eHold);
    EXPECT_FALSE(p.isReboundRecharge_);

    shield->SetPercent(0.5f, 2);
    ASSERT_TRUE(shield->mCircleFill_ && shield->mCircleFill_->material());
    EXPECT_FLOAT_EQ(shield->mCircleFill_->material()->GetFloat("_Angle"), 90);
}

TEST_F(SkillObjectsTest, TheReboundShieldTurnsMarkedBulletsAndLetsOthersPass) {
    Player& p = FlyArmed();
    Hold(S::ePlayerReboundBullet, 1)->Execute();
    ReboundShield* shield = p.mReboundShieldObject_.get();
    ASSERT_NE(shield, nullptr);
    for (const bool marked : {true, false}) {
        engine::GameObject* go = Make("Bullet");
        go->SetLayer(12);
        // The offset (0.3, 0.4) has length 0.5, so the outward direction is (0.6, 0.8). A mirror
        // reflection of the downward flight would give (0.96, 0.28) instead, so the numbers tell
        // the two rules apart.
        go->transform()->SetPosition(p.transform()->position() + engine::Vector3(0.3f, 0.4f, 0));
        auto* bullet = go->AddComponent<NormalBullet>();
        bullet->mEffectByReboundBullet_ = marked;
        bullet->mNormal_ = engine::Vector3(0, -1, 0);
        bullet->mCurrentSpeed_ = 1;
        // A value other than zero is set first, so that the reset of a turned bullet, and the lack
        // of one for the other, can both be seen.
        bullet->mCollideTimer_ = 1;
        shield->DoBeAttackLogic(bullet);
        if (marked) {
            EXPECT_EQ(bullet->mNormal_, engine::Vector3(0.6f, 0.8f, 0)) << "radially away from the plane";
            EXPECT_FLOAT_EQ(bullet->mCurrentSpeed_, 3);
            EXPECT_EQ(go->layer(), 11) << "now the plane's bullet";
            EXPECT_FLOAT_EQ(bullet->GetAttackValue(), p.mAttackVal_);
            EXPECT_EQ(bullet->mCollideTimer_, 0) << "the touch does not use it up";
            EXPECT_TRUE(bullet->mHadRebound_);
        } else {
            EXPECT_EQ(bullet->mNormal_, engine::Vector3(0, -1, 0));
            EXPECT_EQ(go->layer(), 12);
            EXPECT_EQ(bullet->mCollideTimer_, 1);
        }
    }
}

TEST_F(SkillObjectsTest, AnInvincibleShieldBurstsHalfASecondBeforeItsTime) {
    struct Case {
        float time;
        double burst;
    };
    // The burst normally comes 0.5 s before the end, at 2.5 for a shield of 3 s. A shield of 0.4 s
    // is too short for that and bursts at its end. Each case is checked 0.05 s before and after
    // the expected moment.
    for (const Case c : {Case{3, 2.5}, Case{0.4f, 0.4}}) {
        engine::GameObject* go = engine::Object::Instantiate(gm->GetProtoTypeObject("InvincibleShield"));
        auto* shield = go->GetComponent<InvincibleShield>();
        ASSERT_NE(shield, nullptr);
        shield->SetInvincibleTime(c.time);
        RunSeconds(c.burst - 0.05);
        EXPECT_FALSE(shield->mExplodePS_->gameObject()->activeSelf()) << c.time;
        RunSeconds(0.1);
        EXPECT_TRUE(shield->mExplodePS_->gameObject()->activeSelf()) << c.time;
        EXPECT_FALSE(shield->mHoldPS_->gameObject()->activeSelf());
    }
}

TEST_F(SkillObjectsTest, AFieldLaserStrikesTheNearestLiveEnemyOnceAndJumpsNeverBackToItsSource) {
    Player& p = FlyArmed();
    const engine::Vector3 at = p.transform()->position();
    // The dead foe stays in place for the whole test, nearer than any other, so the second laser
    // must pass over it to pick the living one.
    Foe* dead = MakeFoe(at + engine::Vector3(0.05f, 0, 0));
    dead->SetDead(true);
    BufCreator bc;
    bc.mType_ = static_cast<int>(BufType::eFire);
    bc.mEffectHoldTime_ = 1;
    FieldLaser* laser = NewLaser();
    ASSERT_NE(laser, nullptr);
    EXPECT_FALSE(laser->Init(p.transform(), nullptr, 0.3f, 2, 50, 1, 0, 0, 1, 9216, bc, nullptr, 0))
        << "a dead enemy is never struck";
    EXPECT_FALSE(laser->gameObject()->activeSelf()) << "back in the pool";

    // The first foe is within the reach of 0.5 and the second is not, so a hit on the second can
    // only come through the jump.
    Foe* a = MakeFoe(at + engine::Vector3(0.2f, 0, 0));
    Foe* b = MakeFoe(at + engine::Vector3(3, 0, 0));
    laser = NewLaser();
    ASSERT_TRUE(laser->Init(p.transform(), nullptr, 0.5f, 2, 50, 1, 0, 0, 1, 9216, bc, nullptr, 0.5f));
    EXPECT_EQ(laser->mTarget_.get(), a->gameObject());
    // Steps of 0.1 s make the stages countable: the laser grows in the first, strikes in the
    // second, does nothing more in the third and fourth, and is back in the pool after the fifth.
    RunFrames(1, 0.1);
    EXPECT_EQ(a->hitsTaken, 0) << "growing";
    RunFrames(1, 0.1);
    EXPECT_EQ(a->hitsTaken, 1) << "the timer landed on the hold: the strike";
    EXPECT_TRUE(a->HasBufEffectorByType(bc.mType_));
    RunFrames(2, 0.1);
    EXPECT_EQ(a->hitsTaken, 1) << "once";
    EXPECT_TRUE(laser->gameObject()->activeSelf());
    RunFrames(1, 0.1);
    EXPECT_FALSE(laser->gameObject()->activeSelf()) << "done at 5 splits";
    // The jump is a strike of its own with its own growing time, so it needs further frames after
    // the first laser has gone.
    RunFrames(6, 0.1);
    EXPECT_EQ(b->hitsTaken, 1) << "the jump went on to the next one";
    EXPECT_EQ(a->hitsTaken, 1) << "never back to its source";
}

TEST_F(SkillObjectsTest, ZonesOpenASecondApartAndAZoneLeftWhilePausedTakesItsBonusBack) {
    Player& p = FlyArmed();
    Hold(S::eStrengthenZone_Atk, 1);
    Hold(S::eStrengthenZone_Def, 1);
    p.AddStrengthenZone(S::eStrengthenZone_Atk);
    p.AddStrengthenZone(S::eStrengthenZone_Def);
    auto zones = engine::Object::FindObjectsOfType<StrengthenZone>();
    ASSERT_EQ(zones.size(), 2u);
    // A negative time marks a zone that has not opened yet, so only the first frame in which it
    // shows is recorded.
    double opened[2] = {-1, -1};
    for (int f = 0; f < 180; ++f) {
        RunFrames(1);
        for (int i = 0; i < 2; ++i)
            if (opened[i] < 0 && zones[static_cast<std::size_t>(i)]->isShow) opened[i] = engine::Time::time();
    }
    ASSERT_TRUE(opened[0] >= 0 && opened[1] >= 0);
    // The order in which the search returns the zones is not relied on: the gap is taken without
    // its sign, and the attack zone is picked by its type below.
    EXPECT_GE(std::fabs(opened[1] - opened[0]), 1.0);

    StrengthenZone* atk = zones[0]->mZoneType == S::eStrengthenZone_Atk ? zones[0] : zones[1];
    // The fighter has not moved, so it is already inside the zone and has the bonus that the next
    // steps take away.
    ASSERT_TRUE(atk->inZone);
    EXPECT_FLOAT_EQ(p.zoneAtkRatio, static_cast<float>(atk->mEffectVal));
    // The pause is set before the fighter leaves, which shows that the two directions differ:
    // leaving removes the bonus even while paused, but entering while paused does not grant it.
    p.SetEmitterPause(true);
    p.transform()->SetPosition(p.transform()->position() + engine::Vector3(2, 0, 0));
    RunFrames(1);
    EXPECT_FALSE(atk->inZone);
    EXPECT_FLOAT_EQ(p.zoneAtkRatio, 0) << "leaving always takes the bonus back";
    EXPECT_TRUE(p.mEmitterPause_) << "and resumes nothing";
    p.transform()->SetPosition(atk->transform()->position());
    RunFrames(1);
    EXPECT_TRUE(atk->inZone);
    EXPECT_FLOAT_EQ(p.zoneAtkRatio, 0) << "a paused entry changes no stat";
    ASSERT_TRUE(atk->zoneEffect);
    EXPECT_TRUE(atk->zoneEffect->activeSelf()) << "but shows the glow";
}

TEST_F(SkillObjectsTest, AHealingZoneHasNoGlowAndHealsEveryTwoSeconds) {
    Player& p = FlyArmed();
    Hold(S::eStrengthenZone_Hpr, 1);
    p.AddStrengthenZone(S::eStrengthenZone_Hpr);
    auto* zone = engine::Object::FindObjectOfType<StrengthenZone>();
    ASSERT_NE(zone, nullptr);
    // The fighter is brought down to half its hit points first, because healing at full health
    // would not show.
    p.SetmHp(p.mMaxHp() / 2);
    const int hp = p.mHp();
    // Slightly more than one healing interval of two seconds, so at least one heal has taken
    // place.
    RunSeconds(2.1);
    EXPECT_FALSE(zone->zoneEffect);
    EXPECT_FLOAT_EQ(p.zoneAtkRatio + p.zoneDefRatio + p.zoneAspRatio, 0);
    EXPECT_GT(p.mHp(), hp);
    // The heal is 10 percent of the base maximum, cut down to a whole number: a maximum of 1234
    // would give 123.
    EXPECT_EQ(zone->mEffectVal, static_cast<int>(static_cast<float>(p.GetBaseMaxHp()) * 0.01f * 10));
}

TEST_F(SkillObjectsTest, AWipeStrikesOneEnemyOrNone) {
    Player& p = FlyArmed();
    p.AddWipeBulletObject();
    auto* wipe = engine::Object::FindObjectOfType<WipeBulletObject>();
    ASSERT_NE(wipe, nullptr);
    // The handler is called with no collider, so the enemy it strikes cannot come from the contact
    // itself.
    wipe->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::SkeletonAnimation>().size(), 0u) << "no enemy: no effects";
    Foe* a = MakeFoe(p.transform()->position() + engine::Vector3(1, 1, 0));
    Foe* b = MakeFoe(p.transform()->position() + engine::Vector3(-1, 2, 0));
    RunFrames(1);
    // Either foe may be the one that is struck, so hits and hit points are compared as sums over
    // both.
    const int before = a->mHp() + b->mHp();
    wipe->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(a->hitsTaken + b->hitsTaken, 1);
    EXPECT_LT(a->mHp() + b->mHp(), before);
    // No frame runs after the protection is set, so it still holds when the handler is called
    // again.
    p.SetBeAttackProtectTimer(1, false);
    wipe->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(a->hitsTaken + b->hitsTaken, 1) << "nothing while the plane is protected";
}

// The foe starts straight ahead, where the crosshair finds it, and every main emitter gets it as
// its target. Once it is moved away, the crosshair stays visible but each emitter must drop the
// old target, or it would go on aiming at an enemy no longer under the crosshair.
TEST_F(SkillObjectsTest, TheCrosshairAimsTheWeaponsAtTheEnemyUnderItAndClearsThemWithoutOne) {
    Player& p = FlyArmed();
    Hold(S::eFireFocus, 1)->Execute();
    Hold(S::ePlayerForceShield, 1)->Execute();
    ASSERT_TRUE(p.mCrosshairTransform_ && p.mFireFocusObject_);
    ASSERT_TRUE(p.mAttachedBulletEmitterGroupSaver_.count(S::ePlayerForceShield));
    Foe* foe = MakeFoe(p.transform()->position() + engine::Vector3(0, 2, 0));
    RunFrames(2);
    EXPECT_TRUE(p.mIsNearEnemy_);
    EXPECT_TRUE(p.mFireFocusObject_->activeSelf());
    for (const auto& e : p.mMainEmitterGroup_->mBulletEmitterObjects_)
        EXPECT_EQ(e->mCrosshairLuckTargetTrans_.get(), foe->transform());
    for (const auto& e : p.mAttachedBulletEmitterGroupSaver_.at(S::ePlayerForceShield)->mBulletEmitterObjects_)
        EXPECT_FALSE(e->mCrosshairLuckTargetTrans_) << "the force shield keeps its own aim";
    foe->transform()->SetPosition(engine::Vector3(2.5f, -4, 0));
    RunFrames(2);
    EXPECT_FALSE(p.mIsNearEnemy_);
    EXPECT_TRUE(p.mCrosshairTransform_->gameObject()->activeSelf());
    for (const auto& e : p.mMainEmitterGroup_->mBulletEmitterObjects_) EXPECT_FALSE(e->mCrosshairLuckTargetTrans_);
}

TEST_F(SkillObjectsTest, ContactsStrikeBackSwallowBulletsAndHitWhatTheyTouch) {
    EquipDefaultWeapon();
    SetExtraAbility(ExtraSkillType::eExtraSeal, 100, 500, 3);  // the contact counter, table 8's electric row
    Player& p = Fly();
    p.SetEmitterPause(false);
    // With no chance to dodge, the contact below cannot be avoided at random.
    p.mDodgeChanceVal_ = 0;
    ASSERT_TRUE(p.mEquipBufDict_.count(static_cast<int>(ExtraSkillType::eExtraSeal)));
    Foe* rammer = MakeFoe(p.transform()->position() + engine::Vector3(0, 0.3f, 0));
    p.DoBeAttackLogic(rammer);
    EXPECT_EQ(rammer->hitsTaken, 1) << "a ramming body is struck back";
    EXPECT_TRUE(rammer->HasBufEffectorByType(static_cast<int>(BufType::eElectricFromEquip)));

    Foe* shooter = MakeFoe(p.transform()->position() + engine::Vector3(1, 1, 0), 1000, 12);
    // The first contact may have left the plane protected, and then a missing strike would prove
    // nothing about the attacker's layer. Clearing the timer makes the layer the reason.
    p.SetBeAttackProtectTimer(0, false);
    p.DoBeAttackLogic(shooter);
    EXPECT_EQ(shooter->hitsTaken, 0) << "a bullet-layer attacker is not";

    Hold(S::eAddRotateAttackerFire, 1)->Execute();
    auto* attacker =
        dynamic_cast<RotateAttacker*>(p.mRotateAttackerSaver_.at(BufType::eFire).first.mRotateAttacker_.get());
    ASSERT_NE(attacker, nullptr);
    // This foe is placed by fixed position and its collider is passed in by hand, so the hit does
    // not depend on the attacker's path around the plane.
    Foe* touched = MakeFoe({2, 2, 0});
    attacker->OnTriggerEnter2D(touched->gameObject()->GetComponent<engine::CircleCollider2D>());
    EXPECT_EQ(touched->hitsTaken, 1);
    EXPECT_TRUE(touched->HasBufEffectorByType(static_cast<int>(BufType::eFire)));

    engine::GameObject* shieldObject = engine::Object::Instantiate(gm->GetProtoTypeObject("InvincibleShield"));
    auto* shield = shieldObject->GetComponent<InvincibleShield>();
    engine::GameObject* bulletObject = Make("Bullet");
    bulletObject->AddComponent<NormalBullet>();
    auto* collider = bulletObject->AddComponent<engine::CircleCollider2D>();
    shield->OnTriggerEnter2D(collider);
    // The bullet is looked for only after a frame has run, so a removal that waits for the end of
    // the frame counts as well.
    RunFrames(1);
    // The reference is used only to ask whether the object still exists; the old pointer itself
    // must not be used any more.
    EXPECT_FALSE(engine::Ref<engine::GameObject>(bulletObject)) << "enemy fire that reaches the shield is gone";
}

}  // namespace
}  // namespace game::playertest

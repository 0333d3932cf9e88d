#include "battle/tests/PlayerFixture.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "ui/UI_Manager.h"

#include <cmath>

namespace game::playertest {
namespace {

using S = StageSkillType;
using X = ExtraSkillType;

class PlayerLoadoutTest : public PlayerFixture {};

// The start-up over a fixture loadout: the default weapon, weapon-upgrade 1, attack-up 2, quick shot 1, crit 1
// and two levels of the normal attack-speed skill. Every number the weapons fire with is pinned.
TEST_F(PlayerLoadoutTest, GoldenRefreshOfAFixtureLoadout) {
    Hold(S::ePlayerWeaponUpgrand, 1);
    Hold(S::ePlayerAtkUpNormal, 2);
    Hold(S::ePlayerQuickShot, 1);
    Hold(S::ePlayerCriNormal, 1);
    Hold(S::ePlayerAtkSpeedUpNormal, 2);
    Player& p = Fly();
    ASSERT_TRUE(p.mInitDone_);
    ASSERT_TRUE(p.mMainEmitterGroup_);
    BulletEmitterGroup& main = *p.mMainEmitterGroup_;

    const float o = static_cast<float>(p.mPlayerBaseAttackValue_);
    const float a = 1.0f + 20 * 0.01f;  // attack-up 2 × 10
    const float w = 1.10f;              // weapon-upgrade 1 reads 110 %
    const float m = 0.1f * 2;           // attack-speed penalty
    EXPECT_FLOAT_EQ(p.mAttackVal_, o * a);
    EXPECT_FLOAT_EQ(main.mAttackVal_, (1 - m) * o * (a - 0.15f) * w);
    const float interval = (model->GetPlayerBaseAtkSpeed() + 0.15f) * 0.9f * 0.9f;
    EXPECT_FLOAT_EQ(Interval(p.mMainEmitterGroup_), std::max(interval, 0.05f));
    EXPECT_FLOAT_EQ(main.mCritChanceVal_, model->GetPlayerBaseCriValue() + 0.10f);
    EXPECT_FLOAT_EQ(main.mCritAttackChangeVal_, model->GetPlayerBaseCriDmgValue() + 0.20f);
    EXPECT_FLOAT_EQ(main.mAttackChangeVal_, 1.0f);
    EXPECT_EQ(main.GetEmitterByIndex(0)->gameObject()->tag(), "PlayerEmitter");
    EXPECT_EQ(main.gameObject()->tag(), "PlayerEmitterGroup");
    EXPECT_TRUE(main.IsPauseEmitters());  // silent until the battle flow resumes it
    EXPECT_EQ(p.mMaxHp(), model->GetPlayerMaxHp());
    EXPECT_EQ(p.mHp(), p.mMaxHp());
    EXPECT_EQ(p.GetBaseMaxHp(), p.mMaxHp());
    // The pinned figures of the packaged new player.
    EXPECT_EQ(p.mPlayerBaseAttackValue_, 47);    // the weapon's 12, the plane's 30 and its attack ability's 5
    EXPECT_FLOAT_EQ(main.mAttackVal_, 43.428f);  // 0.8 × 47 × 1.05 × 1.1
    EXPECT_EQ(p.mMaxHp(), 300);
    EXPECT_FLOAT_EQ(Interval(p.mMainEmitterGroup_), 0.7695f);  // (0.8 + 0.15) × 0.9²
    EXPECT_FLOAT_EQ(main.mCritChanceVal_, 0.15f);
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

// A world-boss battle: no model, weapon, wingman or elemental set-up, max HP from every owned plane, and the
// main attack is the plane attack × 1.0, 1.05 or 1.1 by the number of owned planes.
struct WorldBossCase {
    int planes;
    float factor;
};
class PlayerWorldBossTest : public PlayerFixture, public ::testing::WithParamInterface<WorldBossCase> {};

TEST_P(PlayerWorldBossTest, AttackFactorByOwnedPlanes) {
    OwnPlanes(GetParam().planes);
    PlayStage(GameManager::ActivityType::eWorldBoss);
    EquipDefaultWeapon();
    SetExtraAbility(X::eExtraFire, 10, 0, 1);
    Player& p = Fly();
    EXPECT_TRUE(p._isWorldBoss);
    EXPECT_FALSE(p.mMainEmitterGroup_);
    EXPECT_TRUE(p.mEquipBufDict_.empty());
    EXPECT_EQ(p.mMaxHp(), model->GetAllUnLockPlayerBaseMaxHp());
    p.mMainEmitterGroup_ = MakeGroup("MainEmitterGroup");
    p.RefreshPlayerData(false, false);
    EXPECT_FLOAT_EQ(p.mMainEmitterGroup_->mAttackVal_,
                    GetParam().factor * static_cast<float>(model->GetPlayerPlaneData()->GetAtkValue()));
}
INSTANTIATE_TEST_SUITE_P(OwnedPlanes, PlayerWorldBossTest,
                         ::testing::Values(WorldBossCase{2, 1.0f}, WorldBossCase{3, 1.05f}, WorldBossCase{9, 1.1f}));

TEST_F(PlayerLoadoutTest, StartUpAndRefreshEdgeCases) {
    Player& p = Fly();
    const int m = model->GetPlayerMaxHp();
    // A raised maximum adds its difference to HP; a lowered one only caps it.
    p.SetmMaxHp(m - 20);
    p.SetmHp(m - 70);
    p.RefreshMaxHp(false);
    EXPECT_EQ(p.mMaxHp(), m);
    EXPECT_EQ(p.mHp(), m - 50);
    p.SetmMaxHp(m + 60);
    p.SetmHp(m + 10);
    p.RefreshMaxHp(false);
    EXPECT_EQ(p.mHp(), m);

    // No skills, zone or boost: the main interval is the model's, at least 0.05.
    EXPECT_FLOAT_EQ(Interval(p.mMainEmitterGroup_), std::max(model->GetPlayerBaseAtkSpeed(), 0.05f));

    // Two levels of the normal attack-speed skill at base 10: interval × 0.81, main and side attack −20 %.
    p.SetSideEmitterGroupByIndex(0);
    const float mainBefore = p.mMainEmitterGroup_->mAttackVal_;
    const float sideBefore = p.mSideEmitterGroup_->mAttackVal_;
    const float intervalBefore = Interval(p.mMainEmitterGroup_);
    Hold(S::ePlayerAtkSpeedUpNormal, 2)->mBaseVal_ = 10;
    p.RefreshPlayerData(true, true);
    EXPECT_NEAR(Interval(p.mMainEmitterGroup_), std::max(intervalBefore * 0.81f, 0.05f), 1e-6);
    EXPECT_FLOAT_EQ(p.mMainEmitterGroup_->mAttackVal_, mainBefore * 0.8f);
    EXPECT_FLOAT_EQ(p.mSideEmitterGroup_->mAttackVal_, sideBefore * 0.8f);

    // Speed percents of 1.2 and of 0.97 both fire at 0.95: attached groups at 0.525.
    for (const int base : {60, 48}) {
        SCOPED_TRACE(base);
        Hold(S::ePlayerAtkSpeedUpNormal, 2)->mBaseVal_ = base;  // V = 120 or 96 → P ≥ 0.95 with the model's speed
        Hold(S::eAddEmitterGroupMissileFire, 1);
        p.AddEmitterGroupByStageSkillType(S::eAddEmitterGroupMissileFire, 0, 0, 0);
        p.RefreshPlayerData(false, false);
        EXPECT_FLOAT_EQ(Interval(p.mAttachedBulletEmitterGroupSaver_.at(S::eAddEmitterGroupMissileFire)), 0.525f);
        EXPECT_FLOAT_EQ(p.mRotateAttackerRotateSpeed_, 1.95f);
    }
    model->mAllGettedStageSkillDic_.clear();

    // HP-dependent attack: nothing at full HP, ten times its value at none.
    const float full = p.mAttackVal_;
    const int value = Hold(S::ePlayerHpChangeEffectAtk, 1)->mValue_();
    p.RefreshPlayerData(false, false);
    EXPECT_FLOAT_EQ(p.mAttackVal_, full);
    p.SetmHp(0);
    p.RefreshPlayerData(false, false);
    EXPECT_FLOAT_EQ(p.mAttackVal_, full * (1.0f + 10.0f * static_cast<float>(value) * 0.01f));
}

TEST_F(PlayerLoadoutTest, OneShotKillLeavesOneHitPoint) {
    gm->mGameModeType_ = GameManager::GameModeType::eHonorRoadMode;
    PlayStage(GameManager::ActivityType::eNormal);
    stage->mHREventDataTupleList_ = {{static_cast<int>(HonorRoadEventType::eOneShotKill), 0, 0},
                                     {static_cast<int>(HonorRoadEventType::eDodgeRate), 0, 0}};
    Player& p = Fly();
    EXPECT_EQ(p.mMaxHp(), 1);
    EXPECT_EQ(p.mHp(), 1);
    ASSERT_NE(p.GetHonorRoadEventDataByEventType(static_cast<int>(HonorRoadEventType::eDodgeRate)), nullptr);
    const float dodge = static_cast<float>(model->GetHonorRoadEventData(HonorRoadEventType::eDodgeRate)->mBuffValue_);
    EXPECT_FLOAT_EQ(p.mDodgeChanceBakVal_, dodge * 0.01f + model->GetPlayerBaseDodgeValue());
}

TEST_F(PlayerLoadoutTest, WingmenTakeTheirSlotsValues) {
    Player& p = Fly();
    p.mRightWingmanEmitterGroup_ = MakeGroup("Right");
    p.mAddWingmanEmitterGroup_[1] = MakeGroup("Extra1");
    p.mAddWingmanEmitterGroup_[2] = MakeGroup("Extra2");
    p.mPlayerLeftWingmanCriValue_ = 10;
    p.mPlayerRightWingmanCriValue_ = 30;
    p.mPlayerRightWingmanCriDmgValue = 50;
    p.RefreshPlayerData(false, false);
    EXPECT_FLOAT_EQ(p.mRightWingmanEmitterGroup_->mCritChanceVal_, 0.3f);
    EXPECT_FLOAT_EQ(p.mRightWingmanEmitterGroup_->mCritAttackChangeVal_, 2.5f);
    EXPECT_FLOAT_EQ(p.mAddWingmanEmitterGroup_[1]->mCritChanceVal_, 0.1f);
    EXPECT_FLOAT_EQ(p.mAddWingmanEmitterGroup_[2]->mCritChanceVal_, 0.3f);
    // A negative own attack (wingman upgrades past 100 %) never makes a healing wingman.
    p.mPlayerRightWingmanBaseAttackValue_ = 100;
    Hold(S::eWingmanUpgrand, 5);
    p.RefreshPlayerData(false, false);
    EXPECT_FLOAT_EQ(p.mRightWingmanEmitterGroup_->mAttackVal_, 0.0f);
}

// Side-weapon upgrades past 100 % (10 a level) and quick shots past 1/0.15 levels (15 % each) would make a
// weapon's attack negative: a group never heals what it hits.
TEST_F(PlayerLoadoutTest, OverUpgradedWeaponsAttackWithNothingRatherThanHeal) {
    struct Case {
        S kind;
        int level;
        bool mainZero;
    };
    for (const Case c : {Case{S::ePlayerSideWeaponUpgrand, 12, false}, Case{S::ePlayerQuickShot, 8, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        model->mAllGettedStageSkillDic_.clear();
        Player& p = Fly();
        p.SetSideEmitterGroupByIndex(0);
        ASSERT_TRUE(p.mSideEmitterGroup_);
        Hold(c.kind, c.level);
        p.RefreshPlayerData(false, false);
        EXPECT_FLOAT_EQ(p.mSideEmitterGroup_->mAttackVal_, 0.0f);
        if (c.mainZero)
            EXPECT_FLOAT_EQ(p.mMainEmitterGroup_->mAttackVal_, 0.0f);
        else
            EXPECT_GT(p.mMainEmitterGroup_->mAttackVal_, 0.0f);
        engine::Object::DestroyImmediate(p.gameObject());
    }
}

TEST_F(PlayerLoadoutTest, WaveStartBoostRestartsOnEachWave) {
    EquipDefaultWeapon();
    SetExtraAbility(X::eExtraLimitedSpeed, 20);
    SetExtraAbility(X::eExtraLimitSpeedUpgrade, 50);  // e = 0.5 × 20 = 10 s extra
    UI_Manager* ui = UI_Manager::GetInstance();
    Player& p = Fly();
    ui->InvokeRefreshEvent("NewWaveStart", "PlayerEvent");
    RunFrames(30);
    ui->InvokeRefreshEvent("NewWaveStart", "PlayerEvent");
    RunFrames(59);
    EXPECT_FLOAT_EQ(p.mAdditionEmitSpeed_, 0.0f);  // the restart pushed the start to 1 s after the second wave
    RunFrames(2);
    EXPECT_FLOAT_EQ(p.mAdditionEmitSpeed_, 0.2f);
    RunFrames(60 * 13);
    EXPECT_FLOAT_EQ(p.mAdditionEmitSpeed_, 0.2f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(p.mAdditionEmitSpeed_, 0.0f);

    // The same value again does not refresh: a value written by hand stays.
    p.mMainEmitterGroup_->SetAttackValue(-5);
    p.SetAdditionEmitSpeed(0);
    EXPECT_FLOAT_EQ(p.mMainEmitterGroup_->mAttackVal_, -5.0f);
    p.SetAdditionEmitSpeed(0.1f);
    EXPECT_GT(p.mMainEmitterGroup_->mAttackVal_, 0.0f);
}

TEST_F(PlayerLoadoutTest, EquipmentElementalAbilities) {
    EquipDefaultWeapon();
    SetExtraAbility(X::eExtraFire, 200, 0, 1);
    SetExtraAbility(X::eExtraIce, 300, 0, 2);
    SetExtraAbility(X::eExtraFreezeTimeReduce, 25);
    SetExtraAbility(X::eExtraSpatter, 5, 0, 6);
    SetExtraAbility(X::eExtraSeal, 100, 0, 99);  // a link row table 8 does not hold
    Player& p = Fly();
    ASSERT_EQ(p.mEquipBufDict_.count(10), 1u);
    const EquipExtraBuf& fire = p.mEquipBufDict_.at(10);
    EXPECT_EQ(fire.mBuf_.mType_, static_cast<int>(BufType::eFireFromEquip));
    EXPECT_FLOAT_EQ(fire.mTriggerTime_, 0.5f);                  // table 8 row 1, interval 50
    EXPECT_FLOAT_EQ(fire.mRangeRadius_, 120 * 0.0036f * 0.8f);  // radius 120
    EXPECT_FLOAT_EQ(fire.mBuf_.mAttackChangeValue_, 0.2f);
    EXPECT_FLOAT_EQ(fire.mBuf_.mEffectHoldTime_, 3.0f);
    EXPECT_TRUE(fire.IsCheckTriggerTimer);
    const EquipExtraBuf& ice = p.mEquipBufDict_.at(26);
    EXPECT_EQ(ice.mBuf_.mType_, static_cast<int>(BufType::eIceFromEquip));
    EXPECT_FALSE(ice.IsCheckTriggerTimer);
    EXPECT_FLOAT_EQ(p.mFreezeEffectTime, 0.75f);
    const EquipExtraBuf& spatter = p.mEquipBufDict_.at(11);
    EXPECT_EQ(spatter.mBuf_, BufCreator{});
    const EquipExtraBuf& seal = p.mEquipBufDict_.at(12);
    EXPECT_EQ(seal.mBuf_, BufCreator{});
    EXPECT_FLOAT_EQ(seal.mTriggerTime_, EquipExtraBuf::kDefaultTriggerTime);
    EXPECT_EQ(log.WarningCount(), 1u) << log.Text();
    EXPECT_NE(log.Text().find("99"), std::string::npos);
}

}  // namespace
}  // namespace game::playertest

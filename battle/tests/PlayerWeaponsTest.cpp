/*
 * Checks which emitter groups the fighter carries and what changes them. Weapon columns choose the
 * main and side groups, stage skills attach others that are kept by kind in
 * mAttachedBulletEmitterGroupSaver_, and pause, freeze, bounce and debuff-time effects then act on
 * these groups. Each test calls Fly() first, because the first frame builds the main group; it
 * then edits skills or totals in the shared model and calls a refresh so that the groups take up
 * the change. The log is cleared before Fly(), so a warning count also covers the start-up.
 */
#include "battle/tests/PlayerFixture.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/NormalBulletAsset.h"
#include "platform/engine/Resources.h"

namespace game::playertest {
namespace {

using S = StageSkillType;

class PlayerWeaponsTest : public PlayerFixture {
protected:
    // Looks at the asset the emitter is running with, not the one its group was loaded from. An
    // unset group, a missing emitter or a bullet of another kind gives nullptr, so callers assert
    // before they read a field.
    static const NormalBulletAsset* RunningBullet(const engine::Ref<BulletEmitterGroup>& g, int emitter = 0) {
        const BulletEmitter* e = g ? g->GetEmitterByIndex(emitter) : nullptr;
        const BulletEmitterAsset* running = e ? e->mRunningBulletEmitterAsset_.get() : nullptr;
        return running ? dynamic_cast<const NormalBulletAsset*>(running->mBulletAsset_.get()) : nullptr;
    }
    // An unset group also reads as inactive. activeSelf is the object's own switch and takes no
    // account of its parents.
    static bool Active(const engine::Ref<BulletEmitterGroup>& g) { return g && g->gameObject()->activeSelf(); }
};

// No weapon is equipped here: the start-up itself puts one with data index 0 into the model's
// weapon slot.
TEST_F(PlayerWeaponsTest, WithoutAWeaponTheDefaultWeaponFiresItsFirstGroup) {
    Player& p = Fly();
    const auto weapon = model->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->mDataIndex_, 0);
    EXPECT_FALSE(weapon->mNew_);
    ASSERT_TRUE(p.mMainEmitterGroup_);
    EXPECT_EQ(p.mMainEmitterGroup_->gameObject()->name(), "MainEmitterGroup");
    EXPECT_EQ(p.mMainEmitterGroup_->mBulletEmitterGroupAsset_,
              engine::Resources::Load<BulletEmitterGroupAsset>("Emitters/PlayerWeaponLv1"));
    EXPECT_FALSE(p.mSideEmitterGroup_);

    // Upgrades read columns L + 1 (main) and L + 3 (side).
    p.SetMainEmitterGroupByIndex(2);
    EXPECT_EQ(p.mMainEmitterGroup_->mBulletEmitterGroupAsset_,
              engine::Resources::Load<BulletEmitterGroupAsset>("Emitters/PlayerWeaponLv3"));
    EXPECT_EQ(p.mMainEmitterGroup_->GetEmitterCount(), 2);
    // Main index 2 read column 2 + 1 = 3, the Lv3 group; side index 1 reads column 1 + 3 = 4, the
    // Lv4 group.
    p.SetSideEmitterGroupByIndex(1);
    ASSERT_TRUE(p.mSideEmitterGroup_);
    EXPECT_EQ(p.mSideEmitterGroup_->mBulletEmitterGroupAsset_,
              engine::Resources::Load<BulletEmitterGroupAsset>("Emitters/PlayerWeaponLv4"));
}

TEST_F(PlayerWeaponsTest, BadWeaponDataKeepsTheGroupAndSaysWhere) {
    Player& p = Fly();
    const auto before = p.mMainEmitterGroup_->mBulletEmitterGroupAsset_;
    p.SetMainEmitterGroupByIndex(40);  // the row has no column 41
    EXPECT_EQ(p.mMainEmitterGroup_->mBulletEmitterGroupAsset_, before);
    // One warning in total, so the start-up must have logged none.
    EXPECT_EQ(log.WarningCount(), 1u);
    EXPECT_NE(log.Text().find("table 3 row 0 has no group column 41"), std::string::npos) << log.Text();

    // A weapon-upgrade level beyond the final-damage list uses its last entry.
    log.Clear();
    Hold(S::ePlayerWeaponUpgrand, 9);
    p.RefreshPlayerData(false, false);
    const auto weapon = model->GetEquipmentByPos<WeaponGoodData>(EquipGoodPos::eWeapon);
    const float w = static_cast<float>(weapon->mFinalDmgPercentVal_.back()) * 0.01f;
    const float o = static_cast<float>(p.mPlayerBaseAttackValue_);
    // With no attack-up, quick-shot or attack-speed skill held, those factors drop out and the
    // main attack is the base times the final-damage percent.
    EXPECT_FLOAT_EQ(p.mMainEmitterGroup_->mAttackVal_, o * w);
    EXPECT_NE(log.Text().find("no final-damage entry for level 9"), std::string::npos) << log.Text();

    // A stage-skill index without a resource gives the empty group, not kept.
    log.Clear();
    BulletEmitterGroup* none = p.AddEmitterGroupByStageSkillType(S::eRocketFire, 99, 0, 0);
    ASSERT_NE(none, nullptr);
    // The caller gets a usable group without emitters, unlike the null returned when a kind is
    // already attached.
    EXPECT_EQ(none->GetEmitterCount(), 0);
    EXPECT_EQ(p.mAttachedBulletEmitterGroupSaver_.count(S::eRocketFire), 0u);
    EXPECT_EQ(log.WarningCount(), 1u) << log.Text();
}

TEST_F(PlayerWeaponsTest, StageSkillGroupsAttachOncePerKind) {
    Player& p = Fly();
    EXPECT_EQ(Player::StageSkillGroupPath(0, 1), "Emitters/PlayerMissileFireGroup1");
    EXPECT_EQ(Player::StageSkillGroupPath(0, 0), "Emitters/PlayerMissileFireGroup");
    EXPECT_EQ(Player::StageSkillGroupPath(12, 0), "EmiterGroups/Chain_posion_G");
    EXPECT_EQ(Player::StageSkillGroupPath(13, 0), "");
    BulletEmitterGroup* first = p.AddEmitterGroupByStageSkillType(S::eAddEmitterGroupMissileFire, 0, 600, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "eAddEmitterGroupMissileFire EmitterGroup");
    EXPECT_EQ(first->mBulletEmitterGroupAsset_,
              engine::Resources::Load<BulletEmitterGroupAsset>("Emitters/PlayerMissileFireGroup1"));
    // The variant differs (0 instead of 1), so another path would be loaded, but the kind alone
    // decides: the second call returns null and the first group stays.
    EXPECT_EQ(p.AddEmitterGroupByStageSkillType(S::eAddEmitterGroupMissileFire, 0, 600, 0), nullptr);
    EXPECT_EQ(p.mAttachedBulletEmitterGroupSaver_.at(S::eAddEmitterGroupMissileFire).get(), first);
}

// Pause and freeze are two separate states. On a weapon group, pause shows in IsPauseEmitters()
// and freeze in mIsPauseEmit(); an attached skill group is switched off as a whole object and is
// active again when neither state holds.
TEST_F(PlayerWeaponsTest, PauseSwitchesSkillGroupsAndFreezeSilencesWeapons) {
    Player& p = Fly();
    p.SetSideEmitterGroupByIndex(0);
    p.mLeftWingmanEmitterGroup_ = MakeGroup("Left");
    p.mAddWingmanEmitterGroup_[0] = MakeGroup("Extra0");
    p.AddEmitterGroupByStageSkillType(S::eRocketIce, 6, 0, 0);
    p.AddEmitterGroupByStageSkillType(S::eFireChain, 9, 0, 0);
    const auto& rocket = p.mAttachedBulletEmitterGroupSaver_.at(S::eRocketIce);
    const auto& chain = p.mAttachedBulletEmitterGroupSaver_.at(S::eFireChain);

    p.SetEmitterPause(true);
    EXPECT_FALSE(Active(rocket));
    EXPECT_FALSE(Active(chain));
    EXPECT_TRUE(p.mMainEmitterGroup_->IsPauseEmitters());
    p.SetEmitterPause(false);
    EXPECT_TRUE(Active(rocket));
    EXPECT_TRUE(Active(chain));
    // The main group comes out of the start-up paused, so this call is also what first lets it
    // fire.
    EXPECT_FALSE(p.mMainEmitterGroup_->IsPauseEmitters());

    // The electric effect's freeze: main, side and wingman groups stop shooting, extra wingmen go on.
    BufEffector electric;
    electric.mType_ = static_cast<int>(BufType::eElectric);
    // No frame runs after this, so the effect ends through the explicit removal below and not by
    // its hold time.
    electric.mEffectHoldTime_ = 10;
    p.AddBufEffectorByType(electric.mType_, electric);
    EXPECT_TRUE(p.mIsFreezeEmitAction());
    EXPECT_TRUE(p.mMainEmitterGroup_->mIsPauseEmit());
    EXPECT_TRUE(p.mSideEmitterGroup_->mIsPauseEmit());
    EXPECT_TRUE(p.mLeftWingmanEmitterGroup_->mIsPauseEmit());
    EXPECT_FALSE(p.mAddWingmanEmitterGroup_[0]->mIsPauseEmit());
    EXPECT_FALSE(Active(rocket));
    // A plane paused while frozen stays paused when the freeze ends.
    p.SetEmitterPause(true);
    p.RemoveBufEffectorByType(electric.mType_);
    EXPECT_FALSE(p.mIsFreezeEmitAction());
    // The freeze flag is gone while the pause flag remains, so the rocket group must wait for
    // SetEmitterPause(false).
    EXPECT_FALSE(p.mMainEmitterGroup_->mIsPauseEmit());
    EXPECT_TRUE(p.mMainEmitterGroup_->IsPauseEmitters());
    EXPECT_FALSE(Active(rocket));
    p.SetEmitterPause(false);
    EXPECT_TRUE(Active(rocket));
}

TEST_F(PlayerWeaponsTest, BounceEdgeChangesOnlyThisPlanesBullets) {
    Player& p = Fly();
    p.SetSideEmitterGroupByIndex(0);
    const NormalBulletAsset* before = RunningBullet(p.mMainEmitterGroup_);
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(before->mUseScreenReboundMode_);  // left as authored without the skill

    Hold(S::ePlayerBulletBounceEdge, 1);
    // The order matters: the read lets the model sum its totals first, then 30 is written over the
    // result, and clearing the dirty flag keeps the next read from summing again and losing it.
    model->GetExtraAdditionChangeVal(ExtraSkillType::eExtraBounceDamage);
    (*model->mEquipExtraAdditionAttribute_)[static_cast<int>(ExtraSkillType::eExtraBounceDamage)] = {30, 0, 0};
    model->mEquipedEquipmentDirty_ = false;
    p.RefreshPlayerData(true, true);
    for (const auto* group : {&p.mMainEmitterGroup_, &p.mSideEmitterGroup_}) {
        // Looked up again after the refresh, since the emitter may by now run with another asset
        // than the one before points into.
        const NormalBulletAsset* bullet = RunningBullet(*group);
        ASSERT_NE(bullet, nullptr);
        EXPECT_TRUE(bullet->mUseScreenReboundMode_);
        EXPECT_EQ(bullet->mScreenReboundSideType_, 7);
        EXPECT_EQ(bullet->mScreenReboundTime_, 1);
    }
    // The bounce-damage total of 30 becomes 30 × 0.01 = 0.3 on the main weapon; the side weapon
    // bounces too but gets no such factor.
    EXPECT_FLOAT_EQ(RunningBullet(p.mMainEmitterGroup_)->mScreenReboundDmgFactor2_, 0.3f);
    EXPECT_FLOAT_EQ(RunningBullet(p.mSideEmitterGroup_)->mScreenReboundDmgFactor2_, 0.0f);
    // The packaged emitter asset, which a later battle loads, still does not bounce.
    const auto packaged = engine::Resources::Load<BulletEmitterAsset>("Bullets/Emitters/PlayerStraight");
    ASSERT_TRUE(packaged);
    const auto* shared = dynamic_cast<const NormalBulletAsset*>(packaged->mBulletAsset_.get());
    ASSERT_NE(shared, nullptr);
    EXPECT_FALSE(shared->mUseScreenReboundMode_);
}

TEST_F(PlayerWeaponsTest, DebuffTimeRefreshLengthensEffectsAndRaisesOnlyFireAttack) {
    Player& p = Fly();
    for (const auto& [kind, index] :
         {std::pair{S::eAddEmitterGroupMissileFire, 0}, std::pair{S::eAddEmitterGroupMissileIce, 1},
          std::pair{S::eAddEmitterGroupMissilePoison, 3}}) {
        Hold(kind, 1);
        p.AddEmitterGroupByStageSkillType(kind, index, 0, 0);
    }
    // Level 1 at base 50 means 50 % longer, hence the factor 1.5 expected below.
    Hold(S::ePlane_DebufTimeRise, 1)->mBaseVal_ = 50;
    p.ChangeAttachedBulletEmitterGroupDebufTimeRise();
    struct Case {
        S kind;
        BufType buf;
    };
    for (const Case c :
         {Case{S::eAddEmitterGroupMissileFire, BufType::eFire}, Case{S::eAddEmitterGroupMissileIce, BufType::eIce},
          Case{S::eAddEmitterGroupMissilePoison, BufType::ePoison}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto skill = model->GetGettedStageSkillByType(c.kind);
        // The expected values start from the effect the model builds from the same skill, so they
        // follow the tables instead of fixed figures.
        const BufCreator plain = GameRunningData::CreateBufCreatorFrom(static_cast<int>(c.buf), *skill);
        const auto& group = p.mAttachedBulletEmitterGroupSaver_.at(c.kind);
        ASSERT_TRUE(group->IsTypeOfBufCreatorExist(static_cast<int>(c.buf)));
        const BufCreator& got = group->GetBufCreatorByType(static_cast<int>(c.buf));
        EXPECT_FLOAT_EQ(got.mEffectHoldTime_, plain.mEffectHoldTime_ * 1.5f);
        const int element = model->GetPlaneAttributeVal(PlaneExtraABType::pabElement);
        // The plane's element value is a percentage added to fire attack: 20 would give × 1.2. Ice
        // and poison last longer too, but keep their plain attack.
        const float fireAttack = plain.mAttackValue_ * (1.0f + static_cast<float>(element) * 0.01f);
        EXPECT_FLOAT_EQ(got.mAttackValue_, c.buf == BufType::eFire ? fireAttack : plain.mAttackValue_);
    }
    // Must be zero here, because the log is not cleared before the next count of one.
    EXPECT_EQ(log.WarningCount(), 0u) << log.Text();

    // A skill row without its table-8 link: one line, and an effect of zero values.
    const auto unlinked = model->GetGettedStageSkillByType(S::eAddEmitterGroupMissileIce);
    // The pointer leads to the skill the model holds, so clearing its link is seen by the next
    // refresh.
    unlinked->mLinkedEffectDataIndex_ = 0;
    unlinked->mLinkedValue1_ = 0;
    p.ChangeAttachedBulletEmitterGroupDebufTimeRise();
    // The refresh covers all three attached kinds, and the two that are still linked add no
    // warning.
    EXPECT_EQ(log.WarningCount(), 1u) << log.Text();
    const BufCreator& none = p.mAttachedBulletEmitterGroupSaver_.at(S::eAddEmitterGroupMissileIce)
                                 ->GetBufCreatorByType(static_cast<int>(BufType::eIce));
    // The zero effect replaces the lengthened one from the first refresh; the old hold time must
    // not linger.
    EXPECT_FLOAT_EQ(none.mEffectHoldTime_, 0.0f);
    EXPECT_FLOAT_EQ(none.mAttackChangeValue_, 0.0f);
}

}  // namespace
}  // namespace game::playertest

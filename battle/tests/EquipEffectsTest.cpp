// The fighter's equipment battle effects, its own elemental effects, the shock waves and the raised effects of
// the skill weapons.
#include "battle/BattleArea.h"
#include "battle/ScratchAttackerLease.h"
#include "battle/player/BattleStageSkills.h"
#include "battle/tests/CompanionsFixture.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Object.h"

#include <gtest/gtest.h>

#include <string>

namespace game::playertest {
namespace {

using S = StageSkillType;
using X = ExtraSkillType;

constexpr int kFireRow = 1;  // table 8: radius 120, 3 s, every 0.5 s
constexpr int kIceRow = 2;   // radius 120, 2 s, every 1 s

// The effect calls and mType_ take plain integers, and a scoped enum does not convert to one by
// itself.
int Type(BufType t) {
    return static_cast<int>(t);
}

class EquipEffectsTest : public CompanionsFixture {
protected:
    // The weapon first: equipping sums the abilities anew, over what a test set.
    void SetUp() override {
        CompanionsFixture::SetUp();
        EquipDefaultWeapon();
    }
    // Flies the plane and lifts the pause on its emitters. Abilities that must act from the first
    // frame have to be set before this call.
    Player& FlyArmed() {
        Player& p = Fly();
        p.SetEmitterPause(false);
        return p;
    }
};

TEST_F(EquipEffectsTest, TheBurningAuraStandsStillInDeepSlowMotionAndNeverRelightsABurningEnemy) {
    SetExtraAbility(X::eExtraFire, 100, 0, kFireRow);
    Player& p = FlyArmed();
    // Placed after the plane's first frame, so the aura's first action has passed it by and the
    // next is a full interval away.
    Foe* foe = MakeFoe(p.transform()->position() + engine::Vector3(0.2f, 0, 0));
    const EquipExtraBuf& aura = p.mEquipBufDict_.at(static_cast<int>(X::eExtraFire));
    EXPECT_FLOAT_EQ(aura.mTriggerTimer_, aura.mTriggerTime_) << "it acted on the plane's first frame";
    // Slowed time still advances a little each frame, and even such a small step would move the
    // timer off its full value, so the equality below shows that the aura is skipped altogether.
    engine::Time::SetTimeScale(0.01);
    RunFrames(60);
    EXPECT_FLOAT_EQ(aura.mTriggerTimer_, aura.mTriggerTime_) << "not a step at time scale 0.01";
    EXPECT_FALSE(foe->HasBufEffectorByType(Type(BufType::eFireFromEquip)));
    engine::Time::SetTimeScale(1);
    // The extra 0.02 seconds leaves room for the frame in which the timer runs out.
    RunSeconds(aura.mTriggerTime_ + 0.02);
    ASSERT_TRUE(foe->HasBufEffectorByType(Type(BufType::eFireFromEquip)));
    // The burn's strength is the effect's factor times the plane's attack.
    EXPECT_FLOAT_EQ(foe->GetBufEffectorByType(Type(BufType::eFireFromEquip))->mAttackValue_,
                    p.mEquipBufDict_.at(static_cast<int>(X::eExtraFire)).mBuf_.mAttackChangeValue_ * p.mAttackVal_);
    RunSeconds(1.2);  // two more actions of the aura
    const BufEffector* burning = foe->GetBufEffectorByType(Type(BufType::eFireFromEquip));
    ASSERT_NE(burning, nullptr);
    EXPECT_LT(burning->mEffectHoldTime_, 3.0f) << "the first burn runs on, not restarted";
}

TEST_F(EquipEffectsTest, TheIceAreaFreezesAfterItsTimeAndKeepsTheCoolDownOfABodyThatLeavesAndReturns) {
    struct Case {
        int reduce;
        float freezeAt;
    };
    // A reduction of 20 percent turns the 1 second wait into 0.8. The case without reduction must
    // come last, because the code after the loop goes on with its plane and its foe.
    for (const Case c : {Case{20, 0.8f}, Case{0, 1.0f}}) {
        SCOPED_TRACE(c.reduce);
        // Each case needs a world of its own, or the foe and the ability of the first would still
        // be there in the second.
        engine::Runtime::Reset();
        SetUp();
        SetExtraAbility(X::eExtraIce, 100, 0, kIceRow);
        if (c.reduce) SetExtraAbility(X::eExtraFreezeTimeReduce, c.reduce);
        Player& p = FlyArmed();
        EXPECT_FLOAT_EQ(p.mFreezeEffectTime, c.freezeAt);
        Foe* foe = MakeFoe(p.transform()->position() + engine::Vector3(0.2f, 0, 0));
        // Brackets the moment of freezing: for 0.8 the checks fall at 0.7 and 0.85 seconds.
        RunSeconds(c.freezeAt - 0.1);
        EXPECT_FALSE(foe->HasBufEffectorByType(Type(BufType::eIceFromEquip))) << "not at once";
        RunSeconds(0.15);
        EXPECT_TRUE(foe->HasBufEffectorByType(Type(BufType::eIceFromEquip)));
    }
    // Frozen at 1 s; its next freeze is due 2 s (hold) + 1 s (cool-down) + 1 s later, whether it stays or not.
    Player& p = *player;
    // The last Reset removed the earlier foe, so this finds the one frozen in the final case.
    Foe* foe = engine::Object::FindObjectOfType<Foe>();
    const engine::Vector3 inside = foe->transform()->position();
    foe->transform()->SetPosition(inside + engine::Vector3(3, 0, 0));
    RunSeconds(0.5);
    foe->transform()->SetPosition(inside);
    // About 3.55 seconds in, the first freeze has ended at 3. Had the cool-down been lost on
    // leaving, the foe would have started afresh on its return at 1.55, frozen at 2.55 and still
    // be frozen now.
    RunSeconds(2);
    EXPECT_FALSE(foe->HasBufEffectorByType(Type(BufType::eIceFromEquip))) << "the cool-down came back with it";
    // Brings the clock to about 5.05 seconds, just past the 5 at which the next freeze is due.
    RunSeconds(1.5);
    EXPECT_TRUE(foe->HasBufEffectorByType(Type(BufType::eIceFromEquip)));
    EXPECT_EQ(p.mIceAreaTargetDict.size(), 1u);
    // The foe's own update notices the zero hit points, so frames must run before the plane can
    // drop it from both dictionaries.
    foe->SetmHp(0);
    RunFrames(2);
    EXPECT_TRUE(p.mIceAreaTargetDict.empty() && p.mPreIceAreaTargetDict.empty()) << "forgotten at its death";
}

TEST_F(EquipEffectsTest, ThePlanesOwnEffectsBurnThroughItsDefenceFreezeItsFireAndHoldItsSteering) {
    Player& p = FlyArmed();
    // Leaves one hundredth of a hit: an attack of 5 shrinks to 0.05, which the burn must still
    // raise to 1.
    p.mReduceHurtPercentValue_ = -0.99f;
    BufEffector burn;
    burn.mType_ = Type(BufType::eFire);
    burn.mAttackValue_ = 5;
    burn.mEffectHoldTime_ = 1;
    burn.mEffectTriggerDamageInterval_ = 0.25f;
    const int hp = p.mHp();
    p.AddBufEffectorByType(burn.mType_, burn);
    // Long enough for one tick of 0.25 seconds and too short for a second.
    RunSeconds(0.3);
    EXPECT_EQ(p.mHp(), hp - 1) << "at least 1 a tick";

    BufEffector e;
    e.mEffectHoldTime_ = 10;
    // Both effects are active together, so the checks cover what they do as a pair and not which
    // of them causes what.
    for (const BufType type : {BufType::eElectric, BufType::eIce}) {
        e.mType_ = Type(type);
        p.AddBufEffectorByType(e.mType_, e);
    }
    EXPECT_TRUE(p.mIsFreezeEmitAction());
    EXPECT_TRUE(p.mMainEmitterGroup_->mIsPauseEmit());
    EXPECT_FALSE(p.mIsPlayerCanControl_);
    p.RemoveBufEffectorByType(Type(BufType::eElectric));
    p.RemoveBufEffectorByType(Type(BufType::eIce));
    EXPECT_FALSE(p.mIsFreezeEmitAction());
    EXPECT_TRUE(p.mIsPlayerCanControl_);
}

// An enemy whose hit sets off a blast of its own: another area query and another loaned attacker.
class Blaster : public Foe {
public:
    // The attack value of each hit as it arrived, noted before this body borrows an attacker
    // itself.
    std::vector<float> seen;
    void DoBeAttackLogic(AttackerAndAttackable* data) override {
        seen.push_back(data->GetAttackValue());
        const engine::Vector3 at = transform()->position();
        // The radius of 20 takes in every foe of the test, so a result buffer shared with the
        // wave's own query would be overwritten while the wave is still working through its
        // targets.
        const BattleArea blast = BattleArea::Overlap(engine::Vector2(at.x, at.y), 20, 1 << 10);
        // Borrowed while the wave's attacker is in use. If both were one object, the 1 set here
        // would reach the next target in place of the wave's value.
        ScratchAttackerLease mine;
        mine->SetAttackValue(1);
        Foe::DoBeAttackLogic(data);
        (void)blast;
    }
};

TEST_F(EquipEffectsTest, AShockWaveReachesItsRadiusAndEveryTargetTakesTheSameAttackWhateverTheHitsDo) {
    Player& p = FlyArmed();
    const auto wave = Hold(S::eShockWaveFire, 1);
    wave->mBaseVal_ = 100;  // value 100: radius 0.39
    const engine::Vector3 at = p.transform()->position();
    std::vector<Blaster*> near;
    // Two bodies are needed: the second one hit shows whether the first one's blast disturbed the
    // wave.
    for (const float dx : {0.2f, -0.3f}) near.push_back(MakeFoe<Blaster>(at + engine::Vector3(dx, 0, 0)));
    // With its collider radius of 0.2 the body's edge is still 0.6 away, clear of the 0.39.
    Foe* far = MakeFoe(at + engine::Vector3(0.8f, 0, 0));
    p.EffectStageSkillShockWave(static_cast<int>(S::eShockWaveFire));
    // The linked value counts in thousandths of the plane's attack, so 500 would mean half of it.
    const float attack = wave->mLinkedValue2_ * 0.001f * p.mAttackVal_;
    for (Blaster* b : near) {
        // No frame has run since the call, so the wave hits at once, and each body exactly once.
        ASSERT_EQ(b->seen.size(), 1u);
        EXPECT_FLOAT_EQ(b->seen[0], attack);
    }
    EXPECT_EQ(far->hitsTaken, 0) << "outside 0.39";
    bool shown = false;
    for (auto* ps : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
        if (ps->gameObject()->name().find("Fx_ShockWave_Fire") != std::string::npos) {
            EXPECT_NEAR(ps->transform()->localScale().x, 0.5f, 1e-4);
            shown = true;
        }
    EXPECT_TRUE(shown);
    // The wave's lease and the nested ones must all have been given back.
    EXPECT_EQ(ScratchAttackerLease::ActiveCount(), 0);
}

TEST_F(EquipEffectsTest, ASkillWeaponsRaisedEffectAttackSurvivesTheStatRefresh) {
    Player& p = FlyArmed();
    // The 20 is a percentage and appears as the factor 1.2 below. It is stored before the skill
    // executes.
    HonorRoadEventData e;
    e.mEventType_ = HonorRoadEventType::eAttributeDamage;
    e.mBuffValue_ = 20;
    p.mAllHonorRoadEventTypeData_[HonorRoadEventType::eAttributeDamage] = e;
    const auto skill = Hold(S::eAddEmitterGroupMissileIce, 1);
    skill->Execute();
    BulletEmitterGroup* group = p.mAttachedBulletEmitterGroupSaver_.at(S::eAddEmitterGroupMissileIce).get();
    ASSERT_NE(group, nullptr);
    const BufCreator& bc = group->GetBufCreatorByType(Type(BufType::eIce));
    p.RefreshPlayerData(false, false);
    // The raise must be in the value once: losing it on a refresh would give 1.0, and applying it
    // twice 1.44.
    EXPECT_FLOAT_EQ(bc.mAttackValue_, p.mAttackVal_ * bc.mAttackChangeValue_ * 1.2f);
    p.RefreshPlayerData(true, true);
    // Looks the creator up again, so the check reads what the group holds after the second kind of
    // refresh.
    EXPECT_FLOAT_EQ(group->GetBufCreatorByType(Type(BufType::eIce)).mAttackValue_,
                    p.mAttackVal_ * bc.mAttackChangeValue_ * 1.2f);
}

}  // namespace
}  // namespace game::playertest

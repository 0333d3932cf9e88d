/*
 * Checks the rules of stage skills themselves: whether a kind may be offered, what value a level
 * and an improved version yield, which class a table row creates, and what a grant changes on the
 * battle controller. The offer rules run as a table in which each row brings the model into some
 * state and then asks the static check. Skills come from two helpers: one enters the skill among
 * the held ones, where the offer rules see it, and the other makes a loose skill that only the
 * test knows.
 */
#include "battle/player/BattleStageSkills.h"
#include "battle/player/Player.h"
#include "battle/tests/BattleFixture.h"
#include "bullets/BeAttackTrigger.h"
#include "framework/data/GameDataAsset.h"
#include "model/items/ItemEnums.h"
#include "model/items/WingmanGoodData.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <functional>

namespace battletest {
namespace {

using K = game::StageSkillType;
using Select = game::StageSkill::SelectSkillType;

class StageSkillTest : public BattleTest {
protected:
    // Enters the skill among the held ones without reading a table row, so level and cap are
    // exactly the arguments. It replaces any skill already held under that kind.
    std::shared_ptr<game::StageSkill> Held(K kind, int lv = 1, int maxLv = 0) {
        auto skill = std::make_shared<game::StageSkill>();
        skill->mSkillType_ = kind;
        skill->mLv_ = lv;
        skill->mMaxLv_ = maxLv;
        model().mAllGettedStageSkillDic_[kind] = skill;
        return skill;
    }
    // Creates the skill from its table row and then overrides kind, base value and level; the
    // other fields keep what creation gave them. It is not entered in the model, so the offer
    // rules do not count it as held.
    static std::shared_ptr<game::StageSkill> Skill(K kind, int baseVal, int lv = 1) {
        auto skill = game::StageSkill::CreateStageSkill<game::StageSkill>(static_cast<int>(kind));
        skill->mSkillType_ = kind;
        skill->mBaseVal_ = baseVal;
        skill->mLv_ = lv;
        return skill;
    }
};

struct ValidityCase {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and made of letters and digits only.
    const char* name;
    // Brings the model into the state the case needs, and runs before the rule is asked.
    std::function<void(StageSkillTest&)> setup;
    K kind;
    bool valid;
};

// The setups are plain lambdas outside the class hierarchy, so they cannot reach the protected
// helpers. The using-declarations make those helpers public here, and a setup gets at them by
// casting its argument to this class.
class ValidityTest : public StageSkillTest, public ::testing::WithParamInterface<ValidityCase> {
public:
    void Prepare(const std::function<void(StageSkillTest&)>& f) { f(*this); }
    using StageSkillTest::Held;
    using StageSkillTest::model;
    using StageSkillTest::StageOfActivity;
};

TEST_P(ValidityTest, AnswersTheStaticRules) {
    const ValidityCase& c = GetParam();
    Prepare(c.setup);
    EXPECT_EQ(game::StageSkill::IsLvUpVaildStatic(c.kind, Select::kNormal), c.valid);
    EXPECT_EQ(game::StageSkill::IsLvUpVaildStatic(c.kind, Select::kDevil), c.valid) << "the offer kind never matters";
}

void Wingman(StageSkillTest& t, game::EquipGoodPos pos) {
    // The downcast holds because Prepare passes the running ValidityTest. Called from a test on
    // the plain StageSkillTest fixture it would be undefined behaviour.
    static_cast<ValidityTest&>(t).model().GetEquipedEquipents()[pos] = std::make_shared<game::WingmanGoodData>();
}

// Limits are checked from both sides: level 5 of 5 is refused, 4 of 5 is allowed, and with a cap
// of 0 even level 50 is. Kinds that shut each other out appear twice, once with each of the two
// held, because the rule must work in both directions.
const ValidityCase kValidity[] = {
    {"PlainKind", [](StageSkillTest&) {}, K::ePlayerAtkUpNormal, true},
    {"Excluded",
     [](StageSkillTest& t) {
         static_cast<ValidityTest&>(t).model().mExcludeStageSkillSet_.insert(K::ePlayerAtkUpNormal);
     },
     K::ePlayerAtkUpNormal, false},
    {"HeldAtMaxLevel", [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::ePlayerCriNormal, 5, 5); },
     K::ePlayerCriNormal, false},
    {"HeldBelowMaxLevel", [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::ePlayerCriNormal, 4, 5); },
     K::ePlayerCriNormal, true},
    {"MaxLevelZeroIsUncapped",
     [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::ePlayerCriNormal, 50, 0); }, K::ePlayerCriNormal,
     true},
    {"WingmanKindWithoutWingman", [](StageSkillTest&) {}, K::eWingmanAtkUp, false},
    {"WingmanKindWithRightWingman", [](StageSkillTest& t) { Wingman(t, game::EquipGoodPos::eRightWingman); },
     K::eWingmanQuickShot, true},
    {"WingmanUpgradeWithLeftWingman", [](StageSkillTest& t) { Wingman(t, game::EquipGoodPos::eLeftWingman); },
     K::eWingmanUpgrand, true},
    {"ZoneAttackerAlone", [](StageSkillTest&) {}, K::eAddRotateAttackerZone, false},
    {"ZoneAttackerWithOneRotatingAttacker",
     [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::eAddRotateAttackerIce); }, K::eAddRotateAttackerZone,
     true},
    {"HpAtkWhilePlaneHpAtkHeld",
     [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::ePlane_HpChangeEffectAtk); },
     K::ePlayerHpChangeEffectAtk, false},
    {"PlaneHpAtkWhileHpAtkHeld",
     [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::ePlayerHpChangeEffectAtk); },
     K::ePlane_HpChangeEffectAtk, false},
    {"DodgeWhilePlaneDodgeHeld", [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::ePlane_DodgeBullet); },
     K::ePlayerDodgeBullet, false},
    {"PlaneDodgeWhileDodgeHeld", [](StageSkillTest& t) { static_cast<ValidityTest&>(t).Held(K::ePlayerDodgeBullet); },
     K::ePlane_DodgeBullet, false},
    {"ExpRiseWithoutStage", [](StageSkillTest&) {}, K::ePlayerExpRise, true},
    {"ExpRiseOnScrollMap",
     [](StageSkillTest& t) {
         // Comes first because it provides the current stage that the next statement dereferences;
         // the case without a stage shows that the rule also has to cope with there being none.
         static_cast<ValidityTest&>(t).StageOfActivity(game::GameManager::ActivityType::eNormal);
         static_cast<ValidityTest&>(t).model().GetCurrentStageData()->mStageType_ =
             game::GameManager::StageType::eScrollMap;
     },
     K::ePlayerExpRise, false},
    {"ExpRiseInBossRush",
     [](StageSkillTest& t) {
         static_cast<ValidityTest&>(t).StageOfActivity(game::GameManager::ActivityType::eBossRush);
     },
     K::ePlayerExpRise, false},
};

INSTANTIATE_TEST_SUITE_P(Table, ValidityTest, ::testing::ValuesIn(kValidity),
                         [](const auto& p) { return std::string(p.param.name); });

// Two different limits are at work. IsLvUpVaild measures the unlock stage against the best stage
// reached, here 10, while IsLvUpCurrentStageValid measures it against the current stage's sort id
// plus one, here 4, and on eHell does not look at it at all.
TEST_F(StageSkillTest, CurrentStageValidityByDifficulty) {
    StageOfActivity(game::GameManager::ActivityType::eNormal);
    game::StageData& stage = *model().GetCurrentStageData();
    stage.mSortId_ = 3;
    model().mAchieveStage_ = 10;
    auto skill = Skill(K::ePlayerAtkUpNormal, 5);
    skill->mUnlockStage_ = 99;
    stage.mStageDf_ = game::GameManager::StageDifficulty::eHell;
    EXPECT_TRUE(skill->IsLvUpCurrentStageValid(Select::kNormal)) << "difficulty 2 asks only the static rules";
    EXPECT_FALSE(skill->IsLvUpVaild(Select::kNormal)) << "locked beyond the best stage";
    stage.mStageDf_ = game::GameManager::StageDifficulty::eSimple;
    skill->mUnlockStage_ = 4;
    EXPECT_TRUE(skill->IsLvUpCurrentStageValid(Select::kNormal)) << "unlock 4 <= sort id 3 + 1";
    skill->mUnlockStage_ = 5;
    EXPECT_FALSE(skill->IsLvUpCurrentStageValid(Select::kNormal));
    // The unlock stage is still 5, so the plain limit of 4 refuses the skill again. On this
    // difficulty an improved version could have let it through, but this skill has none.
    stage.mStageDf_ = game::GameManager::StageDifficulty::eHard;
    EXPECT_FALSE(skill->IsLvUpCurrentStageValid(Select::kNormal)) << "no improved version either";
}

// Value = level × base value, the improved one where it is valid for the best and the current stage; the plain
// rule raises a level below 1 to 1 (and keeps it), the improved rule takes the level as it is.
TEST_F(StageSkillTest, TheValueIsLevelTimesTheBaseOrTheValidImprovedBase) {
    struct Case {
        const char* name;
        int lv;
        bool improved;
        // Must fit both limits set below, best stage 10 and current stage 4 + 1 = 5. Unlock 4 fits
        // both, 6 fits only the best stage, and 11 fits neither.
        int improvedUnlock;
        int value, baseVal, lvAfter;
    };
    const Case cases[] = {
        {"plain", 3, false, 0, 15, 5, 3},
        {"level 0 counts as 1", 0, false, 0, 5, 5, 1},
        {"negative level counts as 1", -2, false, 0, 5, 5, 1},
        {"improved", 2, true, 4, 16, 8, 2},
        {"improved at level 0", 0, true, 4, 0, 8, 0},
        {"improved beyond the best stage", 2, true, 11, 10, 5, 2},
        {"improved beyond the current stage", 2, true, 6, 10, 5, 2},
    };
    StageOfActivity(game::GameManager::ActivityType::eNormal);
    model().GetCurrentStageData()->mSortId_ = 4;  // reaches unlock stages up to 5
    model().mAchieveStage_ = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto skill = Skill(K::ePlayerAtkUpNormal, 5, c.lv);
        // The 8 is the improved base value. At level 2 it gives 2 × 8 = 16 where it is valid, and
        // 2 × 5 = 10 where the skill falls back to the plain base.
        if (c.improved) skill->mImprovedInfo = game::StageSkillImprovedInfo{"", "", 8, c.improvedUnlock};
        // Asked before the level is read, because working out the value is what raises a level
        // below 1. With the two the other way round, the level check would see the old number.
        EXPECT_EQ(skill->mValue_(), c.value);
        EXPECT_EQ(skill->GetBaseVal(), c.baseVal);
        // The two base values differ so that the result tells which rule was used: 8 for the
        // improved one, 5 for the plain one.
        EXPECT_EQ(skill->GetImprovedValue(), c.baseVal == 8);
        EXPECT_EQ(skill->mLv_, c.lvAfter);
    }
}

TEST_F(StageSkillTest, RowsTwoEightyThreeAndEightySixMakeTheirClasses) {
    EXPECT_NE(game::StageSkill::CreateStageSkill<game::UpgradeWingmanStageSkill>(2), nullptr);
    EXPECT_NE(game::StageSkill::CreateStageSkill<game::IncreaseDmgStageSkill>(83), nullptr);
    auto boost = game::StageSkill::CreateStageSkill<game::AtkUpByHurtStageSkill>(86);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->effectStr, "GPO_EnemyBuff_Red");
    // The template argument is the class the caller expects. When the row does not make that class
    // the result is null, so a caller has to check it before use.
    EXPECT_EQ(game::StageSkill::CreateStageSkill<game::IncreaseDmgStageSkill>(6), nullptr);
}

TEST_F(StageSkillTest, GrantEffectsOnTheController) {
    Skill(K::ePlayerOneHitKill, 1)->Execute();
    EXPECT_EQ(gm->mMustBeOneKillTime_, 1);
    Skill(K::ePlayerReborn, 1)->Execute();
    // Each grant adds one rebirth, so repeats count up and are not swallowed.
    Skill(K::ePlayerReborn, 1)->Execute();
    EXPECT_EQ(gm->mPlayerRemainingRebornTime_, 2);
    // The level multiplies the base value: 3 × 2 = 6 HP for each kill.
    Skill(K::eEnemyKillRecoverHp, 3, 2)->Execute();
    EXPECT_FLOAT_EQ(gm->mKillEnemyRecoveryHpVal_, 6);
    Skill(K::eEnemyBulletSpeedDown, 20)->Execute();
    EXPECT_FLOAT_EQ(gm->mEnemyBulletSpeedDownFactor_, 0.8f);
    // 40 × 3 = 120 percent would give 1 − 1.2 = −0.2, a factor that sends bullets backwards, so it
    // is held at 0.1. The first grant, at 20 percent, gives 1 − 0.2 = 0.8.
    Skill(K::eEnemyBulletSpeedDown, 40, 3)->Execute();
    EXPECT_FLOAT_EQ(gm->mEnemyBulletSpeedDownFactor_, 0.1f) << "never below a tenth, never reversed";
}

TEST_F(StageSkillTest, TheDamageRangeGivesPoisonTwoToEnemiesInRangeOnce) {
    engine::Physics2D::SyncTransforms();
    game::Player* player = Make("Plane")->AddComponent<game::Player>();
    // The skill is not told whose range to use; it takes the player from the controller.
    gm->mPlayer_ = player;
    engine::GameObject* enemy = Make("Enemy");
    enemy->SetLayer(10);
    enemy->transform()->SetPosition(engine::Vector3(0.5f, 0, 0));
    // The enemy's centre is at 0.5 and its near edge at 0.3, so it lies within the reach of 0.72.
    enemy->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    enemy->AddComponent<game::BeAttackTrigger>()->mTaget_ = target;
    engine::Physics2D::SyncTransforms();

    gm->mEditorDataKesh_ = game::GameDataAsset::Load("GameData");
    ASSERT_TRUE(gm->mEditorDataKesh_);
    // The game data has to be loaded before the skill executes, because the effect it gives is
    // looked up there through the linked index.
    gm->mEditorDataKesh_->LoadData(false);
    auto skill = game::StageSkill::CreateStageSkill<game::IncreaseDmgStageSkill>(83);
    skill->mSkillType_ = K::eDmgIncreaseRange;
    skill->mLinkedEffectDataIndex_ = 0;
    skill->mBaseVal_ = 250;  // 250 × 0.0036 × 0.8 = 0.72 units
    // The link value is a percentage that ends up in the effect as a fraction: 30 becomes 0.3.
    skill->SetLinkValues({30});
    skill->Execute();
    EXPECT_NEAR(skill->mRangeRadius, 0.72f, 1e-5);
    // The call without an argument set the radius; this overload searches that radius and gives
    // the effect to the targets found.
    skill->Execute(nullptr);
    game::BufEffector* poison = target->GetBufEffectorByType(static_cast<int>(game::BufType::ePoison2));
    ASSERT_NE(poison, nullptr);
    EXPECT_FLOAT_EQ(poison->mAttackChangeValue_, 0.3f);
    // A value set by hand as a marker. If the next run renewed or replaced the effect, the timer
    // would no longer read 0.5.
    poison->mTimer_ = 0.5f;
    skill->Execute(nullptr);
    EXPECT_FLOAT_EQ(target->GetBufEffectorByType(6)->mTimer_, 0.5f) << "a running effect is left alone";
}

}  // namespace
}  // namespace battletest

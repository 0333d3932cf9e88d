#include "battle/BulletClearObject.h"
#include "battle/enemies/WaveController.h"
#include "battle/enemies/tests/EnemyFixture.h"
#include "battle/player/ModelMaterialNode.h"
#include "bullets/AttackerAndAttackable.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitter.h"
#include "model/records/HonorRoadEventData.h"
#include "model/records/HonorRoadEventType.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/support/ControllerFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace enemytest {
namespace {

using game::HonorRoadEventData;
using game::HonorRoadEventType;

// The PvP interaction skills running for the wave: type → value.
struct SkillHooks : testsupport::NeutralBattleHooks {
    std::map<int, float> running;
    bool IsInteractionSkillUsing(int type, bool) override { return running.count(type) > 0; }
    std::optional<float> GetUsingInteractionSkill(int type, bool) override {
        const auto it = running.find(type);
        return it == running.end() ? std::nullopt : std::optional<float>(it->second);
    }
};

class EnemyStepsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto made = std::make_unique<SkillHooks>();
        skills = made.get();
        gm->SetBattleHooks(std::move(made));
        player = Make("Player")->AddComponent<testsupport::FakePlayer>();
        gm->mPlayer_ = player;
    }
    // A signed percent: positive a buff of that value, negative a debuff.
    void Event(HonorRoadEventType type, int percent) {
        HonorRoadEventData e;
        e.mEventType_ = type;
        e.mBuffType_ = percent >= 0 ? HonorRoadEventData::BuffType::eBuff : HonorRoadEventData::BuffType::eDebuff;
        e.mBuffValue_ = percent >= 0 ? percent : 0;
        e.mDebuffValue_ = percent < 0 ? -percent : 0;
        // The other value is never read.
        (percent >= 0 ? e.mDebuffValue_ : e.mBuffValue_) = 77;
        player->honorRoad[static_cast<int>(type)] = e;
    }
    SkillHooks* skills = nullptr;
    testsupport::FakePlayer* player = nullptr;
};

// Tough: HP 1000, attack 60; boss: HP 20000, attack 80. Skills act first on HP, the leader events then act on a
// boss alone, the attack skill truncates last.
TEST_F(EnemyStepsTest, StatFormulaTakesTheLeaderEventsAndTheInteractionSkills) {
    struct Case {
        const char* name;
        bool boss;
        int leaderHp, leaderAtk;  // signed percents, 0 none
        std::optional<float> hpSkill, atkSkill;
        int hp;
        float attack;
    };
    const Case cases[] = {
        {"plain row", false, 0, 0, {}, {}, 1000, 60},
        {"leader events pass an enemy by", false, 10, 20, {}, {}, 1000, 60},
        {"boss, leader buffs", true, 10, 20, {}, {}, 22000, 96},
        {"boss, leader debuffs", true, -25, -50, {}, {}, 15000, 40},
        {"HP skill 50, attack skill 10", false, 0, 0, 50.0f, 10.0f, 1500, 66},
        {"attack skill truncates", false, 0, 0, {}, 15.0f, 1000, 69},
        {"boss: skill, then leader, then skill", true, 10, 20, 50.0f, 10.0f, 33000, 105},
    };
    for (const Case& c : cases) {
        player->honorRoad.clear();
        skills->running.clear();
        if (c.leaderHp) Event(HonorRoadEventType::eLeaderHp, c.leaderHp);
        if (c.leaderAtk) Event(HonorRoadEventType::eLeaderAttack, c.leaderAtk);
        if (c.hpSkill) skills->running[0] = *c.hpSkill;
        if (c.atkSkill) skills->running[2] = *c.atkSkill;
        Enemy* e = Spawn(c.boss ? kBoss : kTough, c.boss);
        EXPECT_EQ(e->GetMaxHp(), c.hp) << c.name;
        EXPECT_EQ(e->GetHp(), c.hp) << c.name;
        EXPECT_FLOAT_EQ(e->GetAttackValue(), c.attack) << c.name;
        EXPECT_FLOAT_EQ(e->mOriginAttackVal_, c.attack) << c.name;
    }
}

// Every 20 s the n-th rise adds n times the event's percent of the attack after the stat formula.
TEST_F(EnemyStepsTest, AttackRisesEveryTwentySecondsByTheTimeEvent) {
    struct Case {
        std::optional<int> percent;
        float afterFirst, afterSecond;
    };
    for (const Case c : {Case{10, 66, 78}, Case{-5, 57, 51}, Case{{}, 60, 60}}) {
        player->honorRoad.clear();
        if (c.percent) Event(HonorRoadEventType::eAtkUpByTime, *c.percent);
        Enemy* e = Spawn(kTough, false);
        e->UpAttackValueOverTime(19.5f);
        EXPECT_FLOAT_EQ(e->GetAttackValue(), 60);
        e->UpAttackValueOverTime(0.5f);
        EXPECT_FLOAT_EQ(e->GetAttackValue(), c.afterFirst) << c.percent.value_or(0);
        EXPECT_EQ(e->mUpAttackTimes_, 1);
        e->UpAttackValueOverTime(20);
        EXPECT_FLOAT_EQ(e->GetAttackValue(), c.afterSecond) << c.percent.value_or(0);
    }
}

TEST_F(EnemyStepsTest, InvincibleTimeSkillHoldsHitsOffFromTheStart) {
    skills->running[1] = 3;
    Enemy* e = Spawn(kPlain, false);
    Enemy* boss = Spawn(kBoss, true, Active::eNormal);  // its own 1 s gives way to the skill's 3 s
    RunFrames(2);
    skills->running.clear();
    Enemy* later = Spawn(kPlain, false);
    RunFrames(1);
    EXPECT_GT(e->GetIgnoreAttackTime(), 2.9f);
    EXPECT_GT(boss->GetIgnoreAttackTime(), 2.9f);
    EXPECT_FLOAT_EQ(later->GetIgnoreAttackTime(), 0);
}

// The flash is 3 at the hit and falls by 20 a second to 1, on every material node of the model, inactive ones
// too; a hit the formula ignores flashes as well.
TEST_F(EnemyStepsTest, HitFlashesEveryMaterialNodeOfTheModel) {
    for (const bool ignoring : {false, true}) {
        // The nodes are found at creation: the model is in place before the enemy.
        engine::GameObject* go = Make("Enemy");
        auto* info = go->AddComponent<EnemyInfomation>();
        info->mGameDataGroup = 16;
        info->mGameDataIndex = kPlain;
        info->mType = 3;
        info->isBoss = 1;
        engine::MeshRenderer* meshes[2]{};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* part = Make("ModelPart", go->transform());
            meshes[i] = part->AddComponent<engine::MeshRenderer>();
            meshes[i]->SetSharedMaterial(engine::Object::New<engine::Material>());
            part->AddComponent<game::ModelMaterialNode>()->mr = meshes[i];
            if (i == 1) part->SetActive(false);
        }
        auto* e = go->AddComponent<Enemy>();
        e->mEnemyActiveType_ = Active::eDirect;
        ASSERT_EQ(e->mModelMaterialNode_.size(), 2u);
        RunFrames(1);
        e->SetIgnoreAttackLogic(ignoring, false);
        auto* attacker = Make("Attacker")->AddComponent<game::AttackerAndAttackable>();
        attacker->SetAttackValue(10);
        e->DoBeAttackLogic(attacker);
        EXPECT_EQ(e->GetHp() < 300, !ignoring);
        for (const float expected : {1 + 2 * (1 - 10 / 60.0f), 1 + 2 * (1 - 20 / 60.0f)}) {
            RunFrames(1);
            for (engine::MeshRenderer* m : meshes)
                EXPECT_NEAR(m->material()->GetFloat("_RGBChangeRate"), expected, 1e-4) << ignoring;
        }
        RunFrames(6);
        for (engine::MeshRenderer* m : meshes) EXPECT_FLOAT_EQ(m->material()->GetFloat("_RGBChangeRate"), 1);
        EXPECT_FLOAT_EQ(e->mBeHitTimer_, 0);
    }
}

// A boss's death places the packaged screen wipe (prototype 99) at the boss and executes it.
TEST_F(EnemyStepsTest, BossDeathExecutesTheScreenWipeAtTheBoss) {
    Enemy* boss = Spawn(kBoss, true);
    boss->transform()->SetPosition({1, 2, 0});
    RunFrames(1);
    engine::Ref<engine::GameObject> loose(Make("LooseEmitter"));
    loose->AddComponent<game::BulletEmitter>();
    boss->DoDeadLogic();
    auto* wipe = engine::Object::FindObjectOfType<game::BulletClearObject>();
    ASSERT_NE(wipe, nullptr);
    EXPECT_EQ(wipe->gameObject()->name().rfind("GPO_BulletClearObject", 0), 0u);
    EXPECT_FLOAT_EQ(wipe->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(wipe->transform()->position().y, 2);
    RunFrames(1);
    EXPECT_FALSE(loose);
}

// In boss mode a boss's death kills every enemy body within 100 units only when it leaves no boss of the running
// wave alive; a boss outside the wave does not hold it back.
TEST_F(EnemyStepsTest, BossModeKillAllWaitsForTheLastBossOfTheWave) {
    gm->mGameModeType_ = game::GameManager::GameModeType::eBossMode;
    engine::GameObject* root = Make("Wave");
    Enemy* first = Spawn(kBoss, true);
    Enemy* last = Spawn(kBoss, true);
    Enemy* escort = Spawn(kPlain, false);
    Spawn(kBoss, true);  // registered, not in the wave
    for (Enemy* e : {first, last, escort}) e->transform()->SetParent(root->transform(), false);
    engine::GameObject* body = Make("Body", escort->transform());
    body->SetLayer(10);
    body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    body->AddComponent<game::BeAttackTrigger>();
    escort->transform()->SetPosition({30, 40, 0});
    auto* wave = root->AddComponent<game::WaveController>();
    wave->CheckAndAddEnemy();
    gm->mCurrentWaveController_ = wave;
    RunFrames(2);

    first->SetHp(0);
    first->DoDeadLogic();
    EXPECT_EQ(escort->GetHp(), 300);
    last->SetHp(0);
    last->DoDeadLogic();
    EXPECT_EQ(escort->GetHp(), 0);
}

}  // namespace
}  // namespace enemytest

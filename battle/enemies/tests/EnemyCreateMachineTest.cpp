/*
 * Runs a spawner enemy inside a wave and checks what it creates, when, and what stops it. SetUp
 * builds the wave root and one registered boss, Spawner puts a machine under that root, and each
 * test then steps frames and looks at the root's children. The timing under test has two parts: a
 * wait of 0.2 s between the start of a spawn and the enemy, and the recipe's re-create time, 2 s
 * on row 0. Spawner relies on the wave and boss from SetUp.
 */
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyCreateMachine.h"
#include "battle/enemies/WaveController.h"
#include "battle/enemies/tests/PackagedTablesTest.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/BulletEmitterGroup.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/data/GameDataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/TempResRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Enemy;
using game::EnemyCreateMachine;
using game::WaveController;

constexpr int kEnemyTable = 16;

// A boss wave with one spawner beside a registered boss, on the packaged tables: spawner row 0 re-creates every
// 120 frames from its recipe (row "Spawned" of table 16 on the model "Enemies/Spawned/SpawnedModel").
class EnemyCreateMachineTest : public testsupport::PackagedTablesTest {
protected:
    // The base SetUp has to run first, since gm is used right after it. The boss is registered
    // here because a spawner creates nothing without one.
    void SetUp() override {
        PackagedTablesTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Wave");
        wave = root->AddComponent<WaveController>();
        gm->mCurrentWaveController_ = wave.get();
        boss = engine::GameObject::Create("Boss", root->transform())->AddComponent<testsupport::FakeBoss>();
        gm->RegisterBoss(boss.get());
    }

    // The spawner enemy of row `row`, placed at (1, 2).
    EnemyCreateMachine* Spawner(int row) {
        engine::GameObject* go = engine::GameObject::Create("Spawner", wave->transform());
        go->transform()->SetPosition(engine::Vector3{1, 2, 0});
        auto* info = go->AddComponent<game::EnemyInfomation>();
        info->mType = static_cast<int>(Enemy::EnemyObjectType::kCreateOther);
        info->isBoss = static_cast<int>(Enemy::EnemyType::kNotBoss);
        info->mBulletGroup = row;
        info->mSize = 80;
        // A machine already on the object is reused, so the spawner never carries two that would
        // both create enemies.
        auto* machine = go->GetComponent<EnemyCreateMachine>();
        if (!machine) machine = go->AddComponent<EnemyCreateMachine>();
        spawner = go->AddComponent<Enemy>();
        spawner->mEnemyActiveType_ = Enemy::EnemyActiveType::eDirect;
        // The hit points keep the spawner alive: at 0 it stops creating, as the shot-down test
        // relies on.
        spawner->SetHp(500);
        machine->InitWith(row, 80);
        return machine;
    }
    // The spawned enemies now under the wave root.
    std::vector<Enemy*> SpawnedEnemies() const {
        std::vector<Enemy*> out;
        engine::Transform* root = wave->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            // Only direct children of the wave root are looked at, in child order, and a created
            // object without an Enemy is left out.
            engine::GameObject* child = root->GetChild(i)->gameObject();
            if (child->name() == "CreatedEnemy")
                if (auto* e = child->GetComponent<Enemy>()) out.push_back(e);
        }
        return out;
    }
    // Counts by name alone, so a half-built object without an Enemy shows up here though
    // SpawnedEnemies would miss it.
    int CreatedObjects() const {
        int n = 0;
        engine::Transform* root = wave->transform();
        for (int i = 0; i < root->childCount(); ++i) n += root->GetChild(i)->gameObject()->name() == "CreatedEnemy";
        return n;
    }

    // A Ref turns false once its object is destroyed, which lets a test ask whether something is
    // still there.
    engine::Ref<WaveController> wave;
    engine::Ref<testsupport::FakeBoss> boss;
    engine::Ref<Enemy> spawner;
};

TEST_F(EnemyCreateMachineTest, RecipeRowGivesGroupTimeModelAndEnemyRow) {
    EnemyCreateMachine* m = Spawner(0);
    EXPECT_EQ(m->mLinkedEmitterGroupIndex_, 0);
    // 120 frames at 60 a second give the 2 s.
    EXPECT_FLOAT_EQ(m->mReCreateTime_, 2.0f);
    EXPECT_EQ(m->mEnemyPrefabPath_, "Enemies/Spawned/SpawnedModel");
    EXPECT_EQ(m->mEnemyDataIndex_, 3);
    EXPECT_EQ(m->mPassedScale_, 80);
}

TEST_F(EnemyCreateMachineTest, ASpawnerWithoutItsRecipeIsRemovedWithOneError) {
    // Held in a Ref because the machine is gone a frame later; the error is already logged by
    // InitWith, before any frame runs.
    engine::Ref<EnemyCreateMachine> m(Spawner(7));
    EXPECT_EQ(log.Count("警告: 删除无用刷怪机 数据序号7", engine::LogLevel::Error), 1u);
    RunFrames(1);
    EXPECT_FALSE(m);
    EXPECT_EQ(CreatedObjects(), 0);
}

TEST_F(EnemyCreateMachineTest, FirstSpawnComesAFifthOfASecondAfterTheFirstUpdateAndJoinsTheWave) {
    RunFrames(1);
    EnemyCreateMachine* m = Spawner(0);
    // Taken after a frame of the wave and before any spawn, so the later difference is the spawned
    // enemy alone.
    const int before = wave->mEnemyCount_;
    RunFrames(14);  // the first update starts the spawn, then 0.2 s
    ASSERT_EQ(SpawnedEnemies().size(), 1u);
    Enemy* e = SpawnedEnemies()[0];
    EXPECT_EQ(m->mCreatedEnemy_.get(), e->gameObject());
    const game::EnemyInfomation* info = e->GetComponent<game::EnemyInfomation>();
    // The created enemy gets a type of its own, not the spawner's kCreateOther, while its size is
    // the 80 passed to InitWith.
    EXPECT_EQ(info->mType, static_cast<int>(Enemy::EnemyObjectType::kWeapEnemy));
    EXPECT_EQ(info->isBoss, static_cast<int>(Enemy::EnemyType::kNotBoss));
    EXPECT_EQ(info->mSize, 80);
    EXPECT_EQ(info->mGameDataGroup, kEnemyTable);
    EXPECT_FLOAT_EQ(e->transform()->position().x, 1);
    EXPECT_FLOAT_EQ(e->transform()->position().y, 2);
    EXPECT_TRUE(e->mEmitterGroup_);
    auto* hurt = e->GetComponentInChildren<game::BeAttackTrigger>();
    ASSERT_NE(hurt, nullptr);
    EXPECT_EQ(hurt->mTaget_.get(), e);
    EXPECT_EQ(wave->mEnemyCount_, before + 1);
    EXPECT_TRUE(wave->mQuickSerchEnemyObjectSaver_.Contains(e->gameObject()));

    // None more while it lives; the next one after the re-create time once it is gone.
    RunSeconds(3);
    // 3 s is longer than the 2 s re-create time, so it is the living enemy that holds the next one
    // back.
    EXPECT_EQ(SpawnedEnemies().size(), 1u);
    engine::Object::Destroy(e->gameObject());
    // At 2.0 s the spawn delay is still to come; the next enemy is due at about 2.2 s, inside the
    // further 0.3 s.
    RunSeconds(2.0);
    EXPECT_EQ(SpawnedEnemies().size(), 0u);
    RunSeconds(0.3);
    EXPECT_EQ(SpawnedEnemies().size(), 1u);
}

TEST_F(EnemyCreateMachineTest, NoRegisteredBossNoSpawn) {
    gm->UnregisterBoss(boss.get());
    Spawner(0);
    RunSeconds(3);
    EXPECT_EQ(CreatedObjects(), 0);
}

TEST_F(EnemyCreateMachineTest, ABossGoneDuringTheWaitStopsTheSpawn) {
    Spawner(0);
    // One frame starts the spawn; the boss then goes within the 0.2 s wait, so the boss must be
    // looked for again when the wait ends.
    RunFrames(1);
    engine::Object::Destroy(boss);
    RunSeconds(1);
    EXPECT_EQ(CreatedObjects(), 0);
}

TEST_F(EnemyCreateMachineTest, MissingModelLeavesNothingBehindAndTriesAgainAfterTheTimer) {
    const testsupport::TempResRoot elsewhere;  // the recipe's model is not there
    EnemyCreateMachine* m = Spawner(0);
    RunSeconds(1);
    EXPECT_EQ(CreatedObjects(), 0);
    EXPECT_FALSE(m->mCreatedEnemy_);
    EXPECT_EQ(wave->mTotalEnemyCount_, 0);
    EXPECT_EQ(log.Count("no enemy model at \"Enemies/Spawned/SpawnedModel\""), 1u);
    // The next try needs the 2 s timer and the 0.2 s delay again, so 3 s in all hold two tries and
    // not a third.
    RunSeconds(2);
    EXPECT_EQ(log.Count("no enemy model at \"Enemies/Spawned/SpawnedModel\""), 2u);
}

TEST_F(EnemyCreateMachineTest, ShotDownSpawnerStopsButItsEnemyStaysCounted) {
    Spawner(0);
    RunFrames(14);
    ASSERT_EQ(SpawnedEnemies().size(), 1u);
    spawner->SetHp(0);
    // Destroyed without a death, and the wave's total still reads 1 afterwards.
    engine::Object::Destroy(SpawnedEnemies()[0]->gameObject());
    RunSeconds(3);
    EXPECT_EQ(SpawnedEnemies().size(), 0u);
    EXPECT_EQ(wave->mTotalEnemyCount_, 1);
}

TEST_F(EnemyCreateMachineTest, ReCreateTimeUnderTheSpawnDelayOverlapsTwoSpawns) {
    EnemyCreateMachine* m = Spawner(0);
    // With 0.1 s against the 0.2 s delay, a second spawn starts before the first enemy exists to
    // block it. Both arrive, and the machine keeps hold of the later one.
    m->mReCreateTime_ = 0.1f;
    RunSeconds(1);
    const auto spawned = SpawnedEnemies();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(m->mCreatedEnemy_.get(), spawned[1]->gameObject());
}

}  // namespace

/*
 * Checks how a wave counts its members, when it clears and how it ends, on small waves built by
 * hand whose members die on command. A test builds a wave with MakeWave, runs a frame so that it
 * starts, then kills members and watches two separate signs: the "Wave Clear!" log line, which
 * comes at the death itself, and the `finished` count, raised about a second and a half later when
 * the wave reports its end. The fixture's members, log and count carry over from one wave to the
 * next, so a test that builds several resets what it reads.
 */
#include "battle/enemies/Enemy.h"
#include "battle/enemies/WaveController.h"
#include "battle/enemies/tests/DyingEnemy.h"
#include "framework/data/EnemyInfomation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/support/ControllerTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::WaveController;

using testsupport::DyingEnemy;

enum class Kind { kOrdinary, kBoss, kTrap };

class WaveControllerTest : public testsupport::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        plane = engine::GameObject::Create("Player");
        player = plane->AddComponent<testsupport::FakePlayer>();
        gm->mPlayer_ = player;
        // Boss bar events are collected in order, so a test can compare the whole sequence of
        // shows and hides.
        game::UI_Manager::GetInstance()->RegisterRefreshEvent(
            plane, [this](const std::string& p) { bossBar.push_back(p); }, "UpdateBattleUI_ShowOrHideBossHP");
    }

    // A wave root whose children are the given members, listed the way the authoring step stores them.
    WaveController* MakeWave(const std::vector<Kind>& kinds) {
        engine::GameObject* root = engine::GameObject::Create("Wave");
        wave = root->AddComponent<WaveController>();
        // Members are created in the order of `kinds`, so an index into `kinds` is also the index
        // into `members`, as long as `members` was empty before.
        for (Kind k : kinds) members.push_back(Member(root, k));
        // Has to follow the creation of the children, since it fills the wave's list from them.
        wave->CheckAndAddEnemy();
        wave->OnWaveFinsh.Add([this] { ++finished; });
        return wave.get();
    }
    DyingEnemy* Member(engine::GameObject* root, Kind k) {
        engine::GameObject* go = engine::GameObject::Create("Enemy", root->transform());
        auto* info = go->AddComponent<game::EnemyInfomation>();
        // The flag is inverted: 0 is a boss. Ordinary members and bosses share type 3, so this
        // flag alone tells them apart.
        info->isBoss = k == Kind::kBoss ? 0 : 1;
        info->mType = k == Kind::kTrap ? WaveController::kTrapType : 3;
        auto* e = go->AddComponent<DyingEnemy>();
        e->SetHp(100);
        return e;
    }
    // Adds a member to a wave that is already running, the way a spawner would. It is not put into
    // `members`.
    DyingEnemy* Spawned(Kind k) {
        DyingEnemy* e = Member(wave->gameObject(), k);
        wave->AddDynamicEnemy(e);
        return e;
    }
    // Looks at the whole log, so it stays true for later waves until the log is cleared.
    bool Cleared() const { return log.Count("Wave Clear!") > 0; }

    engine::GameObject* plane = nullptr;
    testsupport::FakePlayer* player = nullptr;
    // The Ref turns false once the wave is destroyed, which is how the tests see that it has gone.
    engine::Ref<WaveController> wave;
    std::vector<DyingEnemy*> members;
    std::vector<std::string> bossBar;
    int finished = 0;
};

// Which death clears the wave: the members die in the order given (indices into the wave's members).
struct ClearCase {
    const char* name;
    std::vector<Kind> kinds;
    std::vector<int> deaths;
    int clearedAtDeath;  // 1-based; 0 for never
};

TEST_F(WaveControllerTest, ClearRuleByMembersAndDeaths) {
    using enum Kind;
    // In the case of two bosses, the first boss's death and then the ordinary one leave the wave
    // open, and the second boss clears it at death 3. In the trap case the deaths are 0 and 2, so
    // both traps are still alive when the wave clears.
    const std::vector<ClearCase> cases = {
        {"last ordinary death", {kOrdinary, kOrdinary}, {0, 1}, 2},
        {"traps never hold it open", {kOrdinary, kTrap, kOrdinary, kTrap}, {0, 2}, 2},
        {"the boss clears it while three live", {kOrdinary, kBoss, kOrdinary, kOrdinary}, {1}, 1},
        {"ordinary deaths leave a boss wave open", {kBoss, kOrdinary, kOrdinary}, {1, 2, 0}, 3},
        {"the last of two bosses", {kBoss, kOrdinary, kBoss}, {0, 1, 2}, 3},
        {"a trap-only wave stays open at its traps' deaths", {kTrap, kTrap}, {0, 1}, 0},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The death indices refer to this case's wave only, and a clear line left from the case
        // before would count as this one's.
        members.clear();
        log.Clear();
        MakeWave(c.kinds);
        RunFrames(1);
        int clearedAt = 0;
        // Stops at the first clear, so clearedAt holds the earliest death that brought it; 0 stays
        // if none did.
        for (std::size_t i = 0; i < c.deaths.size() && !clearedAt; ++i) {
            members[static_cast<std::size_t>(c.deaths[i])]->Die();
            if (Cleared()) clearedAt = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(clearedAt, c.clearedAtDeath);
        // Destroyed now rather than left to its delayed end, which would otherwise run into the
        // next case.
        engine::Object::DestroyImmediate(wave->gameObject());
    }
}

TEST_F(WaveControllerTest, BossDeathClearsAtOnceAndTheRestGoWithTheWaveOneAndAHalfSecondsLater) {
    MakeWave({Kind::kBoss, Kind::kOrdinary, Kind::kOrdinary, Kind::kOrdinary});
    RunFrames(1);
    EXPECT_EQ(bossBar, (std::vector<std::string>{"Show"}));
    EXPECT_EQ(wave->mBossCount_, 1);
    EXPECT_EQ(wave->mQuickSerchEnemyObjectSaver_.Count(), 4);

    members[0]->Die();
    EXPECT_EQ(log.Count("Wave Clear!"), 1u);
    // Only the dead boss leaves the lookup; the clear itself removes none of the others.
    EXPECT_EQ(wave->mQuickSerchEnemyObjectSaver_.Count(), 3);
    RunSeconds(0.5);
    EXPECT_EQ(bossBar, (std::vector<std::string>{"Show", "Hide"}));
    // 1.4 s after the death, just short of the end; the 0.2 s further down carries it past 1.5 s.
    RunSeconds(0.9);
    // The three still live and act until the wave goes.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(engine::Ref<DyingEnemy>(members[1]));
    RunSeconds(0.2);
    EXPECT_EQ(finished, 1);
    RunFrames(1);
    EXPECT_FALSE(wave);
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(engine::Ref<DyingEnemy>(members[static_cast<std::size_t>(i)]));
}

TEST_F(WaveControllerTest, RepeatedClearsNotifyOnceAndTrapsAreSetDeadEachTime) {
    MakeWave({Kind::kBoss, Kind::kOrdinary, Kind::kOrdinary, Kind::kTrap});
    RunFrames(1);
    members[0]->Die();
    members[1]->Die();  // a further counted death after the boss clear
    wave->DoForceEndWaveLogic();
    // One line each for the boss's death, the further death and the forced end. The log repeats,
    // while the report below is made once.
    EXPECT_EQ(log.Count("Wave Clear!"), 3u);
    EXPECT_TRUE(members[3]->IsDead());
    RunSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(wave);
}

TEST_F(WaveControllerTest, ForcedEndDestroysTheLivingAndReportsOnce) {
    MakeWave({Kind::kOrdinary, Kind::kOrdinary});
    RunFrames(1);
    engine::Ref<DyingEnemy> a(members[0]);
    wave->DoForceEndWaveLogic();
    // The count and the lookup are emptied within the call, but the enemy objects themselves are
    // gone only after the next frame.
    EXPECT_EQ(wave->mEnemyCount_, 0);
    EXPECT_TRUE(wave->mQuickSerchEnemyObjectSaver_.empty());
    RunFrames(1);
    EXPECT_FALSE(a);
    RunSeconds(1.6);
    EXPECT_EQ(finished, 1);
}

TEST_F(WaveControllerTest, TrapOnlyWaveWarnsAndClearsOnlyBySpawnedDeathOrForcedEnd) {
    MakeWave({Kind::kTrap});
    RunFrames(1);
    EXPECT_TRUE(log.Contains("holds only traps", engine::LogLevel::Warning));
    // A trap is never counted as an enemy to kill, so its death has nothing to bring to zero and
    // the wave stays open.
    EXPECT_EQ(wave->mEnemyCount_, 0);
    members[0]->Die();
    EXPECT_FALSE(Cleared());

    DyingEnemy* spawned = Spawned(Kind::kOrdinary);
    wave->AddDynamicEnemy(spawned);  // offered twice, counted once
    EXPECT_EQ(wave->mEnemyCount_, 1);
    // The total includes the trap, unlike the living count: one trap and one spawned enemy make 2.
    // It does not fall when the enemy dies.
    EXPECT_EQ(wave->mTotalEnemyCount_, 2);
    spawned->Die();
    EXPECT_TRUE(Cleared());
    EXPECT_EQ(wave->mTotalEnemyCount_, 2);
}

TEST_F(WaveControllerTest, ClearedWaveReportsOnlyOnceThePlaneIsActiveAgain) {
    MakeWave({Kind::kOrdinary});
    RunFrames(1);
    plane->SetActive(false);
    members[0]->Die();
    // Twice the usual delay, so only the inactive plane can still be holding the report back.
    RunSeconds(3);
    EXPECT_EQ(finished, 0);
    plane->SetActive(true);
    // The delay has already run out, so two frames are enough for the report.
    RunFrames(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(WaveControllerTest, RandomEnemyIsALivingOneOrNone) {
    MakeWave({Kind::kOrdinary, Kind::kTrap});
    RunFrames(1);
    // The result is certain only because the trap is left out of the draw. It stays out after the
    // other member's death, when the answer is null although the trap still lives.
    EXPECT_EQ(wave->GetRandaomEnemyObject(), members[0]->gameObject());
    members[0]->Die();
    EXPECT_EQ(wave->GetRandaomEnemyObject(), nullptr);
}

TEST_F(WaveControllerTest, LastUnregisteredBossKillsTheWaveAndNotBefore) {
    MakeWave({Kind::kBoss, Kind::kBoss, Kind::kOrdinary});
    RunFrames(1);
    // Unregistering a boss reaches the wave through the GameManager, so the wave has to be its
    // current one.
    gm->mCurrentWaveController_ = wave.get();
    gm->RegisterBoss(members[0]);
    gm->RegisterBoss(members[1]);
    EXPECT_FALSE(wave->IsEveryLivingBossDown());

    members[0]->Die();
    gm->UnregisterBoss(members[0]);
    EXPECT_EQ(members[2]->GetHp(), 100);
    EXPECT_FALSE(wave->IsEveryLivingBossDown());

    // This boss was never killed by the test: unregistering the last one is what brings its HP and
    // the ordinary member's from 100 to 0.
    gm->UnregisterBoss(members[1]);
    EXPECT_EQ(members[1]->GetHp(), 0);
    EXPECT_EQ(members[2]->GetHp(), 0);
    EXPECT_TRUE(wave->IsEveryLivingBossDown());
}

TEST_F(WaveControllerTest, FirstNormalStageDoublesEachEnemysFirstCircle) {
    struct Case {
        int stage;
        float radius;
    };
    // Stage 0 doubles the radius, 0.3 to 0.6; stage 1 leaves it at 0.3.
    for (const Case c : {Case{0, 0.6f}, Case{1, 0.3f}}) {
        SCOPED_TRACE(c.stage);
        members.clear();
        gm->SetCurrentStageIndex(c.stage);
        MakeWave({Kind::kOrdinary});
        // Added before the first frame, because the wave adjusts the circles when it starts. It
        // sits on a child object, so the search has to go below the enemy itself.
        engine::GameObject* body = engine::GameObject::Create("Body", members[0]->transform());
        auto* circle = body->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.3f);
        RunFrames(1);
        EXPECT_FLOAT_EQ(circle->radius(), c.radius);
        engine::Object::DestroyImmediate(wave->gameObject());
    }
}

TEST_F(WaveControllerTest, ColliderSwitchReachesEveryListedEnemyAndTwoChangesNothing) {
    engine::GameObject* root = engine::GameObject::Create("Wave");
    wave = root->AddComponent<WaveController>();
    std::vector<engine::CircleCollider2D*> circles;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Enemy", root->transform());
        go->AddComponent<game::EnemyInfomation>()->isBoss = 1;
        // A real Enemy rather than the fake used elsewhere, since its own collider switching is
        // what is tested.
        auto* enemy = go->AddComponent<game::Enemy>();
        enemy->mEnemyActiveType_ = game::Enemy::EnemyActiveType::eDirect;
        enemy->SetMaxHp(100);
        enemy->SetHp(100);
        circles.push_back(
            engine::GameObject::Create("Body", go->transform())->AddComponent<engine::CircleCollider2D>());
    }
    wave->CheckAndAddEnemy();
    RunFrames(2);
    // Adds two booleans, giving the number of circles switched on, 0 to 2.
    const auto enabled = [&] { return circles[0]->enabled() + circles[1]->enabled(); };
    ASSERT_EQ(enabled(), 2);
    wave->ControlAllColliders(0);
    EXPECT_EQ(enabled(), 0);
    // Tried while both are off, so a 2 that switched them on would show.
    wave->ControlAllColliders(2);
    EXPECT_EQ(enabled(), 0);
    wave->ControlAllColliders(1);
    EXPECT_EQ(enabled(), 2);
}

// The first enemy of each wave whose ignore-hits time ends announces that wave, the next wave too.
TEST_F(WaveControllerTest, EachWaveIsAnnouncedOnceByItsFirstEnemyOutOfItsIgnoreTime) {
    std::vector<std::string> heard;
    game::UI_Manager::GetInstance()->RegisterRefreshEvent(
        plane, [&heard](const std::string& p) { heard.push_back(p); }, "PlayerEvent");
    for (int w = 1; w <= 2; ++w) {
        engine::GameObject* root = engine::GameObject::Create("Wave");
        root->AddComponent<WaveController>();
        std::vector<game::Enemy*> enemies;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Enemy", root->transform());
            go->AddComponent<game::EnemyInfomation>()->isBoss = 1;
            enemies.push_back(go->AddComponent<game::Enemy>());
            enemies.back()->mEnemyActiveType_ = game::Enemy::EnemyActiveType::eDirect;
            enemies.back()->SetMaxHp(100);
            enemies.back()->SetHp(100);
        }
        RunFrames(1);
        // Both enemies leave their ignore time within the half second that follows, yet only one
        // announcement may come of it.
        for (game::Enemy* e : enemies) e->SetIgnoreAttackTime(0.1f, true);
        RunSeconds(0.5);
        // The list keeps growing over the waves: one entry after the first, two after the second.
        // A second enemy announcing its wave again would make it too long.
        EXPECT_EQ(heard, std::vector<std::string>(static_cast<std::size_t>(w), "NewWaveStart")) << "wave " << w;
        engine::Object::DestroyImmediate(root);
    }
}

}  // namespace

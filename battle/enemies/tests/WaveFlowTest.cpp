/*
 * Plays a battle from start to results over wave files written on the spot. RealWaves turns short
 * strings into wave resources and hands their list to the game manager; RunUntilWave then steps
 * the battle until the wanted controller is running, and KillCounted finishes its members. The
 * order matters: the stage setup and the waves must be in place before StartBattle, and a wave
 * must have started before its enemies are killed.
 */
#include "battle/enemies/WaveController.h"
#include "battle/enemies/tests/DyingEnemy.h"
#include "framework/data/EnemyInfomation.h"
#include "tests/support/BattleFlowTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

ENGINE_REGISTER_TYPE(testsupport::DyingEnemy)
ENGINE_REGISTER_TYPE(testsupport::FakeLoadingSkelo)
ENGINE_REGISTER_TYPE(testsupport::FakeSelectPlane)
ENGINE_REGISTER_TYPE(testsupport::FakeInGame)

namespace {

using game::WaveController;

// The controller's battle flow over real wave roots: template i of the wave list holds members of the kinds
// given ('o' ordinary, 't' trap, 'b' boss).
class WaveFlowTest : public testsupport::BattleFlowTest {
protected:
    // Each letter becomes one child named E0, E1 and so on, plus a reference to it in
    // mEnemiesList_, so list order equals letter order. "oto" gives both counts the value 3, trap
    // included, with mType 3, 6, 3. A 'b' is the member written with isBoss 0.
    void RealWaves(const std::vector<std::string>& waves) {
        waveList = std::make_unique<game::BulletGroupList>();
        for (std::size_t i = 0; i < waves.size(); ++i) {
            std::string refs, children;
            for (std::size_t k = 0; k < waves[i].size(); ++k) {
                const char kind = waves[i][k];
                const std::string sep = k ? ", " : "";
                refs += fmt::format(R"({}{{"$ref": "E{}", "$component": "DyingEnemy"}})", sep, k);
                children += fmt::format(R"({}{{"name": "E{}", "components": [
                    {{"$type": "EnemyInfomation", "isBoss": {}, "mType": {}}}, {{"$type": "DyingEnemy"}}]}})",
                                        sep, k, kind == 'b' ? 0 : 1, kind == 't' ? 6 : 3);
            }
            // The list names the wave by a prefab path with a backslash, while the resource is
            // written as Waves/R0.json, so the test also relies on loading to match the two.
            waveList->assetPaths.push_back(fmt::format("Assets/Resources/Waves\\R{}.prefab", i));
            res.Write(fmt::format("Waves/R{}.json", i),
                      fmt::format(R"({{"name": "R{}", "components": [{{"$type": "WaveController",
                          "mTotalEnemyCount_": {}, "mEnemyCount_": {}, "mEnemiesList_": [{}]}}], "children": [{}]}})",
                                  i, waves[i].size(), waves[i].size(), refs, children));
        }
        // The fixture's waveList stays the owner, so it has to outlive the battle's use of this
        // pointer.
        gm->mAllWavesData_ = waveList.get();
    }
    WaveController* Current() const { return dynamic_cast<WaveController*>(gm->mCurrentWaveController_.get()); }
    // Until the wave of that counter has started.
    bool RunUntilWave(int counter) {
        return RunUntil(
            [&] {
                return gm->FightStatus == Fight::eFighting && gm->mCurrentWave_ == counter && Current() &&
                       Current()->HasStarted();
            },
            3000);
    }
    // Every counted member of the running wave dies, in list order.
    void KillCounted() {
        // The loop walks a copy because a death may change the controller's own list. Traps are
        // skipped: for "oto" only E0 and E2 die, and the wave still has to clear. It stops once
        // the finish logic has run, leaving later members alone.
        for (const auto& e : std::vector(Current()->mEnemiesList_)) {
            auto* enemy = dynamic_cast<testsupport::DyingEnemy*>(e.get());
            const auto* info = enemy ? enemy->GetComponent<game::EnemyInfomation>() : nullptr;
            if (enemy && info && info->mType != WaveController::kTrapType && !enemy->IsDead()) enemy->Die();
            if (Current() && Current()->mIsWaveFinshLogicCalled_) return;
        }
    }
};

TEST_F(WaveFlowTest, ThreeRealWavesClearOneAfterAnotherToTheResults) {
    Stages(1, 3);
    RealWaves({"oo", "oto", "booo"});
    StartBattle(0);
    ASSERT_TRUE(RunUntilWave(2));
    engine::Ref<WaveController> first(Current());
    KillCounted();
    ASSERT_TRUE(RunUntilWave(3));
    // The reference must read as empty by now: the first controller is gone once the next wave
    // runs.
    EXPECT_FALSE(first);
    KillCounted();
    ASSERT_TRUE(RunUntilWave(4));
    // The boss wave: its boss dies first and the wave is over with its three minions alive.
    Current()->mEnemiesList_[0]->OnDead.Invoke(Current()->mEnemiesList_[0]->gameObject());
    ASSERT_TRUE(RunUntil([&] { return Window("UI_GameOver"); }, 3000));
    EXPECT_EQ(log.Count("Wave Clear!"), 3u);
    // Waves ran at counters 2, 3 and 4, and clearing the last one moves the counter on to 5.
    EXPECT_EQ(gm->mCurrentWave_, 5);
}

}  // namespace

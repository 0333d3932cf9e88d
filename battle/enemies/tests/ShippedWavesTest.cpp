/*
 * Loads the packaged wave templates and checks that they meet the rules a battle relies on. An
 * entry of the wave list goes through ResourcePath to become a loadable path, then Problems
 * inspects the stored template and runs an instance of it for a second; an empty result means the
 * wave passes. The first stage takes a longer route: Candidates turns each wave's draw text into
 * indices into that same list, and the waves they name get the same check. The last two tests feed
 * Problems a bad wave written on the spot and follow a boss wave's counts as it runs.
 */
#include "battle/enemies/WaveController.h"
#include "battle/enemies/tests/PackagedTablesTest.h"
#include "bullets/BulletEmitterAsset.h"
#include "bullets/BulletEmitterGroup.h"
#include "bullets/BulletEmitterGroupAsset.h"
#include "controller/GameManager.h"
#include "framework/data/BulletGroupList.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/data/GameDataAsset.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "tests/support/TempResRoot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <vector>

namespace {

using game::WaveController;

// The wave list's "Assets/Resources/<path>.prefab" as a packaged resource path.
std::string ResourcePath(std::string path) {
    static constexpr std::string_view kPrefix = "Assets/Resources/";
    static constexpr std::string_view kExtension = ".prefab";
    // An entry without either end gives an empty string, which the list test asserts against. The
    // prefix ends in a slash and the extension holds none, so the two cannot overlap and the
    // length below cannot go under zero. "Assets/Resources/Waves/A.prefab" becomes "Waves/A".
    if (!path.starts_with(kPrefix) || !path.ends_with(kExtension)) return {};
    path = path.substr(kPrefix.size(), path.size() - kPrefix.size() - kExtension.size());
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Every wave number a candidate text ("a/b:c") can draw; -1 for a piece that is not a number.
std::set<int> Candidates(const std::string& text) {
    // A set, so a wave named twice in one text is checked once.
    std::set<int> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find_first_of("/:", start);
        const std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        int v = -1;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // from_chars stops at the first character that is not part of a number, so the end must
        // also be the end of the piece: "3/5:x" gives 3, 5 and -1, and "3x" gives -1 rather than
        // 3. An empty text is one empty piece and so gives -1 as well, which the caller's range
        // check refuses.
        out.insert(ec == std::errc() && end == piece.data() + piece.size() && !piece.empty() ? v : -1);
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

class ShippedWavesTest : public testsupport::PackagedTablesTest {
protected:
    // What is wrong with the wave template at `path`, one line each; nothing for a wave fit to ship: it loads,
    // its stored total is the length of its list, something in it counts toward the clear, no enemy fires a
    // homing shot (a plane that keeps moving must be able to dodge every shot), and making it and running its
    // first second logs no warning.
    std::vector<std::string> Problems(const std::string& path) {
        std::vector<std::string> out;
        const auto fail = [&](const std::string& what) { out.push_back(path + ": " + what); };
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>(path).get();
        const WaveController* stored = prefab ? prefab->GetComponent<WaveController>() : nullptr;
        // Everything further down reads through `stored` or `prefab`, so a template that did not
        // load ends the check with this one line.
        if (!stored) {
            fail("no wave template with a WaveController");
            return out;
        }
        if (stored->mTotalEnemyCount_ != static_cast<int>(stored->mEnemiesList_.size()))
            fail("stored total " + std::to_string(stored->mTotalEnemyCount_) + " is not the list's length");
        // An empty slot in the list does not count. An enemy without an EnemyInfomation does,
        // since only the trap type is left out of the clear.
        const bool counts = std::any_of(stored->mEnemiesList_.begin(), stored->mEnemiesList_.end(), [](const auto& e) {
            const auto* info = e ? e->template GetComponent<game::EnemyInfomation>() : nullptr;
            return e && (!info || info->mType != WaveController::kTrapType);
        });
        if (!counts) fail("nothing in it counts toward the clear");
        for (const game::BulletEmitterGroup* group : prefab->GetComponentsInChildren<game::BulletEmitterGroup>(true)) {
            const game::BulletEmitterGroupAsset* asset = group->mBulletEmitterGroupAsset_.get();
            // A group without an asset skips the loop, and an emitter slot without one is passed
            // over; neither is reported as a problem here.
            for (std::size_t i = 0; asset && i < asset->mAllEmitters_.size(); ++i)
                if (const auto* emitter = asset->mAllEmitters_[i].mBulletEmitterAsset_.get();
                    emitter && emitter->mEnableFollowMode_)
                    fail(group->gameObject()->name() + "'s emitter " + std::to_string(i) + " homes in on the plane");
        }
        // Problems runs many times within one test, so the log is emptied first and the entries
        // read below belong to this wave's run alone.
        log.Clear();
        engine::GameObject* wave = engine::Object::Instantiate(prefab);
        RunSeconds(1);
        for (const auto& entry : log.Entries())
            if (entry.level >= engine::LogLevel::Warning) fail(entry.text);
        // Removed at once, so that this wave's enemies are not still running, and logging, while
        // the next template is checked.
        engine::Object::DestroyImmediate(wave);
        return out;
    }
};

TEST_F(ShippedWavesTest, EveryWaveOfTheListShipsClean) {
    const auto list = engine::Resources::Load<game::BulletGroupList>("ScenePrefab/GameWaves/GameWaveList");
    ASSERT_TRUE(list);
    // An empty list would let the loop pass without checking a single wave.
    ASSERT_FALSE(list->assetPaths.empty());
    for (const std::string& entry : list->assetPaths) {
        const std::string path = ResourcePath(entry);
        ASSERT_FALSE(path.empty()) << entry;
        const auto problems = Problems(path);
        // An expectation rather than an assertion, so one run names every faulty wave of the list.
        EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
    }
}

// The first stage flies to its end on the packaged tables: each of its waves draws only waves the list ships
// clean, and its last wave is a boss's.
TEST_F(ShippedWavesTest, EveryWaveOfTheFirstStageDrawsAShippedWaveAndItEndsOnABoss) {
    const auto list = engine::Resources::Load<game::BulletGroupList>("ScenePrefab/GameWaves/GameWaveList");
    ASSERT_TRUE(list);
    game::GameRunningData* model = gm->GetRunningData();
    model->InitStageData(*gm->mEditorDataKesh_);
    // The stage data must come out of the packaged table without a complaint before its waves are
    // worth reading.
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
    ASSERT_FALSE(model->GetShowStageData().empty());
    const game::StageData& stage = *model->GetShowStageData()[0];
    ASSERT_EQ(stage.mBattleWaveDataList_.size(), 10u);
    const int listed = static_cast<int>(list->assetPaths.size());
    for (std::size_t w = 0; w < stage.mBattleWaveDataList_.size(); ++w) {
        const std::string& text = stage.mBattleWaveDataList_[w].mWaveCreateRandomStr_;
        SCOPED_TRACE(fmt::format("wave {} draws \"{}\"", w, text));
        for (const int n : Candidates(text)) {
            // Must come before the index into the list: a piece that was not a number arrives as
            // -1 and stops the test here.
            ASSERT_TRUE(n >= 0 && n < listed) << n << " is not in the wave list of " << listed;
            const std::string path = ResourcePath(list->assetPaths[n]);
            const auto problems = Problems(path);
            EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
            // Only the last wave has to hold a boss; with ten waves that is w = 9. Each candidate
            // of its draw is checked, since any of them may be the one drawn.
            if (w + 1 != stage.mBattleWaveDataList_.size()) continue;
            const auto* wave = engine::Resources::Load<engine::GameObject>(path)->GetComponent<WaveController>();
            EXPECT_TRUE(std::any_of(wave->mEnemiesList_.begin(), wave->mEnemiesList_.end(),
                                    [](const auto& e) {
                                        const auto* info =
                                            e ? e->template GetComponent<game::EnemyInfomation>() : nullptr;
                                        // isBoss reads the other way round: 0 marks a boss, 1 an
                                        // ordinary enemy.
                                        return info && info->isBoss == 0;
                                    }))
                << path << " holds no boss";
        }
    }
}

TEST_F(ShippedWavesTest, ATrapOnlyWaveIsRefused) {
    testsupport::TempResRoot res;
    // The stored total of 1 matches the one listed member, so the length check stays quiet. The
    // member's type 6 is the trap type, which leaves two complaints in order: the one from the
    // stored list, then the warning the running wave logs.
    res.Write("Waves/TrapOnly.json", R"({"name": "TrapOnly",
        "components": [{"$type": "WaveController", "mTotalEnemyCount_": 1, "mEnemyCount_": 1,
                        "mEnemiesList_": [{"$ref": "Trap", "$component": "DyingEnemy"}]}],
        "children": [{"name": "Trap", "components": [
            {"$type": "EnemyInfomation", "mType": 6, "isBoss": 1}, {"$type": "DyingEnemy"}]}]})");
    const auto problems = Problems("Waves/TrapOnly");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("nothing in it counts"), std::string::npos);
    EXPECT_NE(problems[1].find("holds only traps"), std::string::npos);
}

TEST_F(ShippedWavesTest, TheBossWavesSpawnerAddsAnEnemyBesideItsBoss) {
    engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("Waves/Stage0_Wave2").get();
    ASSERT_TRUE(prefab);
    engine::Ref<WaveController> wave(engine::Object::Instantiate(prefab)->GetComponent<WaveController>());
    // Set before the second runs, so the GameManager already names this wave while its spawner
    // works.
    gm->mCurrentWaveController_ = wave.get();
    RunSeconds(1);
    EXPECT_EQ(wave->mBossCount_, 1);
    // Both counts take in the spawned enemy: it adds to the total and to those still to be killed,
    // and nothing has died yet.
    EXPECT_EQ(wave->mTotalEnemyCount_, 5);
    EXPECT_EQ(wave->mEnemyCount_, 5);
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

}  // namespace

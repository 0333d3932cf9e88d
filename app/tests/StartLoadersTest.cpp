// The start-up's record loaders as the game links them: every name the start order lists has its loader, and a
// fresh start on the packaged tables reaches the menu without a warning from a table, a loader or an asset.
#include "app/tests/InProcessBoot.h"

#include "model/GameStartLoaders.h"
#include "platform/engine/Log.h"
#include "screens/road/RoadLog.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace apptest {
namespace {

TEST(StartLoadersTest, EveryListedLoaderIsRegistered) {
    for (const auto& group : game::GameStartLoaders::Order())
        for (const std::string& name : group) EXPECT_TRUE(game::GameStartLoaders::IsRegistered(name)) << name;
}

// A new player's start goes from the splash into the first battle: the loaders have all run by then.
TEST(StartLoadersTest, FreshStartOnPackagedTablesLogsNoWarning) {
    // A folder of its own: a shared one is written by the other tests running at once.
    testsupport::TempPersistentRoot root;
    engine::LogCapture log;
    game::RoadLog road;
    ASSERT_TRUE(StartInProcess(false, road));
    const auto inBattle = [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "battle"; };
    StepRoad(road, inBattle);
    ASSERT_TRUE(inBattle(road));
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

}  // namespace
}  // namespace apptest

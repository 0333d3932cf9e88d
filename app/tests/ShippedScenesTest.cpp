// Every scene file shipped in res/ loads without a single warning, with every module's types linked as the game
// links them.
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

class ShippedScenesTest : public EngineTest {};

TEST_F(ShippedScenesTest, EveryShippedSceneLoadsCleanly) {
    const fs::path folder = fs::path(engine::Resources::Root()) / "Scenes";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow(name));
        EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
        ++scenes;
    }
    EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace testsupport

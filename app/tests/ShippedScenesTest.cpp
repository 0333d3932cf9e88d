// Every scene file shipped in res/ loads without a single warning, with every module's types linked as the game
// links them; every scroll list of the packaged UI templates names the content it moves.
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollRect.h"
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

// A list whose scroll view does not name its content cannot be dragged, and a recycling list then puts its rows at
// the scene's root, off screen (the equipment page's bag showed nothing). Every scroll view must name its content.
TEST_F(ShippedScenesTest, EveryScrollListOfThePackagedTemplatesNamesItsContent) {
    const fs::path ui = fs::path(engine::Resources::Root()) / "UI";
    std::string unnamed;
    int lists = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = fs::relative(entry.path(), engine::Resources::Root()).replace_extension().string();
        auto* root = dynamic_cast<engine::GameObject*>(engine::Resources::Load(path).get());
        if (!root) continue;
        for (const engine::ScrollRect* list : root->GetComponentsInChildren<engine::ScrollRect>(true)) {
            ++lists;
            if (!list->content()) unnamed += path + ": " + list->gameObject()->name() + "\n";
        }
    }
    EXPECT_GT(lists, 0);
    EXPECT_EQ(unnamed, "");
}

}  // namespace
}  // namespace testsupport

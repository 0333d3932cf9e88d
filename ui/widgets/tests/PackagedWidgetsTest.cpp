#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/TestData.h"
#include "tests/support/WidgetTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every packaged widget and window template of the shared widgets instantiates with no warning: every
// reference resolves and every field names a field of its component.
class PackagedWidgetsTest : public testsupport::WidgetTest {};

TEST_F(PackagedWidgetsTest, EveryTemplateLoadsAndInstantiatesCleanly) {
    const std::filesystem::path root = testsupport::PackagedResRoot();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(root / "UI/Widgets"))
        paths.push_back("UI/Widgets/" + entry.path().stem().string());
    for (const char* window : {"UI_GotItem", "UI_GotItem_HaveDesc"})
        paths.push_back(std::string("UI/Windows/") + window);
    for (const auto& path : paths) CopyPackaged(path);
    StartUi();
    for (const auto& path : paths) {
        log.Clear();
        engine::Ref<engine::Object> loaded = engine::Resources::Load(path);
        ASSERT_TRUE(loaded) << path;
        if (auto* go = dynamic_cast<engine::GameObject*>(loaded.get())) engine::Object::Instantiate(go);
        EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << path << "\n" << log.Text();
    }
}

}  // namespace

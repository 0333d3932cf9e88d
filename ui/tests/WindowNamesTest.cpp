#include "tests/support/TestData.h"
#include "ui/WindowNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace game {
namespace {

// A window named from below the screens opens only when the packaged registry has it.
TEST(WindowNamesTest, EveryNameIsAPackagedWindow) {
    const auto registry = nlohmann::json::parse(testsupport::ReadPackagedText("VELKData/UI_WindowRegisterData.json"));
    std::set<std::string> registered;
    for (const auto& entry : registry.at("dataList_")) registered.insert(entry.at("registName_").get<std::string>());
    std::set<std::string_view> seen;
    for (const std::string_view name : WindowNames::kAll) {
        EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
        EXPECT_TRUE(registered.count(std::string(name))) << name << " is not a registered window";
    }
}

}  // namespace
}  // namespace game

#include "tests/support/SourceScan.h"
#include "tests/support/TestData.h"
#include "ui/WindowNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace game {
namespace {

std::set<std::string> Registered(std::string_view registry) {
    const auto json = nlohmann::json::parse(testsupport::ReadPackagedText(registry));
    std::set<std::string> names;
    for (const auto& entry : json.at("dataList_")) names.insert(entry.at("registName_").get<std::string>());
    return names;
}

// A window named by its constant opens only when the packaged registry has it and its template is packaged.
TEST(WindowNamesTest, EveryNameIsAPackagedWindowWithItsTemplate) {
    const std::set<std::string> registered = Registered("VELKData/UI_WindowRegisterData.json");
    std::set<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::PackagedResRoot() / "UI"))
        if (entry.path().extension() == ".json") templates.insert(entry.path().stem().string());
    ASSERT_FALSE(templates.empty()) << "no templates under " << testsupport::PackagedResRoot() / "UI";
    std::set<std::string_view> seen;
    for (const std::string_view name : WindowNames::kAll) {
        EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
        EXPECT_TRUE(registered.count(std::string(name))) << name << " is not a registered window";
        EXPECT_TRUE(templates.count(std::string(name))) << name << " has no template under res/UI";
    }
}

// The window and screen sources name every window by its constant: a text would be a misspelling nothing catches.
// Fails on a registered window's name written as a text anywhere, and on a text given to a call that takes a window
// (a layer's name is the one text such a call takes).
TEST(WindowNamesTest, TheSourcesNameWindowsByTheirConstants) {
    const std::set<std::string> windows = Registered("VELKData/UI_WindowRegisterData.json");
    const std::set<std::string> layers = Registered("VELKData/UI_LayerRegisterData.json");
    const char* const windowCalls[] = {
        "CreateAndAddWindowByName", "GetWindow",   "IsWindowExist", "RemoveWindowByName", "OpenPopUp",
        "OpenPopUpObject",          "IsPopUpOpen", "CreatePopUp",   "OpenWindow"};
    std::size_t read = 0;
    for (const char* folder : {"ui", "screens"}) {
        testsupport::ForEachGameSource(folder, [&](const std::string& where, const std::string& source) {
            if (where == "ui/WindowNames.h") return;
            ++read;
            const std::string text = testsupport::WithoutComments(source);
            std::set<int> told;
            const auto fail = [&](std::size_t at, const std::string& what) {
                const int line = testsupport::LineAt(text, at);
                if (told.insert(line).second) ADD_FAILURE() << where << ":" << line << ": " << what;
            };
            for (const char* call : windowCalls) {
                for (const std::size_t open : testsupport::CallsOf(text, call)) {
                    for (const std::string& arg : testsupport::CallArguments(text, open)) {
                        if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') continue;
                        const std::string name = arg.substr(1, arg.size() - 2);
                        if (!layers.count(name))
                            fail(open, std::string(call) + " names window \"" + name +
                                           "\" by a text, not by its WindowNames constant");
                    }
                }
            }
            for (const auto& [at, name] : testsupport::StringLiterals(text))
                if (windows.count(name))
                    fail(at, "window \"" + name + "\" is named by its text, not by its WindowNames constant");
        });
    }
    EXPECT_GT(read, 0u) << "no sources under " << testsupport::SourceRoot();
}

}  // namespace
}  // namespace game

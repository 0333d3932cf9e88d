/*
 * Checks how the exit dialog finds its children by name, once with the packaged layout and once
 * with a layout that lacks the exit button. The fixture writes the layer and window registers and
 * both layouts into test resources, starts the window manager on them and opens a scene. The tests
 * then open a window by its registered name and read its members and the log.
 */
#include "platform/engine/GameObject.h"
#include "screens/menu/UI_Tips_ExitGame.h"
#include "tests/support/TestData.h"
#include "tests/support/UiTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using game::UI_Manager;
using game::UI_Tips_ExitGame;

constexpr const char* kLayers = R"({"$type": "UI_LayerRegisterData", "dataList_": [
  {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})";
// Two registered names lead to two layouts that carry the same dialog component, so a test picks
// the intact or the broken one by name alone.
constexpr const char* kWindows = R"({"$type": "UI_WindowRegisterData", "dataList_": [
  {"registName_": "UI_Tips_ExitGame", "windowResourcePath_": "Win/Exit"},
  {"registName_": "Broken", "windowResourcePath_": "Win/Broken"}]})";
// The dialog with its exit button renamed away.
constexpr const char* kBroken = R"({"name": "UI_Tips_ExitGame", "rect": {}, "components": [
  {"$type": "Canvas"}, {"$type": "UI_Window", "autoRegister_": false}, {"$type": "UI_Tips_ExitGame"}],
  "children": [{"name": "Panel", "rect": {}, "components": [{"$type": "UI_Base", "generateMember_": true},
    {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Bg_Frame", "rect": {}, "components": [{"$type": "Image"}], "children": [
    {"name": "Text_Content", "rect": {}, "components": [{"$type": "Text"}]},
    {"name": "Btn_Continue", "rect": {}, "components": [{"$type": "Image"}, {"$type": "Button"}], "children": [
      {"name": "Text_Continue", "rect": {}, "components": [{"$type": "Text"}]}]},
    {"name": "Btn_Ok", "rect": {}, "components": [{"$type": "Image"}, {"$type": "Button"}]}]}]})";

class ExitDialogHolderTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The registers and layouts are written before the manager starts and before a window is
        // asked for.
        res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
        res.Write("VELKData/UI_WindowRegisterData.json", kWindows);
        // The real packaged layout is read instead of a copy, so renaming a child there makes the
        // test fail.
        res.Write("Win/Exit.json", testsupport::ReadPackagedText("UI/Windows/UI_Tips_ExitGame.json"));
        res.Write("Win/Broken.json", kBroken);
        ui = StartUiManager();
        OpenScene("Menu");
    }
    UI_Tips_ExitGame* Open(const std::string& name) {
        return ui->CreateAndAddWindowByName<UI_Tips_ExitGame>(name, "PopUp", UI_Manager::UIAddType::eSuperposition);
    }
    UI_Manager* ui = nullptr;
};

TEST_F(ExitDialogHolderTest, PackagedDialogBindsEveryChildAndContinueCloses) {
    UI_Tips_ExitGame* dialog = Open("UI_Tips_ExitGame");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Panel && dialog->Text_Content && dialog->Btn_Continue && dialog->Btn_Exit);
    // The binding messages start with the class name in brackets, so a count of zero means that no
    // child was reported.
    EXPECT_EQ(log.Count("[UI_Tips_ExitGame]"), 0);
    RunFrames(1);
    dialog->Btn_Continue->onClick().Invoke();
    // The removal is given two frames to finish before the window is looked up.
    RunFrames(2);
    EXPECT_EQ(ui->GetWindow<engine::GameObject>("UI_Tips_ExitGame", "PopUp"), nullptr);
}

TEST_F(ExitDialogHolderTest, AMissingChildLogsOneLineAndTheDialogStillOpens) {
    UI_Tips_ExitGame* dialog = Open("Broken");
    ASSERT_NE(dialog, nullptr);
    // The layout calls the button Btn_Ok, so the lookup of Btn_Exit finds nothing.
    EXPECT_EQ(log.Count("[UI_Tips_ExitGame] child \"Btn_Exit\" is missing"), 1);
    EXPECT_EQ(log.Count("[UI_Tips_ExitGame] child \"Text_Exit\" is missing"), 1) << "its label goes with it";
    // Together with the two single lines above, a total of 2 shows that no other child was
    // reported.
    EXPECT_EQ(log.Count("[UI_Tips_ExitGame]"), 2);
    EXPECT_FALSE(dialog->Btn_Exit);
    EXPECT_TRUE(dialog->Btn_Continue);
    RunFrames(1);
    // The manager knows the window by its registered name "Broken", although the object in the
    // layout is called UI_Tips_ExitGame.
    EXPECT_EQ(ui->GetWindow<engine::GameObject>("Broken", "PopUp"), dialog->gameObject());
    EXPECT_TRUE(dialog->gameObject()->activeInHierarchy());
}

}  // namespace

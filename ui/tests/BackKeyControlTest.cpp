#include "platform/engine/GameObject.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "tests/support/GameStandIns.h"
#include "tests/support/UiTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::GameObject;
using game::BackKeyControl;
using game::UI_Manager;

constexpr const char* kLayers = R"({"$type": "UI_LayerRegisterData", "dataList_": [
  {"registName_": "Common"}, {"registName_": "PopUp"}, {"registName_": "TopMost"}]})";
// Both windows share one plain prefab, since the tests ask only whether a window is open, not what
// it shows.
constexpr const char* kWindows = R"({"$type": "UI_WindowRegisterData", "dataList_": [
  {"registName_": "UI_Tips_ExitGame", "windowResourcePath_": "Win/Plain"},
  {"registName_": "UI_Pause", "windowResourcePath_": "Win/Plain"}]})";
constexpr const char* kPlainWindow =
    R"({"name": "Plain", "components": [{"$type": "UI_Window", "autoRegister_": false}]})";

class BackKeyControlTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The resources go in before the manager starts, so the layers and window paths are there
        // whenever it reads them.
        res.Write("VELKData/UI_LayerRegisterData.json", kLayers);
        res.Write("VELKData/UI_WindowRegisterData.json", kWindows);
        res.Write("Win/Plain.json", kPlainWindow);
        ui = StartUiManager();
        OpenScene("Menu");
        keys = BackKeyControl::GetInstance();
    }
    void PressBack() {
        engine::InputInjector::PressKey(engine::KeyCode::Escape);
        // The injected key takes effect only as frames run, so results may be checked only after
        // this.
        RunFrames(2);
    }

    testsupport::StandInGame game;
    UI_Manager* ui = nullptr;
    BackKeyControl* keys = nullptr;
};

TEST_F(BackKeyControlTest, MainMenuAloneAsksToLeaveThenTheDialogClosesItself) {
    keys->registUIWindow(Make("UI_MainMenu"), [] {});
    PressBack();
    GameObject* dialog = ui->GetWindow<GameObject>("UI_Tips_ExitGame", "PopUp");
    ASSERT_NE(dialog, nullptr);

    int closed = 0;
    // The dialog's action here only counts and closes nothing, so the dialog is still open
    // afterwards and is the one window in the count below.
    keys->registUIWindow(dialog, [&] { ++closed; });
    PressBack();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->GetAllUIWindowCount(), 1);
}

// One battle state and whether Escape should open the pause window in it.
struct BattleCase {
    const char* name;
    bool pvp;
    bool clickResponse;
    bool pauseOpens;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const BattleCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKeyBattleTest : public BackKeyControlTest, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(BackKeyBattleTest, BattleAlonePausesOnlyOutsidePvpWhileClicksAreAccepted) {
    game.inGameExist = true;
    game.currentStagePvp = GetParam().pvp;
    game.clickResponse = GetParam().clickResponse;
    keys->registUIWindow(Make("UI_InGame"), [] {});
    PressBack();
    EXPECT_EQ(ui->GetWindow<GameObject>("UI_Pause", "TopMost") != nullptr, GetParam().pauseOpens);
    EXPECT_EQ(ui->GetAllUIWindowCount(), 0);  // "TopMost" is never counted
}

// Each refusing case turns off one condition of "Battle": the stage is PvP, or clicks are refused.
// The lambda turns the case name into the test name's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, BackKeyBattleTest,
                         ::testing::Values(BattleCase{"Battle", false, true, true},
                                           BattleCase{"PvpStage", true, true, false},
                                           BattleCase{"ClicksRefused", false, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(BackKeyControlTest, TopCloseActionRunsOnceWhileItsWindowIsClosing) {
    keys->registUIWindow(Make("UI_MainMenu"), [] {});
    GameObject* top = Make("UI_Setting");
    int runs = 0;
    keys->registUIWindow(top, [&] {
        ++runs;
        game.clickResponse = false;  // the close control refuses clicks while the exit plays
    });
    PressBack();
    // Comes while the first close is still under way: the window is still registered, yet its
    // action must not run a second time.
    PressBack();
    EXPECT_EQ(runs, 1);

    // Removal ends the close: clicks, which the action turned off, are accepted again, and only
    // the menu stays listed.
    keys->removeUIWindow(top);  // its destroy hook
    EXPECT_TRUE(game.clickResponse);
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 1);
}

TEST_F(BackKeyControlTest, ReRegisteringKeepsThePlaceAndListenersHearEveryChange) {
    int told = 0;
    auto id = BackKeyControl::mOpenOrCloseUICallBack.Add([&] { ++told; });
    GameObject* first = Make("First");
    GameObject* second = Make("Second");
    std::string closed;
    keys->registUIWindow(first, [&] { closed = "first"; });
    keys->registUIWindow(second, [&] { closed = "second"; });
    // Replaces the action but not the position, so "second" stays on top and answers the next
    // press. Listeners are told all the same, which makes three calls.
    keys->registUIWindow(first, [&] { closed = "first again"; });
    EXPECT_EQ(told, 3);

    PressBack();
    EXPECT_EQ(closed, "second");

    // Removing a window that is not in the list changes nothing, so nobody is told.
    keys->removeUIWindow(Make("NeverRegistered"));
    EXPECT_EQ(told, 3);
    keys->removeUIWindow(second);
    EXPECT_EQ(told, 4);
    keys->registUIWindow(second, [] {});
    // The registration above takes told from 4 to 5; clearing the whole list adds no call of its
    // own.
    keys->removeAllUIWindow();
    EXPECT_EQ(told, 5);
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 0);
    // The callback list is static and outlives the test, while the lambda refers to the local
    // told; left in place, it would be called later with a dangling reference.
    BackKeyControl::mOpenOrCloseUICallBack.Remove(id);
}

TEST_F(BackKeyControlTest, EmptyCloseActionMakesTheKeyDoNothing) {
    keys->registUIWindow(Make("UI_MainMenu"), [] {});
    // A null action is not the same as an empty lambda: the window still takes the top place and
    // swallows the key, so the menu below never gets to ask about leaving.
    keys->registUIWindow(Make("Busy"), nullptr);
    PressBack();
    EXPECT_EQ(ui->GetWindow<GameObject>("UI_Tips_ExitGame"), nullptr);
}

TEST_F(BackKeyControlTest, WindowDestroyedWithoutLeavingIsDroppedAndNeverRun) {
    int told = 0;
    auto id = BackKeyControl::mOpenOrCloseUICallBack.Add([&] { ++told; });
    std::string closed;
    keys->registUIWindow(Make("Bottom"), [&] { closed = "bottom"; });
    keys->registUIWindow(Make("Middle"), [&] { closed = "middle"; });
    GameObject* top = Make("ForgotToLeave");
    keys->registUIWindow(top, [&] { closed = "dead"; });
    GameObject::DestroyImmediate(top);
    // Forgets the three registrations, so told counts only what follows the destruction.
    told = 0;

    EXPECT_EQ(keys->GetRegistUIWindowCount(), 2);
    // "Middle" is now the topmost live window. Its action only records a name and removes nothing,
    // so the single notification comes from dropping the dead one.
    PressBack();
    EXPECT_EQ(closed, "middle");
    EXPECT_EQ(told, 1);  // the drop is a removal
    EXPECT_TRUE(log.Contains("dropped 1 destroyed window", engine::LogLevel::Warning));
    BackKeyControl::mOpenOrCloseUICallBack.Remove(id);
}

TEST_F(BackKeyControlTest, BackWithNoLiveWindowDoesNothing) {
    int runs = 0;
    GameObject* menu = Make("UI_MainMenu");
    GameObject* other = Make("Other");
    keys->registUIWindow(menu, [&] { ++runs; });
    keys->registUIWindow(other, [&] { ++runs; });
    GameObject::DestroyImmediate(menu);
    GameObject::DestroyImmediate(other);
    // Dead entries neither run their actions nor count as a lone main menu, so no exit dialog
    // appears either.
    PressBack();
    PressBack();  // nothing was registered at all by now
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(keys->GetRegistUIWindowCount(), 0);
    EXPECT_EQ(ui->GetWindow<GameObject>("UI_Tips_ExitGame"), nullptr);
}

}  // namespace

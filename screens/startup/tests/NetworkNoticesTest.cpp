/*
 * Drives the start-up notices through their own buttons and the back key, and checks what closes
 * them and what they leave behind. A test opens a window through UI_Manager or the game manager,
 * runs a frame, invokes a control's click event, then runs another frame before asking whether the
 * window is still there. The time scale and the list of opened URLs outlive a single window, so
 * the tests put the scale back and measure the list by its growth.
 */
#include "controller/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "screens/startup/UI_SLTS_12Plus.h"
#include "screens/startup/UI_Tips_Network_Connect.h"
#include "screens/startup/UI_Tips_Network_Error.h"
#include "screens/startup/UI_Tips_Switch_Account.h"
#include "screens/startup/UI_Tips_SyncData.h"
#include "screens/startup/UI_VersionPrompt.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class NetworkNoticesTest : public testsupport::ScreensTest {
protected:
    // The pointer comes back unchecked, so callers assert it and the controls they need before
    // use. The frame run here lets the window start before a test presses anything.
    template <class W>
    W* Open(const std::string& name) {
        auto* w = UI_Manager::GetInstance()->CreateAndAddWindowByName<W>(name, "TopMost",
                                                                         UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return w;
    }
    // Counts the live objects in the engine instead of asking UI_Manager by name, since a lookup
    // that returns one window could not reveal a second notice.
    static int NoticeCount() {
        return static_cast<int>(engine::Object::FindObjectsOfType<UI_Tips_Network_Connect>().size());
    }
};

TEST_F(NetworkNoticesTest, TwoOpenRequestsShowOneConnectingNoticeAndTheFirstRemovalClosesIt) {
    gm->PopUpNetConnectingUI(false, "");
    gm->PopUpNetConnectingUI(false, "");
    RunFrames(1);
    auto* notice = UI_Manager::GetInstance()->GetWindow<UI_Tips_Network_Connect>("UI_Tips_Network_Connect", "TopMost");
    ASSERT_TRUE(notice && notice->Text_TMP);
    EXPECT_EQ(NoticeCount(), 1);
    EXPECT_EQ(notice->Text_TMP->text(), "Connecting...") << "an empty message keeps the template's text";
    notice->InitText("Buying...");
    EXPECT_EQ(notice->Text_TMP->text(), "Buying...");
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_Tips_Network_Connect")) << "the back key does nothing";
    // Two requests opened the notice and this single removal must close it: requests are not
    // counted against removals.
    gm->PopUpNetConnectingUI(true, "");
    RunFrames(1);
    EXPECT_FALSE(Window("UI_Tips_Network_Connect"));
}

TEST_F(NetworkNoticesTest, TheNetworkErrorClosesByConfirmTapOrBackKey) {
    // A fresh notice is opened for each way out, because the previous pass ended with its window
    // gone.
    for (const char* way : {"confirm", "panel", "back"}) {
        SCOPED_TRACE(way);
        auto* notice = Open<UI_Tips_Network_Error>("UI_Tips_Network_Error");
        ASSERT_TRUE(notice && notice->Btn_Confirm && notice->Panel && notice->Text_TMP);
        // The empty message is tried while the text is still the template's, so a notice that
        // blanked it would differ from this copy.
        const std::string before = notice->Text_TMP->text();
        notice->SetErrorMsg("");
        EXPECT_EQ(notice->Text_TMP->text(), before);
        notice->SetErrorMsg("No route");
        EXPECT_EQ(notice->Text_TMP->text(), "No route");
        const std::string w = way;
        if (w == "confirm") notice->Btn_Confirm->onClick().Invoke();
        if (w == "panel") notice->Panel->onClick().Invoke();
        if (w == "back") BackKeyControl::GetInstance()->removeMostTopUIWindow();
        RunFrames(1);
        EXPECT_FALSE(Window("UI_Tips_Network_Error"));
    }
}

TEST_F(NetworkNoticesTest, TheAccountSwitchStopsTimeAndGivesBackTheScaleItFound) {
    // Half speed, not 1: a notice that simply set the scale to 1 on closing would pass with 1 but
    // fails here. The path is 0.5, then 0 while the notice is up, then 0.5 after confirm.
    engine::Time::SetTimeScale(0.5);
    auto* notice = Open<UI_Tips_Switch_Account>("UI_Tips_Switch_Account");
    ASSERT_TRUE(notice && notice->Btn_Confirm);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The back key must neither close this notice nor start time again; confirm is the way out
    // tested below.
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_Tips_Switch_Account"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    notice->Btn_Confirm->onClick().Invoke();
    RunFrames(1);
    EXPECT_FALSE(Window("UI_Tips_Switch_Account"));
    EXPECT_EQ(engine::Time::timeScale(), 0.5);
    engine::Time::SetTimeScale(1);
}

TEST_F(NetworkNoticesTest, TheVersionPromptOffersOnlyHttpsOrStoreAddresses) {
    struct Case {
        const char* url;
        bool offered;
    };
    const Case cases[] = {{"", false},
                          {"http://example.com/app", false},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"https://", false},
                          {"https://store.example/app", true},
                          {"market://details?id=a.b", true},
                          {"itms-apps://apps.example/id1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto* prompt = Open<UI_VersionPrompt>("UI_VersionPrompt");
        ASSERT_TRUE(prompt && prompt->Btn_Update && prompt->Btn_Close);
        prompt->InitWithUrl(c.url, false);
        EXPECT_EQ(prompt->Btn_Update->gameObject()->activeSelf(), c.offered);
        // The list keeps growing from case to case, so the press is judged by the difference: one
        // more entry for an offered address, none for a refused one.
        const auto opened = engine::Application::openedURLs().size();
        // Invoked even when the button is hidden, so the handler itself has to turn down a refused
        // address.
        prompt->Btn_Update->onClick().Invoke();
        EXPECT_EQ(engine::Application::openedURLs().size(), opened + (c.offered ? 1 : 0));
        EXPECT_TRUE(Window("UI_VersionPrompt")) << "updating keeps the prompt";
        prompt->Btn_Close->onClick().Invoke();
        RunFrames(1);
        EXPECT_FALSE(Window("UI_VersionPrompt"));
    }
}

TEST_F(NetworkNoticesTest, AForcedVersionPromptHasNoWayOut) {
    auto* prompt = Open<UI_VersionPrompt>("UI_VersionPrompt");
    ASSERT_TRUE(prompt && prompt->Btn_Close);
    // The same address as an accepted case above; only the forced flag differs, and it takes away
    // the close button as well as the back key.
    prompt->InitWithUrl("https://store.example/app", true);
    EXPECT_FALSE(prompt->Btn_Close->gameObject()->activeSelf());
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_VersionPrompt"));
}

TEST_F(NetworkNoticesTest, TheAgeNoticeClosesByItsButton) {
    auto* notice = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_SLTS_12Plus>(
        "UI_SLTS_12Plus", "PopUp", UI_Manager::UIAddType::eSuperposition);
    RunFrames(1);
    ASSERT_TRUE(notice && notice->Btn_Close);
    notice->Btn_Close->onClick().Invoke();
    RunFrames(1);
    EXPECT_FALSE(Window("UI_SLTS_12Plus"));
}

}  // namespace
}  // namespace game

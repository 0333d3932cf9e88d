/*
 * Tests the notice that asks before a login is switched, first by itself and then as the splash
 * uses it. The fixture opens the window with a callback that counts its runs in ran, and the flag
 * given with it picks the splash or the settings text. Closing takes frames, so tests wait before
 * they look for the window again.
 */
#include "controller/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/social/UI_SwitchLogin_Notice.h"
#include "screens/startup/UI_Splash.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

namespace game {

namespace {

constexpr const char* kName = "UI_SwitchLogin_Notice";

class SwitchLoginNoticeTest : public testsupport::ScreensTest {
protected:
    // Looks the window up afresh, so null means it has been removed; a pointer kept from Open
    // would not tell.
    UI_SwitchLogin_Notice* Notice() { return UI_Manager::GetInstance()->GetWindow<UI_SwitchLogin_Notice>(kName); }
    UI_SwitchLogin_Notice* Open(bool isSplashLogin) {
        auto* w = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_SwitchLogin_Notice>(
            kName, "PopUp", UI_Manager::UIAddType::eSuperposition);
        // ran belongs to the fixture, which gtest builds anew for each test, so it starts from 0.
        if (w) w->SetConfirmCallBack(isSplashLogin, [this] { ++ran; });
        RunFrames(1);
        return w;
    }
    int ran = 0;
};

TEST_F(SwitchLoginNoticeTest, ConfirmRunsTheActionOnceThenTheExitActions) {
    UI_SwitchLogin_Notice* w = Open(true);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Text_Splash));
    EXPECT_FALSE(Shown(w->Text_Setting));
    // The second click comes before any frame has run, while the window is still there; it must
    // not run the action again.
    w->Btn_Confirm->onClick().Invoke();
    w->Btn_Confirm->onClick().Invoke();
    EXPECT_EQ(ran, 1);
    ASSERT_TRUE(RunUntil([&] { return Notice() == nullptr; }, 120)) << "the exit action removes the window";
    EXPECT_EQ(ran, 1);
}

TEST_F(SwitchLoginNoticeTest, TheSettingsVariantClosesOnTheBackKeyWithoutTheAction) {
    UI_SwitchLogin_Notice* w = Open(false);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Text_Setting));
    EXPECT_FALSE(Shown(w->Text_Splash));
    // Set to true first, so that the check after the back key shows a real change.
    gm->IsClickResponse = true;
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    EXPECT_FALSE(gm->IsClickResponse);
    RunFrames(1);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(ran, 0);
}

// The splash's start: a player already signed in is asked first, and confirming goes on with the preload.
TEST_F(SwitchLoginNoticeTest, TheSplashStartAsksASignedInPlayerBeforeItGoesOn) {
    GameManager::IsCanPlay = false;  // a bare splash: its own start does nothing
    auto* splash = Make("Splash")->AddComponent<UI_Splash>();
    RunFrames(1);
    GameManager::IsCanPlay = true;
    splash->mGm_ = nullptr;  // the preload then stops at its first step, after marking itself started
    ASSERT_FALSE(splash->mHadDoPreloadLogic_);

    sdk->Answer("isLogin", true);
    splash->OnStartClick();
    RunFrames(1);
    UI_SwitchLogin_Notice* w = Notice();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Text_Splash));
    EXPECT_FALSE(splash->mHadDoPreloadLogic_);
    w->Btn_Confirm->onClick().Invoke();
    // No frame runs after the click: the callback itself goes on with the preload.
    EXPECT_TRUE(splash->mHadDoPreloadLogic_);
    ASSERT_TRUE(RunUntil([&] { return Notice() == nullptr; }, 120));

    // Not signed in: no question.
    splash->mHadDoPreloadLogic_ = false;
    // With the mark reset above, the start has to set it again by itself, this time without a
    // click.
    sdk->Answer("isLogin", false);
    splash->OnStartClick();
    RunFrames(1);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_TRUE(splash->mHadDoPreloadLogic_);
}

}  // namespace
}  // namespace game

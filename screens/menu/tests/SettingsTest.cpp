/*
 * Opens the settings window, presses its toggles and buttons, and checks what reaches the game
 * model, the sound and vibration helpers, the SDK double and the save calls. Each test sets the
 * values the panel shows, calls Open() and then works on the panel through its public widgets. Two
 * shared records carry the results: `calls`, an ordered list of save and sync calls, and `fired`,
 * the messages heard on two refresh groups. Tests that close the window or change the scene let
 * frames or seconds run first and then look the window up by name, because the old pointer may no
 * longer be valid.
 */
#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdkListener.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrationHelper.h"
#include "model/GameRunningData.h"
#include "model/links/IPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/Page_LanguageSAComponent.h"
#include "screens/menu/Page_SettingSAComponent.h"
#include "screens/menu/UI_Setting.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

class SettingsTest : public testsupport::ScreensTest {
protected:
    // The base set-up comes first, since the registrations below need the UI manager.
    void SetUp() override {
        ScreensTest::SetUp();
        listener = engine::GameObject::Create("listener");
        // The group name is copied into each callback as a string, and an entry reads "group
        // argument". An empty argument therefore leaves a trailing space, as in "RefreshFbLogin ",
        // and expected values must include it.
        for (const char* group : {RefreshGroups::kHideShowSignInWithApple, RefreshGroups::kRefreshFbLogin}) {
            UI_Manager::GetInstance()->RegisterRefreshEvent(
                listener, [this, g = std::string(group)](const std::string& arg) { fired.push_back(g + " " + arg); },
                group);
        }
    }
    // Runs one frame before handing the window back, so the tests meet a panel that has had its
    // first update. The result may be null, and callers assert it along with the page they need.
    UI_Setting* Open() {
        auto* w = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Setting>(
            UI_Setting::kWindowName, "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(1);
        return w;
    }
    // Dereferences both pointers unchecked, so assert `w && w->Page_Setting` before calling it.
    Page_SettingSAComponent& Panel(UI_Setting* w) { return *w->Page_Setting; }
    // Counts the calls that begin with `prefix`: rfind with position 0 can match at the very start
    // and nowhere else. "SaveFbLoginData" thus counts "SaveFbLoginData(true,false)" whatever its
    // arguments are.
    int Count(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // Opens the list, picks `language` (none: no toggle touched) and closes it again.
    void ChooseLanguage(UI_Setting* w, int language) {
        w->Page_Setting->Btn_Language->onClick().Invoke();
        RunFrames(1);
        // The numeric language value doubles as the index into the toggles, so it must be below
        // their count. A negative value leaves the selection as the list showed it.
        if (language >= 0) w->Page_Language->mLanguageToggles[static_cast<std::size_t>(language)]->SetIsOn(true);
        w->Page_Language->Btn_Close->onClick().Invoke();
        // Long enough for the closing to finish. After a real change of language the settings
        // window is gone by now, so `w` must not be used again without a check.
        RunSeconds(0.6);
    }

    engine::GameObject* listener = nullptr;
    // Messages in the order they were sent; a test that wants to look at one step alone clears it
    // first.
    std::vector<std::string> fired;
};

// Runs the same off-and-on cycle over the music and the sound row; the member pointer picks the
// matching mute query.
TEST_F(SettingsTest, MusicAndSoundTogglesMuteAndShowTheirMarks) {
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    Page_SettingSAComponent& p = Panel(w);
    struct Case {
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::GameObject> mark;
        bool (SoundManager::*muted)() const;
    };
    for (const Case& c : {Case{p.Btn_Music, p.Checkmark_Music, &SoundManager::IsMusicMute},
                          Case{p.Btn_Sound, p.Checkmark_Sound, &SoundManager::IsSoundMute}}) {
        ASSERT_TRUE(c.toggle && c.mark);
        // An on toggle means audible, so the mute query is expected to be the opposite of the
        // toggle, while the mark follows it.
        EXPECT_TRUE(c.toggle->isOn());
        c.toggle->SetIsOn(false);
        EXPECT_TRUE((SoundManager::GetInstance()->*c.muted)());
        EXPECT_FALSE(c.mark->activeSelf());
        c.toggle->SetIsOn(true);
        EXPECT_FALSE((SoundManager::GetInstance()->*c.muted)());
        EXPECT_TRUE(c.mark->activeSelf());
    }
    // The loop left the music on, so it is switched off once more to give the preference a value
    // to check. The default of -1 tells a missing key apart from a stored 0.
    p.Btn_Music->SetIsOn(false);
    // The mute reaches the preference at once, whatever happens to the window.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music", -1), 1);
}

// The two quality toggles act as a pair: switching one off selects the other, so one of them stays
// on.
TEST_F(SettingsTest, QualityAndShakeFollowTheirTogglesAndTheWindowSavesThem) {
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    Page_SettingSAComponent& p = Panel(w);
    // The model is changed behind the open panel, which is why the controls are refreshed by hand
    // before the first toggle is touched.
    Model().mUseHighQuality_ = true;
    p.RefreshQualityControls(nullptr);
    p.Btn_Quality_High->SetIsOn(false);
    EXPECT_FALSE(Model().mUseHighQuality_);
    EXPECT_TRUE(p.Btn_Quality_Normal->isOn());
    EXPECT_TRUE(p.Checkmark_Normal->activeSelf());
    EXPECT_FALSE(p.Checkmark_High->activeSelf());
    p.Btn_Quality_Normal->SetIsOn(false);
    EXPECT_TRUE(Model().mUseHighQuality_);
    EXPECT_TRUE(p.Btn_Quality_High->isOn());

    // Flips the toggle from whatever state it has, so the check does not depend on the default.
    p.Btn_Shake->SetIsOn(!p.Btn_Shake->isOn());
    const bool shake = p.Btn_Shake->isOn();
    EXPECT_EQ(Model().mVibrateTag_, shake);
    EXPECT_EQ(VibrationHelper::sVibrationEnable_, shake);
    EXPECT_EQ(p.Checkmark_Shake->activeSelf(), shake);

    // The changes above are in the model but not yet saved; removing the window makes the one save
    // call.
    EXPECT_EQ(Count("SaveSettingInfo"), 0);
    UI_Manager::GetInstance()->RemoveWindowByName(UI_Setting::kWindowName, true, 0);
    RunFrames(1);
    EXPECT_EQ(Count("SaveSettingInfo"), 1);
}

TEST_F(SettingsTest, AControlToggleActsOnlyWhenTurnedOn) {
    using Mode = IPlayer::ControlMode;
    gm->SetPlayerControlMode(static_cast<int>(Mode::eFollowFinger));
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    Page_SettingSAComponent& p = Panel(w);
    EXPECT_TRUE(p.Btn_Controls_2->isOn());
    EXPECT_FALSE(p.Btn_Controls_1->isOn());
    // Switching the active control off must leave the mode alone; the mode changes when a toggle
    // is turned on, which also turns its partner off.
    p.Btn_Controls_2->SetIsOn(false);
    EXPECT_EQ(gm->GetPlayerControlMode(), static_cast<int>(Mode::eFollowFinger));
    p.Btn_Controls_1->SetIsOn(true);
    EXPECT_EQ(gm->GetPlayerControlMode(), static_cast<int>(Mode::eOffsetFinger));
    p.Btn_Controls_2->SetIsOn(true);
    EXPECT_EQ(gm->GetPlayerControlMode(), static_cast<int>(Mode::eFollowFinger));
    EXPECT_FALSE(p.Btn_Controls_1->isOn());
}

TEST_F(SettingsTest, ButtonsCopyRedeemDeleteAndTheIdTexts) {
    GameManager::SetLoginUuid("uuid-1");
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    Page_SettingSAComponent& p = Panel(w);
    EXPECT_EQ(p.Text_UID->text(), "uuid-1");
    const std::string version = p.Text_Version->text();
    // With two characters at least, the first and last spaces are separate ones; a lone " " would
    // otherwise pass both checks.
    ASSERT_GE(version.size(), 2u);
    EXPECT_EQ(version.front(), ' ');
    EXPECT_EQ(version.back(), ' ');
    // The id changes while the window is open, and the text follows on the next CheckOpen message.
    GameManager::SetLoginUuid("uuid-2");
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kCheckOpen);
    EXPECT_EQ(p.Text_UID->text(), "uuid-2");

    p.Btn_Copy->onClick().Invoke();
    EXPECT_EQ(engine::Application::clipboard(), "uuid-2");

    p.Btn_Redeem->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_RedeemCode_Popup"));
    // Comparing the whole list also proves that opening the window and copying the id sent nothing
    // to the two groups.
    EXPECT_EQ(fired, std::vector<std::string>{"HideShowSignInWithApple Hide"});
    UI_Manager::GetInstance()->RemoveWindowByName("UI_RedeemCode_Popup", true, 0);
    RunFrames(1);
    EXPECT_EQ(fired.back(), "HideShowSignInWithApple Show");

    // The delete-save row is not offered: its dialog's OK does nothing further. Its button still opens it.
    ASSERT_TRUE(p.DeleteSave);
    EXPECT_FALSE(p.DeleteSave->activeInHierarchy());
    p.Btn_DeleteSave->onClick().Invoke();
    RunFrames(1);
    EXPECT_TRUE(Window("UI_DeleteSave"));
}

TEST_F(SettingsTest, SocialLoginStartsAndLogoutClearsSavesAndRefreshes) {
    // The logged-in record must exist before Open(), as the panel chooses between the login and
    // logout buttons from it.
    gm->mFbInformation_ = std::make_shared<::FbInformation>();
    gm->mFbInformation_->set_islogin(true);
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    Page_SettingSAComponent& p = Panel(w);
    EXPECT_FALSE(p.Btn_FbLogin->gameObject()->activeSelf());
    EXPECT_TRUE(p.Btn_FbLogout->gameObject()->activeSelf());
    p.Btn_FbLogout->onClick().Invoke();
    EXPECT_EQ(sdk->CallCount("logout"), 1u);
    EXPECT_TRUE(p.Btn_FbLogin->gameObject()->activeSelf());
    EXPECT_FALSE(p.Btn_FbLogout->gameObject()->activeSelf());
    EXPECT_FALSE(gm->mFbInformation_->islogin());
    EXPECT_EQ(Count("SaveFbLoginData"), 1);
    // The cleared record has to be saved before the sync goes out, so the order of the two calls
    // matters as well as their presence.
    EXPECT_LT(At("SaveFbLoginData(true,false)"), At("Sync()"));
    EXPECT_EQ(fired, std::vector<std::string>{"RefreshFbLogin "});
    p.Btn_FbLogin->onClick().Invoke();
    EXPECT_EQ(sdk->CallCount("login"), 1u);
}

TEST_F(SettingsTest, ASocialLoginSuccessStoresTheProfileAndRefreshesFromTheSettings) {
    gm->mFbInformation_ = std::make_shared<::FbInformation>();
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    Page_SettingSAComponent& p = Panel(w);
    NimboSdkListener::OnSNSEvent.Invoke(NimboSdk::SnsEventType::LoginFailed, 0);
    EXPECT_TRUE(p.Btn_FbLogin->gameObject()->activeSelf());
    // The answers are set before the success event, because its handler asks the SDK for the login
    // state and the profile while it runs.
    sdk->Answer("isLogin", true);
    sdk->Answer("me", std::string(R"({"id": "9", "name": "Bo", "picture": 5})"));
    // Drops the calls made so far, so the order checked below belongs to this login.
    calls.clear();
    NimboSdkListener::OnSNSEvent.Invoke(NimboSdk::SnsEventType::LoginSuccess, 0);
    EXPECT_FALSE(p.Btn_FbLogin->gameObject()->activeSelf());
    EXPECT_TRUE(p.Btn_FbLogout->gameObject()->activeSelf());
    EXPECT_TRUE(gm->mFbInformation_->islogin());
    EXPECT_EQ(gm->mFbInformation_->fbname(), "Bo");
    EXPECT_EQ(gm->mFbInformation_->fbpicture(), "") << "a picture that is not a string is ignored";
    EXPECT_LT(At("SaveFbLoginData(true,false)"), At("Sync()"));
    EXPECT_EQ(fired, std::vector<std::string>{"RefreshFbLogin isFromSetting"});
    // A closed panel no longer listens.
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_Setting::kWindowName, true);
    RunFrames(1);
    // Cleared after the window has gone, so a message sent by the closing itself is not taken for
    // one sent by the event.
    fired.clear();
    NimboSdkListener::OnSNSEvent.Invoke(NimboSdk::SnsEventType::LoginSuccess, 0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(SettingsTest, CloseRunsThePanelsExitAndHidesSignIn) {
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    // Set to true so that the change made by the close button can be seen. The flag and the Hide
    // message are checked at once, the window's removal half a second later.
    gm->IsClickResponse = true;
    Panel(w).Btn_Close->onClick().Invoke();
    EXPECT_FALSE(gm->IsClickResponse);
    EXPECT_EQ(fired, std::vector<std::string>{"HideShowSignInWithApple Hide"});
    RunSeconds(0.5);
    EXPECT_FALSE(Window(UI_Setting::kWindowName));
}

TEST_F(SettingsTest, TheSameLanguageOnlyClosesTheList) {
    gm->SetmLocalLanguage_(static_cast<int>(GameManager::Language::FR));
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Language);
    // First closes the list untouched, then picks the language already in use. Each round ends
    // with one Show message, hence the count of 2 below.
    ChooseLanguage(w, -1);
    ChooseLanguage(w, static_cast<int>(GameManager::Language::FR));
    EXPECT_TRUE(Window(UI_Setting::kWindowName));
    EXPECT_FALSE(w->Page_Language->gameObject()->activeSelf());
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "HideShowSignInWithApple Show"), 2);
    EXPECT_EQ(gm->mLocalLanguage_(), static_cast<int>(GameManager::Language::FR));
    EXPECT_FALSE(Window("UI_LoadingSkelo"));
}

TEST_F(SettingsTest, ANeverChosenLanguageSwitchesNoToggleOn) {
    // 1000 matches no toggle's index, so the opened list has nothing to mark.
    gm->SetmLocalLanguage_(1000);
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Language);
    w->Page_Setting->Btn_Language->onClick().Invoke();
    RunFrames(1);
    for (const auto& toggle : w->Page_Language->mLanguageToggles) EXPECT_FALSE(toggle->isOn());
}

TEST_F(SettingsTest, AnotherLanguageReloadsTheMenuThroughTheCurtain) {
    gm->SetmLocalLanguage_(static_cast<int>(GameManager::Language::English));
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Language);
    ChooseLanguage(w, static_cast<int>(GameManager::Language::DE));
    EXPECT_EQ(gm->mLocalLanguage_(), static_cast<int>(GameManager::Language::DE));
    EXPECT_EQ(Localizer::Language(), "DE");
    EXPECT_FALSE(Window(UI_Setting::kWindowName));
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eNormal);
    EXPECT_TRUE(Window("UI_LoadingSkelo"));
    // The loading scene must be seen first. The menu is the scene being reloaded, so waiting for
    // it alone could succeed before anything had changed.
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Scene_Loading"; }, 600));
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Scene_MainMenu"; }, 3000));
}

TEST_F(SettingsTest, TestGoSplashUnloadsTheBundlesAndLeavesTheOldControllerBehind) {
    UI_Setting* w = Open();
    ASSERT_TRUE(w && w->Page_Setting);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    const engine::Ref<GameManager> old(gm);
    w->Page_Setting->TestGoSplash();
    // The scene change is delayed: after 0.4 s the splash scene must not be active yet.
    RunSeconds(0.4);
    EXPECT_NE(ActiveScene(), "Scene_Splash");
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Scene_Splash"; }, 120));
    RunFrames(1);
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace game

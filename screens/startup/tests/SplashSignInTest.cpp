// The other edition's start-up (GameManager::GAME_CN 1), played from its first scene on the packaged content with
// a scripted device: the terms, the age notice, the device's sign-in, the start button and the menu.
#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "persistence/UuidArchiveData.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Toggle.h"
#include "screens/startup/UI_SLTS_12Plus.h"
#include "screens/startup/UI_Splash.h"
#include "screens/startup/UI_SplashPre_CN.h"
#include "screens/startup/UI_Tips_ReLogin_CN.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace game {
namespace {

// How the scripted device answers a sign-in.
enum class SignIn { Accepts, Silent, Garbled, Refuses, NamesNoAccount };

// The account record the device hands out: the platform and the player's id, which the first test
// finds again in the identity data and in LoginOpenID.
constexpr const char* kAccount = R"({"platform": "taptap", "openid": "cn-player-1"})";

// Builds a device that accepts the terms and answers a sign-in as asked. With signedInAlready it
// reports a session from the start, before any sign-in call.
std::shared_ptr<engine::FakeSdk> Device(SignIn answer, bool signedInAlready = false) {
    auto fake = std::make_shared<engine::FakeSdk>();
    const std::string listener = NimboSdkListener::kObjectName;
    fake->Reply("showGameProtocolDialog", listener, "onPrivacyAccept", "0");
    // Shared by the lambdas below, which outlive this function: a successful login changes what
    // isLogin reports afterwards.
    auto signedIn = std::make_shared<bool>(signedInAlready);
    fake->AnswerWith("isLogin", [signedIn](const engine::SdkCall&) -> engine::SdkValue { return *signedIn; });
    // NamesNoAccount accepts the sign-in but returns a record that cannot be parsed, so the
    // failure comes one step later than with a refusal.
    fake->Answer("me", std::string(answer == SignIn::NamesNoAccount ? "not an account" : kAccount));
    // Both sign-in methods are scripted alike, so the tests do not depend on which one the splash
    // picks.
    for (const char* method : {"login", "loginNoAnonymous"}) {
        fake->AnswerWith(method, [signedIn, answer](const engine::SdkCall&) -> engine::SdkValue {
            *signedIn = answer == SignIn::Accepts || answer == SignIn::NamesNoAccount;
            // The call itself returns nothing; the outcome reaches the game through the listener's
            // reply registered below.
            return std::monostate{};
        });
        // "0" reports success, "1" a refusal and "yes!" is no number at all. Silent matches none
        // of the three branches, so the call is taken but no reply follows.
        if (answer == SignIn::Accepts || answer == SignIn::NamesNoAccount)
            fake->Reply(method, listener, "onReceiveLoginResult", "0");
        if (answer == SignIn::Refuses) fake->Reply(method, listener, "onReceiveLoginResult", "1");
        if (answer == SignIn::Garbled) fake->Reply(method, listener, "onReceiveLoginResult", "yes!");
    }
    return fake;
}

class SplashSignInTest : public testsupport::EngineTest {
protected:
    // The edition and the playing flag are set before any boot. Tests that reset the engine
    // between cases set both again, since this runs once per test.
    void SetUp() override {
        engine::Application::SetIsPlaying(true);
        GameManager::GAME_CN = 1;
    }
    void TearDown() override { engine::Application::SetIsPlaying(false); }

    // Null while there is no UI manager or no splash window, so it can be asked at any point of
    // the boot.
    UI_Splash* Splash() const {
        UI_Manager* ui = UI_Manager::GetInstance();
        return ui ? ui->GetWindow<UI_Splash>("UI_Splash") : nullptr;
    }
    // Boots the other edition's first scene and runs until the age notice is up, then closes it.
    UI_Splash* BootToSignIn(std::shared_ptr<engine::FakeSdk> fake) {
        // Kept in the fixture as well as handed to the engine, so that a test can count the calls
        // made on it.
        sdk = std::move(fake);
        engine::Sdk::SetBackend(sdk);
        engine::Runtime::Boot("Scene_Boot_CN");
        UI_SLTS_12Plus* notice = nullptr;
        if (!RunUntil(
                [&] {
                    // The manager is fetched anew on each poll and may not exist during the first
                    // ones.
                    UI_Manager* ui = UI_Manager::GetInstance();
                    notice = ui ? ui->GetWindow<UI_SLTS_12Plus>("UI_SLTS_12Plus") : nullptr;
                    return notice != nullptr;
                },
                60 * 10))
            return nullptr;
        RunFrames(2);  // its start wires the close button
        // The sign-in checks start from a splash whose age notice has been dismissed; null is
        // returned above if the notice never came.
        notice->Btn_Close->onClick().Invoke();
        RunFrames(2);
        return Splash();
    }
    // A player past the battle tutorial, as the menu boot marks one.
    static void MarkReturningPlayer() {
        GameManager* gm = GameManager::GetInstance();
        // Skipped until the save is loaded, so that loading cannot overwrite the mark.
        if (gm && gm->ArchiveIsLoad()) gm->mBattleTutorialMoveTag_ = true;
    }
    // Signed in by the device, the terms ticked and started: on to the menu.
    bool SignInToMenu() {
        UI_Splash* splash = BootToSignIn(Device(SignIn::Accepts));
        // The start button leads to the menu only once the sign-in is in; pressed earlier, it
        // would ask for another sign-in instead of starting the preload.
        if (!splash || !RunUntil([&] { return splash->mIsLogin_; })) return false;
        splash->Btn_Terms->SetIsOn(true);
        splash->Btn_Start->onClick().Invoke();
        return RunToMenu();
    }
    // Reaching the scene is not enough: the wait also needs IsCanCheckEmail, which the tests take
    // as the sign that the menu has got going.
    static bool RunToMenu() {
        return RunUntil(
            [] {
                // Repeated on every poll because the controller, or its loaded save, may appear
                // only after the wait has begun.
                MarkReturningPlayer();
                GameManager* gm = GameManager::GetInstance();
                return testsupport::ActiveSceneName() == "Scene_MainMenu" && gm && gm->IsCanCheckEmail;
            },
            60 * 30);
    }

    testsupport::TempPersistentRoot data;
    std::shared_ptr<engine::FakeSdk> sdk;
};

TEST_F(SplashSignInTest, FromTheSplashToTheMenuTheTermsTheAgeNoticeAndTheSignInComeFirst) {
    UI_Splash* splash = BootToSignIn(Device(SignIn::Accepts));
    ASSERT_NE(splash, nullptr) << log.Text();
    EXPECT_EQ(Localizer::Language(), "Chinese");
    // The accepted terms are remembered in the preferences.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameProtocolDialog", 0), 1);
    ASSERT_TRUE(RunUntil([&] { return splash->mIsLogin_; })) << log.Text();
    RunFrames(2);
    EXPECT_TRUE(splash->Panel_CN->gameObject()->activeSelf());
    EXPECT_EQ(sdk->CallCount("toast"), 1u);
    GameManager* gm = GameManager::GetInstance();
    ASSERT_TRUE(gm && gm->mUuidData_);
    // The platform comes from the scripted account record, while the open id is noted here only as
    // a "true"; the id itself is read through LoginOpenID below.
    EXPECT_EQ(gm->mUuidData_->_Platform_CN, "taptap");
    EXPECT_EQ(gm->mUuidData_->_IsHadOpenID_CN, "true");
    EXPECT_EQ(GameManager::LoginOpenID(), "cn-player-1");
    ASSERT_TRUE(splash->Btn_Start->gameObject()->activeSelf());

    // Unticked terms: a toast and nothing else.
    splash->Btn_Start->onClick().Invoke();
    // Half a second's worth of frames, enough for a preload started by mistake to show itself.
    RunFrames(30);
    EXPECT_FALSE(splash->mHadDoPreloadLogic_);
    EXPECT_EQ(testsupport::ActiveSceneName(), "Scene_Splash");
    // Ticked, the start runs the preload once, however often it is pressed.
    splash->Btn_Terms->SetIsOn(true);
    // Pressed twice with no frame between, so the second press meets a preload that is already
    // marked as begun.
    splash->Btn_Start->onClick().Invoke();
    splash->Btn_Start->onClick().Invoke();
    EXPECT_TRUE(splash->mHadDoPreloadLogic_);
    // The terms can no longer be unticked once the start has been accepted.
    EXPECT_FALSE(splash->Btn_Terms->interactable());
    EXPECT_EQ(engine::PlayerPrefs::GetString("terms_checked", ""), "true");
    ASSERT_TRUE(RunToMenu()) << log.Text();
    // The sum of both methods is 1: the whole way to the menu needs a single sign-in.
    EXPECT_EQ(sdk->CallCount("login") + sdk->CallCount("loginNoAnonymous"), 1u);
    EXPECT_EQ(log.WarningCount() + log.ErrorCount(), 0u) << log.Text();
}

// An unreadable, missing or refused answer: a few tries by themselves, one line, and the splash waits on its
// start button, which tries again.
TEST_F(SplashSignInTest, ASignInWithoutAUsableAnswerStopsAfterItsTriesAndWaitsOnTheStartButton) {
    // The garbled answer is expected to be logged as "no answer", so text that cannot be read
    // counts the same as silence. An accepted sign-in with an unreadable account has a reason of
    // its own.
    const struct {
        const char* name;
        SignIn answer;
        const char* why;
    } cases[] = {
        {"no answer", SignIn::Silent, "no answer"},
        {"a garbled answer", SignIn::Garbled, "no answer"},
        {"a refusal", SignIn::Refuses, "refused"},
        {"an account record that cannot be read", SignIn::NamesNoAccount, "an answer without an account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots from nothing. The flags and the log are set up again because a message
        // left from the case before would break the exact count of one below.
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        GameManager::GAME_CN = 1;
        log.Clear();
        UI_Splash* splash = BootToSignIn(Device(c.answer));
        ASSERT_NE(splash, nullptr) << log.Text();
        const auto tries = [&] { return sdk->CallCount("login") + sdk->CallCount("loginNoAnonymous"); };
        // Long enough for every try to run out its full answer time, with 5 s to spare. A further
        // automatic try would be due by then and would show in the count.
        RunSeconds(UI_Splash::kSignInTries * UI_Splash::kSignInAnswerSeconds + 5);
        EXPECT_EQ(tries(), static_cast<std::size_t>(UI_Splash::kSignInTries));
        EXPECT_EQ(splash->SignInFailures(), UI_Splash::kSignInTries);
        // One line for the whole series, naming the last reason, not one line per try.
        EXPECT_EQ(log.Count("sign-in failed 3 times (last: " + std::string(c.why) + ")"), 1u) << log.Text();
        EXPECT_FALSE(splash->mIsLogin_);
        // The signed-in panel stays hidden while the start button is shown, since that button is
        // now the player's way to try again.
        EXPECT_FALSE(splash->Panel_CN->gameObject()->activeSelf());
        EXPECT_TRUE(splash->Btn_Start->gameObject()->activeSelf());
        EXPECT_EQ(testsupport::ActiveSceneName(), "Scene_Splash");
        GameManager* gm = GameManager::GetInstance();
        EXPECT_EQ(gm->mUuidData_->_IsHadOpenID_CN, "") << "nobody was bound";
        // The player's press, terms ticked: another try, not the preload.
        splash->Btn_Terms->SetIsOn(true);
        splash->Btn_Start->onClick().Invoke();
        // With three tries used up, the press makes it four, and at once: no frame runs in
        // between. The preload must not start, although the terms are ticked, because nobody is
        // signed in.
        EXPECT_EQ(tries(), static_cast<std::size_t>(UI_Splash::kSignInTries + 1));
        EXPECT_FALSE(splash->mHadDoPreloadLogic_);
    }
}

// The identity file's two fields name an account of an earlier run; only the device's session signs the player in.
TEST_F(SplashSignInTest, TheSavedAccountFieldsAloneSignNobodyIn) {
    // Both cases have the same saved fields; the device's session alone differs. With it the
    // player is in after 0 tries, without it the splash makes 1 try and the player stays out.
    const struct {
        const char* name;
        bool deviceSession;
        bool signedIn;
        std::size_t tries;
    } cases[] = {{"the device kept its session", true, true, 0}, {"the device has none", false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        GameManager::GAME_CN = 1;
        {
            // Writes the identity file as an earlier run would have left it. It has to be saved
            // before the boot, and the scope ends the object before the game reads the file.
            UuidArchiveData earlier("Uuid");
            earlier.Load();
            earlier._Platform_CN = "taptap";
            earlier._IsHadOpenID_CN = "true";
            earlier.Save();
        }
        // A silent device never confirms a sign-in, so being signed in below can only come from
        // the session it reports.
        UI_Splash* splash = BootToSignIn(Device(SignIn::Silent, c.deviceSession));
        ASSERT_NE(splash, nullptr) << log.Text();
        // Few enough frames that an unanswered first try has not yet given way to a second.
        RunFrames(3);
        EXPECT_EQ(splash->mIsLogin_, c.signedIn);
        EXPECT_EQ(splash->Panel_CN->gameObject()->activeSelf(), c.signedIn);
        EXPECT_EQ(sdk->CallCount("login") + sdk->CallCount("loginNoAnonymous"), c.tries);
        // Without a session the file still names the platform the sign-in is for.
        if (!c.deviceSession) {
            EXPECT_EQ(GameManager::Platform(), "taptap");
        }
    }
}

// However often the splash comes up, one handler hears a sign-out during play, and it brings the splash back with a
// new controller.
TEST_F(SplashSignInTest, OneSignOutHandlerOutlivesTheSplashAndBringsItBack) {
    ASSERT_TRUE(SignInToMenu()) << log.Text();
    // Signing in and reaching the menu has registered one handler.
    EXPECT_EQ(NimboSdkListener::OnLogoutInGame.Count(), 1u);
    // Twice, because a splash that added a handler on every visit would show 2 after the first
    // return.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // The reference turns false when the object it names is destroyed, so it can be asked
        // about the old controller after that is gone. A raw pointer could not.
        const engine::Ref<GameManager> old(GameManager::GetInstance());
        NimboSdkListener::onLogoutInGame();
        // Both halves are needed: the old controller destroyed and a splash present. Testing for
        // the splash alone could pass before the old game has been taken down.
        ASSERT_TRUE(RunUntil([&] { return !old && UI_Splash::IsExist; }, 60 * 5)) << log.Text();
        RunFrames(2);
        EXPECT_NE(GameManager::GetInstance(), nullptr);
        EXPECT_EQ(NimboSdkListener::OnLogoutInGame.Count(), 1u);
    }
}

TEST_F(SplashSignInTest, TheAgeCheckKeepsAVerifiedAgeAndAsksAgainForNone) {
    UI_Splash* splash = BootToSignIn(Device(SignIn::Accepts));
    ASSERT_NE(splash, nullptr) << log.Text();
    GameRunningData* model = GameManager::GetInstance()->GetRunningData();
    ASSERT_NE(model, nullptr);
    // The order counts: 16 is stored first, so the 0 expected next shows that an unverified result
    // clears an earlier age and its flag. A negative age is kept as 0, not as -3.
    const struct {
        int age;
        bool verified;
        int kept;
        const char* sdkCall;
    } cases[] = {{16, true, 16, "setIdCardVerified"}, {0, false, 0, "verifyIdCard"}, {-3, false, 0, "verifyIdCard"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        // Each case expects exactly one call, so those of the boot and of the case before are
        // forgotten.
        sdk->ClearCalls();
        splash->ReceiveIdCardVerifiedResultCallBack(c.age);
        EXPECT_EQ(splash->mIsIdCardVerifiedSuccess_, c.verified);
        EXPECT_EQ(model->mAge_.Value(), c.kept);
        EXPECT_EQ(sdk->CallCount(c.sdkCall), 1u);
    }
}

TEST_F(SplashSignInTest, TheReLoginQuestionClosesOnNoAndOnYesSignsOutAndStartsAgainAtTheSplash) {
    ASSERT_TRUE(SignInToMenu()) << log.Text();
    // Used for both answers, since saying no removes the window and the second question needs a
    // new one.
    const auto open = [] {
        auto* made = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Tips_ReLogin_CN>(
            "UI_Tips_ReLogin_CN", "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);  // its start wires the buttons
        return made;
    };
    UI_Tips_ReLogin_CN* question = open();
    ASSERT_NE(question, nullptr) << log.Text();
    // Raised by hand so that the button's reset to false is visible. The check comes before any
    // frame, while the window is still closing.
    GameManager::GetInstance()->IsClickResponse = true;
    question->Btn_No->onClick().Invoke();
    EXPECT_FALSE(GameManager::GetInstance()->IsClickResponse) << "until the window has left";
    ASSERT_TRUE(RunUntil([] { return !UI_Manager::GetInstance()->IsWindowExist("UI_Tips_ReLogin_CN"); }));
    EXPECT_EQ(testsupport::ActiveSceneName(), "Scene_MainMenu");

    question = open();
    ASSERT_NE(question, nullptr);
    // Taken just before the answer, so that the wait below can tell when this controller has been
    // destroyed and replaced by a new start.
    const engine::Ref<GameManager> old(GameManager::GetInstance());
    question->Btn_Yes->onClick().Invoke();
    // The device is asked to sign out at once, before the return to the splash.
    EXPECT_EQ(sdk->CallCount("logout"), 1u);
    ASSERT_TRUE(RunUntil([&] { return !old && UI_Splash::IsExist; }, 60 * 5)) << log.Text();
}

// The default edition never takes this path: its splash shows none of these controls and asks the device nothing.
TEST_F(SplashSignInTest, TheDefaultEditionShowsNoneOfIt) {
    // Undoes the edition chosen by the fixture's set-up, and must come before the boot.
    GameManager::GAME_CN = 0;
    // A device that would accept everything, so the zero counts below mean that it was not asked,
    // not that it failed to answer.
    sdk = Device(SignIn::Accepts);
    engine::Sdk::SetBackend(sdk);
    ASSERT_TRUE(testsupport::BootToMainMenu()) << log.Text();
    EXPECT_EQ(sdk->CallCount("showGameProtocolDialog"), 0u);
    EXPECT_EQ(sdk->CallCount("login") + sdk->CallCount("loginNoAnonymous"), 0u);
    // The default edition registers no sign-out handler, unlike the path through the other splash,
    // which leaves one.
    EXPECT_EQ(NimboSdkListener::OnLogoutInGame.Count(), 0u);
}

TEST_F(SplashSignInTest, TheFrontLogoShowsUnlessTheChannelHidesIt) {
    // The two channels run through the same steps and differ in whether the logo appears.
    for (const auto& [channel, shown] : {std::pair{"local", true}, std::pair{"g37", false}}) {
        SCOPED_TRACE(channel);
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        GameManager::GAME_CN = 1;
        sdk = Device(SignIn::Silent);
        // The channel is part of the device's configuration and is scripted before the boot, so
        // the first window can already read it.
        sdk->Answer("getConfig", std::string(channel));
        engine::Sdk::SetBackend(sdk);
        engine::Runtime::Boot("Scene_Boot_CN");
        // Fetched straight after the boot with no frame run, to catch the logo while it is still
        // hidden in both cases.
        UI_SplashPre_CN* first = UI_Manager::GetInstance()->GetWindow<UI_SplashPre_CN>("UI_SplashPre_CN");
        ASSERT_TRUE(first && first->mLabelObject_) << log.Text();
        EXPECT_FALSE(first->mLabelObject_->activeSelf());
        RunSeconds(1);
        // After a second the logo is up, or still hidden for the second channel. The next check
        // makes sure that this was seen on the first scene and not after it.
        EXPECT_EQ(first->mLabelObject_->activeSelf(), shown);
        EXPECT_EQ(testsupport::ActiveSceneName(), "Scene_Boot_CN");
        // Hiding the logo must not stall the start: both channels still reach the splash.
        ASSERT_TRUE(RunUntil([] { return testsupport::ActiveSceneName() == "Scene_Splash"; }, 60 * 4));
    }
}

}  // namespace
}  // namespace game

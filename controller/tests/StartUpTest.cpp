/*
 * Runs the controller's start-up from loading the data containers to the first scene, and the
 * sign-in, purchase, notice and quality code around it. Calls to the save, the online services and
 * the battle hooks are recorded in the shared list calls, where tests check order and repetition,
 * while the fake SDK gives scripted answers and counts its own calls. The chain is a coroutine, so
 * a test starts it and then runs frames until a flag or a scene shows how far it got. Tests that
 * compare the whole list clear it first, so that earlier steps do not count.
 */
#include "controller/GameBoot.h"
#include "controller/GameManager.h"
#include "framework/ScreenManager.h"
#include "framework/data/GameDataAsset.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/NimboSdkListener.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/TempResRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using testsupport::Calls;

class StartUpTest : public testsupport::ControllerTest {
protected:
    // The backend is in place before SetUp runs NimboSdk's Init. fake is declared last, but its
    // initializer still runs before this body, so the pointer is set.
    StartUpTest() { engine::Sdk::SetBackend(fake); }
    void SetUp() override {
        ControllerTest::SetUp();
        NimboSdk::Instance().Init();
        auto hooks = std::make_unique<testsupport::RecordingBattleHooks>(&calls);
        gm->SetBattleHooks(std::move(hooks));
    }
    // Runs the whole chain and reports whether it finished within the limit. The lambda captures
    // nothing and takes its pointers as parameters, because parameters are copied into the
    // coroutine's frame, while captures would stay in a temporary closure that is gone once the
    // coroutine has suspended.
    bool RunChain() {
        bool done = false;
        gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
            co_await g->StartUpChain({});
            *d = true;
        }(gm, &done));
        return RunUntil([&] { return done; }, 3000);
    }
    std::shared_ptr<engine::FakeSdk> fake = std::make_shared<engine::FakeSdk>();
};

TEST_F(StartUpTest, ANewPlayerStartsOnThePackagedContentAndGoesIntoTheFirstBattle) {
    UI_Manager::OnInitializeLoad();
    // The packaged loading scene is driven by its window, a start-up screen; here its stand-in hands it on.
    engine::SceneManager::RegisterScene("Scene_Loading", [](engine::Scene&) {
        engine::GameObject::Create("Loading")->AddComponent<LoadingSceneLogic>();
    });
    ASSERT_TRUE(RunChain());
    GameRunningData& m = *gm->GetRunningData();
    ASSERT_TRUE(gm->mEditorDataKesh_ && gm->mEditorDataVorn_ && gm->GetAllWaveData());
    EXPECT_EQ(m.GoldCount(), 700);
    EXPECT_EQ(m.DiamondCount(), 0);
    EXPECT_EQ(m.mStamina(), 20);
    EXPECT_EQ(m.mRankLevel_, 0);
    EXPECT_EQ(m.mGetStaminaFreeTimes_, 5);
    ASSERT_TRUE(m.mAllPlaneDataDic_.count(0));
    EXPECT_TRUE(m.mAllPlaneDataDic_.at(0)->mGotTag_);
    EXPECT_FALSE(m.mAllPlaneDataDic_.at(1)->mGotTag_);
    const auto weapon = m.GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eWeapon);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->mDataTypeIndex_, 3);
    EXPECT_EQ(weapon->mDataIndex_, 0);
    EXPECT_FALSE(weapon->mNew_);
    ASSERT_GE(m.mShowStageDataList_.size(), 2u);
    EXPECT_EQ(m.mShowStageDataList_[0]->mWaveCount_, 10);
    EXPECT_EQ(m.mShowStageDataList_[1]->mWaveCount_, 20);
    // The chain's order: data, model and save, sign-in, server configuration, ads.
    const auto at = [&](const std::string& line) {
        // Gives the position of the first such call, or calls.size() for one never made. A missing
        // call therefore sorts last, and the check of StartAds() against the size below proves
        // that the whole chain of comparisons found its calls.
        return std::find(calls.begin(), calls.end(), line) - calls.begin();
    };
    const std::string open = "LoadOrCreateArchieve(" + GameManager::DeviceID() + ")";
    EXPECT_LT(at("InitAIData(asset)"), at(open));
    EXPECT_LT(at(open), at("GeneratorVip20MovieTicket()"));
    EXPECT_LT(at("GeneratorVip20MovieTicket()"), at("GenerateVipMovieTickets()"));
    EXPECT_LT(at("GenerateVipMovieTickets()"), at("LoadServerConfigurationAndResets()"));
    EXPECT_LT(at("LoadServerConfigurationAndResets()"), at("StartAds()"));
    EXPECT_LT(at("StartAds()"), static_cast<long>(calls.size()));
    EXPECT_TRUE(GameManager::HasRequestLogin);
    EXPECT_EQ(fake->CallCount("trackEvent"), 3u);  // start_loading, FirstTime1_loading, start_learning
    EXPECT_TRUE(gm->GetFirstTimeProgressByIndex(0));
    // The first battle: its curtain has no animation here, so the loading scene comes at once.
    EXPECT_TRUE(gm->mFirstPlayTag_);
    ASSERT_TRUE(RunUntil([&] { return gm->GetGameState() == GameManager::GameState::ePlaying; }, 600));
    ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::GetActiveScene()->name() == "Scene_Game"; }, 600));
}

TEST_F(StartUpTest, TheBackendFacadeOpensTheSaveWhenItTakesTheIdentity) {
    const std::string device = GameManager::DeviceID();
    const auto count = [&](const std::string& line) { return std::count(calls.begin(), calls.end(), line); };
    // Both passes use one controller, so calls is cleared to count each pass alone. The identity
    // is offered in both, and the controller opens the save itself only when the backend did not
    // take it.
    for (const bool takes : {false, true}) {
        online->takesIdentity = takes;
        calls.clear();
        bool done = false;
        gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
            co_await g->LoadEditorData();
            co_await g->InitWhenGameStart({});
            *d = true;
        }(gm, &done));
        ASSERT_TRUE(RunUntil([&] { return done; }, 600));
        EXPECT_EQ(count("SetBackEndUUID(" + device + ")"), 1);
        EXPECT_EQ(count("LoadOrCreateArchieve(" + device + ")"), takes ? 0 : 1) << "takes the identity: " << takes;
    }
}

TEST_F(StartUpTest, AReturningPlayerGoesToTheMenuAndLoadedContainersAreNotLoadedAgain) {
    // This tag is what makes the player a returning one: the chain then ends in the menu and
    // mFirstPlayTag_ stays false.
    gm->mBattleTutorialMoveTag_ = true;
    gm->mEditorDataKesh_ = GameDataAsset::Load("GameData");
    gm->mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
    const double before = engine::Time::time();
    bool loaded = false;
    gm->StartCoroutine([](GameManager* g, bool* d) -> engine::Routine {
        co_await g->LoadEditorData();
        *d = true;
    }(gm, &loaded));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    // This is engine time, not wall time: with both containers already set, loading must take
    // under half a second of it.
    EXPECT_LT(engine::Time::time() - before, 0.5);
    ASSERT_TRUE(RunChain());
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Scene_MainMenu");
    EXPECT_FALSE(gm->mFirstPlayTag_);
}

TEST_F(StartUpTest, ADamagedContainerIsReportedAndTheChainGoesOnWithoutTheSave) {
    testsupport::TempResRoot res;
    // This file is found in place of the packaged GameData, so the first container fails to load.
    res.Write("GameData.json", "{ not a container");
    ASSERT_TRUE(RunChain()) << log.Text();
    EXPECT_FALSE(gm->mEditorDataKesh_);
    EXPECT_TRUE(log.Contains("the data container \"GameData\" did not load")) << log.Text();
    // Without the first container the model's first block throws: no save was opened, the chain went on.
    EXPECT_TRUE(log.Contains("InitWhenGameStart 1 Error |  Exception "));
    // rfind at position 0 tests for a prefix, so an opening under whatever identity would be
    // counted.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("LoadOrCreateArchieve", 0) == 0; }),
              0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "LoadServerConfigurationAndResets()"), calls.end());
    EXPECT_GE(fake->CallCount("trackEvent"), 1u);  // GameInitError
}

TEST_F(StartUpTest, ASaveThatNeverLoadsEndsTheWaitAfterTenSecondsAsAFailedSignIn) {
    save->archiveLoaded = false;
    gm->mBattleTutorialMoveTag_ = true;
    const double start = engine::Time::realtimeSinceStartup();
    double configured = -1;
    gm->StartCoroutine(gm->StartUpChain({}));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition doubles as a probe: it stamps the time when the call is first seen,
            // and the test for a negative value keeps later frames from moving the stamp. If the
            // call never came, the -1 would fail the lower bound below.
            if (configured < 0 &&
                std::find(calls.begin(), calls.end(), "LoadServerConfigurationAndResets()") != calls.end())
                configured = engine::Time::realtimeSinceStartup();
            return engine::SceneManager::GetActiveScene()->name() == "Scene_MainMenu";
        },
        60 * 20));
    EXPECT_GE(configured - start, 10.0);
    EXPECT_LT(configured - start, 12.0);
    EXPECT_TRUE(log.Contains("the save did not load within 10 s"));
    EXPECT_TRUE(GameManager::HasRequestLogin);
}

TEST_F(StartUpTest, FirstStartStampsAreTakenOnceAndTheFirstStartIsInMilliseconds) {
    calls.clear();
    gm->SetDataWhenAppStart();
    EXPECT_EQ(gm->mFirstTimeStartApp_, static_cast<std::uint64_t>(kStartMs));
    EXPECT_EQ(gm->mLastRiviveADTime_, kStartMs / 1000);
    EXPECT_EQ(gm->mOfflineRewardSeconds_, kStartMs / 1000);
    EXPECT_EQ(calls, (Calls{"SaveSupplyInfo(true)", "SaveOtherInfo(true,false)"}));
    calls.clear();
    // A second start 60,000 ms later: the first-start stamp stays and nothing is saved, while the
    // zeroed offline stamp is taken anew as the start plus 60 seconds.
    engine::Clock::SetUtcMs(kStartMs + 60'000);
    gm->mOfflineRewardSeconds_ = 0;
    gm->SetDataWhenAppStart();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(gm->mFirstTimeStartApp_, static_cast<std::uint64_t>(kStartMs));
    EXPECT_EQ(gm->mOfflineRewardSeconds_, kStartMs / 1000 + 60);
}

TEST_F(StartUpTest, SignInHandlersAreConnectedOnceAndTheFirstNetworkReportIsIgnored) {
    engine::ProjectSettings::LoadFromText(R"({"comeBackDeepLinks": ["open/comeback"]})");
    gm->DoSdkPreparAndLogin();
    gm->DoSdkPreparAndLogin();
    EXPECT_TRUE(GameManager::HasRequestLogin);
    calls.clear();
    NimboSdkListener::OnDeepLinkReceivedEvent.Invoke("game://elsewhere/path");
    EXPECT_FALSE(gm->mComeBackTag_);
    // A trailing slash and a query still match open/comeback. The tag is set by the first link, so
    // the second one saves nothing and calls holds a single pair.
    NimboSdkListener::OnDeepLinkReceivedEvent.Invoke("game://open/comeback/?from=mail");
    NimboSdkListener::OnDeepLinkReceivedEvent.Invoke("game://open/comeback");
    EXPECT_TRUE(gm->mComeBackTag_);
    EXPECT_EQ(calls, (Calls{"SaveOtherInfo(true,false)", "Sync()"}));
    NimboSdkListener::OnNetworkChangedEvent.Invoke(NimboSdk::NetworkStatus{});
    EXPECT_EQ(gm->mNetworkReports_, 0);
    NimboSdkListener::OnNetworkChangedEvent.Invoke(NimboSdk::NetworkStatus{});
    EXPECT_EQ(gm->mNetworkReports_, 1);
    // The settings are global, so the deep links loaded above are dropped before another test
    // runs.
    engine::ProjectSettings::Internal_Reset();
}

TEST_F(StartUpTest, ASignInThatNeverAnswersEndsAfterTenSeconds) {
    gm->StartSignIn();  // nothing listens for the answer
    EXPECT_FALSE(GameManager::HasRequestLogin);
    RunSeconds(9.5);
    EXPECT_FALSE(GameManager::HasRequestLogin);
    RunSeconds(1);
    EXPECT_TRUE(GameManager::HasRequestLogin);
    EXPECT_TRUE(log.Contains("no sign-in answer after 10 s"));
}

TEST_F(StartUpTest, PlatformDeviceIdVersionsAndQuality) {
    GameManager::SetPlatform(std::nullopt);
    EXPECT_EQ(GameManager::Platform(), "taptap");
    EXPECT_EQ(GameManager::Platform(), "taptap");
    log.Clear();
    const std::string id = GameManager::DeviceID();
    EXPECT_EQ(GameManager::DeviceID(), id);
    EXPECT_EQ(log.Count("DeviceID"), 1u);
    EXPECT_FALSE(log.Contains(id));
    struct V {
        const char* text;
        int value;
    };
    // The number is the digits with the dots dropped: 1.2.10 gives 1210 and 2.0 gives 20. Empty
    // text or a part that is not a number gives 0 for the whole.
    for (const V v : {V{"1.2.10", 1210}, V{"2.0", 20}, V{"2.0.0", 200}, V{"", 0}, V{"Default", 0}, V{"1.x", 0}})
        EXPECT_EQ(GameManager::versionStr2Int(v.text), v.value) << v.text;

    ScreenManager::GetInstance()->Init(1080, 2340, 60, engine::Rect{});
    struct Q {
        bool lowMemory, high;
        int w, h;
    };
    // The sizes are shares of the 1080 by 2340 set above: high takes 3/4 (810 by 1755) and normal
    // 2/3 (720 by 1560); after low memory these drop to 2/3 and 1/2 (540 by 1170).
    for (const Q q :
         {Q{false, true, 810, 1755}, Q{false, false, 720, 1560}, Q{true, true, 720, 1560}, Q{true, false, 540, 1170}}) {
        gm->mTriggeredLowMemory = q.lowMemory;
        gm->ChangeQuality(q.high, true, false);
        RunFrames(1);
        EXPECT_EQ(engine::Screen::width(), q.w);
        EXPECT_EQ(engine::Screen::height(), q.h);
    }
    log.Clear();
    gm->ChangeQuality(false, false, false);  // already in use: nothing
    EXPECT_FALSE(log.Contains("ChangeQuality"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class SignInTest : public StartUpTest {
protected:
    bool Has(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
};

TEST_F(SignInTest, TheVipCompensationMailIsMadeOnlyForAMigratedSaveOfASubscriber) {
    struct Case {
        bool migrated, subscribed;
        int medalNew;
        bool mail;
    };
    // The mail needs a migrated save and either an active subscription or a new medal tag of 1:
    // rows one and two each lack one side, and row four has the tag alone.
    const Case cases[] = {
        {false, true, 0, false},
        {true, false, 0, false},
        {true, true, 0, true},
        {true, false, 1, true},
    };
    for (const Case& c : cases) {
        gm->IsNeedCheckVipCompensate = c.migrated;
        // Row three leaves this true, so without the reset row four could pass on the old value.
        gm->mIsNeedVipCompensation = false;
        gm->GetRunningData()->mMedalGotTagNew_ = c.medalNew;
        fake->Answer("isSubscriptionActive", c.subscribed);
        calls.clear();
        gm->DoSdkPreparAndLogin();
        // This tag follows the subscription alone: row four gets 0 although its mail is made.
        EXPECT_EQ(gm->GetRunningData()->mMedalGotTag_, c.subscribed ? 2 : 0);
        EXPECT_EQ(gm->IsNeedVipCompensation(), c.mail);
        EXPECT_EQ(Has("GeneratorVip20MovieTicket()"), c.mail) << c.migrated << c.subscribed << c.medalNew;
        EXPECT_EQ(Has("SaveOtherInfo(true,false)"), c.mail);
    }
    calls.clear();
    // The last row left the flag true. Turning it off only saves; turning it on makes the mail and
    // then saves, which gives the three lines in this order.
    gm->SetIsNeedVipCompensation(false);
    gm->SetIsNeedVipCompensation(true);
    EXPECT_EQ(calls, (Calls{"SaveOtherInfo(true,false)", "GeneratorVip20MovieTicket()", "SaveOtherInfo(true,false)"}));
}

TEST_F(SignInTest, PurchaseResultsReachTheOnlineServicesOnceHoweverOftenTheHooksAreConnected) {
    gm->DoSdkPreparAndLogin();
    gm->DoSdkPreparAndLogin();
    calls.clear();
    NimboSdkListener::OnPaymentEvent.Invoke(NimboSdk::PaymentResult::Success, 7);
    NimboSdkListener::OnPaymentWithPayloadEvent.Invoke(NimboSdk::PaymentResult::Cancel, 8, "p");
    // Results are recorded as numbers, Success as 1 and Cancel as 3. The list is compared whole,
    // so a second copy from a doubled connection would fail it.
    EXPECT_EQ(calls, (Calls{"OnPaymentResult(1,7)", "OnPaymentResultWithPayload(3,8,p)"}));
}

TEST_F(SignInTest, ASocialReLoginBindsTheAccountAndRestartsAtTheSplash) {
    const std::string device = GameManager::DeviceID();
    save->mappedUuid = "0123456789abcdef0123456789abcdef";
    calls.clear();
    gm->LoginByOpenIdGoSplash("open-7", "google");
    // The open id is set before the lookup, which takes it with the platform and the device id;
    // the uuid found there becomes the login uuid before the social sign-in is marked, and the
    // splash comes last.
    EXPECT_EQ(calls,
              (Calls{"SetLoginOpenID(open-7)", "FindMappedUUid(open-7,google," + device + ")",
                     "SetLoginUuid(0123456789abcdef0123456789abcdef)", "MarkSocialSignIn(google)", "GoSplash()"}));
    EXPECT_EQ(GameManager::Platform(), "google");
    EXPECT_EQ(GameManager::LoginUuid(), save->mappedUuid);
    // The same values again write nothing.
    calls.clear();
    GameManager::SetLoginUuid(save->mappedUuid);
    GameManager::SetLoginOpenID("open-7");
    EXPECT_TRUE(calls.empty());
    // Without an identity file the splash offers the anonymous sign-in.
    EXPECT_TRUE(GameManager::IsShowAnonymousLogin());
}

TEST_F(SignInTest, TheUserNameIsTheProfilesUsernameText) {
    // Only a text under username in an object counts; a number, an array, broken or empty input
    // gives an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"username": "ann", "id": 4})", "ann"},
        {R"({"username": 5})", ""},
        {R"(["username"])", ""},
        {"not json", ""},
        {"", ""},
    };
    for (const auto& [profile, name] : cases) {
        fake->Answer("me", std::string(profile));
        EXPECT_EQ(gm->GetLoginUserName(), name) << profile;
    }
}

TEST_F(SignInTest, NoticesGoToTheNoticeCheckAndTheShownOneIsSaved) {
    calls.clear();
    gm->SetNoticeMsg("maintenance");
    gm->SetNotice("update", 3);
    gm->SetNotice("", 1);
    EXPECT_EQ(gm->NoticeMsg(), "maintenance");
    // Setting the message saves it, while SetNotice is recorded as a check with its text and
    // number and no save, empty text included.
    EXPECT_EQ(calls, (Calls{"SaveOtherInfo(true,false)", "CheckNotice(update,3)", "CheckNotice(,1)"}));
}

}  // namespace
}  // namespace game

/*
 * Checks the controller itself: its creation, clocks, game states, settings, saving and syncing,
 * low-memory handling, timeline signals, object registration and sprite atlases. The fixture makes
 * a controller whose links are replaced by recorders, so many tests clear the list of calls, act,
 * and compare the list. Others set fields directly, step engine time and read the fields back. The
 * derived fixtures add a scripted SDK or a small set of UI data, which must be in place before the
 * code that reads it runs.
 */
#include "controller/GMR_PositionFinder.h"
#include "controller/GameManager.h"
#include "controller/GameMangerRegister.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/data/GameDataAsset.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Material.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/ControllerTest.h"
#include "tests/support/TempResRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

// The supply window as a template names it.
struct RecordingSupply : FakeSupplyWindow {
    // The window is created from a template by its type name, so a test cannot hand it a list. It
    // must be set before either method is called, which the timeline fixture does in SetUp.
    static inline Calls* shared = nullptr;
    void ShowAngel() override { shared->push_back("ShowAngel()"); }
    void ShowDevil() override { shared->push_back("ShowDevil()"); }
};

}  // namespace testsupport

// Makes the type known to the template loader. The supply template below refers to it as
// RecordingSupply, without the namespace.
ENGINE_REGISTER_TYPE(testsupport::RecordingSupply)

namespace game {
namespace {

using GS = GameManager::GameState;
using testsupport::Calls;

class GameManagerTest : public testsupport::ControllerTest {
protected:
    // Does not end by itself, so if its handle turns false, something stopped it.
    engine::Routine Forever() {
        for (;;) co_await engine::NextFrame();
    }
};

// The first recorded call must be the identity file. The later lines pin the values a new
// controller starts with.
TEST_F(GameManagerTest, CreationLoadsTheIdentityFileAndPreparesTheModel) {
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "LoadUuidArchive(Uuid)");
    ASSERT_NE(gm->GetRunningData(), nullptr);
    EXPECT_EQ(gm->mFirstPassStageEnterTimes_, std::vector<int>(29, 0));
    EXPECT_EQ(gm->BoughtDiamondTags(), "000000");
    EXPECT_EQ(gm->mGameState_(), GS::eNormal);
    EXPECT_EQ(gm->mPlayerControlMode_, 1);
    EXPECT_EQ(gm->mTimelineStateWithName_.at("Angel"), GameManager::PlayState::Paused);
    EXPECT_EQ(GameManager::UL_HonorRoad, 6);
    EXPECT_EQ(GameManager::ServerTimezone2, "America/Los_Angeles");

    // These are static and outlive any one controller, so the engine reset has to put them back.
    // Otherwise one test's values would leak into the next.
    GameManager::UL_HonorRoad = 1;
    GameManager::mPlatform_ = "google";
    engine::Runtime::Reset();
    EXPECT_EQ(GameManager::UL_HonorRoad, 6);
    EXPECT_EQ(GameManager::mPlatform_, "anonymous");
}

TEST_F(GameManagerTest, TheSharedAttackerIsMadeByTheBulletEnginesFactoryWhenThereIsNone) {
    // Drops the fixture's controller, so that the next one is created with the factory in place.
    engine::Runtime::Reset();
    int made = 0;
    GameManager::SharedAttackerFactory = [&made](engine::GameObject& holder) -> engine::Behaviour* {
        ++made;
        return holder.AddComponent<engine::Behaviour>();
    };
    GameManager* first = GameManager::LoadNewInstance();
    ASSERT_TRUE(GameManager::mDynamicAAAObj_);
    EXPECT_EQ(GameManager::mDynamicAAAObj_->transform()->parent(), first->transform());
    engine::Object::DestroyImmediate(first->gameObject());  // the attacker goes with its holder
    // The first object was destroyed with its holder, so the factory is asked again and the count
    // reaches 2.
    GameManager::LoadNewInstance();
    EXPECT_EQ(made, 2);

    engine::Runtime::Reset();
    // An object that already exists is kept: the new controller does not call the factory and the
    // count stays at 2.
    GameManager::mDynamicAAAObj_ = Make("Kept")->AddComponent<engine::Behaviour>();
    GameManager::LoadNewInstance();
    EXPECT_EQ(made, 2);
    // The factory refers to the local counter, so it is cleared before the counter goes out of
    // scope.
    GameManager::SharedAttackerFactory = nullptr;
}

// The clock holds whole milliseconds and carries the fraction to the next frame. Ten frames of
// 16.7 ms must add 167; dropping each fraction would add 160. Likewise three frames of 0.4 ms make
// 1.2 and add 1.
TEST_F(GameManagerTest, ServerClockCarriesTheFractionOfEachFrame) {
    struct Case {
        double frame;
        int frames;
        std::uint64_t added;
    };
    const Case cases[] = {{0.0004, 1, 0}, {0.0004, 3, 1}, {0.0167, 1, 16}, {0.0167, 10, 167}};
    for (const Case& c : cases) {
        gm->mSyncTime_ = 1'000'000;
        // The carried fraction is cleared as well, or the end of one case would change the result
        // of the next.
        gm->mSyncTimeRemainderMs_ = 0;
        engine::Runtime::RunFrames(c.frames, c.frame);
        EXPECT_EQ(gm->mSyncTime_ - 1'000'000, c.added) << c.frames << " x " << c.frame;
    }
    // Zero means the server time is not known yet, so frames must not move it.
    gm->mSyncTime_ = 0;
    engine::Runtime::RunFrames(3);
    EXPECT_EQ(gm->mSyncTime_, 0u);
}

// Runs 216,000 frames of 1/60 s. Counting 16 ms for each would give 3,456,000 ms, 144 seconds
// short of the hour, so even a small loss per frame would show. The clock starts at 1 because at 0
// it stands still.
TEST_F(GameManagerTest, AnHourOfFramesAddsAnHourToTheServerClock) {
    gm->mSyncTime_ = 1;
    engine::Runtime::RunFrames(60 * 60 * 60);
    const auto added = static_cast<std::int64_t>(gm->mSyncTime_) - 1;
    EXPECT_NEAR(static_cast<double>(added), 3'600'000.0, 1.0);
}

// The step needs more than five seconds, so a frame of exactly 5.0 adds nothing. At 5.9 the total
// grows by 5 and the remaining 0.9 is dropped; had it been kept, the next 4.9 would make 5.8 and
// add another step.
TEST_F(GameManagerTest, PlayTimeGrowsInWholeFiveSecondStepsDroppingTheRest) {
    GameRunningData& model = *gm->GetRunningData();
    engine::Runtime::RunFrames(1, 5.0);
    EXPECT_EQ(model.mTotalGameTime_, 0);
    engine::Runtime::RunFrames(1, 0.9);
    EXPECT_EQ(model.mTotalGameTime_, 5);
    EXPECT_EQ(gm->mIntervalTime, 0.0f);
    engine::Runtime::RunFrames(1, 4.9);
    EXPECT_EQ(model.mTotalGameTime_, 5);
    // A total of -1 is left alone even when enough time has passed for a step.
    model.mTotalGameTime_ = -1;
    engine::Runtime::RunFrames(2, 5.0);
    EXPECT_EQ(model.mTotalGameTime_, -1);
}

TEST_F(GameManagerTest, BattleTimerCountsScaledTimeOnlyWhilePlaying) {
    gm->SetmGameState_(GS::ePlaying);
    engine::Runtime::RunFrames(30);
    // The timer starts at -1, which means it is off: playing alone does not start it, something
    // has to set it to 0 first.
    EXPECT_EQ(gm->mBattleTimer_, -1.0f);
    gm->mBattleTimer_ = 0;
    engine::Runtime::RunFrames(30);
    EXPECT_NEAR(gm->mBattleTimer_, 0.5, 1e-4);
    gm->SetmGameState_(GS::ePlayingNotControl);
    engine::Runtime::RunFrames(30);
    EXPECT_NEAR(gm->mBattleTimer_, 0.5, 1e-4);
    gm->SetmGameState_(GS::ePlaying);
    engine::Time::SetTimeScale(0.5);
    // Thirty frames are half a second of real time and a quarter at half speed, which takes 0.5 to
    // 0.75.
    engine::Runtime::RunFrames(30);
    EXPECT_NEAR(gm->mBattleTimer_, 0.75, 1e-4);
}

// The move to eEndPlay stops four routines, found by the names they were started under, so
// renaming a routine would leave it running. ePlayingNotControl stops none of them, and
// StartScrollMapGame survives both states.
TEST_F(GameManagerTest, LeavingTheBattleStopsThePlayRoutinesByName) {
    const char* names[] = {"StartGame", "NextWave", "StartEndlessGame", "NextEndlessWave", "StartScrollMapGame"};
    std::vector<engine::Coroutine> routines;
    for (const char* name : names) routines.push_back(engine::Routines::Start(Forever(), gm, name));
    gm->SetmGameState_(GS::ePlayingNotControl);
    for (const auto& r : routines) EXPECT_TRUE(r);
    gm->SetmGameState_(GS::eEndPlay);
    // Setting the same state a second time must be harmless.
    gm->SetmGameState_(GS::eEndPlay);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(routines[i]) << names[i];
    EXPECT_TRUE(routines[4]);
}

TEST_F(GameManagerTest, WaveIndexAndOfflineTip) {
    // The index is two less than the wave number, so wave 1 gives -1 and wave 2 gives 0.
    gm->mCurrentWave_ = 1;
    EXPECT_EQ(gm->GetCurrentWaveIndex(), -1);
    gm->mCurrentWave_ = 2;
    EXPECT_EQ(gm->GetCurrentWaveIndex(), 0);

    gm->mOfflineRewardSeconds_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    EXPECT_FALSE(gm->IsShowOfflineRewardTip());
    // Half an hour is enough to show the tip. Steps of 0.25 s keep this to 7,200 frames.
    engine::Runtime::RunSeconds(1800, 0.25);
    EXPECT_TRUE(gm->IsShowOfflineRewardTip());
    gm->ResetOfflineRewardTimer();
    EXPECT_FALSE(gm->IsShowOfflineRewardTip());
    // Moves the start time back instead of running frames. The field is in seconds, the unit
    // GetTimeStamp(false) returns.
    gm->mOfflineRewardSeconds_ -= 28801;
    EXPECT_TRUE(gm->IsShowOfflineRewardTip());
}

// True asks for milliseconds, false for whole seconds with the rest cut off: 5,000,123 becomes
// 5,000. While the server clock is 0, the device clock answers instead.
TEST_F(GameManagerTest, TimeStampIsTheServerClockOnceKnown) {
    EXPECT_EQ(gm->GetTimeStamp(true), static_cast<std::uint64_t>(kStartMs));
    EXPECT_EQ(gm->GetTimeStamp(false), static_cast<std::uint64_t>(kStartMs / 1000));
    gm->mSyncTime_ = 5'000'123;
    EXPECT_EQ(gm->GetTimeStamp(true), 5'000'123u);
    EXPECT_EQ(gm->GetTimeStamp(false), 5'000u);
}

TEST_F(GameManagerTest, SmallServicesAndSettings) {
    auto* material = engine::Object::New<engine::Material>();
    // Registering the same material again raises its count instead of adding a second entry.
    for (int i = 0; i < 3; ++i) gm->RegisterSceneBackgroundMaterial(material);
    EXPECT_EQ(gm->mSceneBackgroundUseMaterialSaver_.at(material), 3);

    EXPECT_EQ(gm->mLocalLanguage_(), 1000);
    gm->SetmLocalLanguage_(static_cast<int>(GameManager::Language::JA));
    engine::PlayerPrefs::Internal_Reset();  // the value reached the file
    EXPECT_EQ(gm->mLocalLanguage_(), 3);

    using SL = engine::SystemLanguage;
    // Turkish and Thai fall back to English, and the two Chinese scripts map to different
    // languages.
    EXPECT_EQ(GameManager::StartLanguage(SL::Turkish), GameManager::Language::English);
    EXPECT_EQ(GameManager::StartLanguage(SL::Thai), GameManager::Language::English);
    EXPECT_EQ(GameManager::StartLanguage(SL::ChineseTraditional), GameManager::Language::TW);
    EXPECT_EQ(GameManager::StartLanguage(SL::ChineseSimplified), GameManager::Language::Chinese);

    auto* player = Make("Plane")->AddComponent<testsupport::FakePlayer>();
    // The plane exists but is not yet the controller's player, so nothing is passed to it. Once
    // mPlayer_ is set, the mode is forwarded.
    gm->SetPlayerControlMode(0);
    EXPECT_TRUE(player->calls.empty());
    gm->mPlayer_ = player;
    gm->SetPlayerControlMode(1);
    EXPECT_EQ(player->calls, Calls{"SetControlMode(1)"});
    EXPECT_EQ(gm->GetPlayerControlMode(), 1);

    // The node is a child of the controller, and asking again returns the same one instead of
    // making another.
    engine::Transform* net = gm->NetNode();
    EXPECT_EQ(net->name(), "NetNode");
    EXPECT_EQ(net->parent(), gm->transform());
    EXPECT_EQ(gm->NetNode(), net);

    gm->SetPlayerWarZoneID(4);
    EXPECT_EQ(gm->PlayerWarZoneID(), -1);
    // Tags are filled up on the right with zeros to six characters, so "010" reads back as
    // "010000" and an empty text as six zeros.
    gm->SetBoughtDiamondTags("");
    EXPECT_EQ(gm->BoughtDiamondTags(), "000000");
    gm->SetBoughtDiamondTags("010");
    EXPECT_EQ(gm->BoughtDiamondTags(), "010000");
}

// Each operation goes to a link, and Save is the full form, SaveArchiveData(true). After the save
// link is swapped for the neutral one, Save no longer reaches the recorder and the count stays at
// six.
TEST_F(GameManagerTest, SaveIsTheFullSaveAndOperationsForwardToTheirLinks) {
    calls.clear();
    gm->Save();
    gm->Sync();
    gm->UpLoadUserData(false);
    gm->SaveItemData(nullptr, true, false);
    gm->SaveSupplyInfo(nullptr, true);
    gm->doGetCoinReachValueDot(6000);
    EXPECT_EQ(calls, (Calls{"SaveArchiveData(true)", "Sync()", "UpLoadUserData(false)", "SaveItemData(true,false)",
                            "SaveSupplyInfo(true)", "doGetCoinReachValueDot(6000)"}));
    gm->SetSaveLink(std::make_unique<testsupport::NeutralSaveLink>());
    gm->Save();
    EXPECT_FALSE(gm->IsArchiveLoaded());
    EXPECT_EQ(calls.size(), 6u);
}

// All four forms end in the same Sync() call on the link. The callbacks given to the first two are
// not called, so a caller must not wait for an answer.
TEST_F(GameManagerTest, EverySyncFormRaisesTheSyncVersionAndNeverAnswers) {
    calls.clear();
    int answered = 0;
    const auto answer = [&answered](bool) { ++answered; };
    gm->IsUDDirty = false;
    gm->Sync(answer);
    gm->SyncSilence(answer);
    gm->SyncAll();
    gm->UpdateUD();
    EXPECT_EQ(calls, (Calls{"Sync()", "Sync()", "Sync()", "Sync()"}));
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(gm->IsUDDirty);
    // The reported id is "Default" until a login id is known.
    EXPECT_EQ(GameManager::LogErrorUUID(), "Default");
    save->loginUuid = "pilot-3";
    EXPECT_EQ(GameManager::LogErrorUUID(), "pilot-3");
}

// The replace self-test in the install folder: the first run writes both copies, the second replaces the main
// one keeping the old as the backup.
TEST_F(GameManagerTest, TheReplaceSelfTestKeepsTheOldCopyAsTheBackup) {
    // The process id keeps test runs that share the temp folder apart. The data path is global to
    // the application, so the old one is kept here and restored at the end.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("install_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string previous = engine::Application::dataPath();
    engine::Application::SetDataPath(dir.string());
    const auto text = [](const char* name) {
        return engine::Files::ReadAllText(engine::FileRoot::Install, std::string("GameArchives/Test/") + name);
    };
    gm->TestReplace();
    EXPECT_EQ(text("test"), "testststststststststs");
    EXPECT_EQ(text("testtemp"), "testststststststststs");
    EXPECT_FALSE(text("testbak"));
    // Gives the main copy different content, so the second run shows where each file goes: the
    // temp copy becomes the main one, "old" becomes the backup, and no temp copy is left.
    engine::Files::WriteAllText(engine::FileRoot::Install, "GameArchives/Test/test", "old");
    gm->TestReplace();
    EXPECT_EQ(text("test"), "testststststststststs");
    EXPECT_EQ(text("testbak"), "old");
    EXPECT_FALSE(text("testtemp"));
    engine::Application::SetDataPath(previous);
    std::filesystem::remove_all(dir);
}

// The scripted SDK goes in before the fixture makes the controller, so the bridge starts on it.
class LowMemoryTest : public GameManagerTest {
protected:
    // Member initialisers run before the constructor body, so fake already exists here although it
    // is declared further down.
    LowMemoryTest() { engine::Sdk::SetBackend(fake); }
    void SetUp() override {
        GameManagerTest::SetUp();
        NimboSdk::Instance().Init();
        online->uuid = "0123456789abcdef0123456789abcdef";
        RunFrames(1);  // the controller's first frame subscribes
    }
    std::shared_ptr<engine::FakeSdk> fake = std::make_shared<engine::FakeSdk>();
};

TEST_F(LowMemoryTest, WithinTenSecondsOnlyTheQualityDrops) {
    calls.clear();
    engine::Runtime::SendLowMemory();
    EXPECT_TRUE(gm->mTriggeredLowMemory);
    EXPECT_FALSE(gm->mUsingHighQuality);  // forced down at once
    EXPECT_EQ(fake->CallCount("trackEvent"), 0u);
}

// Past the ten-second limit the event is reported and a clean-up starts. Unlike the early case,
// quality drops after some frames and not inside the call. The report carries the first eight
// characters of the id.
TEST_F(LowMemoryTest, LaterItReportsEightCharactersOfTheUuidAndCleansUp) {
    engine::Runtime::RunSeconds(11);
    calls.clear();
    engine::Runtime::SendLowMemory();
    EXPECT_TRUE(gm->mUsingHighQuality);  // the clean-up takes its frames first
    const auto sent = fake->CallsTo("trackEvent");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(sent[0].args[0]), "OnLowMemory");
    EXPECT_EQ(std::get<std::string>(sent[0].args[1]), "model,Headless,uuid,01234567");
    RunFrames(3);
    EXPECT_FALSE(gm->mUsingHighQuality);
    // Raised again by hand so that a second drop can be seen. This event comes about five seconds
    // after the reported one, so it takes the short path: the limit counts from the last report,
    // not just from the start.
    gm->mUsingHighQuality = true;
    engine::Runtime::RunSeconds(5);
    engine::Runtime::SendLowMemory();
    EXPECT_EQ(fake->CallCount("trackEvent"), 1u);
    EXPECT_FALSE(gm->mUsingHighQuality);
}

// The controller must give up its subscription when destroyed, otherwise the engine would call
// into an object that is gone.
TEST_F(LowMemoryTest, ADestroyedControllerNoLongerListens) {
    engine::Object::DestroyImmediate(gm->gameObject());
    calls.clear();
    engine::Runtime::SendLowMemory();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(GameManager::GetInstance(), nullptr);
}

class TimelineSignalTest : public GameManagerTest {
protected:
    // The recorder and the UI files have to be ready before OnInitializeLoad reads the
    // registrations. The window's path Win/Supply leads to the template written last, which holds
    // both the window and the recording component.
    void SetUp() override {
        GameManagerTest::SetUp();
        testsupport::RecordingSupply::shared = &supplyCalls;
        res.Write("VELKData/UI_LayerRegisterData.json",
                  R"({"$type": "UI_LayerRegisterData", "dataList_": [{"registName_": "PopUp"}]})");
        res.Write("VELKData/UI_WindowRegisterData.json", R"({"$type": "UI_WindowRegisterData", "dataList_": [
            {"registName_": "UI_Supply", "windowResourcePath_": "Win/Supply"}]})");
        res.Write("VELKData/UI_SceneRegisterData.json", R"({"$type": "UI_SceneRegisterData", "dataList_": []})");
        res.Write("Win/Supply.json", R"({"name": "UI_Supply", "rect": {}, "components": [
            {"$type": "UI_Window", "autoRegister_": false}, {"$type": "RecordingSupply"}]})");
        UI_Manager::OnInitializeLoad();
        engine::SceneManager::RegisterScene("Battle", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Battle");
        RunFrames(1);
    }
    testsupport::TempResRoot res;
    Calls supplyCalls;
};

TEST_F(TimelineSignalTest, LoopSignalsOpenTheSupplyWindowAndEndSignalsRestoreTheChecker) {
    gm->RunCustomTimelineEvent("loopangel");
    gm->RunCustomTimelineEvent("loopdevil");
    EXPECT_EQ(supplyCalls, (Calls{"ShowAngel()", "ShowDevil()"}));
    gm->RunCustomTimelineEvent("Unknown");
    EXPECT_FALSE(gm->mTLOverTag);
    for (const char* s : {"Angel_Over", "Devil_Over", "CamRig_Stage0_Over", "CamRig_PlayerTransform_Over"}) {
        // Both flags are cleared for each signal, so that none can pass on what the one before it
        // left behind.
        gm->mTLOverTag = false;
        ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
        gm->RunCustomTimelineEvent(s);
        EXPECT_TRUE(gm->mTLOverTag) << s;
        EXPECT_TRUE(ChangeResolutionByCheckFPSLink::mCheckActived_) << s;
    }
}

TEST_F(GameManagerTest, RegistrationComponentsRegisterAndPlaceTheirObjects) {
    engine::GameObject* canvas = Make("Canvas");
    // A position other than the origin, so the finder's move further down can be told from an
    // object that stayed where it was.
    canvas->transform()->SetPosition({3, 4, 0});
    auto* reg = canvas->AddComponent<GameMangerRegister>();
    // Awake runs inside AddComponent on an active object, before the name can be set, so the
    // canvas is registered under the empty name.
    EXPECT_EQ(gm->GetRegisterGameObject(""), canvas);  // named before it was given a name

    engine::GameObject* hidden = Make("Hidden");
    // On an inactive object Awake waits for the activation, which leaves time to set the fields it
    // reads.
    hidden->SetActive(false);
    auto* hiddenReg = hidden->AddComponent<GameMangerRegister>();
    hiddenReg->mRegisterName_ = "EffectNode";
    hiddenReg->mAfterRegisterInactive_ = true;
    hidden->SetActive(true);  // first activation: Awake registers, then it deactivates itself
    EXPECT_EQ(gm->GetRegisterGameObject("EffectNode"), hidden);
    EXPECT_FALSE(hidden->activeSelf());

    gm->RegisterGameObject("BattleShowCanvas", canvas);
    engine::GameObject* text = Make("Text");
    auto* finder = text->AddComponent<GMR_PositionFinder>();
    finder->mFindName_ = "BattleShowCanvas";
    // The finder does its work on its first frame: it looks up the registered name, then moves its
    // object under that one and to its position.
    RunFrames(1);
    EXPECT_EQ(text->transform()->parent(), canvas->transform());
    EXPECT_EQ(text->transform()->position(), engine::Vector3(3, 4, 0));

    (void)reg;
    // Looking up a destroyed object gives null, so callers are not handed something that is gone.
    engine::Object::DestroyImmediate(canvas);
    EXPECT_EQ(gm->GetRegisterGameObject("BattleShowCanvas"), nullptr);
}

TEST_F(GameManagerTest, AtlasRequestsAreAnsweredFromThePackageTheAnnouncedOnesOrAKeyedLoad) {
    GameManager::RegisterSpriteAtlasManagerCallBack();
    std::vector<std::string> bound;
    const auto bind = [&bound](engine::SpriteAtlas* a) { bound.push_back(a->tag()); };

    // A packaged atlas is found by its name and bound within the request itself, with no frame in
    // between.
    engine::SpriteAtlasManager::RequestAtlas("Bullets", bind);
    EXPECT_EQ(bound, std::vector<std::string>{"Bullets"});

    auto* ui = engine::Object::New<engine::SpriteAtlas>();
    ui->SetName("UiAtlas");
    engine::SpriteAtlasManager::RegisterAtlas(ui);
    engine::SpriteAtlasManager::RegisterAtlas(engine::Object::New<engine::SpriteAtlas>());
    EXPECT_EQ(GameManager::mSADic_.at("UiAtlas").get(), ui);
    EXPECT_TRUE(log.Contains("SpriteAtlasManager_atlasRegistered = UiAtlas"));
    engine::SpriteAtlasManager::RequestAtlas("UiAtlas", bind);
    EXPECT_EQ(bound.back(), "UiAtlas");
    EXPECT_TRUE(log.Contains("SpriteAtlasManager_atlasRequested = UiAtlas"));

    // Neither packaged under the name nor announced: a keyed load over frames; a miss only logs.
    engine::SpriteAtlasManager::RequestAtlas("Bullets/Bullets", bind);
    engine::SpriteAtlasManager::RequestAtlas("NoSuchAtlas", bind);
    // Both keyed loads are still waiting here. Two frames later the first has bound its atlas,
    // whose tag is Bullets and not the whole key, and the second has logged a warning without
    // calling bind.
    EXPECT_EQ(bound.size(), 2u);
    RunFrames(2);
    EXPECT_EQ(bound, (std::vector<std::string>{"Bullets", "UiAtlas", "Bullets"}));
    EXPECT_TRUE(log.Contains("NoSuchAtlas", engine::LogLevel::Warning));
}

// With no container, or an index outside the table, the answer is -1 and not the exception a
// direct read would throw.
TEST_F(GameManagerTest, ActivityUnlockLevelsOutsideTheActivityTableAreMinusOne) {
    EXPECT_EQ(GameManager::GetActivityUnlockLevel(0), -1);  // no container yet
    gm->mEditorDataVorn_ = GameDataAsset::Load("GameDataVorn");
    gm->mEditorDataVorn_->LoadData(false);
    EXPECT_EQ(GameManager::GetActivityUnlockLevel(-1), -1);
    EXPECT_EQ(GameManager::GetActivityUnlockLevel(1000), -1);
}

}  // namespace
}  // namespace game

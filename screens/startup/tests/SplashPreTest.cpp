/*
 * Checks what happens before the player can act: the choice of language, the stored music setting,
 * the splash held back when play is barred, and a save that cannot be read. The first two call
 * static steps of UI_SplashPre directly, with the stored preferences set beforehand. The others
 * boot the engine from its first scene and run frames until the splash or the menu is reached.
 * Preferences, save files and the playing flag must be in place before the boot, because the
 * start-up reads them on its way.
 */
#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sound/SoundManager.h"
#include "persistence/config/TimedRefreshInfoManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "screens/startup/UI_Splash.h"
#include "screens/startup/UI_SplashPre.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

class SplashPreTest : public testsupport::EngineTest {
protected:
    // Gives each test its own folder for persistent data, held for as long as the fixture lives.
    testsupport::TempPersistentRoot data;
};

TEST_F(SplashPreTest, TheStartLanguageComesFromTheDeviceOnceAndAnUnknownStoredNumberHealsToEnglish) {
    using engine::SystemLanguage;
    // An empty stored value stands for a first start, where the device decides. Spanish then gives
    // ES and stores 9. Turkish and Dutch give English and store 0, although a stored 13 does
    // select TR. With 57 stored on a Spanish device the result is English and 0, not ES: a bad
    // number does not send the choice back to the device.
    struct Case {
        std::optional<int> stored;
        SystemLanguage device;
        const char* language;
        int storedAfter;
    } cases[] = {
        {std::nullopt, SystemLanguage::Spanish, "ES", 9},
        {std::nullopt, SystemLanguage::Turkish, "English", 0},
        {std::nullopt, SystemLanguage::Dutch, "English", 0},
        {std::nullopt, SystemLanguage::ChineseTraditional, "TW", 2},
        {3, SystemLanguage::Spanish, "JA", 3},
        {13, SystemLanguage::English, "TR", 13},
        {57, SystemLanguage::Spanish, "English", 0},
        {-2, SystemLanguage::Japanese, "English", 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or the number written by the previous one would count as the
        // stored choice.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetInt(UI_SplashPre::kLocalLanguageKey, *c.stored);
        engine::Application::SetSystemLanguage(c.device);
        UI_SplashPre::InitLanguage();
        // The 1000 is just a label in the failure message for a case with nothing stored.
        EXPECT_EQ(Localizer::Language(), c.language) << (c.stored ? *c.stored : 1000);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(UI_SplashPre::kLocalLanguageKey, -1), c.storedAfter)
            << (c.stored ? *c.stored : 1000);
    }
}

TEST_F(SplashPreTest, MusicIsMutedOnlyByAStoredOne) {
    SoundManager* sound = SoundManager::GetInstance();
    ASSERT_NE(sound, nullptr);
    // A stored 1 mutes and a stored 0 unmutes. With nothing stored the sound manager keeps the
    // state it had, which is why that case is tried from both states.
    struct Case {
        std::optional<int> music;
        bool mutedBefore;
        bool mutedAfter;
    } cases[] = {{1, false, true}, {0, true, false}, {std::nullopt, false, false}, {std::nullopt, true, true}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        if (c.music) engine::PlayerPrefs::SetInt("music", *c.music);
        sound->SetMusicMute(c.mutedBefore);
        UI_SplashPre::InitMusic();
        EXPECT_EQ(sound->IsMusicMute(), c.mutedAfter);
    }
}

TEST_F(SplashPreTest, WhenPlayIsBarredTheSplashHidesItsControlsAndGoesNowhere) {
    engine::Application::SetIsPlaying(true);
    // No device services answer here, so nothing from that side can move the splash on.
    engine::Sdk::SetBackend(std::make_shared<engine::AbsentSdk>());
    GameManager::IsCanPlay = false;
    engine::Runtime::Boot("Scene_Boot");
    ASSERT_TRUE(RunUntil([] { return testsupport::ActiveSceneName() == "Scene_Splash"; }, 120));
    // Time for a splash that wrongly went on to leave the scene; the checks below then find it in
    // place with its preload not begun.
    RunSeconds(3);
    EXPECT_EQ(testsupport::ActiveSceneName(), "Scene_Splash");
    auto* splash = UI_Manager::GetInstance()->GetWindow<UI_Splash>("UI_Splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(UI_Splash::IsExist);
    EXPECT_FALSE(splash->mHadDoPreloadLogic_);
    EXPECT_FALSE(splash->PB_Preload->gameObject()->activeSelf());
    for (const auto* button : {splash->Btn_Login.get(), splash->Btn_Login_Normal.get(), splash->Btn_Start.get()})
        EXPECT_FALSE(button->gameObject()->activeSelf());
    // The playing flag is set through a static call, so the test that raised it lowers it again.
    engine::Application::SetIsPlaying(false);
}

// Even a barred splash marks the menu's first refresh as immediate and takes the remote configuration's handler.
TEST_F(SplashPreTest, TheSplashSetsUpTheTimedRefresh) {
    engine::Application::SetIsPlaying(true);
    engine::Sdk::SetBackend(std::make_shared<engine::AbsentSdk>());
    GameManager::IsCanPlay = false;
    // The handler must be absent before the boot, otherwise its presence afterwards would prove
    // nothing.
    ASSERT_FALSE(TimedRefreshInfoManager::OnRemoteChanged());
    engine::Runtime::Boot("Scene_Boot");
    ASSERT_TRUE(RunUntil([] { return UI_Splash::IsExist; }, 120));
    ASSERT_TRUE(TimedRefreshInfoManager::OnRemoteChanged());
    // Calls the handler as a configuration change would, with content the test gives no meaning
    // to; the immediate first refresh below must survive it.
    TimedRefreshInfoManager::OnRemoteChanged()("{\"any\": 1}");
    TimedRefreshInfoManager* refresh = TimedRefreshInfoManager::GetInstance();
    refresh->StartOrResume();
    // The first start has a timer of 0, so the refresh is due at once. That mark is used up: the
    // second start waits the full interval.
    EXPECT_EQ(refresh->Timer(), 0.0f);
    refresh->StartOrResume();
    EXPECT_EQ(refresh->Timer(), refresh->MainRefreshInterval());
    engine::Application::SetIsPlaying(false);
}

// The splash shows a new packaged tip every 2 s of game time for as long as it stays (here a barred start holds it).
TEST_F(SplashPreTest, TheSplashShowsAnotherTipEveryTwoSeconds) {
    engine::Application::SetIsPlaying(true);
    engine::Sdk::SetBackend(std::make_shared<engine::AbsentSdk>());
    GameManager::IsCanPlay = false;
    engine::Runtime::Boot("Scene_Boot");
    ASSERT_TRUE(RunUntil([] { return testsupport::ActiveSceneName() == "Scene_Splash"; }, 120));
    auto* splash = UI_Manager::GetInstance()->GetWindow<UI_Splash>("UI_Splash");
    ASSERT_TRUE(splash && splash->Text_TMP_Tips);
    std::set<std::string> tips;
    for (int n = 1; n <= UI_Splash::kTipCount; ++n) {
        const std::string key = "Splash_Tips_" + std::to_string(n);
        // A lookup that gives back the key itself would mean that no text is packaged for it.
        ASSERT_NE(Localizer::Get(key), key) << "packaged";
        tips.insert(Localizer::Get(key));
    }
    // A set drops duplicates, so a smaller size would mean that two tips share a text.
    ASSERT_EQ(tips.size(), static_cast<std::size_t>(UI_Splash::kTipCount)) << "nine distinct packaged tips";
    // Each frame the tip is blanked, so a frame whose text is back had a tip shown.
    std::vector<int> shownAt;
    // Seven seconds at 60 frames each make 420 frames, and a tip every 2 s comes every 120. Three
    // tips fit when the first falls at about frame 60 or later, since a first at frame 59 would
    // bring a fourth at 419.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        splash->Text_TMP_Tips->SetText("");
        RunFrames(1);
        const std::string text = splash->Text_TMP_Tips->text();
        if (text.empty()) continue;
        // The text must be one of the packaged tips, not a key or a leftover.
        EXPECT_TRUE(tips.count(text)) << text;
        EXPECT_TRUE(splash->Text_TMP_Tips->gameObject()->activeSelf());
        shownAt.push_back(frame);
    }
    ASSERT_EQ(shownAt.size(), 3u);
    // One frame of slack, because summed frame times can reach the 2 s mark a frame early or late.
    for (std::size_t i = 1; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 120, 1);
    engine::Application::SetIsPlaying(false);
}

TEST_F(SplashPreTest, AnUnreadableSaveIsReportedKeptAsideAndTheGameGoesOnToTheMenu) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(engine::Application::persistentDataPath()) / "GameArchives";
    fs::create_directories(folder);
    const std::string name = GameManager::DeviceID();
    // Both the save and its backup are spoiled, so the start cannot recover from the second copy.
    // Each temporary stream closes at the end of its statement, which puts the bytes on disk
    // before the boot.
    for (const std::string& copy : {name, name + "bak"}) std::ofstream(folder / copy) << "aB19/!!!!! not a save";
    ASSERT_TRUE(testsupport::BootToMainMenu()) << log.Text();
    EXPECT_TRUE(log.Contains("the save could not be read whole")) << log.Text();
    std::ifstream kept(folder / (name + ".damaged"));
    ASSERT_TRUE(kept) << "the unreadable copy is kept aside";
    // Byte for byte the same text, so the copy kept aside has not been rewritten or cut.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "aB19/!!!!! not a save");
    engine::Application::SetIsPlaying(false);
}

}  // namespace
}  // namespace game

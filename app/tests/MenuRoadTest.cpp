// The packaged main road, then the menu's entry as it comes back from a battle that unlocked stage 4: the new
// chapter, then the two module flights of that stage one after the other; a language change rebuilds the menu
// on the way; the back key closes the chapter and, on the bare menu, asks to exit; the exit writes the newest
// sections to the file before the device quits, and a second process start reads them.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/ui/Text.h"
#include "screens/menu/UI_MainMenu.h"
#include "screens/menu/UI_Tips_ExitGame.h"
#include "screens/road/RoadLog.h"
#include "screens/stages/UI_StageUnlocked.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::GameManager;
using game::UI_Manager;
using Language = GameManager::Language;

constexpr std::int64_t kDay = 1'773'136'800'000;  // 2026-03-10 10:00 UTC, in ms
constexpr int kStageFour = 3;

using MenuRoadTest = apptest::RoadTest;

TEST_F(MenuRoadTest, AStageFourReturnALanguageTheBackKeyAndTheExit) {
    testsupport::TempPersistentRoot data;
    auto sdk = std::make_shared<engine::FakeSdk>();
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, sdk, kDay));
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    // Stage 1's own chapter, after the battle's gold flies in, closed by the back key.
    EXPECT_EQ(apptest::WatchWindows(300, "UI_StageUnlocked"),
              (std::vector<std::string>{"UI_CollectItem", "UI_StageUnlocked"}));
    apptest::PressBack(60);
    EXPECT_FALSE(UI_Manager::GetInstance()->IsWindowExist("UI_StageUnlocked"));
    apptest::WatchWindows(600);

    // As a battle that cleared stage 3 leaves the controller; the language change rebuilds the menu, whose entry
    // announces the chapter.
    m.mAchieveStage_ = kStageFour;
    m.mAchieveWave_ = 0;
    gm.mCurrentStageIndex_ = kStageFour;
    gm.IsUnluckStage = true;
    game::UI_Setting* settings = apptest::OpenSettings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(apptest::ChangeLanguage(*settings, Language::FR));
    EXPECT_EQ(game::Localizer::Language(), "FR");
    const std::vector<std::string> entry = apptest::WatchWindows(300, "UI_StageUnlocked");
    EXPECT_EQ(std::count(entry.begin(), entry.end(), "UI_StageUnlocked"), 1);
    apptest::StepFrames(10);
    auto* chapter = UI_Manager::GetInstance()->GetWindow<game::UI_StageUnlocked>("UI_StageUnlocked");
    ASSERT_TRUE(chapter && chapter->Text_NewStage);
    const std::string chapterText = chapter->Text_NewStage->text();
    EXPECT_NE(chapterText.find('4'), std::string::npos) << chapterText;
    // The back key closes it: the play page's module flies at once, the equipment page's when it is shown.
    apptest::PressBack(0);
    std::vector<std::string> flights = apptest::WatchWindows(600);
    EXPECT_FALSE(UI_Manager::GetInstance()->IsWindowExist("UI_StageUnlocked"));
    EXPECT_EQ(flights, std::vector<std::string>{"UI_Main_SkillEquip_Unlock"});
    auto* menu = UI_Manager::GetInstance()->GetWindow<game::UI_MainMenu>("UI_MainMenu");
    ASSERT_TRUE(menu && menu->PageView());
    menu->PageView()->SetCurrentPage(1);
    for (const std::string& w : apptest::WatchWindows(600)) flights.push_back(w);
    EXPECT_EQ(std::count(flights.begin(), flights.end(), "UI_Main_SkillEquip_Unlock"), 2) << "two flights";
    menu->PageView()->SetCurrentPage(game::UI_MainMenu::kPlayPage);

    // The back key on the bare menu asks to exit; the exit writes before the device is told to quit.
    while (UI_Manager::GetInstance()->IsWindowExist("UI_Main_SkillEquip_Unlock")) apptest::StepFrames(10);
    apptest::PressBack();
    auto* exit = UI_Manager::GetInstance()->GetWindow<game::UI_Tips_ExitGame>("UI_Tips_ExitGame");
    ASSERT_TRUE(exit && exit->Btn_Exit);
    ASSERT_TRUE(gm.mArchiveData_);
    const std::string file = gm.mArchiveData_->FileName();
    std::string progressOnDisk, settingsOnDisk;
    sdk->AnswerWith("forceQuit", [&](const engine::SdkCall&) -> engine::SdkValue {
        game::ArchiveData onDisk(file);
        onDisk.Load();
        progressOnDisk = onDisk._mStageProgressData_;
        settingsOnDisk = onDisk._mSettingInfos_;
        return {};
    });
    exit->Btn_Exit->onClick().Invoke();
    EXPECT_EQ(sdk->CallCount("forceQuit"), 1u);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(progressOnDisk.empty());
    EXPECT_EQ(progressOnDisk, gm.mArchiveData_->_mStageProgressData_) << "the newest progress is on disk";
    EXPECT_EQ(settingsOnDisk, gm.mArchiveData_->_mSettingInfos_);
    testsupport::PinnedFields fields;
    std::uint64_t h = 1469598103934665603ull;
    for (const std::string& s : flights) {
        fields.Add("flight", s);
        for (const char c : s + "|") h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    fields.Add("chapter", chapterText);
    for (const char c : chapterText) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    EXPECT_EQ(fields.Moved("MenuRoad.FlightsAndChapter", h, 2658484415112219220ull), "");
    engine::Runtime::Quit();

    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again, nullptr, kDay + 60'000));
    const GameManager& gm2 = *GameManager::GetInstance();
    EXPECT_EQ(gm2.GetRunningData()->mAchieveStage_, kStageFour);
    EXPECT_EQ(gm2.mLocalLanguage_(), static_cast<int>(Language::FR));
    engine::Runtime::Quit();
}

}  // namespace

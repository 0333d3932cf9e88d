// The packaged main road, then the play page it ends on: the pop-ups the cleared stage brings, the offer buttons,
// the idle reward once its talent is raised, the settings' music switch and a language change that reloads the
// menu; a second process start 25 hours later finds the music off, the language, the talent and a full idle reward.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/TalentSkill.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/menu/Page_LanguageSAComponent.h"
#include "screens/menu/Page_PlaySAComponent.h"
#include "screens/menu/Page_SettingSAComponent.h"
#include "screens/menu/UI_Setting.h"
#include "screens/road/RoadLog.h"
#include "tests/support/MenuBoot.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using game::GameManager;
using game::UI_Manager;
using Language = GameManager::Language;

constexpr std::int64_t kDay1 = 1'773'136'800'000;  // 2026-03-10 10:00 UTC, in ms
constexpr std::int64_t kDay2 = kDay1 + 25 * 3600 * 1000;

// The page's buttons that show, by name.
std::vector<std::string> ShownButtons(const game::Page_PlaySAComponent& page) {
    std::vector<std::string> names;
    for (const engine::Button* b : page.gameObject()->GetComponentsInChildren<engine::Button>(false))
        names.push_back(b->gameObject()->name());
    return names;
}

using PlayPageRoadTest = apptest::RoadTest;

TEST_F(PlayPageRoadTest, PopUpsOffersIdleRewardAndSettingsOutliveARestart) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, nullptr, kDay1));
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();

    const std::vector<std::string> popUps = apptest::WatchWindows(300);
    // The battle's gold flies into the top bar; the cleared stage announces the next once the pop-up queue has
    // waited out the gap the day's sign-in left.
    EXPECT_EQ(popUps, (std::vector<std::string>{"UI_CollectItem", "UI_StageUnlocked"}));
    game::Page_PlaySAComponent* page = apptest::PlayPage();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> buttons = ShownButtons(*page);
    EXPECT_FALSE(page->isTimeRewardOpen) << "the idle reward waits for its talent";

    // The idle reward: its talent raised, the button shows; without a network time a tap only says so.
    ASSERT_TRUE(m.UpgaradeTalentSkill(game::TalentType::eTimeCollect));
    UI_Manager::GetInstance()->InvokeRefreshEvent("", "Page_Play_CheckTimeReward");
    apptest::StepFrames(2);
    EXPECT_TRUE(page->isTimeRewardOpen);
    ASSERT_TRUE(page->Btn_TimeReward);
    EXPECT_TRUE(page->Btn_TimeReward->gameObject()->activeSelf());
    page->Btn_TimeReward->onClick().Invoke();
    apptest::StepFrames(2);
    EXPECT_TRUE(UI_Manager::GetInstance()->IsWindowExist("UI_TimeReward"));
    UI_Manager::GetInstance()->RemoveWindowByName("UI_TimeReward", true, 0.0f);
    apptest::StepFrames(2);

    // Settings from the page's drop-down: music off, then German, which rebuilds the menu.
    game::UI_Setting* settings = apptest::OpenSettings();
    ASSERT_NE(settings, nullptr);
    settings->Page_Setting->Btn_Music->SetIsOn(false);
    EXPECT_TRUE(game::SoundManager::GetInstance()->IsMusicMute());
    EXPECT_TRUE(apptest::ChangeLanguage(*settings, Language::DE)) << "the language change rebuilds the menu";
    EXPECT_EQ(game::Localizer::Language(), "DE");
    EXPECT_EQ(gm.mLocalLanguage_(), static_cast<int>(Language::DE));

    testsupport::PinnedFields fields;
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h, &fields](std::string_view label, const std::string& s) {
        fields.Add(label, s);
        for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull;
    };
    for (const std::string& w : popUps) mix("pop-up", w);
    for (const std::string& b : buttons) mix("button", b);
    EXPECT_EQ(fields.Moved("PlayPageRoad.PopUpsAndButtons", h, 4554335030771761270ull), "");
    engine::Runtime::Quit();

    // 25 hours later: the same choices, the talent, and the idle reward full.
    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again, nullptr, kDay2));
    EXPECT_TRUE(apptest::CloseDailySignIn()) << "a new day's first visit brings up the sign-in";
    const std::vector<std::string> dailyPopUps = apptest::WatchWindows(300);
    GameManager& gm2 = *GameManager::GetInstance();
    EXPECT_EQ(gm2.mLocalLanguage_(), static_cast<int>(Language::DE));
    EXPECT_EQ(game::Localizer::Language(), "DE");
    EXPECT_TRUE(game::SoundManager::GetInstance()->IsMusicMute());
    EXPECT_GT(gm2.GetRunningData()->GetTalentChangeVal(game::TalentType::eTimeCollect), 0);
    game::Page_PlaySAComponent* page2 = apptest::PlayPage();
    ASSERT_NE(page2, nullptr);
    EXPECT_TRUE(page2->isTimeRewardOpen);
    EXPECT_EQ(page2->skeloState, 2) << "past five hours: the large pile";
    EXPECT_EQ(dailyPopUps, std::vector<std::string>{"UI_OfferGift_TotalPay"})
        << "the restart's first menu pops the spending offer";
    engine::Runtime::Quit();
}

}  // namespace

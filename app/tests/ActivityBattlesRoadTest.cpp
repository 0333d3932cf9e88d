// The packaged main road, then battles of the timed activities from the menu it ends in, each played to its
// results and back: activity 0 from the activity page. A second process start keeps what each spent.
#include "app/tests/BattleSteps.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/records/SweepData.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/battle/UI_Sweep_SelectPlane.h"
#include "screens/modes/ActivityEntries.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/UI_Endless_Main.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using game::GameManager;
using game::UI_Manager;

UI_Manager& Ui() {
    return *UI_Manager::GetInstance();
}

std::uint64_t PinOf(int frames) {
    return testsupport::BattleStateHash::Of() ^ static_cast<std::uint64_t>(frames);
}

// The server activity of mode `activityId` in the model's list; null without one.
const Activity* ActivityOf(game::GameRunningData& m, std::uint32_t activityId) {
    if (m.mActivities_)
        for (const Activity& a : *m.mActivities_)
            if (a.activityid() == activityId) return &a;
    return nullptr;
}

int BronzeChests(game::GameRunningData& m) {
    const auto& items = m.GetAllItemDic();
    const auto it = items.find(static_cast<int>(game::ItemType::eBronzeChest));
    return it != items.end() && it->second ? it->second->mCount_() : 0;
}

int MenuPage() {
    auto* pager = engine::Object::FindObjectOfType<game::HVPageView>();
    return pager ? pager->CurrentPage() : -1;
}

class ActivityBattlesRoadTest : public apptest::RoadTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(apptest::PlayRoadToMenu(road));
        engine::InputScript::Internal_Reset();  // from here on the test plays
    }

    testsupport::TempPersistentRoot data;
    game::RoadLog road;
};

TEST_F(ActivityBattlesRoadTest, ActivityZeroFromItsPagePlayedBackToThePage) {
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    Ui().InvokeRefreshEvent("4", "Topbar_SkipToPage");
    apptest::StepFrames(60);
    game::Bg_ActivityLevel_ItemSAComponent* entry = nullptr;
    for (auto* e : engine::Object::FindObjectsOfType<game::Bg_ActivityLevel_ItemSAComponent>())
        if (e->mActivity_ && e->mActivity_->activityid() == 0) entry = e;
    ASSERT_TRUE(entry) << "activity 0 has no entry on the page";
    const std::shared_ptr<Activity> activity = entry->mActivity_;
    const std::uint32_t tries = gm.GetActivityRemainingEnterTime(*activity);
    const int stamina = m.mStamina();
    entry->OnStart();
    EXPECT_EQ(gm.GetActivityRemainingEnterTime(*activity), tries - 1);
    EXPECT_EQ(m.mStamina(), stamina - entry->mConsumeStaminaCount);

    const int frames = apptest::FlyToResults();
    ASSERT_GE(frames, 0) << "the battle did not end";
    EXPECT_EQ(gm.mGameModeType_, GameManager::GameModeType::eActivityMode);
    EXPECT_EQ(gm.GetActivityModeType(), 0);
    const std::uint64_t hash = PinOf(frames);
    EXPECT_EQ(hash, 13212987423918840491ull) << hash << " after " << frames << " frames";
    ASSERT_TRUE(apptest::LeaveResults());
    apptest::StepFrames(120);
    EXPECT_TRUE(Ui().IsWindowExist("UI_MainMenu"));
    EXPECT_EQ(MenuPage(), 4) << "the menu opens on the activity page again";
    const int staminaAfter = m.mStamina();
    engine::Runtime::Quit();

    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again));
    GameManager& second = *GameManager::GetInstance();
    const Activity* kept = ActivityOf(*second.GetRunningData(), 0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(second.GetActivityRemainingEnterTime(*kept), tries - 1) << "the try stays spent";
    EXPECT_LE(second.GetRunningData()->mStamina(), staminaAfter);
    engine::Runtime::Quit();
}

TEST_F(ActivityBattlesRoadTest, EndlessRunBackToTheHubThenASweepClaimedOnce) {
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    auto* hub = dynamic_cast<game::UI_Endless_Main*>(game::OpenActivityPopUp(game::UI_Endless_Main::NAME));
    ASSERT_TRUE(hub);
    apptest::StepFrames(2);
    const int runs = gm.EndlessRemainingTimes();
    const int stamina = m.mStamina();
    hub->Btn_StartGame->onClick().Invoke();
    EXPECT_EQ(gm.EndlessRemainingTimes(), runs - 1);
    EXPECT_EQ(m.mStamina(), stamina - game::UI_Endless_Main::kStaminaCost);

    const int frames = apptest::FlyToResults();
    ASSERT_GE(frames, 0) << "the run did not end";
    EXPECT_EQ(gm.mGameModeType_, GameManager::GameModeType::eEndlessMode);
    const std::uint64_t hash = PinOf(frames);
    EXPECT_EQ(hash, 4475458101547153949ull) << hash << " after " << frames << " frames";
    ASSERT_TRUE(apptest::LeaveResults());
    ASSERT_GE(apptest::FlyUntil([] { return Ui().IsWindowExist(game::UI_Endless_Main::NAME); }, 60 * 10), 0)
        << "the menu reopens the hub after the run";
    apptest::StepFrames(2);
    hub = Ui().GetWindow<game::UI_Endless_Main>(game::UI_Endless_Main::NAME);
    ASSERT_TRUE(hub);
    const int best = gm.EndlessHightestScore();
    EXPECT_GT(best, 0) << "the run's score is the best";
    ASSERT_GE(gm.mEndlessMaxWave_, 5) << "the sweep pays by the best wave";

    // A finished endless sweep on the hub: the first tap pays its chests, the second nothing.
    const auto sweep = std::make_shared<game::SweepData>();
    const auto now = static_cast<std::int64_t>(game::ServerClock::GetTimeStamp(true) / 1000);
    sweep->Init(0, now - 100, 10, game::SweepType::ST_endless, 0);
    ASSERT_TRUE(m.AddSweepDataByType(game::SweepType::ST_endless, sweep));
    Ui().InvokeRefreshEvent("", "RefreshEndlessTimes");
    ASSERT_TRUE(hub->Btn_Sweep_ClaimReward->gameObject()->activeSelf());
    const int chests = BronzeChests(m);
    hub->Btn_Sweep_ClaimReward->onClick().Invoke();
    EXPECT_FALSE(m.GetSweepDataByType(game::SweepType::ST_endless));
    EXPECT_EQ(BronzeChests(m), chests + gm.mEndlessMaxWave_ / 5);
    hub->Btn_Sweep_ClaimReward->onClick().Invoke();
    EXPECT_EQ(BronzeChests(m), chests + gm.mEndlessMaxWave_ / 5) << "the second tap claims nothing";
    EXPECT_FALSE(hub->Btn_Sweep_ClaimReward->gameObject()->activeSelf());
    apptest::StepFrames(2);
    const int chestsAfter = BronzeChests(m);
    engine::Runtime::Quit();

    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again));
    GameManager& second = *GameManager::GetInstance();
    EXPECT_EQ(second.EndlessRemainingTimes(), runs - 1) << "the run stays spent";
    EXPECT_EQ(second.EndlessHightestScore(), best);
    EXPECT_FALSE(second.GetRunningData()->GetSweepDataByType(game::SweepType::ST_endless)) << "the sweep stays claimed";
    EXPECT_EQ(BronzeChests(*second.GetRunningData()), chestsAfter);
    engine::Runtime::Quit();
}

}  // namespace

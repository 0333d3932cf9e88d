// The packaged main road, then battles of the timed activities from the menu it ends in, each played to its
// results and back: activity 0 from the activity page, back on that page; an endless run from its hub, back on
// the hub, where a finished sweep is claimed by one tap and not a second; the world boss from its window, its
// damage on the results and then its board; illegal-zone level 1 from its map, cleared, so level 2 opens. A second
// process start keeps what each spent and paid.
#include "app/tests/BattleSteps.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/records/SweepData.h"
#include "platform/engine/InputScript.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "protocol/Plane.pb.h"
#include "screens/battle/UI_GameOver.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/Bg_ActivityLevel_ItemSAComponent.h"
#include "screens/modes/IllegalZone_Level_ItemSAComponent.h"
#include "screens/modes/UI_Endless_Main.h"
#include "screens/modes/UI_IllegalZone_Main.h"
#include "screens/modes/UI_IllegalZone_Ready.h"
#include "screens/modes/UI_WorldBoss.h"
#include "screens/road/RoadLog.h"
#include "screens/social/UI_Ranking.h"
#include "screens/stages/UI_Sweep_SelectPlane.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/Shown.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/widgets/HVPageView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using testsupport::Shown;

using game::GameManager;
using game::UI_Manager;

// The seed of the unsteered endless run's random stream: at it the plane reaches wave 9.
constexpr int kEndlessRunSeed = 6;

UI_Manager& Ui() {
    return *UI_Manager::GetInstance();
}

// The battle's state hash with the frames it took; `fields` gets what it is made of.
std::uint64_t PinOf(int frames, testsupport::PinnedFields& fields) {
    const std::uint64_t hash = testsupport::BattleStateHash::Of(&fields) ^ static_cast<std::uint64_t>(frames);
    fields.Add("frames", frames);
    return hash;
}

// Flies the activity battle under way to its results: mode `activityId`'s, with its pinned hash.
void FlyToResultsOf(GameManager& gm, int activityId, std::uint64_t pin) {
    const int frames = apptest::FlyToResults();
    ASSERT_GE(frames, 0) << "the battle did not end";
    EXPECT_EQ(gm.mGameModeType_, GameManager::GameModeType::eActivityMode);
    EXPECT_EQ(gm.GetActivityModeType(), activityId);
    testsupport::PinnedFields fields;
    const std::uint64_t hash = PinOf(frames, fields);
    EXPECT_EQ(fields.Moved("ActivityBattlesRoad.Activity" + std::to_string(activityId), hash, pin), "");
}

// The tries left of the server activity of mode `activityId`; -1 when the list has none.
std::int64_t TriesOf(GameManager& gm, std::uint32_t activityId) {
    if (const auto& list = gm.GetRunningData()->mActivities_)
        for (const Activity& a : *list)
            if (a.activityid() == activityId) return gm.GetActivityRemainingEnterTime(a);
    return -1;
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

    // Ends this process and starts another on its save, up to the menu; its controller, or null.
    GameManager* Restart() {
        engine::Runtime::Quit();
        return apptest::RestartToMenu(again) ? GameManager::GetInstance() : nullptr;
    }

    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    game::RoadLog again;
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
    const std::int64_t tries = TriesOf(gm, 0);
    const int stamina = m.mStamina();
    entry->OnStart();
    EXPECT_EQ(TriesOf(gm, 0), tries - 1);
    EXPECT_EQ(m.mStamina(), stamina - entry->mConsumeStaminaCount);

    ASSERT_NO_FATAL_FAILURE(FlyToResultsOf(gm, 0, 14428679982486948560ull));
    ASSERT_TRUE(apptest::LeaveResults());
    apptest::StepFrames(120);
    EXPECT_TRUE(Ui().IsWindowExist("UI_MainMenu"));
    EXPECT_EQ(MenuPage(), 4) << "the menu opens on the activity page again";
    const int staminaAfter = m.mStamina();

    GameManager* second = Restart();
    ASSERT_TRUE(second);
    EXPECT_EQ(TriesOf(*second, 0), tries - 1) << "the try stays spent";
    EXPECT_LE(second->GetRunningData()->mStamina(), staminaAfter);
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
    // Nobody steers this run: how far the plane gets follows the random stream alone, which the road's battle
    // leaves wherever its play took it. The run starts from a stream of its own, at which it gets past wave 5.
    engine::Random::InitState(kEndlessRunSeed);
    hub->Btn_StartGame->onClick().Invoke();
    EXPECT_EQ(gm.EndlessRemainingTimes(), runs - 1);
    EXPECT_EQ(m.mStamina(), stamina - game::UI_Endless_Main::kStaminaCost);

    const int frames = apptest::FlyToResults();
    ASSERT_GE(frames, 0) << "the run did not end";
    EXPECT_EQ(gm.mGameModeType_, GameManager::GameModeType::eEndlessMode);
    testsupport::PinnedFields fields;
    const std::uint64_t hash = PinOf(frames, fields);
    EXPECT_EQ(fields.Moved("ActivityBattlesRoad.Endless", hash, 11023852583383460026ull), "");
    ASSERT_TRUE(apptest::LeaveResults());
    ASSERT_GE(apptest::FlyUntil([] { return Ui().IsWindowExist(game::UI_Endless_Main::NAME); }, 60 * 10), 0)
        << "the menu reopens the hub after the run";
    apptest::StepFrames(2);
    hub = Ui().GetWindow<game::UI_Endless_Main>(game::UI_Endless_Main::NAME);
    ASSERT_TRUE(hub);
    const int best = gm.EndlessHightestScore();
    EXPECT_GT(best, 0) << "the run's score is the best";
    ASSERT_GE(gm.mEndlessMaxWave_, 5) << "the sweep pays by the best wave";
    EXPECT_TRUE(gm.GetSweepTypeUnlockTag(game::SweepType::ST_endless)) << "a run past wave 4 unlocks the sweep";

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

    GameManager* second = Restart();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->EndlessRemainingTimes(), runs - 1) << "the run stays spent";
    EXPECT_EQ(second->EndlessHightestScore(), best);
    EXPECT_TRUE(second->GetSweepTypeUnlockTag(game::SweepType::ST_endless));
    EXPECT_FALSE(second->GetRunningData()->GetSweepDataByType(game::SweepType::ST_endless))
        << "the sweep stays claimed";
    EXPECT_EQ(BronzeChests(*second->GetRunningData()), chestsAfter);
    engine::Runtime::Quit();
}

TEST_F(ActivityBattlesRoadTest, WorldBossTakesDamageShownByTheResultsAndItsBoard) {
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    const int bossId[] = {5};
    const Activity* boss = game::FindActivity(m, bossId);
    ASSERT_TRUE(boss);
    auto* window = dynamic_cast<game::UI_WorldBoss*>(game::OpenActivityPopUp("UI_WorldBoss"));
    ASSERT_TRUE(window);
    window->OnInit(*boss);
    apptest::StepFrames(2);
    const std::int64_t tries = TriesOf(gm, 5);
    const int stamina = m.mStamina();
    const std::int64_t allBefore = gm.AllAtkWorldBossDamage();
    window->Btn_StartGame->onClick().Invoke();
    EXPECT_EQ(TriesOf(gm, 5), tries - 1);
    EXPECT_EQ(m.mStamina(), stamina) << "the world boss costs no stamina";

    // The packaged boss keeps its hit points; the run ends when the plane has fallen to its fire.
    ASSERT_NO_FATAL_FAILURE(FlyToResultsOf(gm, 5, 10154404861275305400ull));
    const std::int64_t dealt = gm.AllAtkWorldBossDamage() - allBefore;
    EXPECT_GT(dealt, 0) << "the planes' fire counts as damage";
    auto* results = Ui().GetWindow<game::UI_GameOver>("UI_GameOver");
    ASSERT_TRUE(results);
    results->SkipStatAnim();
    ASSERT_GE(apptest::FlyUntil([&] { return results->mRevealDone_; }, 60 * 60), 0);
    ASSERT_TRUE(results->Text_DamageNum);
    EXPECT_EQ(results->Text_DamageNum->text(), std::to_string(dealt));
    ASSERT_TRUE(apptest::LeaveResults());
    ASSERT_GE(apptest::FlyUntil([] { return Ui().IsWindowExist("UI_Ranking"); }, 60 * 10), 0)
        << "the menu opens the board after the boss";
    auto* board = Ui().GetWindow<game::UI_Ranking>("UI_Ranking");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->mBoard_.mRankIndex_, 5);
    apptest::StepFrames(2);
    ASSERT_TRUE(board->Text_Score);
    EXPECT_EQ(board->Text_Score->text(), std::to_string(dealt)) << "the board's own row shows the run's damage";
    EXPECT_TRUE(Ui().IsWindowExist("UI_WorldBoss")) << "the boss's window under its board";
    EXPECT_EQ(MenuPage(), 4);

    GameManager* second = Restart();
    ASSERT_TRUE(second);
    EXPECT_EQ(TriesOf(*second, 5), tries - 1) << "the try stays spent";
    EXPECT_EQ(second->AllAtkWorldBossDamage(), allBefore + dealt) << "the damage is kept";
    engine::Runtime::Quit();
}

// Opens the illegal zone's map on activity 3; its drawn level cells in map order.
std::vector<game::IllegalZone_Level_ItemSAComponent*> OpenIllegalZoneMap(game::GameRunningData& m) {
    const int zoneId[] = {3};
    Activity* zone = game::FindActivity(m, zoneId);
    auto* map =
        zone ? dynamic_cast<game::UI_IllegalZone_Main*>(game::OpenActivityPopUp("UI_IllegalZone_Main")) : nullptr;
    if (!map) return {};
    map->SetActivityData(std::make_shared<Activity>(*zone));
    apptest::StepFrames(2);
    std::vector<game::IllegalZone_Level_ItemSAComponent*> levels;
    for (int i = 0; map->LevelGroup && i < map->LevelGroup->childCount(); ++i)
        if (auto* c = map->LevelGroup->GetChild(i)->GetComponent<game::IllegalZone_Level_ItemSAComponent>();
            c && c->gameObject()->activeSelf())
            levels.push_back(c);
    return levels;
}

TEST_F(ActivityBattlesRoadTest, IllegalZoneLevelOneClearedThenLevelTwoOpens) {
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    auto levels = OpenIllegalZoneMap(m);
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(gm.mIllegalZoneArchivedCount_, 0);
    levels[0]->OnClick();
    auto* ready = Ui().GetWindow<game::UI_IllegalZone_Ready>("UI_IllegalZone_Ready");
    ASSERT_TRUE(ready);
    const std::int64_t tries = TriesOf(gm, 3);
    const int stamina = m.mStamina();
    ready->OnStart();
    EXPECT_EQ(TriesOf(gm, 3), tries - 1);
    EXPECT_EQ(m.mStamina(), stamina) << "a level costs a try, not stamina";

    // Level 1 is a scrolling-map clip: its escorts and boss stand in the plane's line of fire, and the boss's death
    // ends the stage cleared.
    ASSERT_NO_FATAL_FAILURE(FlyToResultsOf(gm, 3, 2432549653983058900ull));
    EXPECT_TRUE(gm.IsLevelComplete());
    ASSERT_TRUE(apptest::LeaveResults());
    EXPECT_EQ(gm.mIllegalZoneArchivedCount_, 1) << "a cleared level opens the next";
    apptest::StepFrames(120);
    EXPECT_EQ(MenuPage(), 4);
    ASSERT_FALSE(gm.mIllegalZoneMaxStagePointList_.empty());
    EXPECT_GT(gm.mIllegalZoneMaxStagePointList_[0], 0) << "level 1's best score";

    // On the map again level 1 reads cleared and level 2 is the one to play: a tap opens its start window.
    levels = OpenIllegalZoneMap(m);
    ASSERT_GE(levels.size(), 3u);
    EXPECT_TRUE(Shown(levels[0]->Level_Complete));
    EXPECT_TRUE(Shown(levels[1]->Level_Now));
    EXPECT_FALSE(Shown(levels[1]->Level_Locked));
    EXPECT_TRUE(Shown(levels[2]->Level_Locked));
    levels[1]->OnClick();
    ready = Ui().GetWindow<game::UI_IllegalZone_Ready>("UI_IllegalZone_Ready");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->mIndex, 1);
    EXPECT_EQ(ready->mAcID, 12) << "the chain's second row";

    GameManager* second = Restart();
    ASSERT_TRUE(second);
    EXPECT_EQ(TriesOf(*second, 3), tries - 1) << "the try stays spent";
    EXPECT_EQ(second->mIllegalZoneArchivedCount_, 1) << "the clear is kept";
    engine::Runtime::Quit();
}

}  // namespace

// The packaged main road, then the activity screens in the menu it ends in: the world boss started from its
// window (one try, no stamina), the illegal-zone map's finished sweep collected by one tap and not by a second;
// a second process start finds the try still spent, the sweep gone and the gold it paid.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/SweepData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/IllegalZone_Level_ItemSAComponent.h"
#include "screens/modes/UI_IllegalZone_Main.h"
#include "screens/modes/UI_WorldBoss.h"
#include "screens/road/RoadLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

using game::GameManager;

struct Seen {
    std::uint32_t bossTries = 0;
    bool sweepHeld = false;
    int gold = 0;
    int stamina = 0;
};

// The packaged world boss (its record outlives a restart only while the server list names it).
std::shared_ptr<Activity> Boss(game::GameRunningData& m) {
    if (m.mActivities_)
        for (const Activity& a : *m.mActivities_)
            if (a.activityid() == 5) return std::make_shared<Activity>(a);
    return nullptr;
}

class ActivityRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    static Seen Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                     const std::function<void(GameManager&, Seen&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road));
        Seen s;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm, s);
            if (const auto boss = Boss(*gm->GetRunningData())) s.bossTries = gm->GetActivityRemainingEnterTime(*boss);
            s.sweepHeld = static_cast<bool>(gm->GetRunningData()->GetSweepDataByType(game::SweepType::ST_illegalZone));
            s.gold = gm->GetRunningData()->GoldCount();
            s.stamina = gm->GetRunningData()->mStamina();
        }
        engine::Runtime::Quit();
        return s;
    }
};

TEST_F(ActivityRoadTest, ATryAndACollectedSweepOutliveARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm, Seen&) {
        game::GameRunningData& m = *gm.GetRunningData();
        const std::uint64_t now = game::ServerClock::GetTimeStamp(true);
        const auto boss = Boss(m);
        ASSERT_TRUE(boss);
        // The world boss's window, started: one try, no stamina.
        auto* w = dynamic_cast<game::UI_WorldBoss*>(game::OpenActivityPopUp("UI_WorldBoss"));
        ASSERT_TRUE(w);
        w->OnInit(*boss);
        const int stamina = m.mStamina();
        w->OnStart();
        EXPECT_EQ(gm.GetActivityRemainingEnterTime(*w->activity), 1u);
        EXPECT_EQ(m.mStamina(), stamina);
        game::ActivityEntrySequence::ResetForTests();
        // A finished illegal-zone sweep: the first tap on a level collects it, the second opens the level.
        auto sweep = std::make_shared<game::SweepData>();
        sweep->Init(0, static_cast<std::int64_t>(now / 1000) - 100, 10, game::SweepType::ST_illegalZone, 0);
        ASSERT_TRUE(m.AddSweepDataByType(game::SweepType::ST_illegalZone, sweep));
        auto zone = std::make_shared<Activity>(*boss);
        zone->set_id("road-zone");
        zone->set_activityid(3);
        auto* map = dynamic_cast<game::UI_IllegalZone_Main*>(game::OpenActivityPopUp("UI_IllegalZone_Main"));
        ASSERT_TRUE(map);
        map->SetActivityData(zone);
        for (int f = 0; f < 2; ++f) engine::Runtime::Step(1.0 / 60.0);
        game::IllegalZone_Level_ItemSAComponent* first = nullptr;
        for (int i = 0; map->LevelGroup && i < map->LevelGroup->childCount() && !first; ++i)
            if (auto* c = map->LevelGroup->GetChild(i)->GetComponent<game::IllegalZone_Level_ItemSAComponent>();
                c && c->gameObject()->activeSelf())
                first = c;
        ASSERT_TRUE(first);
        first->OnClick();
        EXPECT_FALSE(m.GetSweepDataByType(game::SweepType::ST_illegalZone));
        const int gold = m.GoldCount();
        first->OnClick();
        EXPECT_EQ(m.GoldCount(), gold) << "the second tap pays nothing";
        for (int f = 0; f < 2; ++f) engine::Runtime::Step(1.0 / 60.0);
    };
    const Seen first = Boot(true, {}, inMenu);
    EXPECT_EQ(first.bossTries, 1u);
    EXPECT_FALSE(first.sweepHeld);

    const Seen second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    EXPECT_EQ(second.bossTries, 1u) << "the try spent before any battle stays spent";
    EXPECT_FALSE(second.sweepHeld) << "a collected sweep stays collected";
    EXPECT_EQ(second.gold, first.gold);
}

}  // namespace

/*
 * Exercises the timed-refresh manager from three sides: reading version lists and intervals,
 * holding back a refresh while its window is open, and being driven through the persistence and
 * menu interfaces. The first test uses managers of its own, while the other two work on the shared
 * instance and so depend on what GetInstance returns in the fixture.
 */
#include "model/GameRunningData.h"
#include "persistence/SaveNeighbours.h"
#include "persistence/config/TimedRefreshInfoManager.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/wiring/MainMenuServicesForwarder.h"
#include "tests/support/ScreensTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class TimedRefreshTest : public testsupport::ScreensTest {
protected:
    // Every call builds a new manager on its own game object, so no case inherits versions or an
    // interval from the one before.
    TimedRefreshInfoManager& Fresh() {
        auto* go = engine::GameObject::Create("timed refresh");
        return *go->AddComponent<TimedRefreshInfoManager>();
    }
};

TEST_F(TimedRefreshTest, VersionListsAndIntervals) {
    struct Case {
        const char* list;
        float interval;
        bool installs;
        float expectedInterval;
    };
    // Intervals below 10 are raised to 10, so 0 and 5 both give 10 while 11 is kept. A quoted
    // whole number such as "7" is accepted, but a fraction, a word, an array or broken JSON
    // refuses the whole list and leaves the interval at 30.
    const Case cases[] = {
        {R"({"activity":3,"christmas":"7"})", 0, true, 10},
        {R"({"activity":3})", 5, true, 10},
        {R"({"activity":3})", 10, true, 10},
        {R"({"activity":3})", 11, true, 11},
        {R"({"activity":3.5})", 11, false, 30},
        {R"({"activity":"x"})", 11, false, 30},
        {R"([1,2])", 11, false, 30},
        {"not json", 11, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        TimedRefreshInfoManager& m = Fresh();
        EXPECT_EQ(m.InitTimedRefreshInfo(c.list, c.interval, ""), c.installs);
        EXPECT_EQ(m.IsInitialized(), c.installs);
        EXPECT_EQ(m.MainRefreshInterval(), c.expectedInterval);
        // A refused list must leave no versions behind, not even a partial set.
        EXPECT_EQ(m.Versions().empty(), !c.installs);
    }
    TimedRefreshInfoManager& m = Fresh();
    // The marker value shows whether the callback ran: the first call below succeeds without
    // touching it, and the second, which carries two versions, delivers "r".
    std::string remote = "unset";
    TimedRefreshInfoManager::OnRemoteChanged() = [&remote](const std::string& text) { remote = text; };
    EXPECT_TRUE(m.InitTimedRefreshInfo("", 50, "r"));
    EXPECT_EQ(remote, "unset");
    EXPECT_TRUE(m.InitTimedRefreshInfo(R"({"activity":3,"christmas":"7"})", 50, "r"));
    EXPECT_EQ(m.Versions(), (std::map<std::string, int>{{"activity", 3}, {"christmas", 7}}));
    EXPECT_EQ(remote, "r");
    m.RefreshCachedVersionListStr();
    // The list is rebuilt from the parsed numbers, so the "7" that came in quoted goes out as a
    // bare 7.
    EXPECT_EQ(m.CachedVersionListStr(), R"({"activity":3,"christmas":7})");

    // The first start is swallowed and leaves the timer at 0; after a pause, the second start sets
    // it to the full interval of 50.
    m.SetIgnoreFirstExecute(true);
    m.StartOrResume();
    EXPECT_EQ(m.Timer(), 0);
    EXPECT_FALSE(m.IsPaused());
    m.Pause();
    m.StartOrResume();
    EXPECT_EQ(m.Timer(), 50);
}

// A Christmas refresh waits for the Christmas window to close; an activity refresh is applied at once.
TEST_F(TimedRefreshTest, RefreshesWaitForTheirWindow) {
    TimedRefreshInfoManager* m = TimedRefreshInfoManager::GetInstance();
    ASSERT_NE(m, nullptr);
    auto answer = std::make_shared<RespGetTimedRefreshDatas>();
    // The start time of 100 is a marker, looked for in the model at the end to prove that this
    // very answer was applied.
    answer->mutable_christmasdata()->set_starttime(100);
    answer->mutable_christmasdata()->set_endtime(4'000'000'000'000);
    answer->add_activity()->set_id("77");
    // The window is opened before the answer is handled, since its presence is what holds the
    // Christmas data back.
    auto* window = UI_Manager::GetInstance()->CreateAndAddWindowByName<engine::GameObject>(
        "UI_Holiday_Christmas", "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(window, nullptr);
    // Both fields are cleared first, so a non-null pointer later can only come from the handled
    // answer.
    Model().mChristmasData = nullptr;
    Model().mActivities_ = nullptr;
    m->HandleData(TimedRefreshInfoManager::TRI_Christmas, answer);
    m->HandleData(TimedRefreshInfoManager::TRI_Activity, answer);
    // Frames must pass before the check, to show that the Christmas data is still held back and
    // not merely slow to arrive.
    RunFrames(3);
    EXPECT_EQ(Model().mChristmasData, nullptr);
    ASSERT_NE(Model().mActivities_, nullptr);
    // The held answer is not handed over again; closing the window and running a few frames is
    // enough for it to be applied.
    engine::Object::Destroy(window);
    RunFrames(3);
    ASSERT_NE(Model().mChristmasData, nullptr);
    EXPECT_EQ(Model().mChristmasData->starttime(), 100u);

    engine::LogCapture capture;
    // A data name the manager does not know is reported in the log exactly once.
    m->HandleData("snow", answer);
    EXPECT_EQ(capture.Count("[TimedRefreshInfoManager] UnHandleData snow"), 1u);
}

TEST_F(TimedRefreshTest, TheSeamsReachTheManager) {
    // The list enters through the persistence interface and is read back from the shared manager,
    // which proves that both sides use the same instance.
    SaveNeighbours::Get().InitTimedRefreshInfo(R"({"gem_wheel":4})", 20, "");
    TimedRefreshInfoManager* m = TimedRefreshInfoManager::GetInstance();
    EXPECT_EQ(m->Versions().at("gem_wheel"), 4);
    const auto menu = MainMenuServicesSlot::Make();
    menu->TimedRefreshStartOrResume();
    // The start is checked before the pause, so the later paused state must come from the menu's
    // own call.
    EXPECT_FALSE(m->IsPaused());
    menu->TimedRefreshPause();
    EXPECT_TRUE(m->IsPaused());
}

}  // namespace
}  // namespace game

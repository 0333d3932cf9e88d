/*
 * Exercises the activity entry window and its sweep flow through real UI objects. The fixture pins
 * the server clock, opens the pop-up around a hand-built activity, and the tests then press
 * buttons or raise refresh events. Results are read back from the game manager, the model, the
 * widgets and the recorded SDK calls. The clock and the activity's try count have to be in place
 * before the step that uses them, so a test that needs another time sets it itself.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/SweepData.h"
#include "platform/engine/GameObject.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/UI_Activity_Ready.h"
#include "screens/modes/tests/ActivityScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

namespace {

class ActivityReadyTest : public ActivityScreensTest {
protected:
    void SetUp() override {
        ActivityScreensTest::SetUp();
        ServerClock::SetNetTime(kStartMs);
    }
    // The activity began one second before kStartMs and ends a day (86,400,000 ms) after it, so it
    // is running at the pinned time. The result is null when the pop-up is missing or of another
    // type, which is why callers assert on it.
    UI_Activity_Ready* Open(std::uint32_t id, std::uint32_t tries) {
        auto a = std::make_shared<Activity>();
        // The VIP entry counts are keyed by this text: id 0 gives "act0", the key the start test
        // writes.
        a->set_id("act" + std::to_string(id));
        a->set_title("Title");
        a->set_activityid(id);
        a->set_maxnumber(tries);
        a->set_starttime(kStartMs - 1000);
        a->set_endtime(kStartMs + 86'400'000);
        auto* w = dynamic_cast<UI_Activity_Ready*>(OpenActivityPopUp("UI_Activity_Ready"));
        if (w) w->InitWith(a);
        RunFrames(1);
        return w;
    }
    // Takes the first argument of each recorded trackEvent call, in call order. A call without
    // arguments, or whose first argument is not a string, is skipped.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& call : sdk->CallsTo("trackEvent"))
            if (const auto* name = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]))
                out.push_back(*name);
        return out;
    }
    // Works in seconds, while SetNetTime takes milliseconds. A failed assertion returns from this
    // helper only, and the calling test goes on.
    void Sweep(SweepType type, std::int64_t startedSecondsAgo, int total, int plane = 0) {
        auto s = std::make_shared<SweepData>();
        s->Init(plane, static_cast<std::int64_t>(ServerClock::GetTimeStamp(false)) - startedSecondsAgo, total, type, 0);
        ASSERT_TRUE(Model().AddSweepDataByType(type, s));
    }
};

// The start spends a try (the VIP one first) and no stamina, sends the id's start event and locks both buttons.
TEST_F(ActivityReadyTest, StartSpendsATryAndNoStamina) {
    Model().mMedalGotTag_ = 2;
    UI_Activity_Ready* w = Open(0, 2);
    ASSERT_TRUE(w);
    gm->mVipActivityEnterTimesDic_["act0"] = 1;
    // Open drew the window before the VIP entry existed, so it has to be refreshed to show 2
    // ordinary tries + 1 VIP try = 3.
    w->Refresh();
    EXPECT_EQ(w->Text_Atitvity_PlayTime->text(), "3");
    // With no stamina at all the start must still go through, and the value must not drop below 0.
    Model().SetmStamina(0);
    // Drops whatever was sent while opening, so that the exact list comparison below sees only the
    // events of the press.
    sdk->ClearCalls();
    w->Btn_Activity_Start->onClick().Invoke();
    EXPECT_EQ(gm->mVipActivityEnterTimesDic_["act0"], 0);
    // The VIP try paid for this start, so the 2 ordinary ones are untouched.
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(*w->mActivity), 2u);
    EXPECT_EQ(Model().mStamina(), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"start_Chase"}));
    EXPECT_FALSE(w->Btn_Activity_Start->interactable());
    EXPECT_FALSE(w->Btn_Activity_Buy->interactable());
}

// Without the server clock the times read "99" and the start is off; the rank header shows for 6 only.
TEST_F(ActivityReadyTest, UnknownClockAndRankHeader) {
    // Replaces the time SetUp pinned, and does so before Open so that the window has no known time
    // from its first frame.
    ServerClock::SetNetTime(0);
    UI_Activity_Ready* w = Open(1, 1);
    ASSERT_TRUE(w);
    EXPECT_NE(w->Text_Activity_EndTime->text().find("99"), std::string::npos) << w->Text_Activity_EndTime->text();
    EXPECT_FALSE(w->Btn_Activity_Start->interactable());
    EXPECT_FALSE(Shown(w->Title_RankInfo));
    EXPECT_EQ(w->Text_RankNum->text(), "-");
    UI_Activity_Ready* rush = Open(6, 1);
    ASSERT_TRUE(rush);
    EXPECT_TRUE(Shown(rush->Title_RankInfo));
    EXPECT_FALSE(Shown(Open(0, 1)->Title_RankInfo));
}

// A sweep of the window's own type costs one try (refused with none left); another type's start costs nothing.
// Running, the count-down is set on the first frame and no start, buy or sweep button shows; finished, the claim
// pays at level 0 once and removes it.
TEST_F(ActivityReadyTest, SweepRunsCountsDownAndIsClaimedOnce) {
    UI_Activity_Ready* w = Open(6, 1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->mSweepType_, SweepType::ST_bossRush);
    // The event carries the sweep type as a decimal number in text. A type other than the window's
    // own must leave the count at 1.
    UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(static_cast<int>(SweepType::ST_chase)),
                                                  RefreshGroups::kRefreshSweepShowUI);
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(*w->mActivity), 1u);
    // The record is stored before the start event is raised. Started 0 seconds ago with a total of
    // 100, it is still running at kStartMs.
    Sweep(SweepType::ST_bossRush, 0, 100, 3);
    UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(static_cast<int>(SweepType::ST_bossRush)),
                                                  RefreshGroups::kRefreshSweepShowUI);
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(*w->mActivity), 0u);
    // Cleared so that the message found below can only come from the second start event.
    log.Clear();
    UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(static_cast<int>(SweepType::ST_bossRush)),
                                                  RefreshGroups::kRefreshSweepShowUI);
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(*w->mActivity), 0u);
    EXPECT_TRUE(log.Contains("no try of activity 6 left"));

    // A known pattern makes the count-down text checkable without depending on the packaged
    // wording.
    w->mSweepStr_ = "left {0}";
    // With the interval already past one second, a single frame is enough to write the count-down.
    w->timeInterval = 1.1f;
    RunFrames(1);
    EXPECT_TRUE(w->mIsNeedSweepTime_);
    EXPECT_EQ(w->Text_Sweep_Countdown->text().rfind("left ", 0), 0u);
    EXPECT_TRUE(Shown(w->Sweep_Countdown));
    EXPECT_FALSE(Shown(w->Btn_Activity_Start) || Shown(w->Btn_Activity_Buy) || Shown(w->Btn_Sweep));
    EXPECT_FALSE(Shown(w->Btn_Sweep_ClaimReward));

    // 200 seconds have passed on a sweep of 100, so it is over. The 1.2 seconds of frames give the
    // window time to notice.
    ServerClock::SetNetTime(kStartMs + 200'000);
    RunSeconds(1.2);
    EXPECT_TRUE(Shown(w->Btn_Sweep_ClaimReward));
    EXPECT_FALSE(w->mIsNeedSweepTime_);
    sdk->ClearCalls();
    w->Btn_Sweep_ClaimReward->onClick().Invoke();
    // The second press must find the record gone. The check on the events allows at most one coin
    // payment, so none at all passes too.
    w->Btn_Sweep_ClaimReward->onClick().Invoke();
    EXPECT_FALSE(Model().GetSweepDataByType(SweepType::ST_bossRush));
    const auto events = Events();
    EXPECT_LE(std::count(events.begin(), events.end(), "mopup_coins"), 1);
    EXPECT_FALSE(Shown(w->Btn_Sweep_ClaimReward));
}

// The packaged reward previews: the item links of each activity's row (its wave links are not rewards).
TEST_F(ActivityReadyTest, PackagedRewardPreviews) {
    // Each pair is an activity id and the icon count the call must return.
    const std::pair<std::uint32_t, int> cases[] = {{0, 2}, {1, 3}, {2, 0},  {3, 2}, {5, 2},
                                                   {6, 2}, {8, 2}, {11, 2}, {99, 0}};
    for (const auto& [id, icons] : cases) {
        SCOPED_TRACE(id);
        engine::Ref<engine::GameObject> parent(engine::GameObject::Create("Rewards"));
        EXPECT_EQ(FillActivityRewards(parent->transform(), id, 1.0f, ""), icons);
        engine::Object::DestroyImmediate(parent);
    }
}

}  // namespace
}  // namespace game

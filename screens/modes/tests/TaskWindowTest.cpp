/*
 * Drives the task popup inside the packaged menu and checks what it shows, pays, saves and tracks.
 * A test puts task and chest records into the model, opens the window, calls its claim methods
 * directly and then runs frames or seconds so that animations can end. The records go in before
 * the window opens, because the rows are built from them. Two point totals run apart: the model's
 * rises at the claim, the window's own follows as the points land.
 */
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyExpAward.h"
#include "model/records/DailyTaskData.h"
#include "model/records/DailyTaskType.h"
#include "model/records/WeekTaskData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TimeZone.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/UI_Task_Popup.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/links/ItemEnums.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using T = DailyTaskType;

constexpr int kItems = 11;
constexpr int kGoldRow = 4;
constexpr int kDiamondRow = 5;

// The packaged menu with the test's own task records: Tokyo, Wednesday 2024-07-03 12:00 local.
class TaskWindowTest : public testsupport::ScreensTest {
protected:
    // The zone comes first, because the civil times below are meant as Tokyo time. The reset
    // stamps lie at 09:00 on the day the clock shows, so opening the window at noon crosses no day
    // or week border and a test's own records stay in place.
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Clock::SetDeviceZone(*engine::TimeZone::FindSystemTimeZoneById("Asia/Tokyo"));
        SetLocal(3, 12);
        gm->mLastResetDailyTimestamp = static_cast<std::int64_t>(Local(3, 9));
        gm->mLastResetWeekTimestamp = static_cast<std::int64_t>(Local(3, 9));
        gm->mLastResetDailyTaskTimestamp = Local(3, 9);
        Model().GetDailyTaskDic().Clear();
        Model().GetWeekTaskData().Clear();
        Model().GetDailyExpAwardList().clear();
        gm->mDailyTaskRewardIndexes.clear();
        gm->mDailyTaskActiveValue = 10;
        gm->mDailyTaskActiveMaxValue = 100;
        Model().mEpicLotto = nullptr;
    }
    static std::uint64_t Local(int day, int hour, int minute = 0) {
        return ServerClock::DateTimeToTimestamp3(engine::CivilTime::Make(2024, 7, day, hour, minute));
    }
    static void SetLocal(int day, int hour, int minute = 0) { ServerClock::SetNetTime(Local(day, hour, minute)); }

    // The table is keyed by type, so a test gives a type to one daily task at most. The index is
    // what Shown reports, and exp is the number of points a claim adds.
    DailyTaskData& Daily(int index, T type, int done, int goal, int exp, bool got = false) {
        DailyTaskData d;
        d.mIndex_ = index;
        d.mDailyTaskType_ = type;
        d.mAchiveCount_ = done;
        d.mGoalCount_ = goal;
        d.mExp_ = exp;
        d.mSkipIndex_ = 2;
        d.mGotTag_ = got;
        return Model().GetDailyTaskDic().Set(type, d);
    }
    WeekTaskData& Week(int index, T type, int done, int goal, std::vector<std::tuple<int, int, int>> awards,
                       bool got = false) {
        WeekTaskData w;
        w.mIndex_ = index;
        w.mDailyTaskType_ = type;
        w.mAchiveCount_ = done;
        w.mGoalCount_ = goal;
        w.mSkipIndex_ = -1;
        w.mGotTag_ = got;
        w.mAwardList_ = std::move(awards);
        return Model().GetWeekTaskData().Set(type, w);
    }
    // The index is taken before the increment and the amount after it: chest 0 pays 100 gold,
    // chest 1 pays 200 and so on. Unequal amounts let a gold total show a chest left out or paid
    // twice.
    void Chests(std::initializer_list<int> needs) {
        int i = 0;
        for (int need : needs) {
            DailyExpAward a;
            a.mIndex_ = i++;
            a.mNeedExp_ = need;
            a.mAwardList_ = {{kItems, kGoldRow, 100 * i}};
            Model().GetDailyExpAwardList().push_back(a);
        }
    }
    // The callback hands out the window; the pointer stays null if it is not called, which is why
    // the tests assert on it. It is a raw pointer and must not be used once the window is closed
    // or replaced.
    UI_Task_Popup* Open() {
        UI_Task_Popup* window = nullptr;
        OpenWindow<UI_Task_Popup>(UI_Task_Popup::kName, "PopUp", [&](UI_Task_Popup& w) { window = &w; });
        RunFrames(3);
        return window;
    }
    static UI_Task_Popup* Current() {
        return UI_Manager::GetInstance()->GetWindow<UI_Task_Popup>(UI_Task_Popup::kName, "PopUp");
    }
    int Stored(int row) {
        if (row == kGoldRow) return Model().GoldCount();
        const auto& items = Model().GetAllItemDic();
        const auto it = items.find(row);
        return it == items.end() || !it->second ? 0 : it->second->mCount_();
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(calls.begin(), calls.end(), line)); }
    int Tracked(const std::string& name) const {
        int n = 0;
        for (const auto& c : sdk->CallsTo("trackEvent"))
            if (std::get<std::string>(c.args.at(0)) == name) ++n;
        return n;
    }
    template <class Row>
    static std::vector<int> Shown(const std::vector<Row*>& rows) {
        std::vector<int> out;
        for (Row* r : rows)
            if (r->gameObject()->activeSelf() && r->mTaskData) out.push_back(r->mTaskData->mIndex_);
        return out;
    }
    static void Close(const char* name) { UI_Manager::GetInstance()->RemoveWindowByName("PopUp", name, true); }
};

// Expected daily order is 4, 0, 3: finished and unclaimed, in progress, claimed. Tasks 1 and 2
// stand at 9 of 1 and would otherwise count as finished, but their kinds are skipped, dismantling
// because the stage is 0.
TEST_F(TaskWindowTest, ListsAreCompleteThenGoingThenClaimedWithSkippedKindsAndReusedRows) {
    Model().mAchieveStage_ = 0;  // dismantling still locked
    Chests({100});
    Daily(0, T::eKillEnemy, 1, 5, 10);
    Daily(1, T::eDismateEquip, 9, 1, 10);
    Daily(2, T::ePlayActivityGame, 9, 1, 10);
    Daily(3, T::eLogin, 1, 1, 10, true);
    Daily(4, T::eKillBoss, 3, 3, 10);
    Week(10, T::eKillEnemy, 0, 5, {});
    Week(11, T::eCompletWeekTask, 1, 5, {});
    Week(12, T::eKillBoss, 5, 5, {{kItems, kGoldRow, 1}});
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(w->dailyTaskItemList), (std::vector<int>{4, 0, 3}));
    EXPECT_EQ(Shown(w->weekTaskItemList), (std::vector<int>{12, 11, 10}));
    EXPECT_EQ(Model().GetDailyTaskDic().Find(T::eLogin)->mSortIndex_, 1);
    // Rows filled while the list was still hidden show their task once they wake: a claim on the reached one, the
    // claimed one masked.
    const auto* reached = w->dailyTaskItemList[0];
    const auto* claimed = w->dailyTaskItemList[2];
    EXPECT_TRUE(reached->Btn_Claim->gameObject()->activeSelf());
    EXPECT_FALSE(reached->Bg_Completed_Mask->gameObject()->activeSelf());
    EXPECT_FALSE(claimed->Btn_Claim->gameObject()->activeSelf());
    EXPECT_TRUE(claimed->Bg_Completed_Mask->gameObject()->activeSelf());
    // Finishing task 0 and rebuilding must reorder the tasks through the same row objects: the
    // list stays at three, and its first object now shows task 0 instead of 4. The daily number is
    // 2, for the claimable tasks 0 and 4.
    auto* first = w->dailyTaskItemList[0];
    Model().GetDailyTaskDic().Find(T::eKillEnemy)->mAchiveCount_ = 5;
    w->InitDailyTaskInfo();
    EXPECT_EQ(w->dailyTaskItemList.size(), 3u);
    EXPECT_EQ(w->dailyTaskItemList[0], first);
    EXPECT_EQ(Shown(w->dailyTaskItemList), (std::vector<int>{0, 4, 3}));
    EXPECT_EQ(w->Text_TMP_Daily->text(), "2");
}

// The first chest needs 20 points. With 10 points and only the weekly task finished, the weekly
// tab opens. A finished daily task, or 20 points that make the chest claimable, keeps the daily
// tab in front although the weekly task waits. With nothing to claim on either side, daily is the
// default.
TEST_F(TaskWindowTest, TheTabOpensOnWeeklyOnlyWhenNothingDailyWaits) {
    struct Case {
        bool dailyDone, weeklyDone;
        int active;
        bool weekly;
    };
    for (const Case c : {Case{false, true, 10, true}, Case{true, true, 10, false}, Case{false, true, 20, false},
                         Case{false, false, 10, false}}) {
        Model().GetDailyTaskDic().Clear();
        Model().GetWeekTaskData().Clear();
        Model().GetDailyExpAwardList().clear();
        Chests({20, 40});
        gm->mDailyTaskActiveValue = c.active;
        Daily(0, T::eKillEnemy, c.dailyDone ? 5 : 0, 5, 10);
        Week(10, T::eKillEnemy, c.weeklyDone ? 5 : 0, 5, {});
        auto* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Bg_WeeklyTask->gameObject()->activeSelf(), c.weekly) << c.dailyDone << c.weeklyDone << c.active;
        EXPECT_EQ(w->Bg_DailyTask->gameObject()->activeSelf(), !c.weekly);
        Close(UI_Task_Popup::kName);
        RunFrames(2);
    }
}

// Follows 10 points through claims of 15 and 5. The stored total jumps to 25 at once, while the
// window still holds 10 with 15 in flight. After the last landing it holds 30, which passes the
// mark at 20 but not the one at 40, so just the first event is sent.
TEST_F(TaskWindowTest, ClaimedPointsFlyOneByOneAndMarksAreSentOnLanding) {
    Chests({20, 40, 60, 80, 100});
    gm->mDailyTaskActiveValue = 10;
    Daily(0, T::eKillEnemy, 5, 5, 15);
    Daily(1, T::eKillBoss, 1, 1, 5);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Tracked("dailytask_20"), 0);
    w->dailyTaskItemList[0]->OnClaim();
    EXPECT_EQ(gm->mDailyTaskActiveValue, 25);
    EXPECT_TRUE(Model().GetDailyTaskDic().Find(T::eKillEnemy)->mGotTag_);
    w->dailyTaskItemList[0]->OnClaim();  // a second tap adds nothing
    EXPECT_EQ(gm->mDailyTaskActiveValue, 25);
    RunSeconds(0.6);  // the row's shrink ends, the rebuild starts the flight
    EXPECT_EQ(w->curFlyCount, 15);
    EXPECT_EQ(w->mActiveValue, 10);
    // The rebuild may have moved the rows, so the second task is found by its index and not by its
    // position.
    auto second = std::find_if(w->dailyTaskItemList.begin(), w->dailyTaskItemList.end(),
                               [](auto* r) { return r->mTaskData && r->mTaskData->mIndex_ == 1; });
    ASSERT_NE(second, w->dailyTaskItemList.end());
    (*second)->OnClaim();
    RunSeconds(0.6);
    // How many points have landed by now depends on timing, so the sum is checked: 10 + 15 + 5.
    EXPECT_EQ(w->curFlyCount + w->mActiveValue, 30);
    RunSeconds(2.0);
    EXPECT_EQ(w->mActiveValue, 30);
    EXPECT_EQ(w->curFlyCount, 0);
    EXPECT_EQ(Tracked("dailytask_20"), 1);
    EXPECT_EQ(Tracked("dailytask_40"), 0);
    EXPECT_EQ(w->dailyExpItemList[0]->mSkeloIndex, 3);  // reached, not claimed
}

// Ten points plus 15 and 20 make 45, past both chests. The points are stored at once, but the
// chests wait for the last landing and are then paid together, as the single save shows.
TEST_F(TaskWindowTest, ClaimAllDailyClaimsTheChestsAfterTheLastLandingInOneGrant) {
    Chests({20, 40});
    gm->mDailyTaskActiveValue = 10;
    Daily(0, T::eKillEnemy, 5, 5, 15);
    Daily(1, T::eKillBoss, 1, 1, 20);
    const int gold = Stored(kGoldRow);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    w->ClaimAllDaily();
    EXPECT_EQ(gm->mDailyTaskActiveValue, 45);
    EXPECT_TRUE(gm->mDailyTaskRewardIndexes.empty());
    RunSeconds(0.7);
    EXPECT_TRUE(gm->mDailyTaskRewardIndexes.empty()) << "points still flying";
    RunSeconds(2.0);
    EXPECT_EQ(gm->mDailyTaskRewardIndexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(Stored(kGoldRow), gold + 100 + 200);
    EXPECT_EQ(Count("SaveIfDirty()"), 1);
    EXPECT_TRUE(Window("UI_GotItem"));
    EXPECT_EQ(w->dailyExpItemList[1]->mSkeloIndex, 5);
}

// Tries four ways into the same chest: two taps, GetRewards and the claim of all chests. Once the
// first has paid, the others must find nothing left. Look 3 is reached and unclaimed, look 5 is
// claimed.
TEST_F(TaskWindowTest, AChestPaysOnceHoweverOftenItIsTapped) {
    Chests({20});
    gm->mDailyTaskActiveValue = 30;
    const int gold = Stored(kGoldRow);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    auto* chest = w->dailyExpItemList[0];
    EXPECT_EQ(chest->mSkeloIndex, 3);
    chest->OnClick();
    chest->OnClick();
    chest->GetRewards(false);
    w->GetAllDailyRewards();
    RunFrames(2);
    EXPECT_EQ(Stored(kGoldRow), gold + 100);
    EXPECT_EQ(gm->mDailyTaskRewardIndexes, (std::vector<int>{0}));
    EXPECT_EQ(Count("SaveIfDirty()"), 1);
    EXPECT_EQ(chest->mSkeloIndex, 5);
}

// The lottery runs from day 1 to day 9, around the clock's day 3, and 50 points reach all four
// chests. The special one is at index 3; index 2 keeps another skin.
TEST_F(TaskWindowTest, DuringTheEpicLotteryTheFourthChestIsGoldenAndPaysTheTicketAfterTheItemsDialog) {
    Chests({10, 20, 30, 40});
    gm->mDailyTaskActiveValue = 50;
    auto lotto = std::make_shared<EpicLotto>();
    lotto->set_starttime(Local(1, 0));
    lotto->set_endtime(Local(9, 0));
    Model().mEpicLotto = lotto;
    const int tickets = Stored(static_cast<int>(ItemType::eLottoTicket));
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    auto* skeleton = w->dailyExpItemList[3]->SkeloBox->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->skeleton()->skin(), "golden");
    EXPECT_NE(w->dailyExpItemList[2]->SkeloBox->GetComponent<engine::SkeletonGraphic>()->skeleton()->skin(), "golden");
    w->ShowExpRewardsPop(3);
    EXPECT_EQ(w->ActivityChest_Reward->transform()->childCount(), 1);

    w->GetAllDailyRewards();  // chests 0-2 pay their items in "UI_GotItem", chest 3 the ticket
    EXPECT_EQ(Stored(static_cast<int>(ItemType::eLottoTicket)), tickets + 1);
    ASSERT_TRUE(Window("UI_GotItem"));
    // The ticket is already stored here; its dialog is the part that waits. A full second is run
    // to show that it is held back by the items dialog and not merely late.
    RunSeconds(1.0);
    EXPECT_FALSE(Window("UI_GotItem_HaveDesc")) << "waits for the items dialog";
    Close("UI_GotItem");
    RunFrames(3);
    EXPECT_TRUE(Window("UI_GotItem_HaveDesc"));
    EXPECT_EQ(Stored(static_cast<int>(ItemType::eLottoTicket)), tickets + 1) << "the dialog only shows it";
}

// Gold from the two finished tasks is added up, 100 + 50 = 150, and paid with one save. Task 12 at
// 0 of 5 stays unclaimed and keeps its 7 gold, so it ends up in front of the two claimed ones. The
// second call finds nothing to pay.
TEST_F(TaskWindowTest, WeeklyClaimAllMergesTheSameItemAndMarksWithTheGrant) {
    Week(10, T::eKillEnemy, 5, 5, {{kItems, kGoldRow, 100}, {kItems, kDiamondRow, 3}});
    Week(11, T::eKillBoss, 5, 5, {{kItems, kGoldRow, 50}});
    Week(12, T::eForgeEquip, 0, 5, {{kItems, kGoldRow, 7}});
    const int gold = Stored(kGoldRow);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    w->ClaimAllWeekly();
    EXPECT_TRUE(Model().GetWeekTaskData().Find(T::eKillEnemy)->mGotTag_);
    EXPECT_TRUE(Model().GetWeekTaskData().Find(T::eKillBoss)->mGotTag_);
    EXPECT_FALSE(Model().GetWeekTaskData().Find(T::eForgeEquip)->mGotTag_);
    EXPECT_EQ(Stored(kGoldRow), gold + 150);
    EXPECT_EQ(Count("SaveIfDirty()"), 1);
    w->ClaimAllWeekly();
    RunSeconds(1.0);
    EXPECT_EQ(Stored(kGoldRow), gold + 150);
    EXPECT_EQ(Shown(w->weekTaskItemList), (std::vector<int>{12, 10, 11}));
    EXPECT_EQ(Tracked("weekly_coins"), 2);
}

// The next week start lies strictly after the given time: the 1st to the 7th at 15:00 give the 8th
// at 00:00, and that very midnight gives the 15th, not itself.
TEST_F(TaskWindowTest, TheWeekEndsAtTheNextMondayAndTheStarlightPlaneHidesTheWeekCoins) {
    // 2024-07-01 was a Monday.
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(UI_Task_Popup::NextWeekStart(Local(day, 15)), Local(8, 0)) << day;
    EXPECT_EQ(UI_Task_Popup::NextWeekStart(Local(8, 0)), Local(15, 0));
    EXPECT_EQ(UI_Task_Popup::NextDayStart(Local(7, 23, 59)), Local(8, 0));

    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Text_WeeklyNum->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(w->Text_WeeklyNum->text(), std::to_string(Stored(static_cast<int>(ItemType::eWeekCoin))) + "/50");
    Close(UI_Task_Popup::kName);
    RunFrames(2);
    // operator[] adds an empty entry when the plane is missing, and the reference lets the next
    // line fill that entry in the table itself.
    auto& plane = Model().mAllPlaneDataDic_[UI_Task_Popup::kPlaneStarlight];
    if (!plane) plane = std::make_shared<PlayerPlaneData>();
    plane->mGotTag_ = true;
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Text_WeeklyNum->transform()->parent()->gameObject()->activeSelf());
}

// The task is already claimed at 23:59, and the clock then jumps to 00:01 of the next day. The Ref
// turns false once its window is destroyed; the raw pointer w cannot tell and must not be used
// after the jump, so the new window is fetched with Current.
TEST_F(TaskWindowTest, MidnightWithTheWindowOpenReopensItOnTheNewDaysTasks) {
    Daily(0, T::eKillEnemy, 5, 5, 15, true);
    SetLocal(3, 23, 59);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    engine::Ref<UI_Task_Popup> old(w);
    SetLocal(4, 0, 1);
    RunFrames(3);
    EXPECT_FALSE(old) << "the old window is gone";
    ASSERT_NE(Current(), nullptr);
    // This comes before the loop, which would pass on an empty table without testing anything.
    EXPECT_FALSE(Model().GetDailyTaskDic().empty());
    for (const auto& [type, task] : Model().GetDailyTaskDic()) EXPECT_FALSE(task.mGotTag_) << static_cast<int>(type);
}

// The listeners write down group and parameter, so the order of the events is compared as well.
// Stage 0 gives the page skip alone; stage 3 adds the shop scroll after it.
TEST_F(TaskWindowTest, GoToScrollsTheShopOnlyPastStageZero) {
    std::vector<std::string> heard;
    engine::GameObject* ear = engine::GameObject::Create("Ear");
    // g is captured by value since it changes with the loop, heard by reference; the listener
    // object is destroyed before heard leaves its scope.
    for (const char* g : {RefreshGroups::kTopbar_SkipToPage, RefreshGroups::kUpdateShopUI_ScrollTo})
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            ear, [&heard, g](const std::string& p) { heard.push_back(std::string(g) + ":" + p); }, g);
    Model().mAchieveStage_ = 0;
    tasks::GoTo(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"Topbar_SkipToPage:0"}));
    heard.clear();
    Model().mAchieveStage_ = 3;
    tasks::GoTo(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"Topbar_SkipToPage:0", "UpdateShopUI_ScrollTo:4"}));
    engine::Object::DestroyImmediate(ear);
}

}  // namespace
}  // namespace game

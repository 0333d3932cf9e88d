/*
 * Checks the sections for tasks, time-limit boxes and supply data, plus the day change while the
 * game is running. One case fills the model, saves, restarts and compares both texts and fields.
 * Another loads damaged texts to see what is skipped and what starts again. The last advances the
 * running game over midnight. Return values matter here: a load gives false when it skipped bad
 * elements, although the good ones are in the model.
 */
#include "model/ServerClock.h"
#include "model/records/StageAward.h"
#include "persistence/sections/EconomySections.h"
#include "persistence/tests/SaveTest.h"
#include "platform/engine/Clock.h"
#include "protocol/Plane.pb.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The task, time-limit box and supply sections over the packaged tables and the started player model.
class EconomySectionsTest : public SaveTest {
protected:
    void OnController() override {
        LoadPackagedTables();
        gm->mRunningData_->InitWhenGameStart();
        gm->mRunningData_->InitWhenGameStartPartial();
    }
    GameRunningData& M() const { return *gm->mRunningData_; }
    bool LoadText(std::string ArchiveData::*field, std::string_view id, const std::string& text) {
        Save().*field = text;
        return SectionRegistry::Instance().Load(id, Owners(), Save());
    }
    // Init(row) comes first and the test's values after it, so they stand whatever Init puts
    // there. The fixed open time keeps the box text the same from run to run.
    static TimeLimitBox Box(int row, TimeLimitBoxState state, bool queued) {
        TimeLimitBox box;
        box.Init(row);
        box.mState_ = state;
        box.mOpenTime_ = 1'767'225'600;
        box.mQueueTag_ = queued;
        box.mNewTag_ = false;
        return box;
    }
};

TEST_F(EconomySectionsTest, TasksBoxesAndSupplyComeBackAfterARestart) {
    Open();
    GameRunningData& m = M();
    // The iterators below are dereferenced and advanced without a check, so the tables must
    // provide enough tasks.
    ASSERT_GE(m.GetDailyTaskDic().size(), 3u);
    ASSERT_GE(m.GetWeekTaskData().size(), 2u);
    auto daily = m.GetDailyTaskDic().begin();
    daily->second.mAchiveCount_ = 1;
    daily->second.mGotTag_ = true;
    (++daily)->second.mAchiveCount_ = 2;
    m.GetWeekTaskData().begin()->second.mAchiveCount_ = 3;
    ASSERT_FALSE(m.mStageAwardList_.empty());
    m.mStageAwardList_[0]->mGotTag_ = true;
    gm->mDailyTaskActiveValue = 40;
    gm->mDailyTaskRewardIndexes = {0, 1};
    gm->mLastResetDailyTaskTimestamp = 1'767'225'600'123;
    m.mTimeLimitBoxDic_[0] = Box(0, TimeLimitBoxState::eTiming, false);
    // Slot 2 holds a box of row 1, so mixing up slot and row on the way to the file or back would
    // show.
    m.mTimeLimitBoxDic_[2] = Box(1, TimeLimitBoxState::eLocked, true);
    m.mEmailTimeBoxList_ = {{2, 1'767'225'000}};
    gm->mSupplyEquipments_ = {{3, 2}, {4, 2}};
    gm->mEquipSupplyType_ = 1;
    gm->mBlueWeaponUpdateMaxTag_ = 1;
    gm->mOpenEpicBoxNoPurpleTimes_ = 17;
    gm->mOpenEpicProtectLevel = 1;
    gm->mLuckyDrawDoTimes_ = 4;
    // The values above were assigned straight to the fields, so the texts have to be rebuilt from
    // them before SaveImmediately() writes the file.
    gm->SaveSupplyInfo(&Save(), true);
    gm->SaveTimeLinitBoxData(&Save(), true);
    gm->SaveArchiveData(true);
    Save().SaveImmediately();
    const std::string tasks = Save()._mTaskData_;
    const std::string boxes = TimeLimitBoxSection::GenerateTimeLimitBoxsJsonStr(Owners());

    Restart();
    GameRunningData& n = M();
    EXPECT_EQ(Save()._mTaskData_, tasks);
    // The first comparison only shows that the file kept the text. Saving again rebuilds it from
    // the loaded model, so a value lost while loading makes the second comparison fail.
    gm->SaveArchiveData(true);
    EXPECT_EQ(Save()._mTaskData_, tasks);
    EXPECT_EQ(TimeLimitBoxSection::GenerateTimeLimitBoxsJsonStr(Owners()), boxes);
    EXPECT_TRUE(n.GetDailyTaskDic().begin()->second.mGotTag_);
    EXPECT_EQ(n.mTimeLimitBoxDic_.at(2).mQueueTag_, true);
    EXPECT_EQ(n.mTimeLimitBoxDic_.at(0).mState_, TimeLimitBoxState::eTiming);
    EXPECT_EQ(gm->mDailyTaskRewardIndexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(gm->mLastResetDailyTaskTimestamp, 1'767'225'600'123u);
    EXPECT_EQ(gm->mSupplyEquipments_, (std::vector<std::pair<int, int>>{{3, 2}, {4, 2}}));
    EXPECT_EQ(gm->mBlueWeaponUpdateMaxTag_, 1);
    EXPECT_EQ(gm->mOpenEpicBoxNoPurpleTimes_, 17);
    EXPECT_EQ(gm->mOpenEpicProtectLevel, 1);
    EXPECT_EQ(gm->mLuckyDrawDoTimes_, 4);
}

TEST_F(EconomySectionsTest, ADailyTaskTheTableLacksStartsTheDayAgainAndBadElementsAreSkipped) {
    Open();
    GameRunningData& m = M();
    const std::size_t dailyTasks = m.GetDailyTaskDic().size();
    // Index 3 is not in the text below, so an empty list afterwards shows that the old entries
    // were cleared as well as the loaded ones refused.
    gm->mDailyTaskRewardIndexes = {3};
    EXPECT_TRUE(LoadText(&ArchiveData::_mTaskData_, "_mTaskData_",
                         R"({"DailyTaskInfoNew": [{"Index": 0, "AchiveCount": 1}, {"Index": 999}],
                             "DailyTaskRewardedIndexes": [0, 1], "DailyTaskActiveValue": 60,
                             "DailyTaskResetTimestamp": 5})"));
    EXPECT_EQ(m.GetDailyTaskDic().size(), dailyTasks);
    // Index 999 is unknown, so the day starts again: the claimed indexes and the active value of
    // 60 are dropped along with the progress. Only the reset stamp of 5 is taken from the text.
    EXPECT_TRUE(gm->mDailyTaskRewardIndexes.empty());
    EXPECT_EQ(gm->mDailyTaskActiveValue, 0);
    EXPECT_EQ(gm->mLastResetDailyTaskTimestamp, 5u);

    // A weekly element that is no object is skipped (and reported); the others are read, the first of a kind wins.
    EXPECT_FALSE(LoadText(&ArchiveData::_mTaskData_, "_mTaskData_",
                          R"({"WeekTaskInfo": [{"Index": 1, "AchiveCount": 2}, 7, {"Index": 1, "AchiveCount": 9}],
                              "MainTaskInfo": [{"GotTag": true}, "x", {"GotTag": 1}]})"));
    // The number 7 is no object, and the second element with index 1 loses to the first, so one
    // task with a count of 2 remains. Tasks from the table that the text doesn't name are gone
    // too.
    ASSERT_EQ(m.GetWeekTaskData().size(), 1u);
    EXPECT_EQ(m.GetWeekTaskData().begin()->second.mAchiveCount_, 2);
    EXPECT_TRUE(m.mStageAwardList_[0]->mGotTag_);

    // A box in a slot outside 0..3, of an unknown row or without a slot is skipped.
    EXPECT_FALSE(LoadText(&ArchiveData::_mTimeLimitBoxData_, "_mTimeLimitBoxData_",
                          R"({"Content": [{"BoxPos": 1, "BoxIndex": 0}, {"BoxPos": 7, "BoxIndex": 0},
                                          {"BoxPos": 2, "BoxIndex": 99}, {"BoxIndex": 0}],
                              "ContentEmailBox": [{"BoxIndex": 1, "BoxGotTime": 10}, {"BoxIndex": 2}]})"));
    // Only the first of four boxes passes; the others fail on slot 7, row 99 and the missing slot.
    // The e-mail box without a time is dropped in the same way.
    ASSERT_EQ(m.mTimeLimitBoxDic_.size(), 1u);
    EXPECT_EQ(m.mTimeLimitBoxDic_.count(1), 1u);
    EXPECT_EQ(m.mEmailTimeBoxList_, (std::vector<std::pair<int, std::int64_t>>{{1, 10}}));
}

TEST_F(EconomySectionsTest, ADayThatTurnsWhileTheGameRunsResetsOnceAndMovesTheTimedLoginWindows) {
    Open();
    auto kacs = std::make_shared<PaymentKAC>();
    // The mutable accessors create the two login messages inside the config, which gives the
    // checks below windows to move.
    kacs->mutable_timinglogin1();
    kacs->mutable_timinglogin2();
    M().mPaymentKAC_ = kacs;
    engine::Clock::SetUtc(engine::CivilTime::Make(2024, 7, 1, 23, 59, 50));
    ServerClock::SetNetTime(static_cast<std::uint64_t>(engine::Clock::UtcNowMs()));
    // The last reset is stamped with the current moment, ten seconds before midnight, so no reset
    // is due until the date changes.
    gm->mLastResetDailyTimestamp = static_cast<std::int64_t>(engine::Clock::UtcNowMs());
    gm->CheckAndResetTimingloginTimeInfo();
    gm->WatchLocalDay();
    calls.clear();
    // Midnight comes after 10 of the 15 seconds; the remaining 5 leave time for a wrong second
    // reset to be counted.
    RunSeconds(15);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CheckNewDayAndRestDailyTaskData()"), 1);
    const auto noon = ServerClock::DateTimeToTimestamp3(engine::CivilTime::Make(2024, 7, 2, 12));
    // The first window now starts at noon on 2 July, so the day change moved it on from the day
    // set up before the watch began.
    EXPECT_EQ(kacs->timinglogin1().starttime(), noon);
}

}  // namespace
}  // namespace game

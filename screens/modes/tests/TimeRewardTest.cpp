/*
 * Checks the idle reward from its arithmetic up to the popup that pays it. The first three tests
 * use TimeCollect alone: elapsed time to amounts, amounts to drawn materials, and the roll to and
 * from JSON. The others open the window over a fixed clock and compare what it holds, what the
 * archive keeps and what the player owns. The saved roll links one opening to the next, so a claim
 * has to move the last-claim time and empty that roll together, or the same hours could pay again.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskData.h"
#include "model/records/DailyTaskType.h"
#include "persistence/ArchiveData.h"
#include "platform/engine/Log.h"
#include "screens/modes/Icon_Stage_TimeBonusSAComponent.h"
#include "screens/modes/Plane_TimeBonus_Item_StageSAComponent.h"
#include "screens/modes/TimeCollect.h"
#include "screens/modes/UI_TimeReward.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game {
namespace {

// Gold counts whole minutes and materials whole hours, both up to 8 hours; the card multiplies by
// 1.5. Gold is rounded up and materials down: 3 hours with the card give 1.5 * 2.35 * 180 = 634.5,
// so 635 gold, and 4.5, so 4 materials. Negative time gives 0, and 2^40 seconds stop at the cap
// instead of overflowing.
TEST(TimeCollectTest, AccrualByWholeMinutesAndHoursUpToTheCap) {
    struct Case {
        std::int64_t elapsed;
        bool card;
        int gold;
        int materials;
    };
    const float rate = 2.35f;
    for (const Case& c :
         {Case{59, false, 0, 0}, Case{3600, false, static_cast<int>(std::ceil(rate * 60)), 1},
          Case{3 * 3600, true, static_cast<int>(std::ceil(1.5f * (rate * 180))), 4},
          Case{20 * 3600, false, static_cast<int>(std::ceil(rate * 480)), 8},
          Case{20 * 3600, true, static_cast<int>(std::ceil(1.5f * (rate * 480))), 12}, Case{-50, false, 0, 0},
          Case{std::int64_t{1} << 40, false, static_cast<int>(std::ceil(rate * 480)), 8}}) {
        EXPECT_EQ(TimeCollect::GoldDue(c.elapsed, rate, c.card), c.gold) << c.elapsed << " " << c.card;
        EXPECT_EQ(TimeCollect::MaterialsDue(c.elapsed, c.card), c.materials) << c.elapsed << " " << c.card;
    }
}

// The draw yields 0 to 4 in turn, and 4 stands for kind 19. A call already at its due returns
// false and draws nothing, which is why the next kind drawn is 2. Going from 1 to 3 keeps what is
// there and adds two.
TEST(TimeCollectTest, TheRollIsKeptAtItsDueDrawnAgainAboveAndTopppedUpBelow) {
    TimeCollect t;
    int next = 0;
    const TimeCollect::Draw draw = [&next] { return next++ % 5; };
    EXPECT_TRUE(t.Reconcile(2, draw));  // kinds 0 and 1
    EXPECT_EQ(t.Count(0), 1);
    EXPECT_EQ(t.Count(1), 1);
    EXPECT_FALSE(t.Reconcile(2, draw));
    EXPECT_TRUE(t.Reconcile(1, draw));  // above its due: cleared, one new (kind 2)
    EXPECT_EQ(t.MaterialSum(), 1);
    EXPECT_EQ(t.Count(2), 1);
    EXPECT_TRUE(t.Reconcile(3, draw));  // kinds 3 and 19
    EXPECT_EQ(t.Count(19), 1);
    EXPECT_EQ(t.MaterialSum(), 3);
}

// Gold, type 4, sits at entry 0 and kinds 0, 1, 2, 3 and 19 follow, so entries[2] is kind 1.
TEST(TimeCollectTest, TheJsonIsByteExactAndReadElementByElement) {
    TimeCollect t;
    t.entries[0].second = 12;
    t.entries[2].second = 1;
    const std::string json =
        R"({"Content":[{"ItemTypeInt":4,"ItemCount":12},{"ItemTypeInt":0,"ItemCount":0},{"ItemTypeInt":1,"ItemCount":1},)"
        R"({"ItemTypeInt":2,"ItemCount":0},{"ItemTypeInt":3,"ItemCount":0},{"ItemTypeInt":19,"ItemCount":0}]})";
    EXPECT_EQ(t.ToJson(), json);
    TimeCollect back;
    back.FromJson(json);
    EXPECT_EQ(back.entries, t.entries);

    struct Case {
        const char* text;
        int gold, armor;
    };
    // A bad element costs itself and not the rest: after the bare 5 or the count of -3, the 2 of
    // kind 1 is still read. A type given as a string and the unknown type 77 are ignored. A count
    // of 7.5 adds nothing, so that gold ends at 9.
    for (const Case& c :
         {Case{"[1,2]", 0, 0}, Case{R"({"Content":{}})", 0, 0}, Case{"not json", 0, 0},
          Case{R"({"Content":[5,{"ItemTypeInt":1,"ItemCount":2}]})", 0, 2},
          Case{R"({"Content":[{"ItemTypeInt":4,"ItemCount":-3},{"ItemTypeInt":1,"ItemCount":2}]})", 0, 2},
          Case{R"({"Content":[{"ItemTypeInt":"4","ItemCount":3},{"ItemTypeInt":77,"ItemCount":3}]})", 0, 0},
          Case{R"({"Content":[{"ItemTypeInt":4,"ItemCount":7.5},{"ItemTypeInt":4,"ItemCount":9}]})", 9, 0}}) {
        TimeCollect r;
        r.FromJson(c.text);
        EXPECT_EQ(r.Gold(), c.gold) << c.text;
        EXPECT_EQ(r.Count(1), c.armor) << c.text;
    }
}

// The packaged menu, the server clock at a fixed second and the idle reward last claimed `hours` before.
class TimeRewardTest : public testsupport::ScreensTest {
protected:
    static constexpr std::int64_t kNow = 1'767'000'000;

    // The saved roll is cleared because the window would otherwise take up one left in the
    // archive.
    void SetUp() override {
        ScreensTest::SetUp();
        if (!gm->mArchiveData_) gm->mArchiveData_ = std::make_shared<ArchiveData>("Default");
        gm->mArchiveData_->_mTimeCollectData_.clear();
        SetNow(kNow);
    }
    // now_ keeps seconds while the server clock takes milliseconds. Open measures from now_, so
    // tests move the clock through here to keep the two in step.
    void SetNow(std::int64_t seconds) {
        now_ = seconds;
        ServerClock::SetNetTime(static_cast<std::uint64_t>(seconds) * 1000);
    }
    // Opened `claimedSecondsAgo` after the last claim.
    UI_TimeReward* Open(std::int64_t claimedSecondsAgo) {
        // This overwrites the last-claim time, so a test about what a claim left behind has to
        // open the window without this helper.
        gm->mOfflineRewardSeconds_ = now_ - claimedSecondsAgo;
        UI_TimeReward* window = nullptr;
        OpenWindow<UI_TimeReward>(UI_TimeReward::kName, "PopUp", [&](UI_TimeReward& w) { window = &w; });
        RunFrames(2);
        return window;
    }
    void Close(UI_TimeReward* w) {
        UI_Manager::GetInstance()->RemoveWindowByObj(w->gameObject(), true);
        RunFrames(1);
    }
    static bool IsOpen() { return UI_Manager::GetInstance()->IsWindowExist(UI_TimeReward::kName); }
    // The shown bonus row of `kind`.
    static Plane_TimeBonus_Item_StageSAComponent* Row(UI_TimeReward* w, int kind) {
        for (auto* r : w->gameObject()->GetComponentsInChildren<Plane_TimeBonus_Item_StageSAComponent>())
            if (r->gameObject()->activeSelf() && r->mType_ == kind) return r;
        return nullptr;
    }
    std::int64_t now_ = kNow;
    std::string Saved() const { return gm->mArchiveData_ ? gm->mArchiveData_->_mTimeCollectData_ : std::string(); }
    int Materials() const {
        int sum = 0;
        for (int kind : {0, 1, 2, 3, 19}) {
            const auto& items = Model().GetAllItemDic();
            if (auto it = items.find(kind); it != items.end() && it->second) sum += it->second->mCount_();
        }
        return sum;
    }
};

// Twenty hours are shown and counted as 8, with one material an hour, and at the cap there is
// nothing left to update. The roll is already saved on opening, before a claim is made.
TEST_F(TimeRewardTest, TwentyHoursShowTheCapAndNeverTick) {
    auto* w = Open(20 * 3600);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->Text_TMP_Playtime->text().find("08:00:00"), std::string::npos) << w->Text_TMP_Playtime->text();
    EXPECT_FALSE(w->mUpdateTag);
    EXPECT_EQ(w->mGettedItemDic_.Gold(), TimeCollect::GoldDue(8 * 3600, w->mGoldPerSecond, false));
    EXPECT_EQ(w->mGettedItemDic_.MaterialSum(), 8);
    EXPECT_EQ(Saved(), w->mGettedItemDic_.ToJson());
}

TEST_F(TimeRewardTest, TheStageBonusIconShowsTheIdleGoldRate) {
    Model().mAchieveStage_ = 2;
    auto* w = Open(3600);
    ASSERT_NE(w, nullptr);
    Plane_TimeBonus_Item_StageSAComponent* row = Row(w, Plane_TimeBonus_Item_StageSAComponent::kMainStage);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Icon_Stage_TimeBonus);
    EXPECT_TRUE(row->Icon_Stage_TimeBonus->SrcType);
    const std::string rate = row->Icon_Stage_TimeBonus->Text_Stage_TimeBonus->text();
    EXPECT_FALSE(rate.empty());
    EXPECT_NEAR(std::stof(rate), Model().GetTimeCollecGoldVal(), 0.01);
}

TEST_F(TimeRewardTest, TheTowerRowShowsTheFloorsAndEachMaterialsBonusWithoutPayingIt) {
    using Row_ = Plane_TimeBonus_Item_StageSAComponent;
    Model().mAchieveStage_ = GameManager::UL_HonorRoad;
    gm->mHonorRoadCompleteLevelNum_ = 60;
    auto* w = Open(3600);
    ASSERT_NE(w, nullptr);
    Row_* row = Row(w, Row_::kProvingGround);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->mUnlock_);
    EXPECT_TRUE(row->PGStage->activeSelf());
    EXPECT_FALSE(row->MainStage->activeSelf());
    EXPECT_FALSE(row->Icon_Lock->gameObject()->activeSelf());
    EXPECT_EQ(row->Text_PG_Level->text(), "60");
    std::vector<std::string> shown;
    // A missing icon gives an empty string, so the comparison fails with a readable list instead
    // of a crash.
    for (const auto& icon : row->mBonusIcons) shown.push_back(icon ? icon->Text_Stage_TimeBonus->text() : "");
    EXPECT_EQ(shown, (std::vector<std::string>{"200%", "100%", "100%", "100%", "100%"}));
    ASSERT_TRUE(row->Btn_GoTo->gameObject()->activeSelf());
    // The bonus is not paid: the claim pays the plain roll.
    const int due = w->mGettedItemDic_.MaterialSum();
    const int before = Materials();
    ASSERT_TRUE(w->ReceiveOfflineRewards716(false));
    EXPECT_EQ(Materials(), before + due);

    row->Btn_GoTo->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(UI_Manager::GetInstance()->IsWindowExist("UI_ProvingGround_Main"));
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_ProvingGround_Main", true);
    RunFrames(1);

    // Past the top floor nothing is left to go to; before the tower unlocks the row is locked.
    gm->mHonorRoadCompleteLevelNum_ = gm->mHonorRoadAllLevelCount_ + 1;
    w = Open(3600);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Row(w, Row_::kProvingGround)->Btn_GoTo->gameObject()->activeSelf());
    Close(w);
    Model().mAchieveStage_ = GameManager::UL_HonorRoad - 1;
    gm->mHonorRoadCompleteLevelNum_ = 0;
    w = Open(3600);
    ASSERT_NE(w, nullptr);
    row = Row(w, Row_::kProvingGround);
    EXPECT_FALSE(row->mUnlock_);
    EXPECT_TRUE(row->Icon_Lock->gameObject()->activeSelf());
    EXPECT_FALSE(row->Btn_GoTo->gameObject()->activeSelf());
}

TEST_F(TimeRewardTest, AReopeningKeepsTheSavedRollAndAClaimEmptiesItSoItPaysOnce) {
    auto* w = Open(2 * 3600);
    ASSERT_NE(w, nullptr);
    // A copy, since the window that owns the roll is closed on the next line.
    const auto roll = w->mGettedItemDic_.entries;
    Close(w);
    w = Open(2 * 3600);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mGettedItemDic_.entries, roll) << "the saved roll is not drawn again";

    const int gold = Model().GoldCount();
    const int materials = Materials();
    const int due = roll[0].second;
    ASSERT_GT(due, 0);
    calls.clear();
    // Two hours were due, hence two materials. The claim sets the last-claim time to now and
    // stores a roll of zeros, not an empty string. calls was cleared just before, so the single
    // save counted below belongs to the claim.
    w->PlainClaim();
    EXPECT_EQ(Model().GoldCount(), gold + due);
    EXPECT_EQ(Materials(), materials + 2);
    EXPECT_EQ(gm->mOfflineRewardSeconds_, kNow);
    EXPECT_EQ(Saved(), TimeCollect().ToJson());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SaveIfDirty()"), 1);
    RunFrames(2);
    EXPECT_FALSE(IsOpen());

    // Reopened within the second, or with the clock set back: nothing is paid again.
    for (std::int64_t back : {0, 3 * 3600}) {
        // OpenWindow is called directly below, because Open would replace the last-claim time that
        // the claim has just set. With the clock 3 hours back the elapsed time is -10800 seconds,
        // which counts as 0.
        SetNow(kNow - back);
        UI_TimeReward* again = nullptr;
        OpenWindow<UI_TimeReward>(UI_TimeReward::kName, "PopUp", [&](UI_TimeReward& x) { again = &x; });
        RunFrames(2);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->mGettedItemDic_.Gold(), 0) << back;
        EXPECT_FALSE(again->ReceiveOfflineRewards716(false));
        Close(again);
    }
    EXPECT_EQ(Model().GoldCount(), gold + due);
}

// The tag is true while the day's claim has not yet counted for the task; the first claim adds 1
// and clears it. The goal of 5 leaves room for a second count, so a count that stays at 1 is due
// to the tag and not to a finished task.
TEST_F(TimeRewardTest, ADoubledClaimPaysTwiceAndTheDaysFirstClaimCountsTheTaskOnce) {
    Model().mTimeRewardTaskTag_ = true;
    DailyTaskData task;
    task.mDailyTaskType_ = DailyTaskType::eTimeReward;
    task.mGoalCount_ = 5;
    Model().GetDailyTaskDic().Set(DailyTaskType::eTimeReward, task);
    auto* w = Open(3 * 3600);
    ASSERT_NE(w, nullptr);
    const int due = w->mGettedItemDic_.Gold();
    const int gold = Model().GoldCount();
    w->DoubledClaim();
    EXPECT_EQ(Model().GoldCount(), gold + 2 * due);
    EXPECT_FALSE(Model().mTimeRewardTaskTag_);
    EXPECT_EQ(Model().GetDailyTaskDic().Find(DailyTaskType::eTimeReward)->mAchiveCount_, 1);
    RunFrames(2);
    w = Open(3600);  // the next claim of the day
    ASSERT_NE(w, nullptr);
    w->DoubledClaim();
    EXPECT_EQ(Model().GetDailyTaskDic().Find(DailyTaskType::eTimeReward)->mAchiveCount_, 1);
}

// Opened at 59 seconds, the reward holds no gold. The next tick sees 61, so it has to compare
// whole minutes passed and cannot wait for a second equal to 60. The later jump to 3605 seconds
// brings the first material, and the saved roll follows.
TEST_F(TimeRewardTest, TheTickPaysEachNewMinuteEvenWhenItsExactSecondIsSkipped) {
    auto* w = Open(59);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->mUpdateTag);
    EXPECT_EQ(w->mGettedItemDic_.Gold(), 0);
    SetNow(kNow + 2);  // 61 s: the 60th second was never seen
    w->Tick(1.5f);
    EXPECT_EQ(w->mGettedItemDic_.Gold(), TimeCollect::GoldDue(60, w->mGoldPerSecond, false));
    EXPECT_TRUE(w->Btn_Claim->interactable());
    SetNow(kNow - 59 + 3600 + 5);  // an hour passed while the game stood still
    w->Tick(1.5f);
    EXPECT_EQ(w->mGettedItemDic_.MaterialSum(), 1);
    EXPECT_EQ(Saved(), w->mGettedItemDic_.ToJson());
}

// The push is absent 4.8 seconds after the claim and present at 5.2. The claim closes the window
// well before that, so the delay must not depend on the window staying alive. The 28800 seconds
// are the 8-hour cap.
TEST_F(TimeRewardTest, TheClaimPlansTheNotificationFiveSecondsLaterForTheCap) {
    auto* w = Open(3600);
    ASSERT_NE(w, nullptr);
    // Capturing starts once the window is open, so the cancel line found below comes from the
    // claim.
    engine::LogCapture log;
    w->PlainClaim();
    EXPECT_TRUE(log.Contains("cancelLocalMessage:OnTimeReward"));
    RunSeconds(4.8);
    EXPECT_FALSE(log.Contains("pushLocalMessage:OnTimeReward"));
    RunSeconds(0.4);
    EXPECT_TRUE(log.Contains("pushLocalMessage:OnTimeReward in 28800 s"));
}

}  // namespace
}  // namespace game

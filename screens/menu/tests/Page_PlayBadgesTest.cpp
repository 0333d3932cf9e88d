/*
 * Checks the hint marks and buttons of the play page for tasks, novice stage awards, daily sign-in
 * and bounty missions. The set-up empties the award and task containers of the model, small
 * helpers fill them again, and a test then makes the page and fires a refresh group so that the
 * page reads the new state. The bounty test fires nothing and only runs frames, since the page
 * polls for itself. State lives in the shared `gm` and `Model()`, so a change made after the page
 * exists shows only after the matching refresh or poll.
 */
#include "model/GameRunningData.h"
#include "model/records/BountyConfig.h"
#include "model/records/BountyMission.h"
#include "model/records/BountyMissionRuntime.h"
#include "model/records/StageAward.h"
#include "platform/engine/Clock.h"
#include "screens/menu/tests/PlayPageFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace game {

namespace {

// The play page's task, novice stage-award and sign-in badges.
class Page_PlayBadgesTest : public testsupport::PlayPageFixture {
protected:
    // Clears after the fixture's own set-up, so whatever that left in these containers is gone
    // too. The task test also calls this by hand for each row of its table. Without it the awards
    // of earlier rows would pile up, because `Award` appends to the list.
    void SetUp() override {
        PlayPageFixture::SetUp();
        Model().GetDailyExpAwardList().clear();
        Model().GetDailyTaskDic().Clear();
        Model().GetWeekTaskData().Clear();
        Model().GetStageAwardList().clear();
        gm->GetDailyTaskRewardedIndexes().clear();
    }
    // The index is the number that the rewarded list holds once the award is taken. The need is
    // compared with `mDailyTaskActiveValue`, and an equal value is enough: 40 reaches a need of
    // 40.
    void Award(int index, int need) {
        DailyExpAward a;
        a.mIndex_ = index;
        a.mNeedExp_ = need;
        Model().GetDailyExpAwardList().push_back(a);
    }
    // Tasks are stored by type, so a test uses different types for tasks that must exist side by
    // side. A task is ready when its count has reached its goal and `got` is false.
    void DailyTask(DailyTaskType type, int done, int goal, bool got = false) {
        DailyTaskData t;
        t.mAchiveCount_ = done;
        t.mGoalCount_ = goal;
        t.mGotTag_ = got;
        Model().GetDailyTaskDic().Set(type, t);
    }
    void WeekTask(DailyTaskType type, int done, int goal) {
        WeekTaskData t;
        t.mAchiveCount_ = done;
        t.mGoalCount_ = goal;
        Model().GetWeekTaskData().Set(type, t);
    }
    // Appends, so the order of calls is the order in which the page meets the awards. Stages count
    // from zero while the label counts from one: stage 2, wave 8 reads "Stage 3-8".
    void StageAwardAt(int stage, int wave, bool got, bool main) {
        auto a = std::make_shared<StageAward>();
        a->mStage_ = stage;
        a->mWave_ = wave;
        a->mGotTag_ = got;
        a->mMainTag_ = main;
        Model().GetStageAwardList().push_back(a);
    }
};

TEST_F(Page_PlayBadgesTest, TaskBadgeFollowsTheNextAwardThenDailyThenWeeklyTasks) {
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Btn_Task && page->Bg_Task_CanClaim && page->Mark_Hint_Task);

    // The daily tasks are still empty here, as the set-up left them, and the check is called
    // directly instead of through a refresh group.
    gm->mDailyTaskActiveValue = -1;
    page->CheckTaskTips();
    EXPECT_FALSE(Shown(page->Btn_Task)) << "no daily tasks: no button";

    struct Case {
        const char* what;
        int active;
        bool allTaken, dailyReady, weeklyReady, badge;
    };
    // Award 0 needs 20 and award 1 needs 40. Where not every award is taken, only award 0 is, so
    // award 1 is next: an active value of 40 reaches it and 10 does not.
    const Case cases[] = {
        {"the next award is reached", 40, false, false, false, true},
        {"not reached, a daily task done", 10, false, true, false, true},
        {"not reached, only a weekly task done", 10, false, false, true, true},
        {"not reached, nothing done", 10, false, false, false, false},
        {"every award taken: daily tasks are not looked at", 10, true, true, false, false},
        {"every award taken, a weekly task done", 10, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the row from empty containers and a new page; the pointer to the previous page is
        // not used again.
        SetUp();
        page = MakePage();
        Award(0, 20);
        Award(1, 40);
        gm->GetDailyTaskRewardedIndexes() = c.allTaken ? std::vector<int>{0, 1} : std::vector<int>{0};
        DailyTask(DailyTaskType::eKillEnemy, c.dailyReady ? 5 : 4, 5);
        // Its count of 9 is past the goal of 5, so only the claimed tag keeps it from lighting the
        // badge in the rows that expect none.
        DailyTask(DailyTaskType::eKillBoss, 9, 5, true);  // done and claimed
        WeekTask(DailyTaskType::eKillEnemy, c.weeklyReady ? 50 : 1, 50);
        gm->mDailyTaskActiveValue = c.active;
        // The tasks and the active value were set after the page was made, so this refresh is what
        // makes the page look at them.
        Fire(RefreshGroups::kPage_Play_CheckTaskTips);
        EXPECT_TRUE(Shown(page->Btn_Task));
        EXPECT_EQ(Shown(page->Bg_Task_CanClaim), c.badge);
        EXPECT_EQ(Shown(page->Mark_Hint_Task), c.badge);
    }
}

TEST_F(Page_PlayBadgesTest, NoviceAwardPanelShowsTheCurrentMainAwardAndAnyReachedUnclaimedOne) {
    // Progress is stage 2, wave 5. An award of stage 0, wave 10 is therefore reached although its
    // wave number is higher, since the stage counts first.
    Model().mAchieveStage_ = 2;
    Model().mAchieveWave_ = 5;
    StageAwardAt(0, 10, true, false);  // reached and claimed
    StageAwardAt(2, 8, false, true);   // the current main award, not reached (wave 5 of 8)
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Text_StageComplete_TaskNovice && page->Mark_Hint_TaskNovice_Reward);
    EXPECT_FALSE(Shown(page->Mark_Hint_TaskNovice_Reward));
    EXPECT_TRUE(Shown(page->Text_StageComplete_TaskNovice));
    EXPECT_EQ(page->Text_StageComplete_TaskNovice->text(), "Stage 3-8");
    EXPECT_TRUE(Shown(page->BgYellow));
    EXPECT_FALSE(Shown(page->BgComingSoon));
    EXPECT_FALSE(Shown(page->Text_StageComplete_Over));

    // A reached unclaimed award before the stop lights the badge.
    Model().GetStageAwardList().insert(Model().GetStageAwardList().begin() + 1,
                                       std::make_shared<StageAward>(StageAward{"", 1, 3, {}, false, 0, false}));
    // The new entry went in at index 1, between the claimed award and the main one. It lights the
    // badge but is not the main award, so the label must stay on the main one.
    Fire(RefreshGroups::kPage_Play_CheckMainTaskTips);
    EXPECT_TRUE(Shown(page->Mark_Hint_TaskNovice_Reward));
    EXPECT_EQ(page->Text_StageComplete_TaskNovice->text(), "Stage 3-8") << "the format is read once";

    // With nothing left to claim there is no current main award, so the panel swaps its label and
    // yellow background for the closing text and the other background.
    for (const auto& award : Model().GetStageAwardList()) award->mGotTag_ = true;
    Fire(RefreshGroups::kPage_Play_CheckMainTaskTips);
    EXPECT_FALSE(Shown(page->Mark_Hint_TaskNovice_Reward));
    EXPECT_FALSE(Shown(page->Text_StageComplete_TaskNovice));
    EXPECT_TRUE(Shown(page->Text_StageComplete_Over));
    EXPECT_TRUE(Shown(page->BgComingSoon));
    EXPECT_FALSE(Shown(page->BgYellow));
}

TEST_F(Page_PlayBadgesTest, SignInButtonShowsUntilTodayIsSignedAndEveryReachedRewardClaimed) {
    // The clock gives Sunday as day 0, but the sign-in bits start with Monday at bit 0, so Sunday
    // has to land on bit 6. A Sunday is the day on which the two countings differ most.
    engine::CivilTime sunday;
    sunday.year = 2026;
    sunday.month = 12;
    sunday.day = 27;
    sunday.hour = 12;
    sunday.dayOfWeek = 0;
    engine::Clock::SetLocal(sunday);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Btn_DailyReward && page->Mark_Hint_DailyReward);
    // Rewards are due at 3 and 7 signed days. With 3 days signed the first is reached and the
    // second is not.
    page->mGrandSignDays = {3, 7};
    gm->mSignedDays = 3;

    gm->mSignBitNum = 0x3F;  // Monday to Saturday signed, Sunday (bit 6) not
    // Bit 0 stands for the first entry of the reward days, so the day-3 reward counts as claimed
    // and only the missing Sunday keeps the button up.
    gm->mSignGetGrandRewardBitNum = 1;
    Fire(RefreshGroups::kDailyReward_Signed);
    EXPECT_TRUE(Shown(page->Btn_DailyReward));
    EXPECT_TRUE(Shown(page->Mark_Hint_DailyReward));

    gm->mSignBitNum = 0x7F;
    Fire(RefreshGroups::kDailyReward_Signed);
    EXPECT_FALSE(Shown(page->Btn_DailyReward)) << "signed today, the day-3 reward claimed, day 7 not reached";

    // Today stays signed, so the waiting reward alone must bring the mark back.
    gm->mSignGetGrandRewardBitNum = 0;
    Fire(RefreshGroups::kDailyReward_Signed);
    EXPECT_TRUE(Shown(page->Mark_Hint_DailyReward)) << "the day-3 reward is waiting";
}

// The bounty badge comes from the page's own poll: every 60 frames, until the first finished mission is seen.
TEST_F(Page_PlayBadgesTest, TheBountyPollRaisesTheBadgeOnceAMissionHasFinished) {
    const BountyConfig* config = Model().GetBountyBaseConfig();
    ASSERT_TRUE(config && !config->mAllMissionsStorage_.empty());
    const BountyMission& mission = config->mAllMissionsStorage_.front();
    // The mission time is multiplied by 60 to match the unit of the start times. The cast comes
    // before the multiplication so that the product is formed in 64 bits.
    const std::int64_t length = static_cast<std::int64_t>(mission.mCompleteTimes_) * 60;
    auto& list = gm->GetRuntimeBountyMissionList();
    list.clear();
    const auto add = [&](std::int64_t start) {
        BountyMissionRuntime entry;
        entry.mIndex_ = mission.mIndex_;
        entry.mStartTime_ = start;
        list.push_back(entry);
    };
    add(0);                    // never started
    // This mission ends at `kNow + 100`, exactly the time set further down, so elapsed time equal
    // to the length already counts as finished.
    add(kNow - length + 100);  // still running
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Mark_Hint_FormationCruise);
    // Covers the poll at frame 60 and stops before the one at 120. Neither mission is finished
    // yet, so the poll must stay switched on.
    RunFrames(70);
    EXPECT_FALSE(Shown(page->Mark_Hint_FormationCruise));
    EXPECT_TRUE(page->mDoCheckBountyMissionRedPointLogic_);
    SetNow(kNow + 100);
    // Brings the total to 100 frames, still short of 120. The 35 frames that follow end at 135 and
    // so include that poll.
    RunFrames(30);
    EXPECT_FALSE(Shown(page->Mark_Hint_FormationCruise)) << "seen at the next 60th frame only";
    RunFrames(35);
    EXPECT_TRUE(Shown(page->Mark_Hint_FormationCruise));
    EXPECT_FALSE(page->mDoCheckBountyMissionRedPointLogic_);
    // The mark is hidden by hand so that a further poll would show itself by raising it again. The
    // next 130 frames run from 135 to 265 and would take in the polls at 180 and 240.
    page->Mark_Hint_FormationCruise->gameObject()->SetActive(false);
    RunFrames(130);
    EXPECT_FALSE(Shown(page->Mark_Hint_FormationCruise)) << "the poll stops after its first find";
}

}  // namespace
}  // namespace game

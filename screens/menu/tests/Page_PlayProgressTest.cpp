/*
 * Drives a play page through frames and checks how it presents the battle pass and the idle
 * reward. Tests that build a page put the model and gm in place before MakePage, because the page
 * reads them during its set-up; later changes reach it through Fire or a tap. The model holds the
 * full kill total at once, while the page shows a smaller number that catches up frame by frame.
 * Chest, text and notification follow from the seconds between mOfflineRewardSeconds_ and the
 * server time.
 */
#include "model/GameRunningData.h"
#include "model/items/TalentSkill.h"
#include "model/records/PassAward.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/menu/tests/PlayPageFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

namespace game {

namespace {

// The battle-pass strip and the idle-reward button of the play page.
class Page_PlayProgressTest : public testsupport::PlayPageFixture {
protected:
    void StartPass() {
        Model().mBattlePassConfig = std::make_shared<BattlePassConfig>();
        Model().mCurPassAwardList.reset();
    }
    // The battle's end has credited `kills` on top of `before`, as the model does.
    void EndBattle(int before, int monsters, int bosses) {
        // The total already includes the battle's kills, so the strip opens at the total less the
        // pending ones: EndBattle(9, 2, 1) stores 12 with 3 pending and the page starts at 9.
        Model().mPassKillCount_ = before + monsters + bosses;
        Model().mKillMonsterCountInBattle_ = monsters;
        Model().mKillBossCountInBattle_ = bosses;
    }
    int Saves(const std::string& saver) const {
        // A backward search from position 0 can match at the very start and nowhere else, so this
        // counts a saver's calls whatever arguments follow its name.
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(saver, 0) == 0; }));
    }
    void LearnTimeCollect() {
        // With this talent the idle time is capped at eight hours, the 28800 s behind the delays
        // expected below.
        auto talent = std::make_shared<TalentSkill>();
        talent->mLv_ = 1;
        talent->mMaxLv_ = 5;
        talent->mBaseVal_ = 1;
        Model().mTalentSkillDataMap_[TalentType::eTimeCollect] = talent;
    }
    static std::string Animation(Page_PlaySAComponent* page) {
        auto* skeleton = page->SkeloTimeReward->GetComponent<engine::SkeletonGraphic>();
        const auto* entry = skeleton->animationState()->GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }
};

TEST_F(Page_PlayProgressTest, TheLastBattlesKillsCountUpOnePerFrameAfterASecondAndStayCredited) {
    StartPass();
    EndBattle(9, 2, 1);  // the first level needs 10
    Page_PlaySAComponent* page = MakePage();
    ASSERT_TRUE(page && page->Text_TMP_TokenNum && page->Bg_Fill && page->Text_TMP_Token_Level_Num);
    EXPECT_TRUE(Shown(page->Bg_Token));
    EXPECT_EQ(Model().mPassKillCount_, 12) << "the kills are never taken back";
    EXPECT_EQ(Model().mKillMonsterCountInBattle_ + Model().mKillBossCountInBattle_, 0);
    EXPECT_EQ(Saves("SavePassInfo"), 1) << "saved at the set-up";
    EXPECT_EQ(page->Text_TMP_TokenNum->text(), "9/10");
    EXPECT_FALSE(Shown(page->Mark_Hint_Token));

    ASSERT_TRUE(RunUntil([&] { return page->mStartAddPassKillCountLogic; }, 70));
    // From here a frame adds one kill: 9 becomes 10, which fills the first level and moves the
    // strip to level 1. Two more frames reach 12, shown as 2/10.
    RunFrames(1);
    EXPECT_EQ(page->ShownPassKillCount(), 10);
    EXPECT_EQ(page->Text_TMP_Token_Level_Num->text(), "1") << "the level rises with the first kill";
    EXPECT_TRUE(Shown(page->Mark_Hint_Token));
    RunFrames(2);
    EXPECT_EQ(page->Text_TMP_TokenNum->text(), "2/10");
    // All 3 kills are on show by now; this extra frame ends the count and brings the second save.
    RunFrames(1);
    EXPECT_FALSE(page->mStartAddPassKillCountLogic);
    EXPECT_EQ(Saves("SavePassInfo"), 2);
    EXPECT_TRUE(Shown(page->Mark_Hint_Token)) << "level 0's reward is unclaimed";
    EXPECT_EQ(Model().mPassKillCount_, 12);
}

// A kill credited and a save written while the strip counts up lose nothing; leaving finishes the display at once.
TEST_F(Page_PlayProgressTest, LeavingDuringTheCountUpKeepsEveryKill) {
    StartPass();
    EndBattle(0, 25, 0);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(RunUntil([&] { return page->mStartAddPassKillCountLogic; }, 70));
    RunFrames(3);
    Model().mPassKillCount_ += 1;  // a kill elsewhere, then the page goes
    page->SkipAddPassKillCountLogic();
    // The jump ends at the 25 kills of the battle, not at the model's 26, since the extra kill was
    // never pending. 25 - 10 - 10 leaves level 2 with 5/10.
    EXPECT_EQ(page->ShownPassKillCount(), 25);
    EXPECT_EQ(page->Text_TMP_Token_Level_Num->text(), "2");
    EXPECT_EQ(page->Text_TMP_TokenNum->text(), "5/10");
    engine::Object::DestroyImmediate(page->gameObject());
    EXPECT_EQ(Model().mPassKillCount_, 26);
}

TEST_F(Page_PlayProgressTest, AFullSeasonShowsAFullSliderAndCountsNothingUp) {
    StartPass();
    const auto* levels = Model().GetPassAwardList();
    ASSERT_TRUE(levels && levels->size() == 32);
    // The whole season costs the sum of the levels' kill counts. With 40 more and 5 pending, the
    // display would start 35 past the end, so no count-up can change it.
    const int all =
        std::accumulate(levels->begin(), levels->end(), 0, [](int s, const PassAward& a) { return s + a.mKillCount_; });
    EndBattle(all + 40, 5, 0);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Model().mKillMonsterCountInBattle_, 0);
    const std::string last = std::to_string(levels->back().mKillCount_);
    // Samples at 0, 0.6 and 1.2 s, with the flag read at 1.8 s, reach past the second after which
    // a count-up would begin.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(page->Bg_Fill->value(), 1.0f);
        EXPECT_EQ(page->Text_TMP_Token_Level_Num->text(), "32");
        EXPECT_EQ(page->Text_TMP_TokenNum->text(), last + "/" + last);
        RunSeconds(0.6);
    }
    EXPECT_FALSE(page->mStartAddPassKillCountLogic);
}

TEST_F(Page_PlayProgressTest, TheBadgeShowsForAnUnclaimedRewardOfAReachedLevel) {
    StartPass();
    struct Case {
        int kills, normalBits, tokenBits;
        bool holder, badge;
    };
    // Bit 0 of either mask marks the first level's reward as claimed, and the token mask matters
    // for a holder alone. With 10 kills and bits 1/0, a non-holder has nothing left to claim but a
    // holder has. With 20 kills the second level is reached and its bits are clear, so 1/1 no
    // longer hides the badge.
    for (const Case c : {Case{9, 0, 0, false, false}, Case{10, 0, 0, false, true}, Case{10, 1, 0, false, false},
                         Case{10, 1, 0, true, true}, Case{10, 1, 1, true, false}, Case{20, 1, 1, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.kills << " kills, bits " << c.normalBits << "/" << c.tokenBits
                                        << (c.holder ? ", holder" : ""));
        EndBattle(c.kills, 0, 0);
        Model().mNormalPassBit_ = c.normalBits;
        Model().mTokenPassBit_ = c.tokenBits;
        Model().mHasPassToken_ = c.holder;
        Page_PlaySAComponent* page = MakePage();
        ASSERT_NE(page, nullptr);
        Fire(RefreshGroups::kPage_Play_RefreshPassTips);
        EXPECT_EQ(Shown(page->Mark_Hint_Token), c.badge);
        EXPECT_EQ(Shown(page->Bg_Token_CanClaim), c.badge);
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayProgressTest, WithoutAPassTheStripIsHidden) {
    Model().mBattlePassConfig = nullptr;
    EndBattle(0, 4, 0);
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->Bg_Token));
    EXPECT_EQ(Model().mKillMonsterCountInBattle_, 4) << "the set-up does not run";
}

TEST_F(Page_PlayProgressTest, TheDurationTextShowsTheTwoLargestUnits) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second; the minute is dropped as the third unit. A
    // zero second unit is left out, yet 59 s still gives 0m.
    for (const Case c : {Case{90061, "1d 1h"}, Case{86400, "1d"}, Case{3600, "1h"}, Case{3660, "1h 1m"},
                         Case{28800, "8h"}, Case{59, "0m"}, Case{1800, "30m"}}) {
        EXPECT_EQ(Page_PlaySAComponent::GetTimeStr(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(Page_PlayProgressTest, TheChestGrowsWithTheIdleTimeAndTheHintComesForANewPlayer) {
    LearnTimeCollect();
    gm->mTimeRewardTipsTimes_ = 0;
    struct Case {
        std::int64_t elapsed;
        const char* animation;
        bool hint;
    };
    engine::LogCapture log;
    // Exactly two hours keeps gj_xiao without a hint; one second more brings gj_zhong and the
    // hint. 18001 is one second past five hours.
    for (const Case c : {Case{7200, "gj_xiao", false}, Case{7201, "gj_zhong", true}, Case{18001, "gj_da", true}}) {
        SCOPED_TRACE(c.elapsed);
        gm->mOfflineRewardSeconds_ = kNow - c.elapsed;
        Page_PlaySAComponent* page = MakePage();
        ASSERT_TRUE(page && page->SkeloTimeReward);
        RunFrames(1);
        EXPECT_TRUE(Shown(page->Btn_TimeReward));
        EXPECT_EQ(Animation(page), c.animation);
        EXPECT_EQ(static_cast<bool>(page->mTimeRewardGetTips_), c.hint) << log.Text();
        engine::Object::DestroyImmediate(page->gameObject());
    }
}

TEST_F(Page_PlayProgressTest, PastTheCapTheTextStopsAndNoNotificationIsScheduled) {
    LearnTimeCollect();
    gm->mOfflineRewardSeconds_ = kNow - 9 * 3600;
    engine::LogCapture log;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    // Six seconds outlast the 5 s delay, so a missing push is not one still waiting.
    RunSeconds(6);
    EXPECT_EQ(page->Text_TimeRewardTime->text(), "8h/8h");
    EXPECT_TRUE(log.Contains("cancelLocalMessage:OnTimeReward"));
    EXPECT_FALSE(log.Contains("pushLocalMessage:OnTimeReward"));
}

// The notification comes 5 s after the first refresh of the process, for the moment the cap is reached; a
// collection schedules it again from the new time instead of leaving the old one.
TEST_F(Page_PlayProgressTest, TheFullTimeNotificationFollowsTheLastCollection) {
    LearnTimeCollect();
    gm->mOfflineRewardSeconds_ = kNow - 3600;
    engine::LogCapture log;
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Text_TimeRewardTime->text(), "1h/8h");
    // 4.5 s and then 1 s more bracket the 5 s delay. One hour of eight is used up, so 28800 - 3600
    // = 25200 s remain.
    RunSeconds(4.5);
    EXPECT_FALSE(log.Contains("pushLocalMessage:OnTimeReward"));
    RunSeconds(1);
    EXPECT_EQ(log.Count("pushLocalMessage:OnTimeReward in 25200 s"), 1u);
    RunSeconds(6);
    EXPECT_EQ(log.Count("pushLocalMessage:OnTimeReward"), 1u) << "once per process";

    // Taken from the server clock as it reads now instead of kNow, so time run during the test
    // does not add to the 60 s. The new delay is 28800 - 60 = 28740 s.
    gm->mOfflineRewardSeconds_ = static_cast<std::int64_t>(ServerClock::GetTimeStamp(false)) - 60;
    Fire(RefreshGroups::kTimeRewardCollected);
    RunFrames(1);
    EXPECT_EQ(page->Text_TimeRewardTime->text(), "1m/8h");
    RunSeconds(5.5);
    EXPECT_EQ(log.Count("pushLocalMessage:OnTimeReward in 28740 s"), 1u) << log.Text();
}

TEST_F(Page_PlayProgressTest, WithoutTheServerClockTheTapShowsTheTipAndOpensNothing) {
    LearnTimeCollect();
    Page_PlaySAComponent* page = MakePage();
    ASSERT_NE(page, nullptr);
    // A time of 0 stands for a missing server clock. The page is already built, so the check has
    // to happen at the tap, and the same button must work once the time is back.
    SetNow(0);
    page->Btn_TimeReward->onClick().Invoke();
    EXPECT_FALSE(Window("UI_TimeReward"));
    SetNow(kNow);
    page->Btn_TimeReward->onClick().Invoke();
    EXPECT_TRUE(Window("UI_TimeReward"));
}

}  // namespace
}  // namespace game

/*
 * Drives the revive-wait window against the game manager's revive flag and stored time, first
 * through its price and time functions, then through its ticket, video and diamond buttons.
 * OpenWait writes both manager fields before the window opens, and the frames run afterwards let
 * the window act on them. Video outcomes are fed in by invoking the listener's ad event directly.
 */
#include "controller/GameManager.h"
#include "framework/sdk/NimboSdkListener.h"
#include "platform/ui/Text.h"
#include "screens/modes/UI_Expedition_WaitResurrection.h"
#include "screens/modes/tests/ExpeditionScreensTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using W = UI_Expedition_WaitResurrection;

class UI_Expedition_WaitResurrectionTest : public ExpeditionScreensTest {
protected:
    void SetUp() override {
        ExpeditionScreensTest::SetUp();
        ReadyWatchAdTask();
        SetTickets(0);
    }
    // A wait with `left` seconds still to run.
    W* OpenWait(std::int64_t left) {
        gm->mIsNeedRevive_ = true;
        // The wait ends kHourSeconds after mReviveTime_, so the stored time is set back by the
        // part already served; a negative `left` gives a wait that is already over.
        gm->mReviveTime_ = static_cast<std::int64_t>(gm->GetTimeStamp(false)) - W::kHourSeconds + left;
        auto* w = Open<W>(W::kName);
        RunFrames(2);
        return w;
    }
    static void Ad(NimboSdk::AdEventType type) { NimboSdkListener::OnAdEvent.Invoke(type, 1, "freevideo", 2); }
};

TEST(UI_Expedition_WaitResurrectionRules, DiamondPriceAndTimeText) {
    struct Case {
        std::int64_t left;
        int gems;
        const char* text;
    };
    // The price is whole minutes rounded down: 59 s cost nothing, 60 s cost 1 and 90061 s cost
    // 1501. The text drops full days, so 90061 s, one day plus 1:01:01, shows "01:01:01".
    for (const Case c : {Case{0, 0, "00:00:00"}, Case{59, 0, "00:00:59"}, Case{60, 1, "00:01:00"},
                         Case{3599, 59, "00:59:59"}, Case{90'061, 1501, "01:01:01"}}) {
        EXPECT_EQ(W::GemCost(c.left), c.gems) << c.left;
        EXPECT_EQ(W::TimeText(c.left), c.text) << c.left << " (hours within the day)";
    }
}

TEST_F(UI_Expedition_WaitResurrectionTest, AWaitThatRanOutEndsOnTheFirstFrame) {
    OpenWait(-5);
    EXPECT_FALSE(Window(W::kName));
    EXPECT_FALSE(gm->mIsNeedRevive_);
}

TEST_F(UI_Expedition_WaitResurrectionTest, TicketsAndVideosSaveHalfAnHourAndCountOneWatchedAdEach) {
    SetTickets(1);
    W* w = OpenWait(3000);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CostGemCount(), 50);
    const std::int64_t reference = gm->mReviveTime_;
    w->OnVideoClicked();  // with a ticket the video button spends it
    EXPECT_EQ(Model().GetMovieTicketCount(), 0);
    EXPECT_EQ(gm->mReviveTime_, reference - W::kSkipSeconds);
    EXPECT_EQ(WatchAdSteps(), 1);
    // The only ticket is spent by now, so this press opens the lack-of-ticket window and must
    // leave the time alone.
    w->OnTicketClicked();
    RunFrames(2);
    EXPECT_TRUE(Window("UI_Tips_VideoTicket_Lack"));
    EXPECT_EQ(gm->mReviveTime_, reference - W::kSkipSeconds);

    sdk->Answer("hasRewardAd", false);
    w->OnVideoClicked();
    EXPECT_EQ(Tip(), Model().GetShowText(W::kNoVideoTip));
    sdk->Answer("hasRewardAd", true);
    w->OnVideoClicked();
    Ad(NimboSdk::AdEventType::RewardAdShowFailed);
    RunFrames(2);
    EXPECT_EQ(gm->mReviveTime_, reference - W::kSkipSeconds);
    w->OnVideoClicked();
    Ad(NimboSdk::AdEventType::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(WatchAdSteps(), 2);
    // 3000 s less two savings: past the wait, so it ends on the next frame.
    EXPECT_FALSE(gm->mIsNeedRevive_);
    EXPECT_FALSE(Window(W::kName));

    // A video answered after its window went changes nothing.
    w = OpenWait(3000);
    ASSERT_NE(w, nullptr);
    // OpenWait has just written a new time, so the late answer is measured against this value and
    // not against `reference`.
    const std::int64_t kept = gm->mReviveTime_;
    w->OnVideoClicked();
    w->Close(true);
    RunFrames(2);
    Ad(NimboSdk::AdEventType::RewardAdShowFinished);
    RunFrames(2);
    EXPECT_EQ(gm->mReviveTime_, kept);
    EXPECT_EQ(WatchAdSteps(), 2);
}

TEST_F(UI_Expedition_WaitResurrectionTest, DiamondsEndTheWaitAndUnderAMinuteItIsFree) {
    W* w = OpenWait(30);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CostGemCount(), 0);
    const int diamonds = Model().DiamondCount();
    w->OnGemClicked();
    RunFrames(2);
    EXPECT_FALSE(gm->mIsNeedRevive_);
    EXPECT_FALSE(Window(W::kName));
    EXPECT_EQ(Model().DiamondCount(), diamonds);

    // With the diamonds used up, the 10 that 600 s cost cannot be paid: the shop window opens, and
    // the wait and its window stay.
    Model().ConsumeStorageItem(ItemType::eDiamond, Model().DiamondCount(), true, "");
    w = OpenWait(600);
    ASSERT_NE(w, nullptr);
    w->OnGemClicked();
    RunFrames(2);
    EXPECT_TRUE(Window("UI_LackShop_Gem"));
    EXPECT_TRUE(gm->mIsNeedRevive_);
    EXPECT_TRUE(Window(W::kName));
}

}  // namespace
}  // namespace game

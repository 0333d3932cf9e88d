/*
 * Drives the timed login gift window by setting the server clock and reading which one of three
 * controls each row shows. The fixture puts a noon and a night reward into the payment data,
 * clears both claim stamps and runs the daily reset, so a test starts unclaimed at 12:00. After
 * moving the clock, a test raises the refresh event or opens the window again before it reads a
 * row. Claim stamps live in the game manager, which is how a claim outlasts the window.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/links/OpenWindow.h"
#include "platform/ui/Canvas.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/UI_TimingLogin.h"
#include "screens/offers/TimingLogin_SupplySAComponent.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace game {

namespace {

constexpr std::uint64_t kHourMs = 3'600'000;
constexpr std::uint64_t kDayMs = 24 * kHourMs;
// Case times are added to this as hours of the day, so it has to be a midnight in the zone the
// windows are read in: adding 12 * kHourMs must land on the 12:00 of the row label.
constexpr std::uint64_t kMidnightMs = 1'767'225'600'000;  // 2026-01-01 00:00 UTC (the device zone)

// Both gifts configured and moved to the day of the clock, as the start-up applies them.
class TimingLoginTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Set before the reset at the end of SetUp, which works from the current day. 12:00 is
        // also the first claimable instant of the noon gift.
        SetNowMs(kMidnightMs + 12 * kHourMs);
        auto kacs = std::make_shared<PaymentKAC>();
        kacs->mutable_timinglogin1()->set_gold(100);
        kacs->mutable_timinglogin2()->set_gold(50);
        // A second reward kind for the night gift alone, which gives the two rows different cell
        // counts, 1 and 2.
        kacs->mutable_timinglogin2()->set_diamond(5);
        Model().mPaymentKAC_ = kacs;
        // 0 stands for no claim yet; a claim replaces it with its own time in milliseconds.
        gm->SetLastTimingLoginTimestamp(GameManager::TimingloginType::eNoon, 0);
        gm->SetLastTimingLoginTimestamp(GameManager::TimingloginType::eNight, 0);
        gm->CheckAndResetTimingloginTimeInfo();
    }
    static void SetNowMs(std::uint64_t ms) { ServerClock::SetNetTime(ms); }
    // The callback writes to a local by reference, so it has to run within OpenWindow or the
    // single frame after it. If it does not, the result stays null, which callers assert on before
    // use.
    UI_TimingLogin* Open() {
        UI_TimingLogin* window = nullptr;
        OpenWindow<UI_TimingLogin>(UI_TimingLogin::kName, "PopUp", [&](UI_TimingLogin& w) { window = &w; });
        RunFrames(1);
        return window;
    }
    static bool IsOpen() { return UI_Manager::GetInstance()->IsWindowExist(UI_TimingLogin::kName); }
    // "claim", "waiting" or "claimed", with a note when the three controls disagree.
    static std::string State(TimingLogin_SupplySAComponent* row) {
        // Adds the three visibility flags. None shown gives 0 and two shown give 2, both "mixed";
        // past that check exactly one is on, so the last branch can only mean the claimed mark.
        const int n = Shown(row->Btn_Claim) + Shown(row->Btn_Unclaimed) + Shown(row->Claimed);
        if (n != 1) return "mixed";
        return Shown(row->Btn_Claim) ? "claim" : Shown(row->Btn_Unclaimed) ? "waiting" : "claimed";
    }
    static int Cells(TimingLogin_SupplySAComponent* row) {
        int n = 0;
        // Reward cells are siblings of mRewardBase, so they are counted through its parent.
        // Inactive children are left out, and the base itself counts only while it is active.
        auto* parent = row->mRewardBase->transform()->parent();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(TimingLoginTest, TheNightRowIsACopyAfterTheNoonRowAndBothShowTheirWindowAndRewards) {
    UI_TimingLogin* w = Open();
    ASSERT_NE(w, nullptr);
    TimingLogin_SupplySAComponent* noon = w->NoonSupply();
    TimingLogin_SupplySAComponent* night = w->NightSupply();
    ASSERT_NE(noon, nullptr);
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(noon, w->TimingLogin_Supply.get());
    EXPECT_NE(noon, night);
    EXPECT_EQ(w->NightSupply(), night);  // remembered, not copied again
    EXPECT_EQ(night->transform()->parent(), noon->transform()->parent());
    EXPECT_EQ(night->transform()->GetSiblingIndex(), noon->transform()->GetSiblingIndex() + 1);
    EXPECT_EQ(noon->Text_Time->text(), "12:00-14:00");
    EXPECT_EQ(night->Text_Time->text(), "19:00-21:00");
    EXPECT_EQ(Cells(noon), 1);  // gold only
    EXPECT_EQ(Cells(night), 2);
    EXPECT_EQ(noon->mType, 0);
    EXPECT_EQ(night->mType, 1);
}

TEST_F(TimingLoginTest, BothEndsOfTheWindowCountAndARedrawFollowsTheClock) {
    UI_TimingLogin* w = Open();
    ASSERT_NE(w, nullptr);
    struct Case {
        std::uint64_t at;
        const char* noon;
        const char* night;
    };
    // The upper end is inclusive to the millisecond: 14:00:00.000 still claims and one millisecond
    // later the row waits. A gift that was missed goes back to "waiting"; it has no state of its
    // own.
    for (const Case& c : {Case{11 * kHourMs + 59 * 60'000, "waiting", "waiting"},
                          Case{12 * kHourMs, "claim", "waiting"}, Case{14 * kHourMs, "claim", "waiting"},
                          Case{14 * kHourMs + 1, "waiting", "waiting"}, Case{21 * kHourMs, "waiting", "claim"}}) {
        SetNowMs(kMidnightMs + c.at);
        // The rows redraw within this call. No frames run between setting the clock and reading
        // the state, as they would move the clock on and blur the 1 ms step.
        UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshTimingLogin);
        EXPECT_EQ(State(w->NoonSupply()), c.noon) << c.at;
        EXPECT_EQ(State(w->NightSupply()), c.night) << c.at;
    }
}

TEST_F(TimingLoginTest, AClaimGrantsOnceIsKeptOnReopeningAndTheNextDayIsClaimableAgain) {
    SetNowMs(kMidnightMs + 13 * kHourMs);
    UI_TimingLogin* w = Open();
    ASSERT_NE(w, nullptr);
    const int gold = Model().GoldCount();
    // Kept in a local so that both taps reach the same button, even though the first one already
    // redraws the row.
    auto claim = w->NoonSupply()->Btn_Claim;
    ASSERT_EQ(State(w->NoonSupply()), "claim");
    claim->onClick().Invoke();
    claim->onClick().Invoke();  // a second tap before the dialog closes
    EXPECT_EQ(Model().GoldCount(), gold + 100);
    const std::int64_t at = gm->GetLastTimingLoginTimestamp(GameManager::TimingloginType::eNoon);
    EXPECT_GE(at, static_cast<std::int64_t>(kMidnightMs + 13 * kHourMs));  // the clock runs on with the frames
    EXPECT_LT(at, static_cast<std::int64_t>(kMidnightMs + 13 * kHourMs + 1000));
    EXPECT_EQ(State(w->NoonSupply()), "claimed");  // the row redraws at once
    // Both windows go before the next Open, so the state read there comes from the kept stamp and
    // not from the row the claim redrew.
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GotItem", true);
    UI_Manager::GetInstance()->RemoveWindowByObj(w->gameObject(), true);
    RunFrames(2);

    // 13:30 on the same day is still inside the noon window, so only the stamp can make the row
    // read "claimed".
    SetNowMs(kMidnightMs + 13 * kHourMs + 30 * 60'000);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(State(w->NoonSupply()), "claimed");
    UI_Manager::GetInstance()->RemoveWindowByObj(w->gameObject(), true);
    RunFrames(1);

    // 12:30 on the following day. The reset has to follow the clock change, as it compares against
    // the new day.
    SetNowMs(kMidnightMs + kDayMs + 12 * kHourMs + 30 * 60'000);
    gm->CheckAndResetTimingloginTimeInfo();
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(State(w->NoonSupply()), "claim");
    // The new day offers the gift but pays nothing by itself: the total is still one claim above
    // the start.
    EXPECT_EQ(Model().GoldCount(), gold + 100);
}

TEST_F(TimingLoginTest, TheBackgroundClosesAndTheRulePanelSitsAboveTheWindow) {
    UI_TimingLogin* w = Open();
    ASSERT_NE(w, nullptr);
    w->Btn_Info->onClick().Invoke();
    auto* rule = w->Panel_TimingLogin_Rule->gameObject();
    EXPECT_TRUE(rule->activeSelf());
    auto* own = w->GetComponent<engine::Canvas>();
    auto* ruleCanvas = rule->GetComponent<engine::Canvas>();
    ASSERT_TRUE(own && ruleCanvas);
    EXPECT_EQ(ruleCanvas->sortingOrder(), own->sortingOrder() + 1);
    w->Btn_Close_Rule->onClick().Invoke();
    EXPECT_FALSE(rule->activeSelf());

    // Raised by hand first, so the false read below must come from the tap.
    gm->IsClickResponse = true;
    engine::PointerEventData tap;
    w->Panel_TimingLogin_Main->OnClick(tap);
    EXPECT_FALSE(gm->IsClickResponse);
    // Closing is not checked at once; these frames let the removal finish.
    RunFrames(2);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace game

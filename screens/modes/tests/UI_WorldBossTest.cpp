/*
 * Checks the world boss window on a faked server clock: the boss's health over the period, the
 * closed phase, the start button, the coin exchange and the order of the back key. Open builds an
 * activity that begins at kStart and hands it to the window, so a test moves time with
 * ServerClock::SetNetTime and then redraws or runs frames. Tests of the exchange fill the model's
 * list for the current week before the window opens, because its rows are compared with that list
 * afterwards.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/records/WorldBossConversion.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Button.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/UI_WorldBoss.h"
#include "screens/modes/tests/ActivityScreensTest.h"
#include "screens/offers/Panel_RedeemSAComponent.h"
#include "screens/offers/Panel_Redeem_MoreSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {

namespace {

// Milliseconds, the unit of kStart and of the activity's start and end times.
constexpr std::uint64_t kDay = 86'400'000;

class UI_WorldBossTest : public ActivityScreensTest {
protected:
    void SetUp() override {
        ActivityScreensTest::SetUp();
        // The clock stands at the start of the period, so a freshly opened window shows full
        // health.
        ServerClock::SetNetTime(kStart);
    }
    // The period: 11 days, so b (one day before the end) is 10 days after the start.
    UI_WorldBoss* Open(std::uint32_t tries = 1) {
        Activity a;
        a.set_id("boss");
        a.set_activityid(5);
        a.set_maxnumber(tries);
        a.set_starttime(kStart);
        a.set_endtime(kStart + 11 * kDay);
        auto* w = dynamic_cast<UI_WorldBoss*>(OpenActivityPopUp("UI_WorldBoss"));
        // The cast gives null when the window did not open; callers assert on the result before
        // using it.
        if (w) w->OnInit(a);
        RunFrames(1);
        return w;
    }
    // This week's exchange list: `count` gold entries, entry i priced 100 × (i + 1) coins, 3 exchanges each.
    std::vector<WorldBossItemData>& WeekList(int count) {
        // The double modulo keeps the slot within 0 to 3 for a negative week as well: -1 % 4 is
        // -1, plus 4 is 3. The list is returned by reference because a test compares addresses of
        // its entries, so it must not grow after the window has read it.
        auto& list = Model().mWorldBossConversionDic_[((gm->mWeekIndex_ % 4) + 4) % 4].mWorldBossItemDataList_;
        list.clear();
        for (int i = 0; i < count; ++i)
            list.emplace_back(ItemData::CreateGoldItem(10 * (i + 1)), 100 * (i + 1), 10 * (i + 1), 3);
        return list;
    }
    static constexpr std::uint64_t kStart = 1'719'835'200'000;
};

TEST_F(UI_WorldBossTest, HealthFallsFromFullToHalfAndTheClosedPhaseHoldsOnRedraws) {
    UI_WorldBoss* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text_BossHpNum->text(), "100.00%");
    EXPECT_TRUE(Shown(w->Btn_StartGame));
    // Health falls in a straight line from the start to b: five of the ten days are gone, so (10 -
    // 5) / 10 leaves 50%.
    ServerClock::SetNetTime(kStart + 5 * kDay);
    w->DrawTimeAndHealth();
    EXPECT_EQ(w->Text_BossHpNum->text(), "50.00%");
    // b = now: closed.
    ServerClock::SetNetTime(kStart + 10 * kDay);
    // No redraw is called by hand here; the window has to notice the closed phase during its own
    // frames.
    RunFrames(61);
    EXPECT_EQ(w->Text_BossHpNum->text(), "0.00%");
    EXPECT_TRUE(Shown(w->RT_WorldBoss_Death));
    EXPECT_FALSE(Shown(w->Btn_StartGame));
    EXPECT_TRUE(Shown(w->Btn_OverRedeem));
    // A refresh of the whole window must not bring the start button back once the boss is
    // defeated.
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kWordBossRefreshUI);
    EXPECT_FALSE(Shown(w->Btn_StartGame));
    EXPECT_TRUE(Shown(w->Text_Atitvity_Over));
    // A press that still arrives spends no try on a defeated boss.
    w->OnStart();
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(*w->activity), 1u);
}

TEST_F(UI_WorldBossTest, HealthIsZeroForAPeriodOfADayOrLess) {
    // With a period of one day, b falls on the start itself and there is no span to divide by;
    // with half a day it falls before the start. Both must give 0.
    EXPECT_EQ(UI_WorldBoss::BossHealth(kStart, kStart + kDay, kStart), 0.0);
    EXPECT_EQ(UI_WorldBoss::BossHealth(kStart, kStart + kDay / 2, kStart), 0.0);
    // One day before the start, the plain ratio would be 3 days / 2 days = 1.5; the result has to
    // stay at 1.
    EXPECT_EQ(UI_WorldBoss::BossHealth(kStart, kStart + 3 * kDay, kStart - kDay), 1.0);
}

// The start uses the VIP try first, disables start and buy, spends no stamina and sends "start_WorldBoss".
TEST_F(UI_WorldBossTest, StartSpendsTheVipTryFirstAndNoStamina) {
    Model().mMedalGotTag_ = 2;
    gm->mVipActivityEnterTimesDic_["boss"] = 1;
    // No ordinary tries are given, so the start button can only be shown because of the VIP try.
    UI_WorldBoss* w = Open(0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Shown(w->Btn_StartGame));
    Model().SetmStamina(0);
    w->Btn_StartGame->onClick().Invoke();
    EXPECT_EQ(gm->mVipActivityEnterTimesDic_["boss"], 0);
    EXPECT_FALSE(w->Btn_StartGame->interactable());
    EXPECT_FALSE(w->Btn_BuyTime->interactable());
    EXPECT_EQ(Model().mStamina(), 0);
    const auto calls = sdk->CallsTo("trackEvent");
    // This has to stop the test, since back() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::get<std::string>(calls.back().args.at(0)), "start_WorldBoss");
}

// The window's panels are the coin shop's: the exchange list fills with this week's entries, a row's exchange
// loads its entry into the "exchange several" dialog, and an entry that is not a number loads entry 0.
TEST_F(UI_WorldBossTest, TheExchangeListFillsAndARowLoadsItsEntryIntoTheExchangeSeveralDialog) {
    std::vector<WorldBossItemData>& list = WeekList(3);
    Model().AddItemToStorage(ItemType::eWorldBossCoin, 250, false);
    UI_WorldBoss* w = Open();
    ASSERT_TRUE(w);
    auto* panel = w->Panel_Redeem ? w->Panel_Redeem->GetComponent<Panel_RedeemSAComponent>() : nullptr;
    auto* more = w->Panel_Redeem_More ? w->Panel_Redeem_More->GetComponent<Panel_Redeem_MoreSAComponent>() : nullptr;
    ASSERT_TRUE(panel && more);
    // The entries cost 100, 200 and 300 coins.
    ASSERT_EQ(panel->mRows.size(), 3u);
    EXPECT_TRUE(Shown(w->Mark_Hint_Redeem)) << "250 coins afford the first two entries";
    w->Btn_Redeem->onClick().Invoke();
    RunFrames(1);
    auto* redeem = panel->mRows[1]->transform()->Find("Btn_Redeem");
    ASSERT_TRUE(redeem && redeem->gameObject()->activeSelf());
    redeem->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(Shown(w->Panel_Redeem_More));
    EXPECT_EQ(more->mWorldData, &list[1]);
    EXPECT_EQ(more->mMaxCount, 1) << "250 coins buy one exchange at 200";
    UI_Manager::GetInstance()->InvokeRefreshEvent("x", RefreshGroups::kWorldBossRedeemMore);
    EXPECT_EQ(more->mWorldData, &list[0]);
    // 250 coins buy two exchanges at 100, still below the entry's limit of 3.
    EXPECT_EQ(more->mMaxCount, 2);
}

// Back key: rules first, then the exchange, then the window.
TEST_F(UI_WorldBossTest, BackKeyOrder) {
    UI_WorldBoss* w = Open();
    ASSERT_TRUE(w);
    w->Btn_Info->onClick().Invoke();
    w->Btn_Redeem->onClick().Invoke();
    // Both panels are open at once, so each key press below proves which one is closed first.
    ASSERT_TRUE(Shown(w->Panel_Rule) && Shown(w->Panel_Redeem));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shown(w->Panel_Rule));
    EXPECT_TRUE(Shown(w->Panel_Redeem));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shown(w->Panel_Redeem));
    EXPECT_TRUE(Window("UI_WorldBoss"));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Window("UI_WorldBoss"));
}

}  // namespace
}  // namespace game

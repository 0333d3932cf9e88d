/*
 * Checks the weekly sign-in in two layers: the signin functions on hand-built tables, and the
 * daily reward window on the packaged data. The game manager holds the shared state: a bit mask of
 * signed weekdays, a count of signed days, a bit mask of claimed chests and the picks drawn for
 * the week. A window test writes that state and the server clock first, then opens the window,
 * since opening already settles the picks and the chest set. It then presses buttons or calls
 * their handlers and reads the same fields back.
 */
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/OpenWindow.h"
#include "model/records/GoldSellInfo.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"
#include "screens/modes/SignInWeek.h"
#include "screens/modes/UI_DailyReward.h"
#include "tests/support/ScreensTest.h"
#include "tests/support/Shown.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game {

using testsupport::ShownInHierarchy;

namespace {

using signin::Reward;

constexpr std::uint64_t kHourMs = 3'600'000;
constexpr std::uint64_t kDayMs = 24 * kHourMs;
constexpr std::uint64_t kMondayMs = 1'766'966'400'000;  // 2025-12-29 00:00 UTC (the device zone), a Monday
constexpr int kSignInPlane = 1;                         // the packaged newcomer chest's plane

TEST(SignInWeek, PicksAreKeptRedrawnOrDropped) {
    signin::Table table;
    // Weekday 1 has a single candidate and needs no pick; weekday 3 has three and needs one.
    table.candidates = {{1, {Reward{11, 4, 100}}}, {3, {Reward{11, 0, 5}, Reward{11, 1, 5}, Reward{11, 2, 5}}}};
    struct Case {
        std::vector<int> picks;
        std::vector<int> after;
        bool changed;
        int wednesdayRow;
    };
    // The draw always answers 1.
    for (const Case& c : {Case{{}, {31}, true, 1}, Case{{32}, {32}, false, 2}, Case{{39}, {31}, true, 1},
                          Case{{12, 30}, {30}, true, 0}, Case{{30, 32}, {30, 32}, false, 0}}) {
        std::vector<int> picks = c.picks;
        std::map<int, Reward> week;
        EXPECT_EQ(signin::ResolveWeek(table, picks, week, [](int) { return 1; }), c.changed);
        EXPECT_EQ(picks, c.after);
        EXPECT_EQ(week.at(1), (Reward{11, 4, 100}));
        EXPECT_EQ(week.at(3).row, c.wednesdayRow);
    }
}

TEST(SignInWeek, BadLinksAreLeftOut) {
    using signin::Link;
    // The three values are the count, the weekday and the chest's days. A chest has weekday 0, so
    // {30, 0, 2} pays 30 after two days; a sign reward has a weekday and 0 days.
    std::vector<Link> normal{{11, 4, {100}},        // short of three values
                             {11, 4, {100, 9, 0}},  // no such weekday
                             {11, 5, {30, 0, 8}},   // a chest past seven days never opens
                             {11, 5, {30, 0, 2}},   // a chest
                             {11, 4, {50, 0, 2}}};  // a second chest at the same days
    // Twelve candidates for weekday 3, of which the table keeps kMaxCandidates. A pick holds the
    // index in one decimal digit, so that limit must not pass ten.
    for (int i = 0; i < 12; ++i) normal.push_back({11, i, {1, 3, 0}});
    const signin::Table table = signin::TableOf({}, normal);
    ASSERT_EQ(table.normal.size(), 1u);
    // Of the two chests at two days the earlier link wins: row 5 with 30, not row 4 with 50.
    EXPECT_EQ(table.normal[0], (std::pair<int, Reward>{2, Reward{11, 5, 30}}));
    ASSERT_EQ(table.candidates.size(), 1u);
    EXPECT_EQ(table.candidates[0].first, 3);
    EXPECT_EQ(table.candidates[0].second.size(), static_cast<std::size_t>(signin::kMaxCandidates));
}

TEST(SignInWeek, ChestPlacesTipsAndSundayGold) {
    EXPECT_EQ(signin::ChestX(1), -140.0f);
    EXPECT_EQ(signin::ChestX(7), 190.0f);
    const signin::Chests chests{{2, {}}, {4, {}}};
    EXPECT_EQ(signin::DaysToNextChest(chests, 0), 2);
    // On a chest's own day the count goes to the one after it: 4 - 2 = 2, not 0.
    EXPECT_EQ(signin::DaysToNextChest(chests, 2), 2);
    EXPECT_EQ(signin::DaysToNextChest(chests, 5), 95);  // past the last chest it counts to day 100
    // The result is the first number plus the third times (1 + the second), rounded up: 30000 +
    // 1000 * 2.5 = 32500.
    EXPECT_EQ(signin::SundayGold(30000, 1.5f, 1000), 32500);
    EXPECT_EQ(signin::SundayGold(30000, 0.25f, 3), 30004);  // ceil(3.75)
    // Weekdays run from 1 for Monday to 7 for Sunday, so 0 has to come out as 7.
    EXPECT_EQ(signin::WeekdayOf(0), 7);
}

// The packaged table 54 and menu; the week's state is set by each test.
class DailyRewardTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        SetDay(2, 12);  // Wednesday noon
        // Both reset stamps agree with the pinned Wednesday and its Monday. Stale stamps could set
        // off a reset on opening and wipe the state a test has prepared.
        gm->mLastResetDailyTimestamp = static_cast<std::int64_t>(kMondayMs + 2 * kDayMs);
        gm->mLastResetWeekTimestamp = static_cast<std::int64_t>(kMondayMs);
        gm->mSignBitNum = 0;
        gm->mSignedDays = 0;
        gm->mSignGetGrandRewardBitNum = 0;
        gm->mSignNewComerOverTag = false;
        gm->mRandSignRewardIndex.clear();
        gm->mCloseDailyReward_ = true;
        // Owning this plane would switch the window to the normal chests, so it starts as not
        // owned. A null record is passed over.
        if (auto& plane = Model().mAllPlaneDataDic_[kSignInPlane]) plane->mGotTag_ = false;
    }
    // Days count from the Monday above: 2 is Wednesday, 6 is Sunday and 7 is the next Monday.
    static void SetDay(int day, int hour, int minute = 0) {
        ServerClock::SetNetTime(kMondayMs + day * kDayMs + hour * kHourMs + minute * 60'000);
    }
    // The window comes out through the callback. The result stays null when the callback has not
    // run, so each test asserts on it.
    UI_DailyReward* Open() {
        UI_DailyReward* window = nullptr;
        OpenWindow<UI_DailyReward>(UI_DailyReward::kName, "PopUp", [&](UI_DailyReward& w) { window = &w; });
        RunFrames(2);
        return window;
    }
    // Signing or claiming may leave a reward window open as well, so those are removed along with
    // the daily reward window before the next Open.
    static void CloseAll() {
        auto* ui = UI_Manager::GetInstance();
        ui->RemoveWindowByName("PopUp", "UI_GotItem", true);
        ui->RemoveWindowByName("PopUp", "UI_GetNewPlane", true);
        ui->RemoveWindowByName("PopUp", UI_DailyReward::kName, true);
        RunFrames(2);
    }
    // The weekdays whose sign button shows.
    static std::vector<int> Signable(const UI_DailyReward& w) {
        std::vector<int> out;
        for (const auto& cell : w.mSignItemList)
            if (cell && ShownInHierarchy(cell->Btn_Today)) out.push_back(cell->mIndex);
        return out;
    }
    // Gives a borrowed pointer that the window's list still owns, or null when no cell has that
    // weekday.
    static Day_ItemSAComponent* Cell(const UI_DailyReward& w, int weekday) {
        for (const auto& cell : w.mSignItemList)
            if (cell && cell->mIndex == weekday) return cell.get();
        return nullptr;
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(calls.begin(), calls.end(), line)); }
};

TEST_F(DailyRewardTest, OnlyTodayCanBeSignedAndTheSignPaysOnceWithItsMarkInTheSameSave) {
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dayWeekIndex, 3);
    // Monday to Saturday have cells; Sunday is served by Btn_FinalDay instead.
    ASSERT_EQ(w->mSignItemList.size(), 6u);
    EXPECT_EQ(Signable(*w), std::vector<int>{3});
    Day_ItemSAComponent* monday = Cell(*w, 1);
    EXPECT_TRUE(ShownInHierarchy(monday->Text_DayX));
    EXPECT_EQ(monday->Text_DayX->text(), "Day 1");
    EXPECT_FALSE(ShownInHierarchy(monday->Bg_Got));
    EXPECT_FALSE(w->Btn_FinalDay->interactable());
    EXPECT_TRUE(ShownInHierarchy(w->Now_Reward));

    Day_ItemSAComponent* wednesday = Cell(*w, 3);
    // The item may not be in storage yet, which counts as 0.
    const int before = Model().GetStorageItemByType(wednesday->mItemData->mItemType_())
                           ? Model().GetStorageItemByType(wednesday->mItemData->mItemType_())->mCount_()
                           : 0;
    calls.clear();
    wednesday->Btn_Today->onClick().Invoke();
    // Goes straight to the handler, so hiding the button is not enough: the handler itself has to
    // refuse a second payment.
    wednesday->OnSign();  // a second tap before the dialog closes
    const auto held = Model().GetStorageItemByType(wednesday->mItemData->mItemType_());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->mCount_(), before + 5);
    // The bit is weekday - 1, so Wednesday gives 1 << 2.
    EXPECT_EQ(gm->mSignBitNum, 0b100);
    EXPECT_EQ(gm->mSignedDays, 1);
    EXPECT_EQ(Count("SaveIfDirty()"), 1);
    // The mark has to be recorded before the save is flushed. The other way round, a quit in
    // between could keep the reward and leave the day open to be signed again.
    EXPECT_LT(At("SaveSignInfo(true,false)"), At("SaveIfDirty()"));
    RunFrames(70);
    EXPECT_TRUE(ShownInHierarchy(w->Next_Reward));
    // From noon to midnight is twelve hours, and a little over a second has been run. The prefix
    // accepts 11:59:50 to 11:59:59, so the exact frame timing does not matter.
    EXPECT_EQ(w->Text_Time->text().rfind("11:59:5", 0), 0u) << w->Text_Time->text();
    EXPECT_TRUE(ShownInHierarchy(wednesday->Bg_Got));
    EXPECT_TRUE(Signable(*w).empty());
}

TEST_F(DailyRewardTest, TheWeekdayOfThreeCandidatesKeepsItsPickForTheWeek) {
    gm->mRandSignRewardIndex = {39, 14};  // an invalid pick, and a stale one of a single-candidate day
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gm->mRandSignRewardIndex.size(), 1u);
    const int pick = gm->mRandSignRewardIndex[0];
    // The tens digit is the weekday and the units digit the candidate, so the one pick left must
    // be 30, 31 or 32.
    EXPECT_EQ(pick / 10, 3);
    EXPECT_LT(pick % 10, 3);
    const Reward chosen = w->mWeekLoopSignRewards.at(3);
    CloseAll();
    // A fresh draw could match the old pick by chance, so the window is opened several times.
    for (int i = 0; i < 3; ++i) {
        w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->mWeekLoopSignRewards.at(3), chosen);
        EXPECT_EQ(gm->mRandSignRewardIndex, std::vector<int>{pick});
        CloseAll();
    }
}

TEST_F(DailyRewardTest, SundayPaysTheGoldShopRuleAndTheSignedDaysStopAtSeven) {
    SetDay(6, 9);
    auto& gold = Model().mGoldSellDataList_;
    // The base amount comes from the third shop entry, so the list must have at least three.
    gold.resize(3);
    gold[2].mCount = 30000;
    // Monday to Saturday are signed, which leaves only bit 6 for Sunday.
    gm->mSignBitNum = 0b111111;
    gm->mSignedDays = 7;
    // Uses the model's current collection value, so the expected sum follows whatever the packaged
    // game gives.
    const int expected = signin::SundayGold(30000, Model().GetTimeCollecGoldVal(), 1000);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dayWeekIndex, 7);
    ASSERT_TRUE(w->sundayRewardData);
    EXPECT_EQ(w->sundayRewardData->mCount_(), expected);
    EXPECT_EQ(w->Text_FinalRewardNum->text(), "x" + std::to_string(expected));
    EXPECT_TRUE(w->Btn_FinalDay->interactable());
    EXPECT_TRUE(ShownInHierarchy(w->Mark_Hint_Claim_FinalDay));
    const int before = Model().GoldCount();
    w->Btn_FinalDay->onClick().Invoke();
    // The repeated claim must neither pay again nor push the signed days past 7.
    w->OnFinalDay();
    EXPECT_EQ(Model().GoldCount(), before + expected);
    EXPECT_EQ(gm->mSignBitNum, 0b1111111);
    EXPECT_EQ(gm->mSignedDays, 7);
    EXPECT_FALSE(w->Btn_FinalDay->interactable());
    EXPECT_TRUE(ShownInHierarchy(w->Bg_FinalGot));
    EXPECT_FALSE(ShownInHierarchy(w->Text_TotalReward_Tip));
}

TEST_F(DailyRewardTest, ChestsSitByTheirDaysAndTheTipCountsToTheNext) {
    gm->mSignedDays = 2;
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mGrandDays, (std::vector<int>{2, 4, 7}));  // the newcomer set
    for (std::size_t i = 0; i < w->mGrandItemList.size(); ++i)
        EXPECT_EQ(w->mGrandItemList[i]->transform()->localPosition().x, signin::ChestX(w->mGrandDays[i]));
    // The bar is measured against the last chest, at 7 days.
    EXPECT_FLOAT_EQ(w->Slider_TotalReward->value(), 2.0f / 7);
    EXPECT_EQ(w->Text_TotalReward_Tip->text(), "2 more days to the next chest");
    auto* first = w->mGrandItemList[0].get();
    EXPECT_TRUE(ShownInHierarchy(first->BtnBox));
    EXPECT_FALSE(ShownInHierarchy(w->mGrandItemList[1]->BtnBox));
    const int diamonds = Model().DiamondCount();
    first->BtnBox->onClick().Invoke();
    first->OnClaim();
    EXPECT_EQ(Model().DiamondCount(), diamonds + 50);
    // The bit follows the chest's place in the list, not its days: the 2-day chest is first and
    // sets bit 0, the 4-day one sets bit 1.
    EXPECT_EQ(gm->mSignGetGrandRewardBitNum, 1);
    EXPECT_TRUE(ShownInHierarchy(first->Text_Claimed));
    EXPECT_FALSE(ShownInHierarchy(first->BtnBox));
}

TEST_F(DailyRewardTest, ThePlaneChestOpensTheNewPlaneWindowUnlessThePlaneListIsOpen) {
    for (const bool listOpen : {false, true}) {
        SCOPED_TRACE(listOpen);
        // The first pass claims the chest, so the days, the mask, the tag and the plane's
        // ownership are set anew for each pass.
        gm->mSignedDays = 4;
        gm->mSignGetGrandRewardBitNum = 0;
        gm->mSignedPlaneTipsTag_ = 0;
        Model().mAllPlaneDataDic_.at(kSignInPlane)->mGotTag_ = false;
        if (listOpen) WidgetSupport::OpenPopUpObject("UI_SelectPlane");
        auto* w = Open();
        ASSERT_NE(w, nullptr);
        auto* plane = w->mGrandItemList[1].get();
        ASSERT_EQ(plane->mData.table, signin::kPlaneTable);
        plane->OnClaim();
        EXPECT_EQ(gm->mSignGetGrandRewardBitNum, 0b10);
        EXPECT_TRUE(Model().mAllPlaneDataDic_.at(kSignInPlane)->mGotTag_);
        EXPECT_EQ(gm->mSignedPlaneTipsTag_, listOpen ? 3 : 1);
        // The new plane window must stay closed while the plane list is open; the tag above then
        // reads 3 instead of 1.
        EXPECT_EQ(Window("UI_GetNewPlane"), !listOpen);
        CloseAll();
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_SelectPlane", true);
        RunFrames(1);
    }
}

TEST_F(DailyRewardTest, APlaneChestWithoutAPlaneRecordStaysClaimable) {
    gm->mSignedDays = 4;
    // Holds on to the record so that it can be put back once the claim has been tried without it.
    auto kept = Model().mAllPlaneDataDic_.at(kSignInPlane);
    Model().mAllPlaneDataDic_.erase(kSignInPlane);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    auto* plane = w->mGrandItemList[1].get();
    plane->OnClaim();
    // Nothing was paid, so the bit stays clear and the button stays up for a later claim.
    EXPECT_EQ(gm->mSignGetGrandRewardBitNum, 0);
    EXPECT_TRUE(ShownInHierarchy(plane->BtnBox));
    EXPECT_TRUE(log.Contains("has no record; not claimed"));
    Model().mAllPlaneDataDic_[kSignInPlane] = kept;
}

TEST_F(DailyRewardTest, ANewcomerWhoOwnsTheChestPlaneSeesTheNormalChests) {
    // Set before Open, because the choice between the newcomer and the normal chests is made while
    // the window opens.
    Model().mAllPlaneDataDic_.at(kSignInPlane)->mGotTag_ = true;
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(gm->mSignNewComerOverTag);
    ASSERT_EQ(w->mGrandItemList.size(), 3u);
    // The middle chest now pays from table 11 instead of the plane table.
    EXPECT_EQ(w->mGrandItemList[1]->mData.table, 11);
}

TEST_F(DailyRewardTest, MidnightWithTheWindowOpenRunsTheResetAndOffersTheNewDay) {
    SetDay(6, 23, 59);  // Sunday, signed
    gm->mSignBitNum = 0b1000000;
    gm->mSignedDays = 3;
    gm->mSignNewComerOverTag = true;
    // The daily stamp is moved to Sunday so that opening the window resets nothing; the reset
    // under test must come from the clock passing midnight.
    gm->mLastResetDailyTimestamp = static_cast<std::int64_t>(kMondayMs + 6 * kDayMs);
    auto* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ShownInHierarchy(w->Next_Reward));
    SetDay(7, 0, 0);  // the next Monday
    // Runs a little over a second, enough for the open window to notice the new day without being
    // reopened.
    RunFrames(70);
    EXPECT_EQ(w->dayWeekIndex, 1);
    EXPECT_EQ(gm->mSignBitNum, 0) << "last week's signs are cleared by the weekly reset";
    EXPECT_EQ(gm->mSignedDays, 0);
    EXPECT_TRUE(ShownInHierarchy(w->Now_Reward));
    RunFrames(1);
    EXPECT_EQ(Signable(*w), std::vector<int>{1});
}

}  // namespace
}  // namespace game

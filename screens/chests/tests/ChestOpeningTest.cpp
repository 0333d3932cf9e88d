/*
 * Runs the chest window on the packaged records and checks what a player would see and own
 * afterwards: buttons, tips, stock, pieces, task progress and tracked events. The fixture sets a
 * known stock, opens the window as already paid and steps frames until a summary appears. The
 * single-chest tests come first; the ten-chest tests build on the same fixture. Random draws are
 * either left open, with checks that hold for any result, or seeded where a test needs certain
 * outcomes.
 */
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Random.h"
#include "screens/chests/OpenOnceSAComponent.h"
#include "screens/chests/OpenTenSAComponent.h"
#include "screens/chests/UI_ChestRate_Popup.h"
#include "screens/chests/UI_OpenChest.h"
#include "screens/offers/tests/ShopFixture.h"
#include "tests/support/NeutralUiLinks.h"
#include "ui/links/ChatLinks.h"
#include "ui/widgets/ItemEquip.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using testsupport::ShopFixture;

// The chest window on the packaged chest records, opened the way the shop opens it (already paid).
class ChestOpeningTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // With this flag up CheckEquipTeach returns false, so tests get ordinary chests unless
        // they lower it. Zero keys and plenty of diamonds make diamonds the way to pay by default.
        gm->mOpenTreasureBoxTag_ = true;
        gm->mLuckyDrawDoTimes_ = 0;
        gm->mOpenTenChestTimes_ = 0;
        gm->mIsStartEquipment_ = false;
        SetStorage(ItemType::eKeyGood, 0);
        SetStorage(ItemType::eKeyEpic, 0);
        SetStorage(ItemType::eDiamond, 100000);
    }
    void SetStorage(ItemType type, int count) {
        // The stock is moved by the difference, as the model is driven through adding and
        // consuming: from 2 to 0 consumes 2, and an equal count does nothing.
        const int now = Stock(type);
        if (count > now) Model().AddItemToStorage(type, count - now, false);
        if (count < now) Model().ConsumeStorageItem(type, now - count, false, "");
    }
    int Stock(ItemType type) {
        return type == ItemType::eDiamond ? Model().DiamondCount() : Model().GetStorageItemByType(type)->mCount_();
    }
    // Fresh daily and weekly records of the goal, far from done, so every step shows.
    std::pair<DailyTaskData*, WeekTaskData*> Tasks(DailyTaskType goal) {
        DailyTaskData daily;
        daily.mGoalCount_ = 100;
        WeekTaskData weekly;
        weekly.mGoalCount_ = 100;
        weekly.mDailyTaskType_ = goal;
        // The pointers lead to the records stored in the model, not to the locals above, so a test
        // can read progress from them after later openings.
        return {&Model().GetDailyTaskDic().Set(goal, daily), &Model().GetWeekTaskData().Set(goal, weekly)};
    }
    std::size_t Pieces() { return Model().GetAllEquipmentList().size(); }

    UI_OpenChest* OpenChest(TreasureType type, bool keyOpen, ChestPayment paid = {}) {
        UI_OpenChest* window = nullptr;
        OpenWindow<UI_OpenChest>(UI_OpenChest::kName, "PopUp", [&](UI_OpenChest& w) {
            // The window's address is kept from the callback, so it stays null, and callers can
            // assert on it, if no window was set up.
            window = &w;
            w.SetOpenType(type, keyOpen, paid);
        });
        RunFrames(1);  // the panel starts its opening
        return window;
    }
    static bool Summary(OpenOnceSAComponent* once) { return once && Shown(once->Btn_Back); }
    bool RevealOnce(UI_OpenChest* w) {
        // The reveal counts as done when Back is shown and the end callback has been cleared; Back
        // alone is the test for later summaries in the same window.
        return w && RunUntil([&] { return Summary(w->OpenOnce.get()) && !w->OpenOnce->OpenEndCallback; });
    }
    bool HasEvent(const std::string& name, const std::string& value) const {
        // Name and value must both match exactly; other events in between do not matter.
        const auto events = Events();
        return std::find(events.begin(), events.end(), std::pair{name, value}) != events.end();
    }
    static std::string Tip(OpenOnceSAComponent& once) {
        // The second tip is looked at first, so it wins if both are shown. The first tip returns
        // its own text because the tests search it for the number left.
        if (Shown(once.Text_Epic_Tips2)) return "next";
        if (Shown(once.Text_Epic_Tips1)) return once.Text_Epic_Tips1->text();
        return Shown(once.Text_TMP_Again) ? "again" : "none";
    }
};

TEST_F(ChestOpeningTest, TheLegendTipsCountDownToTheGuaranteeAndTheTenthOpeningGivesAPoolPiece) {
    gm->mOpenLegendBoxTimes_ = 0;
    UI_OpenChest* w = OpenChest(TreasureType::eTreasureLegend, false);
    ASSERT_TRUE(RevealOnce(w));
    OpenOnceSAComponent& once = *w->OpenOnce;
    const int price = Model().GetTreasureBoxDataByType(TreasureType::eTreasureLegend)->mCostCount;
    // Another legend chest from the summary costs 40 less than the record's price, and the label
    // shows the reduced price.
    EXPECT_EQ(once.mCostCount, price - 40);
    EXPECT_EQ(once.Text_TMP_Num->text(), std::to_string(price - 40));
    for (int k = 1; k <= 10; ++k) {
        // The first opening is the one already revealed above, so buying again starts at the
        // second.
        if (k > 1) {
            const int before = Stock(ItemType::eDiamond);
            Click(once.Btn_BuyAgain);
            EXPECT_EQ(Stock(ItemType::eDiamond), before - (price - 40)) << k;
            ASSERT_TRUE(RunUntil([&] { return Summary(&once); })) << k;
        }
        if (k <= 8) {
            // The number left is 9 - k: the first opening shows 8 and the eighth shows 1. The
            // ninth announces the next chest, and the tenth gives the purple piece and starts
            // again at 9.
            EXPECT_NE(Tip(once).find(std::to_string(9 - k)), std::string::npos) << k << Tip(once);
        } else if (k == 9) {
            EXPECT_EQ(Tip(once), "next");
        } else {
            EXPECT_EQ(gm->mLuckyDrawDoTimes_, 0);
            EXPECT_EQ(once.mEquipmentData->mQualityType_, QualityType::ePurple);
            EXPECT_NE(Tip(once).find('9'), std::string::npos) << Tip(once);
        }
    }
    // Ten openings leave this counter at 5, so it does not simply follow the number of openings.
    EXPECT_EQ(gm->mOpenLegendBoxTimes_, 5);
    EXPECT_EQ(Stock(ItemType::eKeyEpic), 0);
}

TEST_F(ChestOpeningTest, TheSummaryOffersTheKeyOrThePriceThatFitsHowTheChestWasPaid) {
    struct Case {
        bool keyOpen;
        int keys;
        bool buyAgain, onePrice, key;
    };
    const int price = Model().GetTreasureBoxDataByType(TreasureType::eTreasureGold)->mCostCount;
    // Any key in stock offers the key button, however the chest was paid. With no key left, a
    // chest paid with diamonds offers the normal button and one opened by key the single-price
    // button.
    for (const Case c : {Case{false, 0, true, false, false}, Case{true, 0, false, true, false},
                         Case{false, 1, false, false, true}, Case{true, 2, false, false, true}}) {
        // Set before the window opens, so the summary is built from this stock.
        SetStorage(ItemType::eKeyGood, c.keys);
        UI_OpenChest* w = OpenChest(TreasureType::eTreasureGold, c.keyOpen);
        ASSERT_TRUE(RevealOnce(w));
        OpenOnceSAComponent& once = *w->OpenOnce;
        EXPECT_EQ(Shown(once.Btn_BuyAgain), c.buyAgain) << c.keyOpen << c.keys;
        EXPECT_EQ(Shown(once.Btn_BuyAgain_OnePrice), c.onePrice) << c.keyOpen << c.keys;
        EXPECT_EQ(Shown(once.Btn_BuyAgain_Key), c.key) << c.keyOpen << c.keys;
        // The gold chest is 10 cheaper from the summary, while the original price stays on its own
        // label.
        EXPECT_EQ(once.mCostCount, price - 10);
        EXPECT_EQ(once.Text_TMP_OriginNum->text(), std::to_string(price));
        EXPECT_EQ(Tip(once), "again");
        Click(once.Btn_Back);
        RunFrames(2);
        // Back has to remove the window, or the next case would not start from a fresh one.
        EXPECT_FALSE(Window(UI_OpenChest::kName));
    }
}

TEST_F(ChestOpeningTest, TheDailyTaskCountsTheWindowAndTheWeeklyTaskEveryOpening) {
    const auto [daily, weekly] = Tasks(DailyTaskType::eOpenGoldBox);
    // The window itself opens as already paid, so these two keys are left for the two buy-agains
    // below.
    SetStorage(ItemType::eKeyGood, 2);
    UI_OpenChest* w = OpenChest(TreasureType::eTreasureGold, true);
    ASSERT_TRUE(RevealOnce(w));
    for (int i = 0; i < 2; ++i) {
        Click(w->OpenOnce->Btn_BuyAgain_Key);
        ASSERT_TRUE(RunUntil([&] { return Summary(w->OpenOnce.get()); }));
    }
    EXPECT_EQ(Stock(ItemType::eKeyGood), 0);
    EXPECT_EQ(w->OpenOnce->Text_TMP_Key_Num->text(), "0/1");
    EXPECT_TRUE(Shown(w->OpenOnce->Btn_BuyAgain_OnePrice));
    // One window with three openings: the daily task counts 1 and the weekly task counts 3.
    EXPECT_EQ(daily->mAchiveCount_, 1);
    EXPECT_EQ(weekly->mAchiveCount_, 3);
}

TEST_F(ChestOpeningTest, TheFirstChestAfterTheEquipmentMenuIsTheTutorialArmour) {
    // These two flags undo the fixture's setting and meet the condition of CheckEquipTeach: the
    // equipment menu was opened and no chest since.
    gm->mOpenTreasureBoxTag_ = false;
    gm->mEquipMenuOpenTag_ = true;
    UI_OpenChest* w = OpenChest(TreasureType::eTreasureGold, true);
    ASSERT_TRUE(RevealOnce(w));
    EXPECT_TRUE(w->mIsEquipTeach_);
    EXPECT_TRUE(gm->mOpenTreasureBoxTag_);
    EXPECT_TRUE(gm->mIsStartEquipment_);
    EXPECT_TRUE(gm->mAfterOpenBoxTeachPlayGameTag_);
    const auto piece = w->OpenOnce->mEquipmentData;
    ASSERT_TRUE(piece);
    // The tutorial piece is fixed, so its type and index can be checked exactly without a seed.
    EXPECT_EQ(piece->mDataTypeIndex_, 4);
    EXPECT_EQ(piece->mDataIndex_, 0);
    EXPECT_TRUE(HasEvent("First_Level20", "teach,Lead4_Uncommonchest"));
    // A buy-again in the same window draws from the chest again.
    Click(w->OpenOnce->Btn_BuyAgain_OnePrice);

    // The comparison below waits for the new summary, when the buy-again has put its own piece in
    // place.
    ASSERT_TRUE(RunUntil([&] { return Summary(w->OpenOnce.get()); }));
    EXPECT_NE(w->OpenOnce->mEquipmentData, piece);
    Click(w->OpenOnce->Btn_Back);
    // Going back from the tutorial chest is tracked as a further step, even after a buy-again in
    // between.
    EXPECT_TRUE(HasEvent("First_Level20", "teach,Lead5_return"));
}

TEST_F(ChestOpeningTest, AFailedDrawGivesThePaymentBackAndLeavesBackAsTheWayOut) {
    // A ten-chest record that makes three pieces: drawable, but not ten.
    Model().GetTreasureBoxDataByType(TreasureType::eTreasureSuperGold)->mGetCount = 3;
    // Both counts are taken before the opening, so the checks below see the net effect of payment
    // and refund.
    const int diamonds = Stock(ItemType::eDiamond);
    const std::size_t pieces = Pieces();
    UI_OpenChest* w = OpenChest(TreasureType::eTreasureSuperGold, false, {ItemType::eDiamond, 900});
    // The window was told of a payment of 900, and this takes it from the stock. Minus 900 and
    // plus 900 bring the 100000 back, whichever comes first.
    Model().ConsumeStorageItem(ItemType::eDiamond, 900, false, "");
    RunFrames(3);
    ASSERT_TRUE(w && w->OpenTen);
    EXPECT_TRUE(w->OpenTen->DrawFailed());
    EXPECT_TRUE(log.Contains("OpenTenSAComponent_StartOpenBox-Err!"));
    EXPECT_EQ(Stock(ItemType::eDiamond), diamonds);
    // None of the three drawn pieces may stay in storage, as the payment was returned.
    EXPECT_EQ(Pieces(), pieces);
    EXPECT_TRUE(Shown(w->OpenTen->Btn_Back));
    Click(w->OpenTen->Btn_Back);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_OpenChest::kName));

    // A record that cannot be drawn at all: the buy-again spends nothing.
    Model().GetTreasureBoxDataByType(TreasureType::eTreasureGold)->mGetCount = 0;
    // A count of zero fails the draw itself. The buy-again then leaves the diamonds as they were,
    // so it must not charge for a chest that cannot be drawn.
    w = OpenChest(TreasureType::eTreasureGold, false);
    RunFrames(3);
    ASSERT_TRUE(w && w->OpenOnce && w->OpenOnce->DrawFailed());
    Click(w->OpenOnce->Btn_BuyAgain);
    EXPECT_EQ(Stock(ItemType::eDiamond), diamonds);
}

TEST_F(ChestOpeningTest, TheRatePopUpShowsOneChestKindByItsOperation) {
    // Operation 2 shows the golden rates; 1 and 0 both show the other panel, so 0 stands for a
    // value without a case of its own.
    for (const auto& [op, gold] : {std::pair{1, false}, std::pair{2, true}, std::pair{0, false}}) {
        auto* rate = Open<UI_ChestRate_Popup>(UI_ChestRate_Popup::kName);
        ASSERT_TRUE(rate);
        rate->Init(op);
        EXPECT_EQ(Shown(rate->GoldenChestRate), gold) << op;
        EXPECT_EQ(Shown(rate->ObsidianChestRate), !gold) << op;
        engine::PointerEventData click;
        // The panel's handler is called directly with an empty event; a tap on the background is
        // expected to close the pop-up.
        rate->Panel->OnClick(click);
        RunFrames(2);
        EXPECT_FALSE(Window(UI_ChestRate_Popup::kName));
    }
}

// The ten-chest tests share the single chest's stock and flags and add shorter ways to open and
// close the window.
class TenChestTest : public ChestOpeningTest {
protected:
    UI_OpenChest* OpenTen(TreasureType type, bool keyOpen) { return OpenChest(type, keyOpen); }
    void Close() {
        // Removes the window by name instead of through Back, so it can also end an opening whose
        // summary was never reached.
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_OpenChest::kName, true);
        RunFrames(2);
    }
};

TEST_F(TenChestTest, OnlyADiamondPaidTenLegendWithTwoPurplesAsksForTheLuckyBroadcast) {
    struct Gifts : testsupport::NeutralChatManager {
        int gifts = 0;
        // Only lucky gifts are counted: the comparison adds 1 for them and 0 for other types.
        void SendChatGift(ChatGiftType type) override { gifts += type == ChatGiftType::eLuckyGift; }
    } chat;
    const auto bound = Link<IAXChatManager>::Bind(chat);
    // Seeded openings until both a single purple and two or more have been paid with diamonds and with keys.
    bool seen[2][2] = {};
    // Odd seeds pay with diamonds and even seeds with keys. The loop ends early once three
    // outcomes were seen: diamonds without two purples, diamonds with two, and keys with two. Keys
    // without two purples are checked too but not waited for.
    for (int seed = 1; seed < 200 && !(seen[0][0] && seen[0][1] && seen[1][1]); ++seed) {
        const bool keyOpen = seed % 2 == 0;
        engine::Random::InitState(seed);
        // Reset for each opening, so the expected count is 0 or 1 and not a running total.
        chat.gifts = 0;
        UI_OpenChest* w = OpenTen(TreasureType::eTreasureSuperLegend, keyOpen);
        ASSERT_TRUE(w && w->OpenTen && !w->OpenTen->DrawFailed());
        const auto& list = w->OpenTen->mDataList;
        const bool two = std::count_if(list.begin(), list.end(),
                                       [](const auto& p) { return p->mQualityType_ == QualityType::ePurple; }) >= 2;
        seen[keyOpen][two] = true;
        EXPECT_EQ(chat.gifts, !keyOpen && two ? 1 : 0) << seed;
        Close();
    }
    // Without this the test could pass after 199 seeds without having met the case that sends a
    // gift.
    EXPECT_TRUE(seen[0][0] && seen[0][1] && seen[1][1]);
}

TEST_F(TenChestTest, ContinueTurnsOneCardAtATimeAndSkipTurnsTheRest) {
    const std::size_t pieces = Pieces();
    UI_OpenChest* w = OpenTen(TreasureType::eTreasureSuperGold, true);
    OpenTenSAComponent& ten = *w->OpenTen;
    // All ten pieces are in storage before a card is turned, so the reveal has no part in granting
    // them.
    EXPECT_EQ(Pieces(), pieces + 10);
    ASSERT_TRUE(RunUntil([&] { return Shown(ten.Btn_Continue); }));
    for (int card = 0; card < 3; ++card) {
        Click(ten.Btn_Continue);
        // The button hides while a card turns, which keeps a second click from turning two. It
        // returns with mIndex one higher: 1 after the first click, 3 after the third.
        EXPECT_FALSE(Shown(ten.Btn_Continue));
        ASSERT_TRUE(RunUntil([&] { return Shown(ten.Btn_Continue); }));
        EXPECT_EQ(ten.mIndex, card + 1);
    }
    Click(ten.Btn_Skip);
    // Skip moves the index to the end at once, but the summary follows later: not yet after 0.55
    // seconds, and there by 0.65.
    EXPECT_EQ(ten.mIndex, 10);
    RunSeconds(0.55);
    EXPECT_FALSE(ten.InSummary());
    RunSeconds(0.1);
    EXPECT_TRUE(ten.InSummary());
    for (const auto& icon : ten.mItemList) EXPECT_TRUE(icon && icon->gameObject()->activeSelf());
    EXPECT_FALSE(ten.OpenEndCallback);
}

TEST_F(TenChestTest, NineContinuesShowTheTenthCardWithTheSummary) {
    UI_OpenChest* w = OpenTen(TreasureType::eTreasureSuperGold, true);
    OpenTenSAComponent& ten = *w->OpenTen;
    // Nine clicks are enough for ten cards: after the ninth the summary comes without another one,
    // and the last icon must be visible in it.
    for (int card = 0; card < 9; ++card) {
        ASSERT_TRUE(RunUntil([&] { return Shown(ten.Btn_Continue); })) << card;
        Click(ten.Btn_Continue);
    }
    ASSERT_TRUE(RunUntil([&] { return ten.InSummary(); }));
    EXPECT_EQ(ten.mIndex, 10);
    EXPECT_FALSE(Shown(ten.Btn_Continue));
    EXPECT_TRUE(ten.mItemList[9] && ten.mItemList[9]->gameObject()->activeSelf());
}

TEST_F(TenChestTest, ABuyAgainSkipsTheCardByCardRevealAndTheKeysDecideTheButton) {
    const int cost = Model().GetTreasureBoxDataByType(TreasureType::eTreasureSuperLegend)->mCostCount;
    const auto [daily, weekly] = Tasks(DailyTaskType::eOpenLegendBox);
    // Set to 3 to bring the counter close to its end value, which the three openings below then
    // reach.
    gm->mOpenTenChestTimes_ = 3;
    // Nine keys are one short of a ten-opening, so the summary has to offer the diamond button.
    SetStorage(ItemType::eKeyEpic, 9);
    UI_OpenChest* w = OpenTen(TreasureType::eTreasureSuperLegend, false);
    OpenTenSAComponent& ten = *w->OpenTen;
    ASSERT_TRUE(RunUntil([&] { return Shown(ten.Btn_Skip); }));
    Click(ten.Btn_Skip);
    ASSERT_TRUE(RunUntil([&] { return ten.InSummary(); }));
    EXPECT_TRUE(Shown(ten.Btn_BuyAgain));
    EXPECT_FALSE(Shown(ten.Btn_BuyAgain_10Key));

    // The stock changes while the summary is up. The diamond button still takes diamonds, and the
    // key button appears with the next summary.
    SetStorage(ItemType::eKeyEpic, 10);
    const int diamonds = Stock(ItemType::eDiamond);
    Click(ten.Btn_BuyAgain);
    EXPECT_EQ(Stock(ItemType::eDiamond), diamonds - cost);
    // A buy-again shows the button that skips the animation in place of the card-by-card Continue.
    EXPECT_TRUE(Shown(ten.Btn_SkipAct));
    EXPECT_FALSE(Shown(ten.Btn_Continue));
    ASSERT_TRUE(RunUntil([&] { return ten.InSummary(); }));
    EXPECT_FALSE(Shown(ten.Btn_Continue));
    EXPECT_FALSE(Shown(ten.Btn_Skip));
    EXPECT_TRUE(Shown(ten.Btn_BuyAgain_10Key));
    EXPECT_FALSE(Shown(ten.Btn_BuyAgain));
    EXPECT_EQ(ten.Text_10Key_Count->text(), "10/10");

    Click(ten.Btn_BuyAgain_10Key);
    EXPECT_EQ(Stock(ItemType::eKeyEpic), 0);
    Click(ten.Btn_SkipAct);
    ASSERT_TRUE(RunUntil([&] { return ten.InSummary(); }));
    // Three openings of ten make 30 for both tasks; here the daily task counts the buy-agains too.
    EXPECT_EQ(daily->mAchiveCount_, 30);
    EXPECT_EQ(weekly->mAchiveCount_, 30);
    // 3 -> 4 -> -1, then it stays.
    EXPECT_EQ(gm->mOpenTenChestTimes_, -1);
    // The tracked value is the full cost of the ten-opening, the same amount that left the stock.
    EXPECT_TRUE(HasEvent("ten_epicchest_gems", "value," + std::to_string(cost)));
}

TEST_F(TenChestTest, TooFewDiamondsForTenMoreShowTheTipAndSpendNothing) {
    UI_OpenChest* w = OpenTen(TreasureType::eTreasureSuperGold, true);
    OpenTenSAComponent& ten = *w->OpenTen;
    ASSERT_TRUE(RunUntil([&] { return Shown(ten.Btn_Skip); }));
    Click(ten.Btn_Skip);
    ASSERT_TRUE(RunUntil([&] { return ten.InSummary(); }));
    // One diamond short is the closest amount that must be refused.
    SetStorage(ItemType::eDiamond, ten.mCostCount - 1);
    const std::size_t pieces = Pieces();
    Click(ten.Btn_BuyAgain);
    // Stock, pieces and summary are all unchanged, so the refusal comes before anything is paid or
    // drawn.
    EXPECT_EQ(Stock(ItemType::eDiamond), ten.mCostCount - 1);
    EXPECT_EQ(Pieces(), pieces);
    EXPECT_TRUE(ten.InSummary());
}

}  // namespace
}  // namespace game

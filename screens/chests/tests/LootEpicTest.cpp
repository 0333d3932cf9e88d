/*
 * Checks the epic lottery window and the rules behind it. The first three tests call LootEpicRules
 * directly with literal inputs; the others run on a fixture that puts a running event, no counted
 * spins, no tickets and 10000 diamonds in place. A window test typically opens the window, rigs
 * the wheel to one slot, clicks a button and lets time run, then compares the diamonds, the logged
 * events, the counters in gm and the reward panel. Counters in gm are set before the window opens;
 * one changed later needs a refresh call, as in the milestone test.
 */
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/records/GoldSellInfo.h"
#include "platform/ui/UiPointer.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/Icon_TurnChestSAComponent.h"
#include "screens/chests/LootEpicRules.h"
#include "screens/chests/UI_OfferGift_LootEpic.h"
#include "screens/offers/tests/ShopFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using testsupport::ShopFixture;

TEST(LootEpicRulesTest, TheDrawSkipsEmptySlotsAndTheWheelLandsOnTheDrawnSlot) {
    // The weights sum to 40, so r runs from 0 to 39: 0 to 9 fall on slot 0, 10 to 39 on slot 2,
    // and slot 1 with weight 0 is never hit.
    const std::vector<int> weights = {10, 0, 30};
    for (int r = 0; r < 40; ++r) EXPECT_EQ(LootEpicRules::SlotOf(weights, r), r < 10 ? 0 : 2) << r;
    // An r equal to the total lies past the last slot, and a wheel of zero weights has no slot
    // even for r = 0; both answer -1, not a valid index.
    EXPECT_EQ(LootEpicRules::SlotOf(weights, 40), -1);
    EXPECT_EQ(LootEpicRules::SlotOf({0, 0}, 0), -1);

    // Ten slots of 36 degrees each: d shifts the landing point inside the slot, a is the angle the
    // wheel already stands at. The landing must not depend on a, or a second spin would stop on
    // the wrong prize.
    for (int slot = 0; slot < 10; ++slot)
        for (const int d : {-15, 0, 14})
            for (const float a : {0.0f, 123.5f, 359.0f}) {
                const float end = std::fmod(a + LootEpicRules::TurnDegrees(8, slot, d, a), 360.0f);
                // Slot 3 with d = 14 wants -108 + 14 = -94, plus 720 = 626, modulo 360 = 266. The
                // 720 is needed because fmod keeps the sign of its first argument, and the lowest
                // angle here is -324 - 15 = -339.
                const float want = std::fmod(static_cast<float>(-36 * slot + d) + 720.0f, 360.0f);
                EXPECT_NEAR(end, want, 1e-3f) << slot << " " << d << " " << a;
            }
    // Half of the input already gives seven eighths of the turn, so the wheel slows down towards
    // its stop.
    EXPECT_FLOAT_EQ(LootEpicRules::WheelCurveOnce(0.5f), 0.875f);
    // An input past 1 holds the end value, so a late frame cannot turn the wheel beyond its
    // landing.
    EXPECT_FLOAT_EQ(LootEpicRules::WheelCurveOnce(2), 1);
}

TEST(LootEpicRulesTest, TheBarGivesEachMilestoneAnEqualShare) {
    // Five milestones take a fifth of the bar each, however far apart their needs are, and the bar
    // fills linearly between two of them. At 30 spins two are passed, 0.4, and (30 - 25) / (50 -
    // 25) = 0.2 of the next fifth adds 0.04, so 0.44.
    const std::vector<int> needs = {10, 25, 50, 100, 200};
    struct Case {
        int spins;
        float value;
    };
    for (const Case c : {Case{0, 0}, Case{5, 0.1f}, Case{10, 0.2f}, Case{30, 0.44f}, Case{199, 0.998f}, Case{200, 1}})
        EXPECT_NEAR(LootEpicRules::GrandProgress(c.spins, needs), c.value, 1e-5f) << c.spins;
}

TEST(LootEpicRulesTest, AGoldSlotCountsIdleMinutesOnlyWithThreeGoldRows) {
    // The base count is read from the third row, index 2, so three rows are the least that can be
    // used.
    std::vector<GoldSellInfo> shop(3);
    shop[2].mCount = 500;
    EXPECT_EQ(LootEpicRules::CalculateCoinCount(shop, 1.5f, 30), 575);
    // With a count of 0 and no idle minutes the slot still shows 1000 and not 0.
    shop[2].mCount = 0;
    EXPECT_EQ(LootEpicRules::CalculateCoinCount(shop, 1.5f, 0), 1000);
    // Now index 2 does not exist: the row count has to be checked before the row is read, and the
    // 30 minutes no longer change the result.
    shop.resize(2);
    EXPECT_EQ(LootEpicRules::CalculateCoinCount(shop, 1.5f, 30), 1000);
}

// The lottery window on the packaged wheel (table 60) and milestones (10, 25, 50, 100, 200).
class LootEpicTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        auto lotto = std::make_shared<EpicLotto>();
        // The event's times are milliseconds while kNow is in seconds; the cast comes first so
        // that the product is formed in 64 bits. The event began 10 seconds ago and has a day to
        // go.
        lotto->set_starttime(static_cast<std::uint64_t>(kNow - 10) * 1000);
        lotto->set_endtime(static_cast<std::uint64_t>(kNow + 86400) * 1000);
        // One id only, so the wheel's second equipment slot, slot 5, goes without; the test of
        // unusable ids counts on that.
        lotto->add_tableequipments(3002003);  // weapon row 2, three pieces
        Model().mEpicLotto = lotto;
        gm->mGrandTotalTimes_ = 0;
        gm->mGrandTotalGettedIndexs_.clear();
        // With no tickets the diamond buttons are the ones on show; a test that wants tickets
        // stocks them itself.
        Stock(ItemType::eLottoTicket, 0);
        Stock(ItemType::eDiamond, 10000);
    }
    // Brings the owned count to exactly `count` by adding or consuming the difference: 4 owned and
    // 5 wanted adds 1. The old count is read once, so at most one branch runs, and an equal count
    // changes nothing.
    void Stock(ItemType type, int count) {
        const int now = chests::StorageCount(type);
        if (count > now) Model().AddItemToStorage(type, count - now, false);
        if (count < now) Model().ConsumeStorageItem(type, now - count, false, "");
    }
    UI_OfferGift_LootEpic* Lottery() { return Open<UI_OfferGift_LootEpic>(UI_OfferGift_LootEpic::kName); }
    // Only `slot` can be drawn.
    static void Rig(UI_OfferGift_LootEpic& w, int slot) {
        // The window keeps the sum of the weights apart from the list, so both are changed
        // together: with one weight of 1 and a total of 1, r = 0 is the only draw left.
        for (auto& weight : w.mWheelItemRatioList) weight = 0;
        w.mWheelItemRatioList[static_cast<std::size_t>(slot)] = 1;
        w.mTotalRatio = 1;
    }
    // Each piece of equipment is an entry of its own in this list, so a prize of three raises the
    // size by 3.
    std::size_t Pieces() { return Model().GetAllEquipmentList().size(); }
};

TEST_F(LootEpicTest, TheSpinButtonsFollowTheTicketsOwned) {
    struct Case {
        int tickets;
        bool once, onceGem, five, fiveGem;
    };
    // For each run length either the ticket or the diamond button shows, never both. One ticket is
    // enough for the single spin, while 4 tickets still leave the five-spin run to diamonds.
    for (const Case c : {Case{0, false, true, false, true}, Case{1, true, false, false, true},
                         Case{4, true, false, false, true}, Case{5, true, false, true, false}}) {
        Stock(ItemType::eLottoTicket, c.tickets);
        auto* w = Lottery();
        ASSERT_TRUE(w);
        EXPECT_EQ(Shown(w->Btn_Turn_1), c.once) << c.tickets;
        EXPECT_EQ(Shown(w->Btn_Turn_1_Gem), c.onceGem) << c.tickets;
        EXPECT_EQ(Shown(w->Btn_Turn_5), c.five) << c.tickets;
        EXPECT_EQ(Shown(w->Btn_Turn_5_Gem), c.fiveGem) << c.tickets;
        // The old window has to be gone before the next case, so that its buttons are set up from
        // the new ticket count.
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_OfferGift_LootEpic::kName, true);
        RunFrames(2);
    }
}

TEST_F(LootEpicTest, ASingleSpinIsPaidCountedAndGrantedWhenTheWheelStops) {
    auto* w = Lottery();
    ASSERT_TRUE(w);
    // The assertions stop the test before the list is indexed and its first entry dereferenced.
    ASSERT_EQ(w->mWheelItemDataList.size(), 10u);
    ASSERT_TRUE(w->mWheelItemDataList[0]);
    EXPECT_EQ(w->mWheelItemDataList[0]->mCount_(), 3);  // the wire id's level counts the pieces
    // The need of the last milestone, which is also where the count of spins is capped.
    EXPECT_EQ(w->mMaxGrandCount, 200);
    Rig(*w, 0);
    const std::size_t pieces = Pieces();
    // The record names the pack's list price, not what this spin costs.
    w->mCostGemOnce = 100;
    Click(w->Btn_Turn_1_Gem);
    EXPECT_TRUE(w->isTurning);
    EXPECT_EQ(Model().DiamondCount(), 10000) << "nothing is paid while the wheel turns";
    // The balance of 9900 and the count of 1 further down show that this click neither paid nor
    // queued another spin.
    Click(w->Btn_Turn_1_Gem);  // refused while turning
    RunSeconds(4);
    EXPECT_FALSE(w->isTurning);
    EXPECT_EQ(Model().DiamondCount(), 10000 - 100);
    // Held in a local so that begin, end and the found iterator all belong to one container.
    const auto events = Events();
    const auto gems =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.first == "Epictreasure_gems"; });
    ASSERT_NE(gems, events.end());
    EXPECT_EQ(gems->second, "value,120");
    EXPECT_EQ(gm->mGrandTotalTimes_, 1);
    EXPECT_EQ(Pieces(), pieces + 3);
    ASSERT_TRUE(w->Panel_GetReward->Open());
    // Three pieces give three entries in the panel, as equipment is not stacked.
    EXPECT_EQ(w->Panel_GetReward->mEquipDataList.size(), 3u);
    const float angle = std::fmod(w->Img_Wheel->transform()->localEulerAngles().z, 360.0f);
    // The wheel's rest is compared with the landing the window kept. Adding 360 lifts a negative
    // landing into the circle, so -10 becomes 350, and fmod brings 360 back to 0.
    EXPECT_NEAR(angle, std::fmod(static_cast<float>(w->LastLanding()) + 360.0f, 360.0f), 0.01f);
}

// The rule, ticket and reward panels close on a tap beside their body; a tap on the body leaves them open.
TEST_F(LootEpicTest, APanelClosesOnATapBesideItsBodyNotOnIt) {
    auto* w = Lottery();
    ASSERT_TRUE(w);
    Rig(*w, 0);
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> shown;
        const engine::Component* body;  // a plain text on the body
    };
    // The lambdas read the window when they are called, so one table serves before and after the
    // taps; the body pointers are taken here, while the panels are still closed.
    const Case cases[] = {
        {"rule", [&] { Click(w->Btn_Info); }, [&] { return w->Panel_Rule_LootEpic->gameObject()->activeSelf(); },
         w->Text_RuleDesc.get()},
        {"ticket", [&] { Click(w->Btn_GetLootTicket); },
         [&] { return w->Panel_LootTicket->gameObject()->activeSelf(); }, w->Panel_LootTicket->Text_TicketTitle.get()},
        {"reward", [&] { Click(w->Btn_Turn_1_Gem); }, [&] { return w->Panel_GetReward->gameObject()->activeSelf(); },
         w->Panel_GetReward->Text_RewardTitle.get()},
    };
    // The cases share one window, so each panel has to be closed again before the next case clicks
    // its button.
    for (const Case& c : cases) {
        c.open();
        RunSeconds(8);  // the spin, then the panel's entry
        ASSERT_TRUE(c.shown()) << c.what;
        ASSERT_TRUE(c.body) << c.what;
        // The won prizes' icons open their details: off, so the tap lands on the body itself.
        for (const char* rows : {"Popup/GetReward_List_0", "Popup/GetReward_List_1"})
            UI_WindowBase::SetShown(w->Panel_GetReward->transform(), rows, false);
        // The tap is aimed at the place of the component and goes to whatever lies on top there,
        // so it also tests which object covers which.
        engine::UiPointer::Tap(c.body);
        // A panel that wrongly began to close gets a second to finish, or it would still count as
        // shown.
        RunSeconds(1);
        EXPECT_TRUE(c.shown()) << c.what << ": a tap on the body";
        // The title lies beside every body, under the panel's background.
        engine::UiPointer::Tap(w->Text_Title.get());
        RunSeconds(1);
        EXPECT_FALSE(c.shown()) << c.what << ": a tap beside the body";
    }
}

TEST_F(LootEpicTest, AFiveSpinRunIsPaidAndCountedOnceAlsoWhenSkipped) {
    // Two spins below the last milestone: five more would make 203, which lets the cap at 200
    // show.
    gm->mGrandTotalTimes_ = 198;
    auto* w = Lottery();
    ASSERT_TRUE(w);
    Rig(*w, 3);  // random material: the five wins come as one entry
    Click(w->Btn_Turn_5_Gem);
    EXPECT_TRUE(Shown(w->BBg));
    RunSeconds(3);  // the first spin and its step
    // One of the five spins is done and four are left; the balance is still whole because the run
    // is paid at its end.
    EXPECT_EQ(w->TurnTimes, 4);
    EXPECT_EQ(Model().DiamondCount(), 10000);
    // Skipping settles the whole run inside this click: all five spins are paid, counted and
    // granted before another frame runs.
    Click(w->Btn_Skip);
    EXPECT_EQ(Model().DiamondCount(), 10000 - 540);
    const auto events = Events();
    EXPECT_NE(
        std::find(events.begin(), events.end(), std::pair<std::string, std::string>("Epictreasure_gems", "value,540")),
        events.end());
    EXPECT_EQ(gm->mGrandTotalTimes_, 200) << "capped at the last milestone";
    const auto& granted = w->Panel_GetReward->mItemDataList;
    EXPECT_FALSE(granted.empty()) << "granted with the payment, before the panel shows";
    RunFrames(2);
    EXPECT_FALSE(w->isTurning);
    EXPECT_FALSE(Shown(w->BBg));
    EXPECT_TRUE(w->Panel_GetReward->Open());
    // The run is over, so a second skip finds nothing to settle and the balance stays at 9460.
    Click(w->Btn_Skip);
    EXPECT_EQ(Model().DiamondCount(), 10000 - 540);
}

TEST_F(LootEpicTest, AMissingOrUnusableEquipmentIdLeavesAWingmanOnItsSlot) {
    Model().mEpicLotto->set_tableequipments(0, 99000001);  // no such table
    auto* w = Lottery();
    ASSERT_TRUE(w);
    for (const std::size_t slot : {0u, 5u}) {  // a bad id, and no second id at all
        ASSERT_TRUE(w->mWheelItemDataList[slot]) << slot;
        // Both gaps are filled with the wingman of index 3, so no slot is left null for a draw to
        // land on.
        EXPECT_EQ(w->mWheelItemDataList[slot]->mDataTypeIndex_, ItemTable::kWingman) << slot;
        EXPECT_EQ(w->mWheelItemDataList[slot]->mDataIndex_, 3) << slot;
    }
    EXPECT_TRUE(log.Contains("makes no equipment"));
}

TEST_F(LootEpicTest, RunsMergeTheirMaterialsAndSplitTheirEquipment) {
    auto* w = Lottery();
    ASSERT_TRUE(w);
    // Slot 3 is won three times, slots 1 and 0 once each. The material merges into one entry of
    // three times its count, slot 1 gives one entry, and slot 0's three pieces become three
    // entries of 1. The entries keep the order of the first wins.
    const auto rewards = LootEpicRules::RunRewards(w->mWheelItemDataList, {3, 1, 3, 0, 3}, Model());
    ASSERT_EQ(rewards.size(), 1u + 1u + 3u);
    EXPECT_TRUE(LootEpicRules::IsRandomMaterial(*rewards[0]));
    EXPECT_EQ(rewards[0]->mCount_(), 3 * w->mWheelItemDataList[3]->mCount_());
    for (std::size_t i = 2; i < rewards.size(); ++i) {
        EXPECT_TRUE(LootEpicRules::IsEquipment(*rewards[i]));
        EXPECT_EQ(rewards[i]->mCount_(), 1);
    }
}

TEST_F(LootEpicTest, AWheelWithNoWeightRefusesToSpinAndTakesNothing) {
    auto* w = Lottery();
    ASSERT_TRUE(w);
    // List and total go to 0 together, as in Rig. The refusal has to come before the turn starts,
    // since payment follows at its end.
    for (auto& weight : w->mWheelItemRatioList) weight = 0;
    w->mTotalRatio = 0;
    Click(w->Btn_Turn_1_Gem);
    EXPECT_FALSE(w->isTurning);
    EXPECT_EQ(Model().DiamondCount(), 10000);
    EXPECT_TRUE(log.Contains("every wheel weight is 0"));
}

TEST_F(LootEpicTest, AMilestonePaysNothingBelowItsNeedAndOnceWhenReached) {
    // One spin short of the first need, 10.
    gm->mGrandTotalTimes_ = 9;
    auto* w = Lottery();
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->mGrandTotalRewardItems.empty());
    Icon_TurnChestSAComponent* first = w->mGrandTotalRewardItems[0].get();
    const int diamonds = Model().DiamondCount();
    // Below the need a click only brings up ActivityChest_Reward; neither the diamonds nor the
    // list of claimed milestones may change.
    Click(first->BtnBox);
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(w->ActivityChest_Reward));
    EXPECT_EQ(Model().DiamondCount(), diamonds);
    EXPECT_TRUE(gm->mGrandTotalGettedIndexs_.empty());

    gm->mGrandTotalTimes_ = 10;
    // The counter was changed behind the window's back, so the progress is refreshed by hand
    // before the next click.
    w->RefreshGrandProgress(false);
    Click(first->BtnBox);
    EXPECT_FALSE(Shown(w->ActivityChest_Reward));
    // The list holds the milestone's index, 0, and not its need; a later click finds it there and
    // pays nothing.
    EXPECT_EQ(gm->mGrandTotalGettedIndexs_, std::vector<int>{0});
    EXPECT_EQ(Model().DiamondCount(), diamonds + 200) << "stored with the mark";
    Click(first->BtnBox);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 200);
    EXPECT_EQ(first->mSkeloIndex, 5);
}

TEST_F(LootEpicTest, TheRewardPanelLaysOutRowsOfFourAndGrantsExperienceAsAShare) {
    auto* w = Lottery();
    ASSERT_TRUE(w);
    Panel_GetRewardSAComponent* panel = w->Panel_GetReward.get();
    // Only the number of entries matters for the layout, so each one is a single diamond.
    const auto items = [&](int n) {
        std::vector<std::shared_ptr<BaseItemData>> list;
        for (int i = 0; i < n; ++i) list.push_back(ItemData::CreateDiamondItem(1));
        return list;
    };
    struct Case {
        int icons;
        bool oneRow, second, third;
    };
    // Four icons fit the single row. Five switch to the layout of several rows, four in the first
    // and one in the second, and nine need the third.
    for (const Case c : {Case{4, true, false, false}, Case{5, false, true, false}, Case{9, false, true, true}}) {
        panel->GetRewards(items(c.icons), false);
        EXPECT_EQ(Shown(panel->GetReward_List_0), c.oneRow) << c.icons;
        EXPECT_EQ(Shown(panel->GetReward_List_1), !c.oneRow) << c.icons;
        EXPECT_EQ(panel->GetReward_List_12->gameObject()->activeSelf(), c.second) << c.icons;
        EXPECT_EQ(panel->GetReward_List_13->gameObject()->activeSelf(), c.third) << c.icons;
        EXPECT_EQ(panel->GetReward_List_11->childCount(), c.oneRow ? 0 : 4) << c.icons;
        // The waits before and after the close let the panel's entry and exit finish before it is
        // filled again.
        RunSeconds(0.5);
        panel->CloseRewardsUI();
        RunSeconds(0.5);
    }
    Model().mRankLevel_ = 4;  // 300 experience to the next rank
    ASSERT_EQ(Model().GetCurRankUpgradeExp(), 300);
    // The count of this item is a percentage of the rank's need: 20 becomes 300 * 20 / 100 = 60 in
    // the panel's list.
    auto exp = Model().CreateBaseItem(ItemTable::kItem, static_cast<int>(ItemType::eExp), 20, 1, 0);
    panel->GetRewards({exp}, false);
    ASSERT_EQ(panel->mItemDataList.size(), 1u);
    EXPECT_EQ(panel->mItemDataList[0]->mCount_(), 60);
}

}  // namespace
}  // namespace game

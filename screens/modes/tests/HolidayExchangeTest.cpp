/*
 * Runs the holiday exchange windows against packaged table 77 and checks quantities, payment,
 * limits, redraws and the time line. A test sets the token count with Own, opens the window, and
 * lets Ask open the exchange panel of a row through the same refresh event that the row's button
 * sends. The exchange then moves tokens and rewards in the model and counts the times in the game
 * manager, and the checks read those places as well as the texts on screen.
 */
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "platform/ui/InputField.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/UI_Holiday_ChineseNewYear.h"
#include "screens/modes/UI_Holiday_Christmas.h"
#include "screens/offers/HolidayRedeemRow.h"
#include "screens/offers/OfferPayment.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

constexpr std::uint64_t kHourMs = 3'600'000;
constexpr std::uint64_t kNowMs = 1'766'966'400'000;
// Packaged table 77: gold 2000 for 5 (3 times), 3 weapon materials for 10 (5 times), a weapon for 20 (4 times).
constexpr int kGoldRow = 0;
constexpr int kMaterialRow = 1;
constexpr int kWeaponRow = 2;

class HolidayExchangeTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ServerClock::SetNetTime(kNowMs);
        auto christmas = std::make_shared<Christmas>();
        christmas->set_starttime(kNowMs - 24 * kHourMs);
        christmas->set_endtime(kNowMs + 24 * kHourMs);
        Model().mChristmasData = christmas;
        // Starts without any counts, so that the window itself has to create one per table row
        // when it opens.
        gm->mChristmasExchangeTimes_.clear();
    }
    // Brings the stock to exactly count by moving only the difference: from 40 to 25 it consumes
    // 15, and an equal count changes nothing. No refresh event is sent here, so a test that needs
    // a redraw triggers it itself.
    void Own(ItemType type, int count) {
        const int now = Count(type);
        if (count > now)
            Model().AddBaseItemToStorage(Model().CreateBaseItem(11, static_cast<int>(type), count - now, 1, 0), false,
                                         "");
        else if (count < now)
            Model().ConsumeStorageItem(type, now - count, false, "");
    }
    int Count(ItemType type) const {
        const auto item = Model().GetStorageItemByType(type);
        return item ? item->mCount_() : 0;
    }
    template <class W>
    W* Open() {
        W* window = nullptr;
        OpenWindow<W>(W::kName, "PopUp", [&](W& w) { window = &w; });
        RunFrames(2);
        return window;
    }
    // The exchange panel of a row, opened as the row's button does.
    static void Ask(int row) {
        UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(row), RefreshGroups::kChristmasRedeemMore);
        // Enough frames for a panel animation to end. The window refuses to open a second panel
        // while one is still moving.
        RunFrames(20);
    }
    // Searches by the row's own index and not by its place in the list, and passes over inactive
    // children, so leftover rows are not mistaken for live ones.
    static HolidayRedeemRow* Row(UI_Holiday_Christmas& w, int index) {
        engine::Transform* list = w.Redeem_ItemList->transform();
        for (int i = 0; i < list->childCount(); ++i) {
            auto* row = list->GetChild(i)->GetComponent<HolidayRedeemRow>();
            if (row && row->gameObject()->activeSelf() && row->mIndex == index) return row;
        }
        return nullptr;
    }
    static bool Shown(HolidayRedeemRow* row, const char* child) {
        engine::Transform* t = row->transform()->Find(child);
        return t && t->gameObject()->activeSelf();
    }
    int Calls(const std::string& line) const { return static_cast<int>(std::count(calls.begin(), calls.end(), line)); }
};

// With 25 tokens at 10 each, 25 / 10 allows 2, which is below the row's limit of 5. Two exchanges
// cost 20 tokens and give 2 * 3 = 6 materials, leaving 5 tokens and 5 - 2 = 3 times.
TEST_F(HolidayExchangeTest, TheLargestQuantityFollowsTokensAndLimitAndTheRowRedrawsAfterTheExchange) {
    Own(ItemType::eChristmasStocking, 25);
    auto* w = Open<UI_Holiday_Christmas>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gm->mChristmasExchangeTimes_.size(), 3u);
    EXPECT_EQ(w->Text_Title_StockingCount->text(), "25");
    Ask(kMaterialRow);
    EXPECT_EQ(w->mMaxCount, 2);
    EXPECT_EQ(w->Text_Stocking_Own->text(), "25/10");
    struct Typed {
        const char* text;
        int count;
    };
    // Text that is no number and a number below 1 both become 1, and a number above the maximum
    // becomes the maximum. The field is rewritten with the accepted value.
    for (const Typed t : {Typed{"abc", 1}, Typed{"0", 1}, Typed{"99", 2}}) {
        w->Bg_Input_Num->onEndEdit().Invoke(t.text);
        EXPECT_EQ(w->mMoreCount, t.count) << t.text;
        EXPECT_EQ(w->Bg_Input_Num->text(), std::to_string(t.count));
    }
    // Already at the maximum of 2, so the plus button changes nothing.
    w->Btn_Plus->onClick().Invoke();
    EXPECT_EQ(w->mMoreCount, 2);
    const int materials = Count(ItemType::eMaterialWeapon);
    // Drops the calls made while opening, so that the single save counted below belongs to the
    // exchange.
    calls.clear();
    w->Btn_Redeem->onClick().Invoke();
    EXPECT_EQ(Count(ItemType::eChristmasStocking), 5);
    EXPECT_EQ(Count(ItemType::eMaterialWeapon), materials + 6);
    EXPECT_EQ(gm->mChristmasExchangeTimes_[kMaterialRow], 2);
    EXPECT_EQ(Calls("SaveIfDirty()"), 1);
    // The exchange counts have to be handed over before the save, or the save would go out without
    // them.
    EXPECT_LT(At("SaveChristmasData(true,false)"), At("SaveIfDirty()"));
    RunFrames(2);
    HolidayRedeemRow* row = Row(*w, kMaterialRow);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mLeftExchangeTimes, 3);
    // Times are left, but 5 tokens do not cover the price of 10, so the row shows its disabled
    // button.
    EXPECT_TRUE(Shown(row, "Btn_RedeemNot"));
    EXPECT_FALSE(Shown(row, "Btn_Redeem"));
    EXPECT_EQ(w->Text_Title_StockingCount->text(), "5");
}

// Four material exchanges take 40 of 120 tokens and raise one stack by 12. The remaining 80 pay
// for exactly four weapons at 20 each, which is also that row's limit, and each weapon is an
// equipment entry of its own.
TEST_F(HolidayExchangeTest, AnItemIsPaidAsOneStackAndEquipmentAsSeparatePieces) {
    Own(ItemType::eChristmasStocking, 120);
    auto* w = Open<UI_Holiday_Christmas>();
    ASSERT_NE(w, nullptr);
    const int materials = Count(ItemType::eMaterialWeapon);
    Ask(kMaterialRow);
    w->SetMoreCount(4);
    ASSERT_TRUE(w->Exchange());
    EXPECT_EQ(Count(ItemType::eMaterialWeapon), materials + 12);
    EXPECT_EQ(Count(ItemType::eChristmasStocking), 80);
    // Lets the first exchange settle before the next panel is asked for.
    RunFrames(30);
    const std::size_t pieces = Model().GetAllEquipmentList().size();
    Ask(kWeaponRow);
    w->SetMoreCount(4);
    ASSERT_TRUE(w->Exchange());
    EXPECT_EQ(Model().GetAllEquipmentList().size(), pieces + 4);
    EXPECT_EQ(Count(ItemType::eChristmasStocking), 0);
}

// The quantity was valid when it was chosen: 25 tokens cover 2 * 10. Exchange has to check again
// at the moment of payment, since 15 tokens do not cover 20, and a refusal must leave tokens, gold
// and counts as they were.
TEST_F(HolidayExchangeTest, AQuantityTheTokensNoLongerCoverIsRefused) {
    Own(ItemType::eChristmasStocking, 25);
    gm->mChristmasExchangeTimes_ = {7};  // a list of another table: reset to one zero per row
    auto* w = Open<UI_Holiday_Christmas>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gm->mChristmasExchangeTimes_, (std::vector<int>{0, 0, 0}));
    Ask(kMaterialRow);
    w->SetMoreCount(2);
    Own(ItemType::eChristmasStocking, 15);  // spent elsewhere while the panel was open
    const int gold = Model().GoldCount();
    EXPECT_FALSE(w->Exchange());
    EXPECT_EQ(Count(ItemType::eChristmasStocking), 15);
    EXPECT_EQ(Model().GoldCount(), gold);
    EXPECT_EQ(gm->mChristmasExchangeTimes_[kMaterialRow], 0);
    EXPECT_TRUE(log.Contains("allow no such exchange"));
}

TEST_F(HolidayExchangeTest, APackPurchaseRedrawsTheTokensAndPanelsOpenOneAtATime) {
    auto* w = Open<UI_Holiday_Christmas>();
    ASSERT_NE(w, nullptr);
    const auto pack = OfferPayment::ProductOfType(66);
    ASSERT_TRUE(pack);
    Own(ItemType::eChristmasStocking, 40);
    // The tokens were changed behind the window's back, so the text can read 40 only if the window
    // answers this payment event.
    UI_Manager::GetInstance()->InvokeRefreshEvent(std::to_string(pack->payID),
                                                  RefreshGroups::kPaymentResultWithPayload);
    EXPECT_EQ(w->Text_Title_StockingCount->text(), "40");

    w->Btn_Info->onClick().Invoke();
    EXPECT_EQ(w->ActType, HolidayExchangeWindow::PopType::eRule);
    Ask(kGoldRow);  // while the rule panel animates the exchange panel stays shut
    EXPECT_FALSE(w->Panel_Holiday_Christmas_Redeem_More->gameObject()->activeSelf());
    EXPECT_TRUE(w->Panel_Holiday_Christmas_Rule->gameObject()->activeSelf());
    // The frames run inside Ask were enough to end the animation, so the window is free for
    // another panel again.
    EXPECT_EQ(w->ActType, HolidayExchangeWindow::PopType::eNone);
    w->Btn_Close_Rule->onClick().Invoke();
    RunFrames(30);
    EXPECT_FALSE(w->Panel_Holiday_Christmas_Rule->gameObject()->activeSelf());
}

// The festival ended 10 hours ago and the text still offers 14 hours, so the grace time is 24
// hours from the end. The normal time text gives way to the closing text.
TEST_F(HolidayExchangeTest, TheSpringFestivalShowsTheGraceTimeAfterItsEnd) {
    auto festival = std::make_shared<SpringFestival>();
    festival->set_starttime(kNowMs - 10 * 24 * kHourMs);
    festival->set_endtime(kNowMs - 10 * kHourMs);
    Model().mSpringFestivalData = festival;
    auto* w = Open<UI_Holiday_ChineseNewYear>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Text_Time->gameObject()->activeSelf());
    ASSERT_TRUE(w->Text_TimeOver->gameObject()->activeSelf());
    EXPECT_EQ(w->Text_TimeOver->text(), "Exchange closes in 14h");
    EXPECT_EQ(gm->mSpringFestivalExchangeTimes_.size(), 3u);
}

}  // namespace
}  // namespace game

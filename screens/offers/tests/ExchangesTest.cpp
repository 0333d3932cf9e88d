/*
 * Covers the exchange screens: world-boss coins for gold, holiday lantern trades, the stocking
 * pack button and the redeem code popup. The world-boss tests write one entry into the current
 * week's list, set the coin balance, then drive the panels and compare coins, gold and remaining
 * exchanges. Holiday and stocking widgets are instantiated alone and get their data through
 * InitWithData. Balances and entries must be in place before a panel is refreshed, since its
 * limits and buttons are worked out from them.
 */
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/WorldBossConversion.h"
#include "platform/engine/Resources.h"
#include "platform/ui/InputField.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/Btn_BuyStocking_ItemSAComponent.h"
#include "screens/offers/Holiday_ChineseNewYear_Redeem_ItemSAComponent.h"
#include "screens/offers/Panel_RedeemSAComponent.h"
#include "screens/offers/Panel_Redeem_MoreSAComponent.h"
#include "screens/offers/UI_RedeemCode_Popup.h"
#include "screens/offers/WorldBossExchange.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

class ExchangesTest : public testsupport::ShopFixture {
protected:
    // The week's list: one gold entry of `amount` gold for `price` coins, `left` exchanges.
    WorldBossItemData& Entry(int price, int amount, int left) {
        // The remainder can be negative in C++, so 4 is added before the second one: week 6 gives
        // 2 and week -1 gives 3.
        auto& list = Model().mWorldBossConversionDic_[((gm->mWeekIndex_ % 4) + 4) % 4].mWorldBossItemDataList_;
        // Replaces the whole list, so a reference from an earlier call must not be used after the
        // next one.
        list = {WorldBossItemData(ItemData::CreateGoldItem(amount), price, amount, left)};
        return list.front();
    }
    // Brings the stored count to exactly `count` by adding or consuming the difference, whatever
    // was there before. Owning 500 and asking for 3 consumes 497; equal counts change nothing.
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
    // A widget of the event windows, made from its packaged template as the event window makes it.
    template <class C>
    C* Make(const char* path) {
        // Null comes back for a missing template or when the root object lacks the component, so
        // callers assert before use.
        auto prefab = engine::Resources::Load<engine::GameObject>(path);
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::Object::Instantiate(prefab.get());
        return made ? made->GetComponent<C>() : nullptr;
    }
    // A world-boss exchange panel, shown, as the world-boss window's packaged template holds it.
    template <class C>
    C* Panel() {
        auto prefab = engine::Resources::Load<engine::GameObject>("UI/Windows/UI_WorldBoss");
        engine::GameObject* window = prefab ? engine::Object::Instantiate(prefab.get()) : nullptr;
        // Passing true includes inactive children, so a panel that is off in the template is found
        // and then switched on.
        C* panel = window ? window->GetComponentInChildren<C>(true) : nullptr;
        if (panel) panel->gameObject()->SetActive(true);
        return panel;
    }
    // A path that is not found gives null, and the tests use the result directly, so the names
    // must match the template.
    static engine::GameObject* Child(engine::Component* c, const char* path) {
        engine::Transform* t = c->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(ExchangesTest, TheMostExchangesFollowTheCoinsTheWeekAndThePrice) {
    struct Case {
        int coins, price, left, max;
    };
    // The limit is the smaller of coins / price and what is left: 250 / 100 gives 2, 1000 / 100
    // gives 10 but stops at 3, and 50 / 100 gives 0. A price of zero yields 0 instead of dividing.
    for (const Case c : {Case{250, 100, 5, 2}, Case{1000, 100, 3, 3}, Case{1000, 0, 3, 0}, Case{50, 100, 3, 0}}) {
        const WorldBossItemData entry(ItemData::CreateGoldItem(10), c.price, 10, c.left);
        EXPECT_EQ(WorldBossExchange::MaxCount(entry, c.coins), c.max) << c.coins << "/" << c.price;
    }
    struct Typed {
        const char* text;
        int max, count;
    };
    // Zero and unreadable text are raised to 1, and 99 is cut to 2. A maximum of 0 wins over the
    // lower bound, so nothing can be exchanged.
    for (const Typed t : {Typed{"0", 2, 1}, Typed{"x", 2, 1}, Typed{"99", 2, 2}, Typed{"1", 0, 0}})
        EXPECT_EQ(WorldBossExchange::ClampCount(WorldBossExchange::ParseCount(t.text), t.max), t.count) << t.text;
}

TEST_F(ExchangesTest, TwoExchangesSpendTheCoinsGrantTheGoldAndAreCheckedAgainAtRedeem) {
    WorldBossItemData& entry = Entry(100, 10, 5);
    Own(ItemType::eWorldBossCoin, 250);
    auto* dialog = Panel<Panel_Redeem_MoreSAComponent>();
    ASSERT_NE(dialog, nullptr);
    RunFrames(1);
    dialog->RefreshExchangeMoreUI(0);
    EXPECT_EQ(dialog->mMaxCount, 2);
    auto* input = Child(dialog, "Input_Count")->GetComponent<engine::InputField>();
    // With 250 coins at 100 each, the typed 99 is cut to 2 and written back to the field, so the
    // text and mMoreCount agree.
    input->onEndEdit().Invoke("99");
    EXPECT_EQ(dialog->mMoreCount, 2);
    EXPECT_EQ(input->text(), "2");
    const int gold = Model().GoldCount();
    Listen(RefreshGroups::kWordBossConversionUI);
    ASSERT_TRUE(dialog->Redeem());
    EXPECT_EQ(Count(ItemType::eWorldBossCoin), 50);
    EXPECT_EQ(Model().GoldCount(), gold + 20);
    EXPECT_EQ(entry.mRemainConversionCount_, 3);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "WordBossConversionUI:"), heard.end());
    const auto events = Events();
    // The tracked value is the gold granted, 2 exchanges of 10, and not the 200 coins spent.
    EXPECT_NE(std::find(events.begin(), events.end(),
                        std::make_pair(std::string("wdboss_redeem_coins"), std::string("value,20"))),
              events.end());

    // A count the coins no longer cover is refused whole.
    EXPECT_FALSE(WorldBossExchange::Redeem(entry, 1));
    // One more would cost 100 with 50 coins in hand. Three exchanges are still left, so the
    // refusal comes from the coins.
    EXPECT_EQ(Count(ItemType::eWorldBossCoin), 50);
    EXPECT_EQ(entry.mRemainConversionCount_, 3);
}

TEST_F(ExchangesTest, APriceOfZeroGivesNoExchangeAndTheRowsShowTheirState) {
    Entry(0, 10, 3);
    Own(ItemType::eWorldBossCoin, 500);
    auto* dialog = Panel<Panel_Redeem_MoreSAComponent>();
    ASSERT_NE(dialog, nullptr);
    RunFrames(1);
    dialog->RefreshExchangeMoreUI(0);
    EXPECT_EQ(dialog->mMoreCount, 0);
    EXPECT_FALSE(Child(dialog, "Btn_Redeem")->GetComponent<engine::Button>()->interactable());
    // Redeem refuses on its own and does not rely on the button being disabled.
    EXPECT_FALSE(dialog->Redeem());

    // Now 600 against 500 coins: the row is built but shows Btn_RedeemNot in place of Btn_Redeem.
    Entry(600, 10, 3);
    auto* panel = Panel<Panel_RedeemSAComponent>();
    ASSERT_NE(panel, nullptr);
    panel->Init();
    RunFrames(1);
    ASSERT_EQ(panel->mRows.size(), 1u);
    EXPECT_FALSE(Child(panel->mRows[0].get(), "Btn_Redeem")->activeSelf());
    EXPECT_TRUE(Child(panel->mRows[0].get(), "Btn_RedeemNot")->activeSelf());
    EXPECT_FALSE(panel->HasConversionItem());
}

TEST_F(ExchangesTest, HolidayRowsShowWhatIsLeftAndWhatTheCurrencyAllows) {
    // Exchanges already made, per slot; the second argument of InitWithData picks the slot. With a
    // limit of 3, slot 0 would be left with -2 and shows 0, while slot 1 keeps 3.
    gm->mSpringFestivalExchangeTimes_ = {5, 0};
    Own(ItemType::eLantern, 3);
    auto* spent =
        Make<Holiday_ChineseNewYear_Redeem_ItemSAComponent>("UI/Exchanges/Holiday_ChineseNewYear_Redeem_Item");
    auto* poor = Make<Holiday_ChineseNewYear_Redeem_ItemSAComponent>("UI/Exchanges/Holiday_ChineseNewYear_Redeem_Item");
    ASSERT_TRUE(spent && poor);
    spent->InitWithData({11, 4, 2000, 5, 3}, 0);  // made 5 of 3
    poor->InitWithData({11, 4, 2000, 5, 3}, 1);
    RunFrames(1);
    EXPECT_EQ(spent->mLeftExchangeTimes, 0);
    EXPECT_TRUE(Child(spent, "Btn_Redeemed")->activeSelf());
    EXPECT_FALSE(Child(spent, "Btn_Redeem")->activeSelf());
    EXPECT_FALSE(Child(spent, "Btn_RedeemNot")->activeSelf());
    EXPECT_EQ(poor->mLeftExchangeTimes, 3);
    // Three lanterns against a price of 5, with the owned number in red because it falls short.
    EXPECT_EQ(Child(poor, "Text_Lantern_Count")->GetComponent<engine::Text>()->text(), "<color=#FF0000>3</color>/5");
    EXPECT_TRUE(Child(poor, "Btn_RedeemNot")->activeSelf());
    EXPECT_FALSE(Child(poor, "Btn_Redeem")->activeSelf());
}

TEST_F(ExchangesTest, OnlyTheStockingPacksOwnResultIsTracked) {
    Model().GetChargeInfoByType(70)->rewards = {BaseItemData::CreateBaseItem<BaseItemData>(11, 50)};
    Model().GetChargeInfoByType(70)->rewards.front()->SetmCount_(40);
    auto* button = Make<Btn_BuyStocking_ItemSAComponent>("UI/Exchanges/Btn_BuyStocking_Item");
    ASSERT_NE(button, nullptr);
    button->InitWithData(70);
    RunFrames(1);
    EXPECT_EQ(button->mStockingCount(), 40);
    EXPECT_TRUE(Child(button, "Bg_5th")->activeSelf());
    const auto tracked = [this] {
        const auto events = Events();
        return std::count_if(events.begin(), events.end(), [](const auto& e) { return e.first == "ChristmasBuy"; });
    };
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(69)));
    EXPECT_EQ(tracked(), 0);
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(70)));
    EXPECT_EQ(tracked(), 1);
}

TEST_F(ExchangesTest, TheRedeemCodeClaimShowsOnlyWithACodeAndDoesNothing) {
    engine::GameObject* made = OpenWindow(UI_RedeemCode_Popup::kName, "PopUp");
    RunFrames(1);
    auto* w = made ? made->GetComponent<UI_RedeemCode_Popup>() : nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->Btn_Claim));
    w->Input_Code->SetText("ABCD-1234");
    EXPECT_TRUE(Shown(w->Btn_Claim));
    // The tap has nothing to check but that it returns; clearing the text afterwards hides the
    // button again.
    w->Btn_Claim->onClick().Invoke();
    w->Input_Code->SetText("");
    EXPECT_FALSE(Shown(w->Btn_Claim));
}

}  // namespace
}  // namespace game

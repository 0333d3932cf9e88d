/*
 * Covers the supply offers for gold, equipment and upgrade materials. A test puts the pending
 * supply into the game manager where the offer needs one, opens the window with its set-up call,
 * presses the buy button and checks the deciphered payload. Where the purchase is completed, the
 * test fires the payment result itself, and the window then has to close and clear the pending
 * supply. Loops that pay more than once carry the pay count along and clear the in-flight pay id
 * between rounds.
 */
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/UI_OfferGift_UpgradeMaterial_Equip.h"
#include "screens/offers/UI_OfferGift_UpgradeMaterial_Plane.h"
#include "screens/offers/UI_OfferGift_YouNeed.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/ItemEquip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace game {
namespace {

constexpr int kWeaponTable = 3;
constexpr int kArmorTable = 4;

class SupplyOffersTest : public testsupport::ShopFixture {
protected:
    // Counts active children that carry an ItemEquip, so icons handed back or switched off drop
    // out. A null list gives 0.
    static std::size_t IconsIn(engine::Transform* list) {
        std::size_t n = 0;
        for (int i = 0; list && i < list->childCount(); ++i)
            if (list->GetChild(i)->gameObject()->activeSelf() && list->GetChild(i)->GetComponent<ItemEquip>()) ++n;
        return n;
    }
    std::string PayIdText(int kind) const { return std::to_string(Model().GetPayIdFromChargeInfoByType(kind)); }
};

TEST_F(SupplyOffersTest, GoldIsRoundedToThousandsAndNeverZero) {
    // Halves round up, so 1499 becomes 1000 and 1500 becomes 2000. The result has a floor of 1000,
    // which is why 400 and 0 give 1000 too.
    const std::pair<int, int> cases[] = {{1499, 1000}, {1500, 2000}, {400, 1000}, {0, 1000}, {25'600, 26'000}};
    for (const auto& [amount, shown] : cases) EXPECT_EQ(UI_OfferGift_YouNeed::RoundGold(amount), shown) << amount;
}

TEST_F(SupplyOffersTest, TheGoldPanelKeepsItsAmountWithoutThreeGoldRowsAndPaysIt) {
    // Two rows are one short of the three the gold amount is worked out from, so supplyGoldCount
    // has to stay at 1000.
    Model().mGoldSellDataList_.resize(2);
    auto* w = OpenOffer<UI_OfferGift_YouNeed>([](UI_OfferGift_YouNeed& o) { o.ShowGoldSupply(); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->supplyGoldCount, 1000);
    EXPECT_TRUE(Shown(w->YouNeed_CoinSAComponent));
    EXPECT_FALSE(Shown(w->YouNeed_RareEquipSAComponent));
    auto* label = w->YouNeed_CoinSAComponent->transform()->Find("Text_GoldCount")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "x1000");
    w->YouNeed_CoinSAComponent->transform()->Find("Btn_Buy")->GetComponent<engine::Button>()->onClick().Invoke();
    int payId = 0;
    ASSERT_EQ(Pays(), 1u);
    // The payload must carry the same 1000 that the label shows, and the pay id must be that of
    // kind 1.
    EXPECT_EQ(LastPayload(&payId).gold(), 1000u);
    EXPECT_EQ(payId, Model().GetPayIdFromChargeInfoByType(1));
    // Nothing in the test answers the payment by itself; this event stands for the successful
    // purchase and has to name the same product to close the window.
    Fire(RefreshGroups::kPaymentResultWithPayload, PayIdText(1));
    RunFrames(2);
    EXPECT_FALSE(IsOpenPopUp(UI_OfferGift_YouNeed::kName));
}

// Pairs merge by id; the purchase ends the pending supply, and every borrowed icon goes back to the pool.
TEST_F(SupplyOffersTest, BlueSupplyMergesEqualPiecesAndItsPurchaseEndsTheSupply) {
    struct Case {
        std::vector<std::pair<int, int>> pairs;
        std::vector<std::uint32_t> counts;
    };
    // Two different pairs give two payload entries with a count of 1 each; the same pair twice
    // gives one entry with a count of 2. The panel shows two icons in both cases, so merging
    // affects the payload and not the drawing.
    const Case cases[] = {{{{kWeaponTable, 1}, {kArmorTable, 1}}, {1, 1}},
                          {{{kWeaponTable, 1}, {kWeaponTable, 1}}, {2}}};
    // The recorded SDK calls aren't cleared between rounds, so each round expects one payment more
    // than the total so far.
    std::size_t paid = 0;
    for (const Case& c : cases) {
        gm->mEquipSupplyType_ = 1;
        gm->mSupplyEquipments_ = c.pairs;
        auto* w = OpenOffer<UI_OfferGift_YouNeed>([](UI_OfferGift_YouNeed& o) { o.ShowBlueEquipSupply(); });
        ASSERT_NE(w, nullptr);
        engine::Transform* panel = w->YouNeed_RareEquipSAComponent->transform();
        EXPECT_EQ(IconsIn(panel->Find("List")), 2u);
        panel->Find("Btn_Buy")->GetComponent<engine::Button>()->onClick().Invoke();
        ASSERT_EQ(Pays(), paid + 1);
        const PaymentItems payload = LastPayload();
        ASSERT_EQ(static_cast<std::size_t>(payload.equipments_size()), c.counts.size());
        for (std::size_t i = 0; i < c.counts.size(); ++i)
            EXPECT_EQ(payload.equipments(static_cast<int>(i)).count(), c.counts[i]);
        // Opening and paying may have recorded saves already; clearing here means the single
        // SaveSupplyInfo counted below comes from the purchase result.
        calls.clear();
        Fire(RefreshGroups::kPaymentResultWithPayload, PayIdText(0));
        RunFrames(2);
        EXPECT_FALSE(IsOpenPopUp(UI_OfferGift_YouNeed::kName));
        EXPECT_EQ(gm->mEquipSupplyType_, 0);
        EXPECT_TRUE(gm->mSupplyEquipments_.empty());
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& l) { return l.rfind("SaveSupplyInfo", 0) == 0; }),
                  1);
        EXPECT_EQ(IconsIn(panel->Find("List")), 0u);
        // Clears the in-flight purchase so that the next round can pay again.
        gm->mPurchaseInFlightPayId_ = -1;
        paid = Pays();
    }
}

TEST_F(SupplyOffersTest, PurpleSupplyUsesTheFirstPairNamesItAndIgnoresOtherProducts) {
    gm->mEquipSupplyType_ = 2;
    gm->mSupplyEquipments_ = {{kWeaponTable, 2}, {kArmorTable, 2}};  // one too many: logged, the first used
    auto* w = OpenOffer<UI_OfferGift_YouNeed>([](UI_OfferGift_YouNeed& o) { o.ShowPurpleEquipSupply(); });
    ASSERT_NE(w, nullptr);
    // Two pairs went in and one piece is listed, so the second pair is dropped and not sold along
    // with the first.
    ASSERT_EQ(w->mEquipDataList.size(), 1u);
    const std::string tip =
        w->YouNeed_EpicEquipSAComponent->transform()->Find("Text_Tip")->GetComponent<engine::Text>()->text();
    EXPECT_NE(tip.find(w->mEquipDataList[0]->mName_()), std::string::npos) << tip;
    // A leftover placeholder would mean the name was never put into the tip text.
    EXPECT_EQ(tip.find("{0}"), std::string::npos) << tip;
    // Kind 14 is another product, so its payment result must leave both the window and the pending
    // supply as they are.
    Fire(RefreshGroups::kPaymentResultWithPayload, PayIdText(14));
    RunFrames(2);
    EXPECT_TRUE(IsOpenPopUp(UI_OfferGift_YouNeed::kName));
    EXPECT_EQ(gm->mEquipSupplyType_, 2);
}

TEST_F(SupplyOffersTest, TheMaterialPackFollowsTheLevelAndSellsTheKindsMaterial) {
    // The pairs sit on both sides of each border: 30 is the last level of kind 50, 40 the last of
    // 51 and 50 the last of 52; 51 already gives 53.
    const std::pair<int, int> levels[] = {{30, 50}, {31, 51}, {40, 51}, {41, 52}, {50, 52}, {51, 53}};
    for (const auto& [level, kind] : levels) EXPECT_EQ(UI_OfferGift_UpgradeMaterial_Equip::KindOfLevel(level), kind);

    // Level 60 is above 50 and therefore sells kind 53, so that is the product whose rewards are
    // replaced before the window reads them.
    const auto product = Model().GetChargeInfoByType(53);
    ASSERT_TRUE(product);
    // Only the count of this reward reaches the offer. The item sold comes from the type given to
    // InitData, as the payload shows item 110019 with a count of 7 and no stamina.
    product->rewards = {ItemData::CreateStaminaItem(7)};
    // The pending type and level match the values given to InitData, and the purchase must set
    // both back to 0.
    gm->mEquipMTSupplyType_ = 5;
    gm->mEquipMTSupplyLv_ = 60;
    auto* w = OpenOffer<UI_OfferGift_UpgradeMaterial_Equip>(
        [](UI_OfferGift_UpgradeMaterial_Equip& o) { o.InitData(5, 60, true); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text_MaterialCount->text(), "x7");
    EXPECT_TRUE(Shown(w->Material_Skill));
    EXPECT_FALSE(Shown(w->Material_Weapon));
    const auto events = Events();
    EXPECT_NE(std::find_if(events.begin(), events.end(), [](const auto& e) { return e.first == "blocksupply4_show"; }),
              events.end());
    w->Btn_Buy->onClick().Invoke();
    ASSERT_EQ(Pays(), 1u);
    const PaymentItems payload = LastPayload();
    ASSERT_EQ(payload.goods_size(), 1);
    EXPECT_EQ(payload.goods(0).itemid(), 11u * 10000 + 19);
    EXPECT_EQ(payload.goods(0).count(), 7u);
    Fire(RefreshGroups::kPaymentResultWithPayload, PayIdText(53));
    RunFrames(2);
    EXPECT_FALSE(IsOpenPopUp(UI_OfferGift_UpgradeMaterial_Equip::kName));
    EXPECT_EQ(gm->mEquipMTSupplyType_, 0);
    EXPECT_EQ(gm->mEquipMTSupplyLv_, 0);
}

TEST_F(SupplyOffersTest, AMaterialPackOfAnUnknownKindSellsNothing) {
    auto* w = OpenOffer<UI_OfferGift_UpgradeMaterial_Equip>(
        [](UI_OfferGift_UpgradeMaterial_Equip& o) { o.InitData(0, 10, false); });
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->mMtData);
    w->Btn_Buy->onClick().Invoke();
    EXPECT_EQ(Pays(), 0u);
}

TEST_F(SupplyOffersTest, ThePlanePackSellsItsGiftTypesProductAndHidesTheStatusForTheLastTwo) {
    const auto plane = Model().GetPlayerPlaneData();
    ASSERT_TRUE(plane);
    struct Case {
        int giftType, kind;
        bool status;
    };
    std::size_t paid = 0;
    // The first and the last gift type are tried: 0 sells kind 54 with the status shown, 5 sells
    // kind 59 with it hidden.
    for (const Case c : {Case{0, 54, true}, Case{5, 59, false}}) {
        const auto product = Model().GetChargeInfoByType(c.kind);
        ASSERT_TRUE(product);
        product->rewards = {ItemData::CreateStaminaItem(3)};
        auto* w = OpenOffer<UI_OfferGift_UpgradeMaterial_Plane>(
            [&](UI_OfferGift_UpgradeMaterial_Plane& o) { o.InitData(plane, c.giftType); });
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Text_MaterialCount->text(), "x3");
        EXPECT_EQ(Shown(w->Bg_Status), c.status);
        w->Btn_Buy->onClick().Invoke();
        int payId = 0;
        ASSERT_EQ(Pays(), paid + 1);
        EXPECT_EQ(LastPayload(&payId).goods_size(), 1);
        EXPECT_EQ(payId, product->payID);
        // No payment result is fired here, so the window is closed by hand and the in-flight id is
        // cleared below before the next round pays.
        w->Leave();
        RunFrames(2);
        gm->mPurchaseInFlightPayId_ = -1;
        paid = Pays();
    }
}

}  // namespace
}  // namespace game

/*
 * Opens the two offer popups through the shop fixture, taps their buy buttons and checks the pay
 * requests, tracked events and manager fields that result. A test first puts products, owned
 * equipment or pictures in place, because the windows read them while opening. Payment results are
 * then fired as pay ids in text: a foreign id must leave the popup open and the product's own id
 * must close it. The second fixture builds on the first and adds a running offer and picture
 * files.
 */
#include "model/items/BaseEquipmentData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/Files.h"
#include "platform/engine/Texture2D.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/UI_DynamicOffer.h"
#include "screens/offers/UI_OfferGift_PerfectEpic.h"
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

class EpicAndDynamicOffersTest : public testsupport::ShopFixture {
protected:
    // Keeps child order, which lets tests check the weapon at index 0 and the armor at index 1.
    // Inactive icons are skipped and a null list gives an empty vector. The pointers are borrowed
    // from the hierarchy.
    static std::vector<ItemEquip*> Icons(engine::Transform* list) {
        std::vector<ItemEquip*> icons;
        for (int i = 0; list && i < list->childCount(); ++i)
            if (auto* icon = list->GetChild(i)->GetComponent<ItemEquip>();
                icon && list->GetChild(i)->gameObject()->activeSelf())
                icons.push_back(icon);
        return icons;
    }
    // Builds the piece from row 1 so that it differs from the row 2 pieces that SellsTwoPieces
    // puts on sale. The model's list and the caller share one object, so a test can later find it
    // there by pointer.
    std::shared_ptr<BaseEquipmentData> Yellow(int table, int level) {
        auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(table, 1);
        piece->mQualityType_ = QualityType::eYellow;
        piece->mLv_ = level;
        Model().mAllEquipmentsList_.push_back(piece);
        return piece;
    }
    // The product of `kind` sells one weapon and one armor of row 2.
    std::shared_ptr<ChargePointInfo> SellsTwoPieces(int kind) {
        // This edits the product held by the model, so call it before opening the window. The kind
        // must have a product, since the pointer is dereferenced right away.
        auto product = Model().GetChargeInfoByType(kind);
        product->rewards = {BaseItemData::CreateBaseItem<BaseEquipmentData>(kWeaponTable, 2),
                            BaseItemData::CreateBaseItem<BaseEquipmentData>(kArmorTable, 2)};
        return product;
    }
    int Tracked(const std::string& name) const {
        const auto events = Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
    }
};

// The perfect panel shows the player's best yellow weapon and armor, yet sells the product's pieces.
TEST_F(EpicAndDynamicOffersTest, ThePerfectPanelShowsTheOwnBestPiecesAndSellsTheProducts) {
    SellsTwoPieces(91);
    // Empties the player's equipment so that the three pieces below are the whole choice. The
    // level 3 weapon is there to lose against level 7.
    Model().mAllEquipmentsList_.clear();
    Yellow(kWeaponTable, 3);
    const auto best = Yellow(kWeaponTable, 7);
    const auto armor = Yellow(kArmorTable, 5);
    // The gift type is set in the opening callback and decides the panel: 1 brings up
    // Perfect_Epic, while the next test sets none and gets Epic.
    auto* w = OpenOffer<UI_OfferGift_PerfectEpic>([](UI_OfferGift_PerfectEpic& o) { o.SetGiftType(1); });
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Perfect_Epic));
    EXPECT_FALSE(Shown(w->Epic));
    auto icons = Icons(w->List1.get());
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->GetEquipData()->GetLv(), 7);
    EXPECT_EQ(icons[1]->GetEquipData()->GetGoodType(), GoodType::eAmor);
    EXPECT_EQ(Tracked("show_mythicalset"), 1);
    w->Btn_Buy1->onClick().Invoke();
    ASSERT_EQ(Pays(), 1u);
    const PaymentItems payload = LastPayload();
    ASSERT_EQ(payload.equipments_size(), 2);
    // With an id such as 3002001 the division gives 3002 and the remainder 2. A row 1 piece from
    // Yellow would give 1 and fail.
    EXPECT_EQ(payload.equipments(0).itemid() / 1000 % 1000, 2u);  // row 2: the product's piece, not the player's

    // Fetched before Leave because the strip and its icons are read again once the window has
    // closed.
    engine::Transform* list = w->List1.get();
    w->Leave();
    RunFrames(2);
    EXPECT_TRUE(Icons(list).empty());
    for (auto* icon : icons) EXPECT_FALSE(icon->GetEquipData()) << "returned to the pool once";

    // Without a yellow armor the panel shows the product's pieces.
    Model().mAllEquipmentsList_.erase(
        std::find(Model().mAllEquipmentsList_.begin(), Model().mAllEquipmentsList_.end(), armor));
    // The tap above got no payment result, so the purchase still counts as in flight; -1 clears it
    // before the window opens again.
    gm->mPurchaseInFlightPayId_ = -1;
    w = OpenOffer<UI_OfferGift_PerfectEpic>([](UI_OfferGift_PerfectEpic& o) { o.SetGiftType(1); });
    ASSERT_NE(w, nullptr);
    icons = Icons(w->List1.get());
    ASSERT_EQ(icons.size(), 2u);
    // The level 7 weapon is still owned, but one missing kind is enough to drop the player's
    // pieces altogether, so slot 0 must not show level 7.
    EXPECT_NE(icons[0]->GetEquipData()->GetLv(), best->mLv_.Value());
}

TEST_F(EpicAndDynamicOffersTest, WithoutATypeTheEpicSuitShowsAndItsPurchaseSetsOnlyItsFlag) {
    SellsTwoPieces(90);
    // Starts away from zero so that the reset after the purchase can be seen.
    gm->mPopUICycleIndex_ = 4;
    auto* w = OpenOffer<UI_OfferGift_PerfectEpic>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->Epic));
    EXPECT_FALSE(Shown(w->Perfect_Epic));
    EXPECT_EQ(Icons(w->List2.get()).size(), 2u);
    EXPECT_EQ(Tracked("show_epicset"), 1);
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(14)));
    RunFrames(1);
    EXPECT_TRUE(IsOpenPopUp(UI_OfferGift_PerfectEpic::kName));
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(90)));
    RunFrames(2);
    EXPECT_FALSE(IsOpenPopUp(UI_OfferGift_PerfectEpic::kName));
    EXPECT_TRUE(gm->mIsBuyEpicGift_);
    EXPECT_FALSE(gm->mIsBuyPerfectEpicGift_);
    EXPECT_EQ(gm->mPopUICycleIndex_, 0);
}

class DynamicOfferTest : public EpicAndDynamicOffersTest {
protected:
    void TearDown() override {
        // Persistent files outlive the test object, so each written picture is removed before the
        // base tear-down.
        for (const auto& path : written_) engine::Files::Delete(engine::FileRoot::Persistent, path);
        EpicAndDynamicOffersTest::TearDown();
    }
    DynamicOffer Offer(const std::string& url) {
        DynamicOffer offer;
        // The range spans kNow, so the offer is running. The start time matters again after a
        // purchase, when it is saved under the pay id.
        offer.set_starttime(static_cast<std::uint64_t>(kNow - 100));
        offer.set_endtime(static_cast<std::uint64_t>(kNow + 3600));
        offer.set_imageurl(url);
        offer.set_payid(static_cast<std::uint32_t>(Model().GetPayIdFromChargeInfoByType(40)));
        return offer;
    }
    // The picture of `url` where the play page puts its downloads.
    void Download(const std::string& url, const std::string& bytes) {
        // Asking GameManager for the path keeps the file where the window looks it up; the part
        // before the last slash is the folder to create first.
        const std::string path = GameManager::ActivityImagePath(url);
        engine::Files::CreateDirectory(engine::FileRoot::Persistent, path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::Files::WriteAllText(engine::FileRoot::Persistent, path, bytes));
        written_.push_back(path);
    }
    std::vector<std::string> written_;
};

TEST_F(DynamicOfferTest, AnOfferWithoutAPictureItMayReadClosesAtOnce) {
    // In turn: no file name after the slash, plain http, and a picture that was not downloaded.
    const std::string cases[] = {"https://cdn.example.com/offers/", "http://cdn.example.com/offers/a.png",
                                 "https://cdn.example.com/offers/missing.png"};
    for (const std::string& url : cases) {
        auto* w = OpenOffer<UI_DynamicOffer>([&](UI_DynamicOffer& o) { o.InitWithData(Offer(url)); });
        ASSERT_NE(w, nullptr);
        RunFrames(2);
        EXPECT_FALSE(IsOpenPopUp(UI_DynamicOffer::kName)) << url;
    }
}

TEST_F(DynamicOfferTest, ThePictureTakesItsOwnSizeAndEquipmentOfCountTwoIsPaidAsTwoPieces) {
    const std::string url = "https://cdn.example.com/offers/spring.png";
    Download(url, engine::Texture2D(320, 240).EncodeToPNG());
    DynamicOffer offer = Offer(url);
    EquipmentItem* piece = offer.add_equipments();
    piece->set_itemid(3002001);
    piece->set_count(2);
    GoodsItem* goods = offer.add_goods();
    // Works out to 110006. Goods keep their count of 5 in one payload entry, while the equipment
    // count of 2 becomes two entries of count 1.
    goods->set_itemid(11 * 10000 + 6);
    goods->set_count(5);
    auto* w = OpenOffer<UI_DynamicOffer>([&](UI_DynamicOffer& o) { o.InitWithData(offer); });
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(IsOpenPopUp(UI_DynamicOffer::kName));
    ASSERT_TRUE(w->Popup->texture());
    EXPECT_EQ(w->Popup->texture()->width(), 320);
    EXPECT_FLOAT_EQ(w->Popup->rectTransform()->sizeDelta().x, 320.0f);
    w->Btn_Buy->onClick().Invoke();
    ASSERT_EQ(Pays(), 1u);
    const PaymentItems payload = LastPayload();
    ASSERT_EQ(payload.equipments_size(), 2);
    EXPECT_EQ(payload.equipments(0).count(), 1u);
    ASSERT_EQ(payload.goods_size(), 1);
    EXPECT_EQ(payload.goods(0).count(), 5u);

    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(Model().GetPayIdFromChargeInfoByType(14)));
    RunFrames(1);
    EXPECT_TRUE(IsOpenPopUp(UI_DynamicOffer::kName));
    // Listening starts after the foreign result, so that what is heard comes from the offer's own
    // purchase.
    Listen(RefreshGroups::kCheckDynamicOffers);
    const int payId = Model().GetPayIdFromChargeInfoByType(40);
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(payId));
    RunFrames(2);
    EXPECT_FALSE(IsOpenPopUp(UI_DynamicOffer::kName));
    EXPECT_EQ(gm->mDynamicOfferPayIdLocalSaveDic_.at(payId), kNow - 100);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "CheckDynamicOffers:"), heard.end());
}

TEST_F(DynamicOfferTest, APictureThatDoesNotDecodeStaysEmpty) {
    const std::string url = "https://cdn.example.com/offers/broken.png";
    // The file exists, so the window stays open, unlike the missing-picture case; decoding the
    // text fails and the image is left without a texture.
    Download(url, "not a picture");
    auto* w = OpenOffer<UI_DynamicOffer>([&](UI_DynamicOffer& o) { o.InitWithData(Offer(url)); });
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsOpenPopUp(UI_DynamicOffer::kName));
    EXPECT_FALSE(w->Popup->texture());
}

}  // namespace
}  // namespace game

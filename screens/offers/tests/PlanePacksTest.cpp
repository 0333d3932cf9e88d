/*
 * Checks the windows and the shop entry that sell plane packs: which product is sold, how its
 * prices and rewards are shown, and what closing a window sets off. The tests write prices and
 * rewards into the model's shared product records before opening a window, so that the texts and
 * the payment payload can be compared with known values. The path runs from the record through the
 * window's texts and cells to the recorded pay call. The carousel adds ownership to this, since
 * planes already owned drop out of its offers. Closing is followed up to the call that shows an
 * ad.
 */
#include "controller/links/IUI_OfferGift_YouNeed.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneType.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "platform/ui/PointerEventData.h"
#include "protocol/Plane.pb.h"
#include "screens/links/IComeBackOffer.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/PlanePackSAComponent.h"
#include "screens/offers/UI_OfferGift_FighterPack.h"
#include "screens/offers/UI_OfferGift_FighterPack_All.h"
#include "screens/offers/UI_OfferGift_FighterPack_Dark.h"
#include "screens/offers/UI_OfferGift_FighterPack_Light.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace game {
namespace {

class PlanePacksTest : public testsupport::ShopFixture {
protected:
    // Stands in front of the fixture's helper of the same name. The tag is set inside the opening
    // callback, ahead of the first frame. The type check is made at compile time, so windows
    // without a come-back mode also compile here and simply ignore the flag.
    template <class W>
    W* Open(bool comeBack) {
        W* window = nullptr;
        OpenWindow<W>(W::kName, "PopUp", [&](W& w) {
            window = &w;
            if constexpr (std::is_base_of_v<IComeBackOffer, W>)
                if (comeBack) w.SetComeBackTag();
        });
        RunFrames(1);
        return window;
    }
    // The plane, 5000 gold and one item of count 1.
    static GiftRewardList ThreeRewards() {
        auto plane = BaseItemData::CreateBaseItem<BaseItemData>(1, static_cast<int>(PlaneType::PlaneGrey));
        auto item = ItemData::CreateStaminaItem(1);
        return {plane, ItemData::CreateGoldItem(5000), item};
    }
};

// A come-back window sells its own product but crosses out the normal product's price. The two
// original prices differ on purpose: $19.99 must appear, and the come-back product's $7.99 must
// not.
TEST_F(PlanePacksTest, ComeBackWindowsSellTheComeBackProductUnderTheNormalCrossedOutPrice) {
    struct Case {
        int normal, comeBack;
        bool grey;
    };
    // Product types of the normal and the come-back pack for the grey window, then for the dark
    // one.
    for (const Case c : {Case{34, 62, true}, Case{38, 61, false}}) {
        const auto normal = Model().GetChargeInfoByType(c.normal);
        const auto comeBack = Model().GetChargeInfoByType(c.comeBack);
        ASSERT_TRUE(normal && comeBack) << c.normal;
        // These are the model's shared records, so the changes have to be made before the window
        // opens and reads them.
        normal->price_origin = "$19.99";
        comeBack->price_origin = "$7.99";
        comeBack->rewards = ThreeRewards();
        engine::Ref<engine::Text> price, origin;
        std::shared_ptr<ChargePointInfo> sold;
        if (c.grey) {
            auto* w = Open<UI_OfferGift_FighterPack>(true);
            ASSERT_NE(w, nullptr);
            sold = w->fightPackChargePoint;
            price = w->Text_Price, origin = w->Text_Origin;
            EXPECT_TRUE(Shown(w->Text75));
            EXPECT_FALSE(Shown(w->Text50));
            w->Btn_Buy->onClick().Invoke();
        } else {
            auto* w = Open<UI_OfferGift_FighterPack_Dark>(true);
            ASSERT_NE(w, nullptr);
            sold = w->fightPackChargePoint;
            price = w->Text_Price, origin = w->Text_Origin;
            w->Btn_Buy->onClick().Invoke();
        }
        // Compares pointers: the window must hold the very record from the model and not one with
        // equal values.
        EXPECT_EQ(sold, comeBack);
        EXPECT_EQ(price->text(), comeBack->price_real);
        EXPECT_EQ(origin->text(), "$19.99");
        int payId = 0;
        // Returns the payload of the last payment and fills in the pay id it was started with.
        const PaymentItems payload = LastPayload(&payId);
        EXPECT_EQ(payId, comeBack->payID);
        // Grey in both cases, as the reward list is the same for the dark pack.
        EXPECT_EQ(payload.getplaneindex(), std::to_string(static_cast<int>(PlaneType::PlaneGrey)));
        EXPECT_EQ(payload.gold(), 5000u);
        gm->OnlineLink().OnPaymentResultWithPayload(2, payId, "");  // failed: the next purchase may start
        UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp");
        RunFrames(1);
    }
}

// A bare comma in the window, comma and blank on the page; the count only after the gold.
TEST_F(PlanePacksTest, DescriptionsDifferBetweenWindowAndShopEntry) {
    const auto light = Model().GetChargeInfoByType(82);
    ASSERT_TRUE(light);
    light->rewards = ThreeRewards();
    auto* window = Open<UI_OfferGift_FighterPack_Light>(false);
    ASSERT_NE(window, nullptr);
    const std::string desc = window->Text_Desc_1->text();
    // Three rewards are joined by two commas. The gold stands in the middle, so its count is
    // followed directly by a comma.
    EXPECT_NE(desc.find(" x5000,"), std::string::npos) << desc;
    EXPECT_EQ(desc.find(", "), std::string::npos) << desc;
    EXPECT_EQ(std::count(desc.begin(), desc.end(), ','), 2) << desc;
    EXPECT_TRUE(Shown(window->TextNew));

    auto* page = MakePage();
    ASSERT_NE(page, nullptr);
    PlanePackSAComponent* entry = nullptr;
    // The container may hold other children, so the entry is found by its component and by the
    // record it shows.
    for (int i = 0; i < page->FighterPackContent->childCount(); ++i)
        if (auto* e = page->FighterPackContent->GetChild(i)->GetComponent<PlanePackSAComponent>())
            if (e->mChargeInfo == light) entry = e;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::count(entry->mDescription.begin(), entry->mDescription.end(), ','), 2) << entry->mDescription;
    EXPECT_NE(entry->mDescription.find(" x5000, "), std::string::npos) << entry->mDescription;
    EXPECT_TRUE(
        Shown(engine::Ref<engine::GameObject>(entry->transform()->Find("Img_PlanePack_Offer_New")->gameObject())));
    // One flag for each reward cell in order: plane, gold, item. The gold's count is visible,
    // while the plane and the item of count 1 show none.
    std::vector<bool> counts;
    for (auto* cell : entry->GetComponentsInChildren<GiftItemCell>()) counts.push_back(Shown(cell->Text_Count));
    EXPECT_EQ(counts, (std::vector<bool>{false, true, false}));
}

// The grey plane is owned: light and dark are offered; turning from three rewards to two reuses two cells.
TEST_F(PlanePacksTest, TheAllPacksCarouselLeavesOutOwnedPlanesAndReusesItsCells) {
    auto& planes = Model().mAllPlaneDataDic_;
    // Marks the grey plane as owned and clears the mark on the other two. A plane missing from the
    // dictionary is skipped, not added.
    for (const PlaneType p : {PlaneType::PlaneGrey, PlaneType::PlaneDarkblade, PlaneType::PlaneLightWing})
        if (auto it = planes.find(static_cast<int>(p)); it != planes.end())
            it->second->mGotTag_ = p == PlaneType::PlaneGrey;
    Model().GetChargeInfoByType(82)->rewards = ThreeRewards();
    // Two rewards against the three of the light pack, so that turning the page leaves one cell
    // over.
    Model().GetChargeInfoByType(38)->rewards = {ItemData::CreateGoldItem(10), ItemData::CreateDiamondItem(5)};
    UI_OfferGift_FighterPack_All* window = nullptr;
    OpenWindow<UI_OfferGift_FighterPack_All>(UI_OfferGift_FighterPack_All::kName, "PopUp",
                                             [&](UI_OfferGift_FighterPack_All& w) {
                                                 window = &w;
                                                 w.SetPopByLevelFail(true);
                                             });
    RunSeconds(0.5);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->mChargeInfos.size(), 2u);
    // The light pack comes first and the dark one follows, so the window opens on the page with
    // three rewards.
    EXPECT_EQ(window->mChargeInfos[0]->index, 82);
    EXPECT_FALSE(Shown(window->Img_Fighter_Grey));
    EXPECT_TRUE(window->FighterPack_ScrollView->enabled());
    ASSERT_EQ(window->mItems.size(), 3u);
    // At the first offer there is nothing to the left, and at the last nothing to the right, so
    // the buttons swap places after one turn.
    EXPECT_FALSE(Shown(window->Btn_Left));
    EXPECT_TRUE(Shown(window->Btn_Right));

    window->Btn_Right->onClick().Invoke();
    // Two seconds give the turn time to finish before the cells and buttons are checked.
    RunSeconds(2);
    EXPECT_EQ(window->mIndex, 1);
    // The number of cells stays at three. The one without a reward is switched off, which keeps it
    // ready for a longer list.
    ASSERT_EQ(window->mItems.size(), 3u);
    EXPECT_TRUE(window->mItems[0]->gameObject()->activeSelf());
    EXPECT_TRUE(window->mItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(window->mItems[2]->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(window->Btn_Left));
    EXPECT_FALSE(Shown(window->Btn_Right));
    EXPECT_EQ(window->Price->text(), window->mChargeInfos[1]->price_real);

    window->Btn_Buy->onClick().Invoke();
    int payId = 0;
    LastPayload(&payId);
    EXPECT_EQ(payId, window->mChargeInfos[1]->payID);
    // Set to a value other than 0, so that the reset after the payment can be seen.
    gm->mPopUICycleIndex_ = 2;
    // The successful payment is announced straight to the refresh group with the pay id as text;
    // the window answers by closing.
    Fire(RefreshGroups::kPaymentResultWithPayload, std::to_string(payId));
    RunFrames(2);
    EXPECT_EQ(gm->mPopUICycleIndex_, 0);
    EXPECT_FALSE(UI_Manager::GetInstance()->GetWindow<UI_WindowBase>(UI_OfferGift_FighterPack_All::kName, "PopUp"));
}

// Only the grey window asks for the panel-closing interstitial, and only with the remote switch on.
TEST_F(PlanePacksTest, OnlyTheGreyWindowAsksForTheInterstitialOnClose) {
    auto closeAll = [] { UI_Manager::GetInstance()->RemoveAllWindowByLayerName("PopUp"); };
    // No remote ad settings: nothing shows.
    auto* bare = Open<UI_OfferGift_FighterPack>(false);
    ASSERT_NE(bare, nullptr);
    bare->Btn_Close->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(sdk->CallCount("showFullAd"), 0u);

    // Switches the closing ad on and sets the interval to 0, as the two grey cases ask for an ad
    // within a few frames of each other.
    sdk->Answer("getRemoteConfigString", std::string(R"({"inter_close_other": true, "inter_interval": 0})"));
    struct Case {
        const char* what;
        std::function<void()> close;
        std::size_t ads;
    };
    // The windows are opened inside the functions, so each opening happens in its own turn of the
    // loop and after the remote settings are in place.
    const Case cases[] = {
        {"grey, close button", [&] { Open<UI_OfferGift_FighterPack>(false)->Btn_Close->onClick().Invoke(); }, 1},
        {"grey, outside tap",
         [&] {
             engine::PointerEventData tap;
             Open<UI_OfferGift_FighterPack>(false)->Panel->OnClick(tap);
         },
         1},
        {"dark", [&] { Open<UI_OfferGift_FighterPack_Dark>(false)->Btn_Close->onClick().Invoke(); }, 0},
        {"light", [&] { Open<UI_OfferGift_FighterPack_Light>(false)->Btn_Close->onClick().Invoke(); }, 0},
    };
    for (const Case& c : cases) {
        // The recorded calls are not cleared between cases, so the ads of one case are the
        // difference from this count.
        const std::size_t before = sdk->CallCount("showFullAd");
        c.close();
        RunFrames(1);
        EXPECT_EQ(sdk->CallCount("showFullAd") - before, c.ads) << c.what;
        if (c.ads) {
            // The first argument names the placement, which tells this ad from others shown
            // through the same call.
            EXPECT_EQ(sdk->LastCall("showFullAd")->args.at(0), engine::SdkValue(std::string("PanelClose")));
        }
        // Clears the layer whether or not the close button did its work, so the next case starts
        // without leftover windows.
        closeAll();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace game

/*
 * Checks the gifts for returning players: the chest key gift, the legend packs and the choice of a
 * missing plane. The tests prepare ownership or product data, open the window through the fixture,
 * press its button or call its handler, and compare storage, payload and visible widgets. The last
 * test also replaces the asset loader's backend, so that it decides itself when a model arrives.
 * Since that backend is static, it has to be put back at the end.
 */
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/Legend_GiftSAComponent.h"
#include "screens/offers/UI_ComeBack_ChestKey.h"
#include "screens/offers/UI_ComeBack_Fighter.h"
#include "screens/offers/UI_OfferGift_LegendReappear.h"
#include "screens/offers/tests/ShopFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

class ComeBackOffersTest : public testsupport::ShopFixture {
protected:
    // A type that is not in storage counts as 0, so a test can compare before and after even if
    // the player never held the item.
    int Count(ItemType type) const {
        const auto item = Model().GetStorageItemByType(type);
        return item ? item->mCount_() : 0;
    }
};

TEST_F(ComeBackOffersTest, TheChestKeyGiftIsStoredBeforeItsDialogAndClosesTheWindow) {
    const int diamonds = Model().DiamondCount();
    const int keys = Count(ItemType::eKeyEpic);
    auto* w = OpenOffer<UI_ComeBack_ChestKey>();
    ASSERT_NE(w, nullptr);
    w->Btn_Buy->onClick().Invoke();
    // The first claim has already granted and the window is still there; a second grant would show
    // below as 2000 diamonds and 20 keys.
    w->Claim();  // a second tap in the same frame
    RunFrames(2);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 1000);
    EXPECT_EQ(Count(ItemType::eKeyEpic), keys + 10);
    EXPECT_FALSE(IsOpenPopUp(UI_ComeBack_ChestKey::kName));
    EXPECT_TRUE(IsOpenPopUp("UI_GotItem"));
}

// With the tag a row shows the normal pack's name and sells the come-back product; a count of 3 draws 3 times.
TEST_F(ComeBackOffersTest, LegendRowsSellTheComeBackProductAndDrawEachCountedReward) {
    // The normal packs and the come-back packs both get one known reward, so the payload does not
    // depend on the packaged product data.
    for (const int kind : {45, 46, 47, 63, 64, 65})
        Model().GetChargeInfoByType(kind)->rewards = {BaseItemData::CreateBaseItem<BaseItemData>(11, 12)};
    Model().GetChargeInfoByType(64)->rewards.front()->SetmCount_(3);  // three purple draws
    Model().GetChargeInfoByType(64)->price_origin = "$29.99";
    // The tag is handed over in the open callback, because it decides which product the rows are
    // built with.
    auto* w = OpenOffer<UI_OfferGift_LegendReappear>([](UI_OfferGift_LegendReappear& o) { o.SetComeBackTag(); });
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->mRows.size(), 3u);
    EXPECT_TRUE(Shown(w->Img_Offer));
    Legend_GiftSAComponent& row = *w->mRows[0];  // box 1
    engine::Transform* root = row.transform();
    // The name comes from kind 46, while the original price and the product sold come from kind
    // 64.
    EXPECT_EQ(root->Find("Text_Name")->GetComponent<engine::Text>()->text(), Model().GetChargeInfoByType(46)->name());
    EXPECT_EQ(root->Find("Btn_BuyOffer/Text_OriginalPrice")->GetComponent<engine::Text>()->text(), "$29.99");
    EXPECT_FALSE(root->Find("Btn_Buy")->gameObject()->activeSelf());
    root->Find("Btn_BuyOffer")->GetComponent<engine::Button>()->onClick().Invoke();
    int payId = 0;
    ASSERT_EQ(Pays(), 1u);
    const PaymentItems payload = LastPayload(&payId);
    EXPECT_EQ(payId, Model().GetPayIdFromChargeInfoByType(64));
    // A single reward with count 3 is drawn three times, so the row holds three results and not
    // one result with count 3.
    EXPECT_EQ(row.buyUseTempList.size(), 3u);
    std::uint32_t pieces = 0;
    // The counts are added up instead of counting entries, so equal draws that share an entry
    // still make 3.
    for (const auto& e : payload.equipments()) pieces += e.count();
    EXPECT_EQ(pieces, 3u);
    // The draws travel as equipment, so the goods list stays empty.
    EXPECT_EQ(payload.goods_size(), 0);
    // The rows stand box 0, 1, 2.
    EXPECT_EQ(w->mRows[2]->transform()->GetSiblingIndex(), 0);
}

TEST_F(ComeBackOffersTest, TheRewardInfoShowsOneLinePerRewardAndHidesTheRest) {
    auto* w = OpenOffer<UI_OfferGift_LegendReappear>();
    ASSERT_NE(w, nullptr);
    std::vector<std::shared_ptr<BaseItemData>> six, four;
    // The amounts run from 100 to 105, so each line can be told apart by its number.
    for (int i = 0; i < 6; ++i) six.push_back(ItemData::CreateGoldItem(100 + i));
    four.assign(six.begin(), six.begin() + 4);
    w->ShowRewardsInfoPanel(&six, nullptr);
    // Six rewards first and four afterwards: the six text lines are kept for reuse, and the two
    // without a reward must be hidden or they would show old text.
    w->ShowRewardsInfoPanel(&four, w->mRows[0]->transform());
    ASSERT_EQ(w->mRewardsInfoTextsList_.size(), 6u);
    const auto shown = std::count_if(w->mRewardsInfoTextsList_.begin(), w->mRewardsInfoTextsList_.end(),
                                     [](const auto& t) { return t->gameObject()->activeSelf(); });
    EXPECT_EQ(shown, 4);
    EXPECT_NE(w->mRewardsInfoTextsList_[3]->text().find(" x103"), std::string::npos);
    EXPECT_TRUE(Shown(w->Panel_Info));
    w->HideInfo();
    EXPECT_FALSE(Shown(w->Panel_Info));
}

TEST_F(ComeBackOffersTest, ThePlaneGiftOffersMissingPlanesAndGrantsTheChosenOne) {
    // The assignment takes the result of i == 2: plane 2 is owned, planes 3, 4 and 5 are missing
    // and make up the three buttons.
    for (const int i : {2, 3, 4, 5}) Model().mAllPlaneDataDic_.at(i)->mGotTag_ = i == 2;
    auto* w = OpenOffer<UI_ComeBack_Fighter>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->mButtons.size(), 3u);
    // The first missing plane is chosen on opening; the value is the plane's own index and not its
    // place among the buttons.
    EXPECT_EQ(w->mSelectedIndex, 3);
    // A marker text: if choosing plane 3 again redrew the panel, the marker would be overwritten.
    w->Text_Name->SetText("unchanged");
    w->OnPlaneItemSelected(3);
    EXPECT_EQ(w->Text_Name->text(), "unchanged");
    w->OnPlaneItemSelected(5);
    EXPECT_EQ(w->mSelectedIndex, 5);
    EXPECT_EQ(Shown(w->Bg_Skill), !Model().mAllPlaneDataDic_.at(5)->mSkillList_.empty());
    w->Btn_Buy->onClick().Invoke();
    RunFrames(2);
    EXPECT_TRUE(Model().mAllPlaneDataDic_.at(5)->mGotTag_);
    EXPECT_FALSE(IsOpenPopUp(UI_ComeBack_Fighter::kName));
}

// The shown model changes only when the next one has arrived; a plane chosen again changes nothing.
TEST_F(ComeBackOffersTest, APlaneModelReplacesTheOldOneOnlyOnArrival) {
    ASSERT_NE(gm->GetRegisterGameObject("PlaneObj_show"), nullptr);
    for (const int i : {2, 3, 4, 5}) Model().mAllPlaneDataDic_.at(i)->mGotTag_ = i == 2;
    std::vector<std::shared_ptr<engine::ResourceRequest>> pending;
    // Model requests are kept open in pending until arrive() completes them, while other types
    // complete at once without an asset. The lambda refers to a local vector, so it must not stay
    // installed after this test.
    KeyedAssetLoader::backend = [&pending](const KeyedAssetLoader::Request& r) {
        auto request = std::make_shared<engine::ResourceRequest>();
        if (r.type == typeid(engine::GameObject))
            pending.push_back(request);
        else
            request->Complete();  // icons: none
        return request;
    };
    // One ordinary prefab serves as the asset of both models; the test compares the objects made
    // from it and not their look.
    auto prefab = engine::Resources::Load<engine::GameObject>("UI/Widgets/Item_Normal");
    ASSERT_TRUE(prefab);
    // The asset must be set before Complete(), which reports the request as done; the frame
    // afterwards lets the window take the model over.
    const auto arrive = [&](std::size_t i) {
        pending.at(i)->Internal_SetAsset(prefab.get());
        pending.at(i)->Complete();
        RunFrames(1);
    };
    auto* w = OpenOffer<UI_ComeBack_Fighter>();
    ASSERT_NE(w, nullptr);
    RunFrames(1);
    // Opening the window asks for one model, that of plane 3, which is chosen by default.
    ASSERT_EQ(pending.size(), 1u);
    arrive(0);
    const engine::GameObject* first = w->mPlaneModel_.get();
    ASSERT_NE(first, nullptr);
    // Another plane of another model (the packaged planes share one showroom template).
    constexpr int other = 4;
    Model().mAllPlaneDataDic_.at(other)->mModelPath_ = Model().mAllPlaneDataDic_.at(3)->mModelPath_ + "_Other";
    w->OnPlaneItemSelected(other);
    RunFrames(1);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(w->mPlaneModel_.get(), first) << "the old model stays while the new one loads";
    arrive(1);
    EXPECT_NE(w->mPlaneModel_.get(), first);
    EXPECT_NE(w->mPlaneModel_.get(), nullptr);
    w->OnPlaneItemSelected(other);
    // The same plane again adds no request, so the number stays at the 2 from before.
    EXPECT_EQ(pending.size(), 2u);
    KeyedAssetLoader::backend = nullptr;
}

}  // namespace
}  // namespace game

/*
 * Drives the super value offer through its window and through its section of the shop page. Every
 * test first fills the model's pack list, then opens the window or makes the page, presses buttons
 * and fires payment results by hand. Outcomes are read from the drawn cells, the recorded SDK
 * calls and the recorded save calls. The position of a pack in the list matters, because the gold
 * amount of 100 plus the index tells which pack was chosen.
 */
#include "model/items/PlaneType.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/UI_OfferGift_SuperValue.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

class SuperValueTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // An empty PaymentKAC replaces whatever the model held, so a test sees just the packs it
        // adds.
        Model().mPaymentKAC_ = std::make_shared<PaymentKAC>();
    }
    // `count` packs, the first three of the normal kind, the rest small; pack i grants 100 + i gold.
    void Packs(int count) {
        auto list = std::make_shared<std::vector<KAC>>();
        for (int i = 0; i < count; ++i) {
            KAC kac;
            // The pack carries the pay id looked up for kind 81 or 92, not the kind itself; a
            // payment result is matched against that looked-up id.
            kac.set_payid(static_cast<std::uint32_t>(Model().GetPayIdFromChargeInfoByType(i < 3 ? 81 : 92)));
            kac.set_gold(static_cast<std::uint32_t>(100 + i));
            list->push_back(kac);
        }
        Model().mSuperValueGiftsList = list;
    }
    // The type is set in the creation callback, before the frame that builds the window. Type 0
    // skips the setter, so the window keeps the type it starts with.
    UI_OfferGift_SuperValue* Open(int type) {
        UI_OfferGift_SuperValue* window = nullptr;
        OpenWindow<UI_OfferGift_SuperValue>(UI_OfferGift_SuperValue::kName, "PopUp", [&](UI_OfferGift_SuperValue& w) {
            window = &w;
            if (type) w.SetSuperGiftType(type);
        });
        RunFrames(1);
        return window;
    }
    static bool IsOpen() {
        return UI_Manager::GetInstance()->GetWindow<UI_WindowBase>(UI_OfferGift_SuperValue::kName, "PopUp");
    }
    // Counts recorded calls that begin with the given text; rfind with position 0 matches only at
    // the start, so the arguments after the name don't matter.
    int Saves(const std::string& saver) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(saver, 0) == 0; }));
    }
    int Tracked(const std::string& name) const {
        const auto events = Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
    }
    // Inactive children are skipped, so hidden cells or a hidden template in the list don't count.
    // A null list gives an empty result.
    static std::vector<GiftItemCell*> Cells(engine::Transform* list) {
        std::vector<GiftItemCell*> cells;
        for (int i = 0; list && i < list->childCount(); ++i)
            if (list->GetChild(i)->gameObject()->activeSelf())
                if (auto* c = list->GetChild(i)->GetComponent<GiftItemCell>()) cells.push_back(c);
        return cells;
    }
};

TEST_F(SuperValueTest, TheSmallPackFollowsTheStageAndNeedsSixPacks) {
    Model().mAchieveStage_ = 7;
    Packs(6);
    auto* window = Open(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->mData);
    // Packs 3 to 5 are the small ones with 103 to 105 gold, so 104 means that stage 7 picks the
    // middle one.
    EXPECT_EQ(window->mData->gold(), 104u);
    EXPECT_TRUE(Shown(window->Img_Show2));
    EXPECT_FALSE(Shown(window->Img_Show));
    // The first window is closed and given two frames to go before another of the same name is
    // opened.
    window->Leave();
    RunFrames(2);

    Packs(5);
    // The first opening may already have tracked this event, so the count is compared with its
    // value here and not with zero.
    const int shows = Tracked("show_valuepack");
    window = Open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->mData);
    EXPECT_EQ(Tracked("show_valuepack"), shows);
    window->Btn_Buy->onClick().Invoke();
    EXPECT_EQ(Pays(), 0u);
}

TEST_F(SuperValueTest, EquipmentCountsAsPiecesAndTheDescriptionJoinsWithABareComma) {
    Packs(3);
    KAC& pack = (*Model().mSuperValueGiftsList)[0];
    pack.set_diamond(1);
    EquipmentItem* piece = pack.add_equipments();
    piece->set_itemid(3002001);
    piece->set_count(3);
    auto* window = Open(0);
    ASSERT_NE(window, nullptr);
    const auto cells = Cells(window->mList_);
    // 100 gold and 1 diamond take one cell each, while equipment with a count of 3 takes three: 1
    // + 1 + 3 = 5.
    ASSERT_EQ(cells.size(), 5u);  // gold, diamonds, three pieces
    EXPECT_TRUE(Shown(cells[0]->Text_Count));
    EXPECT_FALSE(Shown(cells[1]->Text_Count));  // a count of 1
    EXPECT_FALSE(Shown(cells[2]->Text_Count));  // equipment
    const std::string desc = window->Text_Desc_1->text();
    // Five entries need four separators, so the pieces are listed singly in the text as well.
    EXPECT_EQ(std::count(desc.begin(), desc.end(), ','), 4) << desc;
    EXPECT_EQ(desc.find(", "), std::string::npos) << desc;
    EXPECT_NE(desc.find(" x100,"), std::string::npos) << desc;
    EXPECT_EQ(desc.find(" x1,"), std::string::npos) << desc;
    EXPECT_TRUE(Shown(window->Img_Show));
}

// From the lost-stage pop-up the purchase resets the pop-up cycle and saves; from the play page it only closes.
TEST_F(SuperValueTest, TheSmallPacksPurchaseClosesAndResetsTheCycleOnlyFromTheLostStage) {
    Model().mAchieveStage_ = 1;
    Packs(6);
    const std::string small = std::to_string(Model().GetPayIdFromChargeInfoByType(92));
    struct Case {
        int type;
        int cycleAfter;
        int saves;
    };
    for (const Case c : {Case{2, 0, 1}, Case{0, 3, 0}}) {
        // Starting from 3 makes both outcomes visible: a reset gives 0, and an untouched index
        // stays 3.
        gm->mPopUICycleIndex_ = 3;
        auto* window = Open(c.type);
        ASSERT_NE(window, nullptr);
        // The type is changed after the window is built, so the pack chosen at opening stays while
        // the purchase result is handled as for type 2.
        if (c.type == 0) window->mType_ = 2;  // the play page opens the normal pack; the small one closes itself
        ASSERT_TRUE(window->mData);
        window->Btn_Buy->onClick().Invoke();
        calls.clear();  // paying keeps the pending payment in the save
        Fire(RefreshGroups::kPaymentResultWithPayload, small);
        RunFrames(2);
        EXPECT_FALSE(IsOpen()) << c.type;
        EXPECT_EQ(gm->mPopUICycleIndex_, c.cycleAfter) << c.type;
        EXPECT_EQ(Saves("SaveOtherInfo"), c.saves) << c.type;
    }
}

TEST_F(SuperValueTest, APackWhoseProductIsMissingIsNeitherDrawnNorPaid) {
    // The list is valid and only the first pack's pay id is replaced, so the missing product alone
    // accounts for the empty list and the ignored button.
    Packs(3);
    (*Model().mSuperValueGiftsList)[0].set_payid(999'999);
    auto* window = Open(0);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Cells(window->mList_).empty());
    window->Btn_Buy->onClick().Invoke();
    EXPECT_EQ(Pays(), 0u);
}

TEST_F(SuperValueTest, TheShopSectionShowsWithAllFighterPlanesAndPaysOnce) {
    Packs(3);
    // The planes are marked as owned before the page is made, because the section is checked for
    // as soon as the page has run its frame. A plane absent from the dictionary is passed over.
    for (const PlaneType p : {PlaneType::PlaneGrey, PlaneType::PlaneDarkblade, PlaneType::PlaneLightWing})
        if (auto it = Model().mAllPlaneDataDic_.find(static_cast<int>(p)); it != Model().mAllPlaneDataDic_.end())
            it->second->mGotTag_ = true;
    auto* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isSuperValueGiftInit);
    EXPECT_TRUE(Shown(page->SuperValueGroup));
    EXPECT_EQ(Cells(page->Btn_SuperValue->transform()->Find("SuperValueList")).size(), 1u);
    // A second refresh must leave one active cell, which shows that redrawing doesn't pile up
    // cells.
    Fire(RefreshGroups::kCheckSuperValueGift_Refresh);
    RunFrames(1);
    EXPECT_EQ(Cells(page->Btn_SuperValue->transform()->Find("SuperValueList")).size(), 1u);
    page->Btn_SuperValue->onClick().Invoke();
    EXPECT_EQ(Pays(), 1u);
    EXPECT_EQ(LastPayload().gold(), 100u);
}

}  // namespace
}  // namespace game

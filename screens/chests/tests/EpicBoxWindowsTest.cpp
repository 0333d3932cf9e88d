/*
 * These tests open the epic box's claim, hint and rule windows on their own and press their
 * buttons. What a claim did is read from gm's claimed indexes, the number of pieces in the model
 * and the refresh messages heard. Listen has to come before the click whose messages are checked.
 */
#include "model/items/BaseEquipmentData.h"
#include "screens/chests/UI_MainShop_ChestEquip_Claim.h"
#include "screens/chests/UI_MainShop_Epicbox_Rule.h"
#include "screens/chests/UI_Tips_MainShop_EpicChest.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <vector>

namespace game {
namespace {

using testsupport::ShopFixture;

// The count epic box's windows on the packaged milestones (goals 10, 30, 60, 100).
class EpicBoxWindowsTest : public ShopFixture {
protected:
    // Opens the claim window for the first piece of a milestone, with an index counted from 0. It
    // returns null without opening anything when the milestone is past the list or has no
    // equipment. The window's address is caught in the setup callback, before it is filled, and
    // one frame then lets it settle.
    UI_MainShop_ChestEquip_Claim* OpenClaim(int milestone) {
        const auto& list = Model().GetShopEpicAwardList();
        if (milestone >= static_cast<int>(list.size()) || list[milestone].mEquipList_.empty()) return nullptr;
        UI_MainShop_ChestEquip_Claim* claim = nullptr;
        OpenWindow<UI_MainShop_ChestEquip_Claim>(UI_MainShop_ChestEquip_Claim::kName, "PopUp",
                                                 [&](UI_MainShop_ChestEquip_Claim& w) {
                                                     claim = &w;
                                                     w.InitWithData(list[milestone].mEquipList_.front(), milestone);
                                                 });
        RunFrames(1);
        return claim;
    }
    std::size_t Pieces() { return Model().GetAllEquipmentList().size(); }
};

TEST_F(EpicBoxWindowsTest, ConfirmingTwiceClaimsOnceWithOneIndexAndOnePiece) {
    gm->mLuckyEpicBoxOpenCount_ = 30;
    gm->mLuckyEpicBoxGetAllTimes_ = 0;
    gm->mLuckyEpicBoxRewardGettedIndexs_.clear();
    Listen(RefreshGroups::kRefreshCountEipcBoxState);
    const std::size_t pieces = Pieces();
    auto* claim = OpenClaim(1);
    ASSERT_TRUE(claim);
    // The clicks follow each other without a frame between them, so the second reaches a window
    // that has not yet been taken down. One index, one piece and one refresh message must come out
    // of the two.
    Click(claim->Btn_Confirm);
    Click(claim->Btn_Confirm);
    RunFrames(2);
    EXPECT_EQ(gm->mLuckyEpicBoxRewardGettedIndexs_, std::vector<int>{1});
    EXPECT_EQ(Pieces(), pieces + 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "RefreshCountEipcBoxState:"), 1);
    EXPECT_TRUE(Window("UI_GotItem"));

    // A milestone not reached claims nothing, whatever the window is given.
    auto* early = OpenClaim(2);
    ASSERT_TRUE(early);
    Click(early->Btn_Confirm);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_MainShop_ChestEquip_Claim::kName));
    EXPECT_EQ(gm->mLuckyEpicBoxRewardGettedIndexs_, std::vector<int>{1});
}

TEST_F(EpicBoxWindowsTest, TheHintLeadsToTheShopsChestBlock) {
    Listen(RefreshGroups::kTopbar_SkipToPage);
    Listen(RefreshGroups::kUpdateShopUI_ScrollTo);
    auto* tips = Open<UI_Tips_MainShop_EpicChest>(UI_Tips_MainShop_EpicChest::kName);
    ASSERT_TRUE(tips);
    Click(tips->Btn_Go);
    RunFrames(2);
    // The whole list is compared, so the order matters too: first the switch to the page, then the
    // scroll to the block, and no other message from these two groups.
    EXPECT_EQ(heard, (std::vector<std::string>{"Topbar_SkipToPage:0", "UpdateShopUI_ScrollTo:4"}));
    EXPECT_FALSE(Window(UI_Tips_MainShop_EpicChest::kName));
    auto* rule = Open<UI_MainShop_Epicbox_Rule>(UI_MainShop_Epicbox_Rule::kName);
    ASSERT_TRUE(rule);
    Click(rule->Btn_Close);
    RunFrames(2);
    EXPECT_FALSE(Window(UI_MainShop_Epicbox_Rule::kName));
}

}  // namespace
}  // namespace game

/*
 * These tests follow the count epic box in the shop's chest block, from its progress bar and event
 * window to picking and claiming a milestone's equipment. Progress lives in the shared gm fields,
 * the event's times in the model's record, and the block is expected to mirror both. A test
 * therefore sets the open count, and any change to the event times, before Block() builds the
 * page. After that, changes reach the block through refresh messages, clicks and page steps.
 */
#include "model/items/BaseEquipmentData.h"
#include "platform/anim/SkeletonGraphic.h"
#include "protocol/Plane.pb.h"
#include "screens/chests/Icon_OpenCountChestSAComponent.h"
#include "screens/chests/ItemEpicEquipSAComponent.h"
#include "screens/chests/ShopChestBlock.h"
#include "screens/chests/UI_MainShop_ChestEquip_Claim.h"
#include "screens/offers/tests/ShopFixture.h"
#include "ui/RefreshGroups.h"

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testsupport::ShopFixture;

// The count epic box in the shop page's chest block, on the packaged milestones (goals 10, 30, 60, 100).
class CountEpicBoxTest : public ShopFixture {
protected:
    // Starts from an event that opened 10 seconds ago and ends in 100, with no cycle finished and
    // nothing claimed. The record holds milliseconds while the test clock counts seconds, and the
    // cast comes before the multiplication so that the product is formed in 64 bits.
    void SetUp() override {
        ShopFixture::SetUp();
        gm->mEquipMenuOpenTag_ = true;
        gm->mOpenTreasureBoxTag_ = true;
        gm->mLuckyEpicBoxGetAllTimes_ = 0;
        gm->mLuckyEpicBoxRewardGettedIndexs_.clear();
        auto record = std::make_shared<LuckyEpicBox>();
        record->set_starttime(static_cast<std::uint64_t>(kNow - 10) * 1000);
        record->set_endtime(static_cast<std::uint64_t>(kNow + 100) * 1000);
        Model().mLuckyEpicBoxData = record;
    }
    // Builds the page and finds its chest block, even an inactive one. The result is null when the
    // page or its treasure group is missing, so callers assert it before use. The page is kept
    // because the tests step it by hand.
    ChestBlockSAComponent* Block() {
        page = MakePage();
        ChestBlockSAComponent* block = page && page->TreasureGroup
                                           ? page->TreasureGroup->GetComponentInChildren<ChestBlockSAComponent>(true)
                                           : nullptr;
        RunFrames(1);
        return block;
    }
    // Only active icons are collected, and their position in the result is used as the milestone's
    // index.
    std::vector<Icon_OpenCountChestSAComponent*> Icons(ChestBlockSAComponent& block) {
        std::vector<Icon_OpenCountChestSAComponent*> icons;
        for (auto* icon : block.Obj_EpicBoxIcons->GetComponentsInChildren<Icon_OpenCountChestSAComponent>(false))
            icons.push_back(icon);
        return icons;
    }
    std::vector<ItemEpicEquipSAComponent*> Awards(ChestBlockSAComponent& block) {
        std::vector<ItemEpicEquipSAComponent*> awards;
        for (auto* a : block.Obj_EpicAwardList->GetComponentsInChildren<ItemEpicEquipSAComponent>(false))
            awards.push_back(a);
        return awards;
    }
    // Names the animation playing on track 0, which is how an icon tells its state; an idle track
    // gives an empty string.
    static std::string Animation(Icon_OpenCountChestSAComponent& icon) {
        auto* skeleton = icon.Obj_Skelo->GetComponent<engine::SkeletonGraphic>();
        const engine::TrackEntry* entry = skeleton->animationState()->GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    const std::vector<ShopEpicAwardData>& Milestones() { return Model().GetShopEpicAwardList(); }

    Page_ShopSAComponent* page = nullptr;
};

TEST_F(CountEpicBoxTest, TheBoxShowsTheCycleWhileTheEventRunsAndHidesAtItsEnd) {
    gm->mLuckyEpicBoxOpenCount_ = 25;
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    EXPECT_TRUE(Shown(block->Obj_EpicBox));
    EXPECT_TRUE(Shown(block->Text_EpicTitle));
    EXPECT_FALSE(Shown(block->Text_ChestTitle));
    EXPECT_FALSE(Shown(block->Panel_EpicAwards));
    auto icons = Icons(*block);
    ASSERT_EQ(icons.size(), Milestones().size());
    // 25 opens of goals 10, 30, 60, 100: one milestone passed, so 2/4 of the bar × 25/30.
    EXPECT_FLOAT_EQ(block->Slider_EpicBox->value(), 2.0f / 4.0f * 25.0f / 30.0f);
    // Only the first goal, 10, is within the 25 opens, so icon 0 plays bx3 and the other three
    // play bx1.
    const char* goals[] = {"x10", "x30", "x60", "x100"};
    for (std::size_t m = 0; m < icons.size(); ++m) {
        EXPECT_EQ(icons[m]->Text_Goal->text(), goals[m]) << m;
        EXPECT_EQ(Animation(*icons[m]), m == 0 ? "bx3" : "bx1") << m;
        EXPECT_TRUE(Shown(icons[m]->Btn_Box)) << m;
    }
    EXPECT_NE(block->Text_EpicBoxOpenCount->text().find("25"), std::string::npos);

    // Ten legend chests opened at once: the count and the reached milestone show at once.
    gm->CheckToAddOpenCount(10);
    EXPECT_NE(block->Text_EpicBoxOpenCount->text().find("35"), std::string::npos);
    EXPECT_EQ(Animation(*icons[1]), "bx3");

    page->Step(1.1f);
    EXPECT_FALSE(block->Text_EpicBoxTime->text().empty());
    // One second past the end of the event. The step that follows lets the block notice it and
    // give the title back to the ordinary chest.
    SetNow(kNow + 101);
    page->Step(1.1f);
    EXPECT_FALSE(Shown(block->Obj_EpicBox));
    EXPECT_TRUE(Shown(block->Text_ChestTitle));
}

TEST_F(CountEpicBoxTest, AnEventNotYetOpenShowsTheBoxOnceItsWindowOpens) {
    Model().mLuckyEpicBoxData->set_starttime(static_cast<std::uint64_t>(kNow + 5) * 1000);
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    EXPECT_FALSE(Shown(block->Obj_EpicBox));
    // A step without moving the clock comes first, to show that the box waits for the start time
    // and does not simply appear on the first refresh.
    page->Step(1.1f);
    EXPECT_FALSE(Shown(block->Obj_EpicBox));
    SetNow(kNow + 6);
    page->Step(1.1f);
    EXPECT_TRUE(Shown(block->Obj_EpicBox));
}

TEST_F(CountEpicBoxTest, AReachedMilestoneIsPickedAndClaimedOnceFromItsPanel) {
    // Exactly the second goal, so this also checks that a milestone counts as reached when the
    // opens equal it.
    gm->mLuckyEpicBoxOpenCount_ = 30;
    ChestBlockSAComponent* block = Block();
    ASSERT_TRUE(block);
    auto icons = Icons(*block);
    ASSERT_GE(icons.size(), 3u);
    const auto& choices = Milestones()[1].mEquipList_;
    ASSERT_GE(choices.size(), 2u);

    Fire(RefreshGroups::kShowCountEipcBoxAwards, "9");  // no such milestone
    EXPECT_FALSE(Shown(block->Panel_EpicAwards));
    Click(icons[1]->Btn_Box);
    RunFrames(2);
    ASSERT_TRUE(Shown(block->Panel_EpicAwards));
    EXPECT_TRUE(Shown(block->Btn_SelectEquip_Claim));
    EXPECT_FALSE(Shown(block->Btn_SelectEquip_Unfinished));
    EXPECT_TRUE(Shown(block->Img_EpicArrow2));
    ASSERT_EQ(Awards(*block).size(), choices.size());
    EXPECT_NE(block->Text_EpicEquipDesc->text().find(choices[0]->mName_()), std::string::npos);

    Fire(RefreshGroups::kCountEipcBoxSelectAwardEquip, "1");
    EXPECT_NE(block->Text_EpicEquipDesc->text().find(choices[1]->mName_()), std::string::npos);
    EXPECT_TRUE(Shown(Awards(*block)[1]->Img_Chosen));
    EXPECT_FALSE(Shown(Awards(*block)[0]->Img_Chosen));
    Fire(RefreshGroups::kCountEipcBoxSelectAwardEquip, "one");  // unreadable: the first award
    EXPECT_NE(block->Text_EpicEquipDesc->text().find(choices[0]->mName_()), std::string::npos);
    // Goes back to the second award so that the claim is made on something other than the default.
    // The claim window's data then shows that the selection was passed on.
    Fire(RefreshGroups::kCountEipcBoxSelectAwardEquip, "1");

    // The number of pieces owned before the claim, against which exactly one more is expected.
    const std::size_t pieces = Model().GetAllEquipmentList().size();
    Click(block->Btn_SelectEquip_Claim);
    RunFrames(1);
    auto* claim = UI_Manager::GetInstance()->GetWindow<UI_MainShop_ChestEquip_Claim>(
        UI_MainShop_ChestEquip_Claim::kName, "PopUp");
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->mData, choices[1]);
    // Both clicks land before a frame runs, while the window still exists. The second must add
    // neither an index nor a piece.
    Click(claim->Btn_Confirm);
    Click(claim->Btn_Confirm);
    RunFrames(2);
    EXPECT_EQ(gm->mLuckyEpicBoxRewardGettedIndexs_, std::vector<int>{1});
    EXPECT_EQ(Model().GetAllEquipmentList().size(), pieces + 1);
    EXPECT_FALSE(Shown(block->Panel_EpicAwards));
    EXPECT_FALSE(Shown(icons[1]->Btn_Box));
    EXPECT_EQ(Animation(*icons[1]), "bx5");

    // A milestone not reached offers only the pending button.
    Click(icons[2]->Btn_Box);
    RunFrames(2);
    EXPECT_TRUE(Shown(block->Btn_SelectEquip_Unfinished));
    EXPECT_FALSE(Shown(block->Btn_SelectEquip_Claim));
    EXPECT_FALSE(Shown(block->Text_SelectEquip_Claimed));
}

}  // namespace
}  // namespace game

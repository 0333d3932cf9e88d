/*
 * Runs the lucky chest window through choosing a prize, opening boxes and resetting the board. The
 * choice and the box records in GameManager are set before the window opens, because the window
 * builds its board from them. Checks then compare those records, the gold and diamond counts and
 * what the window shows. Random draws are scripted just before a box is opened, so a result does
 * not vary between runs.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "screens/offers/tests/ShopFixture.h"
#include "screens/shop/UI_LuckyChest.h"
#include "ui/UI_Manager.h"

namespace game {
namespace {

using testsupport::ShopFixture;

class UI_LuckyChestTest : public ShopFixture {
protected:
    // Puts kNow inside the chest's time span, with 100 s gone and 3600 s left, and leaves no
    // choice (-1) and no opened box. A test that needs a running board overwrites the index and
    // records before Open.
    void SetUp() override {
        ShopFixture::SetUp();
        gm->mLuckyChestStartTime = kNow - 100;
        gm->mLuckyChestEndTime = kNow + 3600;
        gm->mLuckyChestIndex = -1;
        gm->mLuckyChestRecordIndexDic.clear();
    }
    // Brings the stock to exactly `count` by adding or consuming the difference, so Diamonds(1000)
    // after Diamonds(399) adds 601; an equal count changes nothing.
    void Diamonds(int count) {
        const int now = Model().DiamondCount();
        if (count > now) Model().AddItemToStorage(ItemType::eDiamond, count - now, false);
        if (count < now) Model().ConsumeStorageItem(ItemType::eDiamond, now - count, false, "");
    }
    // Reads the badge's own active flag. A null box or an absent badge also gives false, so a
    // false result alone does not prove that the badge exists.
    static bool BadgeShown(engine::GameObject* box, const char* badge) {
        engine::Transform* t = box ? box->transform()->Find(badge) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
};

TEST_F(UI_LuckyChestTest, TheFirstBoxIsRecordedGrantedAndSavedBeforeItsAnimation) {
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(Shown(chest->Img_Choice));
    EXPECT_EQ(gm->mLuckychestOpenTag_, gm->mLuckyChestEndTime) << "the new-mark is cleared";
    chest->RefreshGroupInfo(2);
    chest->SelectEquip(1);
    chest->SelectEquip(7);
    EXPECT_EQ(chest->mSelectdIndex, 1) << "an index outside the shown group is ignored";
    EXPECT_FALSE(chest->Text_EquipDesc->text().empty());
    Click(chest->Btn_Select);
    // The choice is stored as group * 10 + index: group 2 with prize 1 gives 21.
    EXPECT_EQ(gm->mLuckyChestIndex, 21);
    ASSERT_EQ(chest->mSkeloBoxDic.size(), 9u);
    for (const auto& [p, box] : chest->mSkeloBoxDic) {
        EXPECT_TRUE(BadgeShown(box, "Img_BgVideo")) << p;
        EXPECT_FALSE(BadgeShown(box, "Img_BgGem")) << p;
    }

    chest->PayBox(4);
    RunFrames(1);
    ASSERT_TRUE(Window("UI_Video_AdOrTickets")) << "the board's first box is paid by video or ticket";
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_Video_AdOrTickets", true);
    RunSeconds(1);
    EXPECT_TRUE(gm->mLuckyChestRecordIndexDic.empty()) << "a chooser closed unpaid records nothing";

    // What the ad-or-ticket chooser fires once paid; r = 0 draws reward 1 (the grand prize weighs 0 at first).
    const int gold = Model().GoldCount();
    engine::Random::Script({0.0});
    Fire("LuckyChest_ReqReward", "4");
    // Key 4 is the box, value 1 the reward drawn. No frame has run since the event, so the record
    // and the gold below must both be set inside the event's handling.
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic, (std::map<int, int>{{4, 1}}));
    EXPECT_EQ(Model().GoldCount(), gold + 5000) << "granted with the record, not after the animation";
    Fire("LuckyChest_ReqReward", "4");
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic.size(), 1u) << "an open box is not drawn twice";
    RunSeconds(1.5);
    // The chest window's order is capped; the dialog of its reward lies above it.
    auto* got = UI_Manager::GetInstance()->GetWindow<UI_WindowBase>("UI_GotItem", "PopUp");
    ASSERT_TRUE(got);
    EXPECT_LE(chest->GetComponent<engine::Canvas>()->sortingOrder(), 80);
    EXPECT_GE(got->GetComponent<engine::Canvas>()->sortingOrder(), 100);
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", UI_LuckyChest::kName, true);
    RunSeconds(2);
    EXPECT_EQ(Model().GoldCount(), gold + 5000) << "closing mid-opening keeps the reward once";
}

TEST_F(UI_LuckyChestTest, AReopenedBoardKeepsItsRewardsAndPricesLaterBoxesInDiamonds) {
    // 23 decodes to group 2, prize 3, the two values checked below.
    gm->mLuckyChestIndex = 23;
    gm->mLuckyChestRecordIndexDic = {{0, 3}, {5, 2}};
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->mGroupIndex, 2);
    EXPECT_EQ(chest->mSelectdIndex, 3);
    EXPECT_FALSE(Shown(chest->Img_Choice));
    EXPECT_EQ(chest->mOpenCount, 2);
    EXPECT_EQ(chest->Text_OpenCount->text(), "2/9");
    EXPECT_EQ(chest->mRewardItemDic.size(), 2u);
    // The map holds only unopened boxes: nine less the recorded 0 and 5 leaves seven.
    ASSERT_EQ(chest->mSkeloBoxDic.size(), 7u);
    EXPECT_TRUE(BadgeShown(chest->mSkeloBoxDic[1], "Img_BgGem"));
    EXPECT_FALSE(BadgeShown(chest->mSkeloBoxDic[1], "Img_BgVideo"));
    EXPECT_FALSE(chest->Btn_Reset->interactable()) << "reset only from six openings";

    // One diamond short of the price of 400, which the drop from 1000 to 600 below shows.
    Diamonds(399);
    chest->PayBox(1);
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic.size(), 2u) << "too few diamonds: nothing recorded";
    EXPECT_EQ(Model().DiamondCount(), 399);
    Diamonds(1000);
    engine::Random::Script({0.0});
    chest->PayBox(1);
    EXPECT_EQ(Model().DiamondCount(), 600);
    EXPECT_EQ(gm->mLuckyChestRecordIndexDic.size(), 3u);
    RunSeconds(1.5);
    EXPECT_EQ(chest->mOpenCount, 3);
    EXPECT_TRUE(Window("UI_GotItem"));
}

TEST_F(UI_LuckyChestTest, ResetFromSixOpeningsReturnsToTheChoice) {
    // 0 is a real choice, group 0 with prize 0, which is why "nothing chosen" has to be -1. Six
    // records are the fewest that enable the reset.
    gm->mLuckyChestIndex = 0;
    gm->mLuckyChestRecordIndexDic = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
    UI_LuckyChest* chest = Open<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->Btn_Reset->interactable());
    Click(chest->Btn_Reset);
    RunFrames(1);
    auto* hint = UI_Manager::GetInstance()->GetWindow<UI_LuckyChest_Reset_Hint>(UI_LuckyChest_Reset_Hint::kName);
    ASSERT_TRUE(hint);
    // The chest's own button only opens the hint; the button of the same name in the hint carries
    // out the reset.
    Click(hint->Btn_Reset);
    RunSeconds(1);
    EXPECT_TRUE(gm->mLuckyChestRecordIndexDic.empty());
    EXPECT_EQ(gm->mLuckyChestIndex, -1);
    RunSeconds(1);
    // The window is looked up again by name, because the reset replaces the board and the earlier
    // `chest` pointer may no longer be valid.
    auto* again = UI_Manager::GetInstance()->GetWindow<UI_LuckyChest>(UI_LuckyChest::kName);
    ASSERT_TRUE(again) << "the chest reopens on the choice";
    EXPECT_TRUE(Shown(again->Img_Choice));
    EXPECT_TRUE(again->mSkeloBoxDic.empty());
}

}  // namespace
}  // namespace game

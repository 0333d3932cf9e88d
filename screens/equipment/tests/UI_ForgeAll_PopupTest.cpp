/*
 * Checks how the fuse-all pop-up sorts stored armor into groups of three, and what is left after
 * they are fused. The fixture empties the equipment storage and finds a fusible armor row, and
 * each test stores the levels it needs before opening, since the groups are expected right after
 * that. Results are read from the pop-up's lists and then from the storage itself.
 */
#include "screens/equipment/ForgeAll_ItemSAComponent.h"
#include "screens/equipment/UI_ForgeAll_Popup.h"
#include "screens/equipment/tests/EquipmentScreensTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class UI_ForgeAll_PopupTest : public equipmenttest::EquipmentScreensTest {
protected:
    void SetUp() override {
        EquipmentScreensTest::SetUp();
        // Pieces left in storage could form groups of their own and spoil the counts.
        EmptyEquipment();
        for (int r = 0; auto probe = Model().CreateBaseItem(ItemTable::kArmor, r, 1, 1, 0); ++r)
            if (std::dynamic_pointer_cast<BaseEquipmentData>(probe)->mForgeIndex_ >= 0) {
                row = r;
                break;
            }
    }
    UI_ForgeAll_Popup* OpenAll() {
        auto* all = Open<UI_ForgeAll_Popup>(UI_ForgeAll_Popup::kName);
        RunFrames(2);
        return all;
    }
    int row = 0;
};

TEST_F(UI_ForgeAll_PopupTest, SevenOfOneBaseGiveTwoGroupsWithTheHighestLevelFirst) {
    // Seven pieces make two full groups of three with one over.
    const int levels[] = {1, 3, 5, 1, 1, 1, 1};
    for (const int level : levels) Stored(ItemTable::kArmor, row, level);
    auto& storage = Model().GetAllEquipmentList();
    // Kept as a pointer to the level-5 piece, the third one stored, to recognise it at the head of
    // its group.
    const auto five = storage[2];
    UI_ForgeAll_Popup* all = OpenAll();
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->mForgeDatasList.size(), 2u) << "the seventh is left out";
    // The walk runs from the storage's end: the second group is the first three stored, 5 leading.
    EXPECT_EQ(all->mForgeDatasList[1][0], five);
    EXPECT_EQ(all->mGoalDataList[1]->mLv_.Value(), 5);
    EXPECT_EQ(all->mForgeItemList.size(), 2u);
    EXPECT_TRUE(Shown(all->Btn_Confirm));
    // The confirm button needs at least one ticked group: it goes when both are off and returns
    // with the first one ticked.
    all->mForgeItemList[0]->Toggle->SetIsOn(false);
    all->mForgeItemList[1]->Toggle->SetIsOn(false);
    EXPECT_FALSE(Shown(all->Btn_Confirm));
    all->mForgeItemList[1]->Toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(all->Btn_Confirm));
}

// Fusing the last groups leaves nothing to list: the pop-up goes by itself and the dialog stays.
TEST_F(UI_ForgeAll_PopupTest, FusingTheLastGroupClosesThePopUpAndLeavesTheDialog) {
    for (int i = 0; i < 3; ++i) Stored(ItemTable::kArmor, row, i == 1 ? 3 : 1);
    const int gold = Model().mGold.Value();
    bool refreshed = false;
    UI_ForgeAll_Popup* all = OpenAll();
    ASSERT_NE(all, nullptr);
    all->SetRefreshCall([&refreshed] { refreshed = true; });
    all->Btn_Confirm->onClick().Invoke();
    RunFrames(2);
    EXPECT_TRUE(refreshed);
    EXPECT_FALSE(Window(UI_ForgeAll_Popup::kName));
    EXPECT_TRUE(Window("UI_GotItem"));
    // Levels 1, 3 and 1 go in and one piece comes out, at the highest level, 3.
    ASSERT_EQ(Model().GetAllEquipmentList().size(), 1u);
    EXPECT_EQ(Model().GetAllEquipmentList().front()->mLv_.Value(), 3);
    EXPECT_EQ(Model().mGold.Value(), gold) << "the level-3 piece led: the level-1 ones paid nothing";
}

}  // namespace
}  // namespace game

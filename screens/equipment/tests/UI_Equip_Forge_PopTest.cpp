/*
 * Plays the fuse dialog from opening to closing and checks what the player sees against what the
 * model holds. The fixture finds an armor row that can be fused, stores three pieces of it and
 * opens the dialog with them. The tests then let frames or seconds pass, since the show unfolds
 * over time and the way out appears late. Gold and the equipment count are read before and after,
 * to tell a change made by the fuse from one made by a window.
 */
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/equipment/Info_Item_Forge_BaseSAComponent.h"
#include "screens/equipment/Info_Item_Forge_LevelSAComponent.h"
#include "screens/equipment/Info_Item_Forge_NewSAComponent.h"
#include "screens/equipment/UI_Equip_Forge_Pop.h"
#include "screens/equipment/tests/EquipmentScreensTest.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Op = UI_Equip_Forge_Pop::OperationType;

class UI_Equip_Forge_PopTest : public equipmenttest::EquipmentScreensTest {
protected:
    // Three of the first fusible armor row, at the given levels.
    std::vector<std::shared_ptr<BaseEquipmentData>> Three(int l1, int l2, int l3) {
        // Walks the armor rows from 0 and stops at the first whose mForgeIndex_ is zero or more. A
        // null probe also ends the walk, with row past the last piece, so the item data must hold
        // a fusible armor row for these tests to mean anything.
        int row = 0;
        while (auto probe = Model().CreateBaseItem(ItemTable::kArmor, row, 1, 1, 0)) {
            if (std::dynamic_pointer_cast<BaseEquipmentData>(probe)->mForgeIndex_ >= 0) break;
            ++row;
        }
        return {Stored(ItemTable::kArmor, row, l1), Stored(ItemTable::kArmor, row, l2),
                Stored(ItemTable::kArmor, row, l3)};
    }
    // InitWithData performs the fuse before this returns: the tests read the goal piece and the
    // refund list straight afterwards, with no frames of their own in between.
    UI_Equip_Forge_Pop* Pop(const std::vector<std::shared_ptr<BaseEquipmentData>>& list, Op op) {
        auto* pop = Open<UI_Equip_Forge_Pop>(UI_Equip_Forge_Pop::kName);
        if (pop) pop->InitWithData(list, op, true);
        return pop;
    }
};

// The fuse happens once, in the model; the dialog afterwards only shows the refund of inputs 2 and 3.
TEST_F(UI_Equip_Forge_PopTest, AFuseOfUpgradedInputsShowsTheirRefundAfterTheShow) {
    const auto inputs = Three(1, 3, 2);
    const int gold = Model().mGold.Value();
    UI_Equip_Forge_Pop* pop = Pop(inputs, Op::eForge);
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->GoalEquipData(), nullptr);
    EXPECT_EQ(pop->mReturnItems.size(), 2u) << "material, then gold";
    // The refund gold is already credited here, before the show has played. This amount is the
    // baseline for the last check, which fails if the reward dialog pays it again.
    const int goldAfterFuse = Model().mGold.Value();
    EXPECT_GT(goldAfterFuse, gold);
    RunFrames(2);
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_TRUE(Window(UI_Equip_Forge_Pop::kName)) << "the back key waits for the show";
    // Together with the four frames above, this is long enough for the whole show, at the end of
    // which Btn_Next appears.
    RunSeconds(5.5);
    ASSERT_TRUE(Shown(pop->Btn_Next));
    pop->Btn_Next->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Equip_Forge_Pop::kName));
    auto* got = UI_Manager::GetInstance()->GetWindow<UI_GotItem>("UI_GotItem", "PopUp");
    ASSERT_NE(got, nullptr);
    got->Close(true);
    RunFrames(2);
    EXPECT_EQ(Model().mGold.Value(), goldAfterFuse) << "not stored a second time";
}

TEST_F(UI_Equip_Forge_PopTest, ThreeLevelOneInputsRefundNothingAndOpenNoDialog) {
    UI_Equip_Forge_Pop* pop = Pop(Three(1, 1, 1), Op::eForge);
    ASSERT_NE(pop, nullptr);
    RunSeconds(3.5);
    // With nothing to refund, the same button that opens UI_GotItem in the test above just closes
    // the window.
    pop->Btn_Next->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Equip_Forge_Pop::kName));
    EXPECT_FALSE(Window("UI_GotItem"));
}

// A list not of three performs nothing, and the window goes at once, so the forge that waits for it goes on.
TEST_F(UI_Equip_Forge_PopTest, AListNotOfThreeIsRefusedAndTheWindowCloses) {
    auto inputs = Three(1, 1, 1);
    inputs.pop_back();
    const auto before = Model().GetAllEquipmentList().size();
    // Must exist before Pop, so that the error logged while the dialog takes its data is counted.
    engine::LogCapture log;
    ASSERT_NE(Pop(inputs, Op::eForge), nullptr);
    RunFrames(3);
    EXPECT_EQ(log.Count("UI_Equip_Forge_Pop_Init-Err!", engine::LogLevel::Error), 1u) << log.Text();
    EXPECT_FALSE(Window(UI_Equip_Forge_Pop::kName));
    EXPECT_EQ(Model().GetAllEquipmentList().size(), before);
}

// Answers -1 when the part or its CanvasGroup is missing, so a check for alpha 0 passes only for a
// row that is there and fully transparent.
float Alpha(engine::Component* part) {
    auto* group = part ? part->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha() : -1.0f;
}

// The fuse rows show the old piece beside the result and fade in one by one after the reveal; only then may the
// window be left.
TEST_F(UI_Equip_Forge_PopTest, TheFuseRowsFadeInOneByOneAfterTheReveal) {
    const auto inputs = Three(2, 1, 1);
    UI_Equip_Forge_Pop* pop = Pop(inputs, Op::eForge);
    ASSERT_NE(pop, nullptr);
    RunFrames(1);
    const auto& goal = pop->GoalEquipData();
    ASSERT_NE(goal, nullptr);
    auto* level = pop->Info_Item_Forge_Level.get();
    auto* base = pop->Info_Item_Forge_Base.get();
    ASSERT_TRUE(level && base && level->Img_Arrow && base->Text_TMP_Now);
    // The level row compares the level caps, mLvUpMaxLvVal_, of the leading input and of the
    // result, not their current levels.
    EXPECT_EQ(level->Text_TMP_Before->text(), std::to_string(inputs[0]->mLvUpMaxLvVal_));
    EXPECT_EQ(level->Text_TMP_Now->text(), std::to_string(goal->mLvUpMaxLvVal_));
    EXPECT_EQ(base->Text_TMP_Name->text(), Model().GetShowText(12)) << "armour names its HP";
    EXPECT_EQ(base->Text_TMP_Before->text(), std::to_string(inputs[0]->GetBaseValue()));
    EXPECT_EQ(base->Text_TMP_Now->text(), std::to_string(goal->GetBaseValue()));
    // The third row is for a gained skill: it shows only if the result has more extra skills than
    // the leading input.
    EXPECT_EQ(Shown(pop->Info_Item_Forge_New), goal->mExtraSkillList_.size() > inputs[0]->mExtraSkillList_.size());
    EXPECT_EQ(Alpha(level->Text_TMP_Name.get()), 0.0f);
    EXPECT_EQ(Alpha(base->Text_TMP_Now.get()), 0.0f);

    RunSeconds(2.9);  // gathered at 1 s, revealed at 2 s, the rows start at 2.5 s
    EXPECT_GT(Alpha(level->Text_TMP_Name.get()), 0.0f);
    EXPECT_EQ(Alpha(base->Text_TMP_Name.get()), 0.0f) << "the base row waits for the level row";
    EXPECT_FALSE(Shown(pop->Btn_Next));
    // Brings the clock to about 5.2 s: both rows are then opaque and the button is out. At 2.9 s
    // only the level row had begun, 0.4 s into its fade.
    RunSeconds(2.3);
    EXPECT_FLOAT_EQ(Alpha(level->Img_Arrow.get()), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(base->Text_TMP_Now.get()), 1.0f);
    EXPECT_TRUE(Shown(pop->Btn_Next));
}

}  // namespace
}  // namespace game

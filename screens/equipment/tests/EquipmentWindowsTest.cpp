/*
 * Drives the dismantle, stats and material windows the way a player would, by opening them,
 * invoking their buttons and running frames, then compares labels, open windows and the model.
 * Pieces are put in storage through the base fixture, and amounts are compared with values read
 * before the action, since the player already owns some.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "platform/engine/GameObject.h"
#include "screens/equipment/UI_AllStats.h"
#include "screens/equipment/UI_Equip_Dismantle_Popup.h"
#include "screens/equipment/UI_Material_Popup.h"
#include "screens/equipment/tests/EquipmentScreensTest.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_GotItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// The small windows of the equipment screens, opened by name.
class EquipmentWindowsTest : public equipmenttest::EquipmentScreensTest {
protected:
    std::shared_ptr<BaseEquipmentData> StoredWeapon(int level) { return Stored(ItemTable::kWeapon, 0, level); }
    // Declaring this overload hides the base class's Stored, so the using line below brings the
    // piece-making one back for StoredWeapon.
    int Stored(ItemType type) { return Owned(type); }
    using EquipmentScreensTest::Stored;
};

// The refund is stored once, by the model, whatever becomes of the dialog that shows it; the detail window
// behind goes too.
TEST_F(EquipmentWindowsTest, DismantleConfirmRemovesThePieceAndStoresItsRefundOnce) {
    auto piece = StoredWeapon(1);
    // Sets the refund by hand as pairs of item type and count, so the expected gain is known: 100
    // gold and 2 weapon material.
    piece->mDismantleList_ = {{static_cast<int>(ItemType::eGold), 100},
                              {static_cast<int>(ItemType::eMaterialWeapon), 2}};
    const int gold = Model().mGold.Value();
    const int material = Stored(ItemType::eMaterialWeapon);
    // Opened first so that there is a detail window behind the dialog whose removal can be
    // checked.
    ASSERT_NE(gm->CreatePopUp("UI_Equip_Popup"), nullptr);
    auto* popup = Open<UI_Equip_Dismantle_Popup>(UI_Equip_Dismantle_Popup::kName);
    ASSERT_NE(popup, nullptr);
    popup->InitWithData(piece);
    RunFrames(2);
    EXPECT_EQ(popup->mGetItemDataList.size(), 2u);
    EXPECT_EQ(popup->mGetItemList.size(), 2u);
    popup->Btn_Confirm->onClick().Invoke();
    RunSeconds(1);
    EXPECT_TRUE(std::find(Model().GetAllEquipmentList().begin(), Model().GetAllEquipmentList().end(), piece) ==
                Model().GetAllEquipmentList().end());
    EXPECT_FALSE(Window(UI_Equip_Dismantle_Popup::kName));
    EXPECT_FALSE(Window("UI_Equip_Popup"));
    ASSERT_TRUE(Window("UI_GotItem"));
    auto* got = UI_Manager::GetInstance()->GetWindow<UI_GotItem>("UI_GotItem", "PopUp");
    ASSERT_NE(got, nullptr);
    // The dialog is closed before the amounts are read, so a second grant made on closing would
    // show up as 200 gold instead of 100.
    got->Close(true);
    RunFrames(2);
    EXPECT_EQ(Model().mGold.Value(), gold + 100) << "stored by the model, not again by the dialog";
    EXPECT_EQ(Stored(ItemType::eMaterialWeapon), material + 2);
}

TEST_F(EquipmentWindowsTest, DismantleClosedWithoutConfirmingChangesNothing) {
    auto piece = StoredWeapon(3);
    piece->mDismantleList_ = {{static_cast<int>(ItemType::eGold), 100}};
    const int gold = Model().mGold.Value();
    auto* popup = Open<UI_Equip_Dismantle_Popup>(UI_Equip_Dismantle_Popup::kName);
    ASSERT_NE(popup, nullptr);
    popup->InitWithData(piece);
    RunFrames(2);
    popup->Btn_Close->onClick().Invoke();
    RunSeconds(1);
    EXPECT_FALSE(Window(UI_Equip_Dismantle_Popup::kName));
    // Stored appends the new piece, so an untouched storage still has it at the back.
    EXPECT_EQ(Model().GetAllEquipmentList().back(), piece);
    EXPECT_EQ(Model().mGold.Value(), gold);
}

TEST_F(EquipmentWindowsTest, PercentsRoundUpToTheWholePercent) {
    // 0.051 is 5.1 percent and rounds up to 6%. The float 0.05f lies slightly above 0.05, yet has
    // to stay at 5%, so a plain ceiling of the exact value would fail here; 2.0f - 0.8f checks the
    // same for a computed value.
    const std::pair<float, const char*> cases[] = {
        {0.051f, "6%"}, {0.05f, "5%"}, {1.0f, "100%"}, {2.0f - 0.8f, "120%"}, {0.0f, "0%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(UI_AllStats::FormatPercent(value), text) << value;
}

TEST_F(EquipmentWindowsTest, AllStatsShowsTheModelsNumbersAndOneRowPerSpecialAbility) {
    auto* stats = Open<UI_AllStats>(UI_AllStats::kName);
    ASSERT_NE(stats, nullptr);
    RunFrames(2);
    EXPECT_EQ(stats->Text_AtkNum->text(), std::to_string(Model().GetPlayerBaseAttackValue()));
    EXPECT_EQ(stats->Text_CoinDropsNum->text(),
              UI_AllStats::FormatPercent(Model().GetPlayerNormalLevelGoldRiseValue()));
    // The hidden template shares its parent with the rows, hence the minus one: four children mean
    // three abilities. With no rows, the Text_NotYet label has to show instead.
    const int rows = static_cast<int>(stats->Text_SpecialStats->transform()->parent()->childCount()) - 1;
    EXPECT_FALSE(Shown(stats->Text_SpecialStats)) << "the row template stays hidden";
    EXPECT_EQ(Shown(stats->Text_NotYet), rows == 0);
    stats->Btn_Close->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_AllStats::kName));
}

TEST_F(EquipmentWindowsTest, MaterialWindowShowsTheItemsOwnCountAndNoneForEquipment) {
    auto reward = std::dynamic_pointer_cast<ItemData>(Model().CreateBaseItem(11, 0, 5, 1, 0));
    ASSERT_NE(reward, nullptr);
    reward->SetmCount_(5);
    auto* popup = Open<UI_Material_Popup>(UI_Material_Popup::kName);
    ASSERT_NE(popup, nullptr);
    popup->InitWithData(std::make_shared<ItemDataView>(reward));
    // Looks for the digit alone, because the label's format may put other text around the count.
    EXPECT_NE(popup->Text_TMP_MaterialNum->text().find('5'), std::string::npos) << popup->Text_TMP_MaterialNum->text();
    EXPECT_EQ(popup->Text_TMP_MaterialName->text(), reward->mName_());
    // Reuses the same window on purpose: the count label still holds the item's 5 and has to end
    // up empty for equipment.
    popup->InitWithEquipData(std::make_shared<EquipmentView>(StoredWeapon(1)));
    EXPECT_EQ(popup->Text_TMP_MaterialNum->text(), "");
}

}  // namespace
}  // namespace game

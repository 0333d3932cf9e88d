/*
 * Puts the equipment page through its refreshes and checks what it then shows. A test brings the
 * model, the storage or the page's remembered values into a known state, raises a refresh event or
 * calls a refresh method of the page, and reads the widgets back. State has to be set before the
 * refresh that is meant to show it. The start of an animation is read without running a frame,
 * while its end needs RunSeconds first.
 */
#include "model/items/PlayerPlaneData.h"
#include "model/links/EquipmentView.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/equipment/Page_EquipSAComponent.h"
#include "screens/equipment/UI_Equip_Popup.h"
#include "screens/equipment/tests/EquipmentScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/RecycleScrollController.h"
#include "ui/widgets/RowCell.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using P = EquipGoodPos;

// The equipment page as the main menu hosts it, drawn by the RefreshGroups::kUpdateEquipUI that entering it raises.
class Page_EquipTest : public equipmenttest::EquipmentScreensTest {
protected:
    // Empties positions 1 to 7, so the pieces a test equips are the only ones in those slots. If
    // no page is found, the assertion fails and Google Test skips the test body, so the tests can
    // use page without checking it.
    void SetUp() override {
        EquipmentScreensTest::SetUp();
        page = engine::Object::FindObjectOfType<Page_EquipSAComponent>(true);
        ASSERT_NE(page, nullptr);
        for (int p = 1; p < 8; ++p) Model().UnsetEquipmentFromPos(static_cast<P>(p));
    }
    void Enter() { UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI); }
    std::shared_ptr<BaseEquipmentData> Equipped(int table, P pos, int row = 0) {
        auto piece = Stored(table, row);
        Model().SetEquipmentToPos(pos, piece);
        return piece;
    }
    // A slot without an icon reads as unmarked, so a true result also proves that the icon exists.
    bool UpgradeMark(P pos) const {
        const auto& icon = page->mEquipedItemList[static_cast<std::size_t>(pos)];
        return icon && Shown(icon->mTipsUpgrade);
    }

    // Belongs to the scene; the fixture only looks it up and must not delete it.
    Page_EquipSAComponent* page = nullptr;
};

TEST_F(Page_EquipTest, AttackChangesFloatUpOnlyAfterTheFirstDrawing) {
    Enter();
    auto* group = page->Text_Atk_Change->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "the first drawing shows the numbers without a change";
    // The change shown is the current attack minus mLastAtk, so lowering the remembered value by
    // 12 looks like a gain of 12 without touching any equipment.
    page->mLastAtk -= 12;
    page->RefreshPlaneInfo();
    EXPECT_EQ(page->Text_Atk_Change->text().find("+12") != std::string::npos, true) << page->Text_Atk_Change->text();
    EXPECT_GT(page->Text_Atk_Change->color().g, 0.99f);
    // The text climbs 200 units, from -60 to 140. It is opaque 0.6 seconds in and has faded by 1.6
    // seconds, so the waits below depend on the length of that animation.
    EXPECT_FLOAT_EQ(page->Text_Atk_Change->transform()->localPosition().y, -60);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(page->Text_Atk_Change->transform()->localPosition().y, 140);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(Page_EquipTest, SkillSlotsUnlockAtStagesFourAndEight) {
    // Stage, left locked, right locked. Stage 3 is the last with both closed, and 4 opens the left
    // slot alone.
    const std::tuple<int, bool, bool> cases[] = {{3, true, true}, {4, false, true}, {8, false, false}};
    for (const auto& [stage, leftLocked, rightLocked] : cases) {
        Model().mAchieveStage_ = stage;
        page->CheckSkillEquipOpen();
        EXPECT_EQ(Shown(page->LeftSkillEquip_Locked), leftLocked) << stage;
        EXPECT_EQ(Shown(page->RightSkillEquip_Locked), rightLocked) << stage;
        EXPECT_EQ(Shown(page->Icon_RightSkillEquip), !rightLocked) << stage;
    }
}

// The slot's mark follows exactly what table 6 asks for the piece's level: gold and its kind's material.
TEST_F(Page_EquipTest, UpgradeMarkWhenGoldAndMaterialCoverTheNextLevel) {
    auto armor = Equipped(ItemTable::kArmor, P::eArmor);
    const KeshGameData kesh = BaseItemData::GetKeshData();
    const int gold = kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, 0, GameDataId::GD_ID_UpgradeUse_Gold_int);
    const int material =
        kesh.GetGameDataInt(GameDataId::GD_TYPE_UpgradeUse, 0, GameDataId::GD_ID_UpgradeUse_Material_int);
    // Using up what is owned and then adding the exact need leaves no surplus, so only gold
    // decides in the loop. At a price of 100, for example, 100 marks the slot and 99 does not.
    Model().ConsumeStorageItem(ItemType::eMaterialAmor, Owned(ItemType::eMaterialAmor), false, "");
    Model().AddItemToStorage(ItemType::eMaterialAmor, material, false);
    const std::tuple<int, bool> cases[] = {{gold, true}, {gold - 1, false}};
    for (const auto& [have, marked] : cases) {
        Model().SetGoldValue(have);
        page->RefreshEquipedInfo();
        EXPECT_EQ(UpgradeMark(P::eArmor), marked) << have;
    }
    armor->mLv_ = armor->mLvUpMaxLvVal_;
    Model().SetGoldValue(1000000);
    page->RefreshEquipedInfo();
    EXPECT_FALSE(UpgradeMark(P::eArmor)) << "at the cap";
}

TEST_F(Page_EquipTest, ForgeBadgeAtThreeOfOneKindAndRowOrThreeOfAQualityWithRecast) {
    Model().GetAllEquipmentList().clear();
    // Stage 2 keeps recast closed, which leaves three identical pieces as the way to earn the
    // badge in this half.
    Model().mAchieveStage_ = 2;
    Stored(ItemTable::kArmor, 0);
    Stored(ItemTable::kArmor, 0);
    page->CheckForgeTips();
    EXPECT_FALSE(Shown(page->Mark_Hint)) << "two identical";
    Stored(ItemTable::kArmor, 0);
    page->CheckForgeTips();
    EXPECT_TRUE(Shown(page->Mark_Hint)) << "a third";

    Model().GetAllEquipmentList().clear();
    auto a = Stored(ItemTable::kArmor, 0);
    auto w = Stored(ItemTable::kWeapon, 0);
    auto c = Stored(ItemTable::kMicrochip, 0);
    // Three different kinds cannot meet the rule of identical pieces. Giving them one quality fits
    // the recast rule whatever the table rows carry, so the badge now depends on recast being
    // open.
    w->mQualityType_ = c->mQualityType_ = a->mQualityType_;
    page->CheckForgeTips();
    EXPECT_FALSE(Shown(page->Mark_Hint)) << "recast still locked";
    Model().mAchieveStage_ = GameRunState::UL_EquipRecast;
    gm->IsShowRecastMark = true;
    page->CheckForgeTips();
    EXPECT_TRUE(Shown(page->Mark_Hint)) << "three of one quality";
}

TEST_F(Page_EquipTest, AFilterOfAKindNotOwnedShowsTheEmptyStorage) {
    // GetAllEquipmentList gives access to the stored list itself, so the erase takes the wingmen
    // out of the model. Pieces of other kinds may stay, since the empty text follows the filter
    // and not the whole storage.
    Model().GetAllEquipmentList().erase(
        std::remove_if(Model().GetAllEquipmentList().begin(), Model().GetAllEquipmentList().end(),
                       [](const auto& piece) { return piece->mGoodType_ == GoodType::eWingman; }),
        Model().GetAllEquipmentList().end());
    page->mShowTag = static_cast<int>(GoodType::eWingman);
    // The answer must be set before the refresh, because the list is padded while it is rebuilt. A
    // blank row is five entries, so the list holds five even with no piece to show.
    sdk->Answer("hasNotch", engine::SdkValue(true));
    page->RefreshEquipList();
    EXPECT_TRUE(Shown(page->Text_Warehouse_empty));
    auto* list = page->GetComponent<RecycleScrollController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->data().size(), 5u) << "the notch's one blank row";
    sdk->Answer("hasNotch", engine::SdkValue(false));
    page->mShowTag = 0;
    Stored(ItemTable::kArmor, 0);
    page->RefreshEquipList();
    EXPECT_FALSE(Shown(page->Text_Warehouse_empty));
}

// A third chip with both chip slots full: the swap panel, then the right arrow puts it into slot 3 and the old
// right chip goes back to storage. The panel has a way out too: the back key.
TEST_F(Page_EquipTest, TheSwapPanelPutsThePendingChipWhereTheArrowSays) {
    Enter();
    Equipped(ItemTable::kMicrochip, P::eLeftMicrochip);
    auto oldRight = Equipped(ItemTable::kMicrochip, P::eRightMicrochip);
    auto third = Stored(ItemTable::kMicrochip, 0);
    // The event carries no piece, so the pending chip has to be in the model before it is raised.
    Model().mExchangeEquipData_ = third;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI_ExchangeEquip);
    ASSERT_TRUE(Shown(page->ExcahngePanel));
    EXPECT_FALSE(Shown(page->Scroll_View));
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shown(page->ExcahngePanel)) << "the back key dismisses the panel";
    EXPECT_TRUE(Shown(page->Scroll_View));
    EXPECT_FALSE(third->mEquiped_);

    // Dismissing the panel leaves the pending chip in the model, so the same event offers it
    // again.
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI_ExchangeEquip);
    ASSERT_TRUE(Shown(page->ExcahngePanel));
    // The click changes the model and hides the panel at once; the storage list is expected back
    // only after a second.
    page->ExcahngePanel->SelectArrow2->onClick().Invoke();
    EXPECT_EQ(Model().GetEquipmentByPos<BaseEquipmentData>(P::eRightMicrochip), third);
    EXPECT_FALSE(oldRight->mEquiped_);
    EXPECT_FALSE(Shown(page->ExcahngePanel));
    RunSeconds(1);
    EXPECT_TRUE(Shown(page->Scroll_View));
    EXPECT_FALSE(page->mExchangeActItem);
    EXPECT_EQ(Model().mExchangeEquipData_, third) << "kept after the swap";
}

// A piece equipped from the bag flies from the cell that was tapped to its slot.
TEST_F(Page_EquipTest, TheEquipFlyInStartsAtTheTappedBagCell) {
    auto armor = Stored(ItemTable::kArmor, 0);
    UI_Manager::GetInstance()->InvokeRefreshEvent("1", RefreshGroups::kTopbar_SkipToPage);
    RunSeconds(1);
    ASSERT_TRUE(page->isActiveAndEnabled());
    Enter();
    RunFrames(2);
    RowCell* cell = nullptr;
    for (auto* c : engine::Object::FindObjectsOfType<RowCell>()) {
        // Cells are recognised by the piece behind their data. The cast gives null for a cell with
        // no data or with another type, and such cells are passed over.
        const auto* view = dynamic_cast<const EquipmentView*>(c->mData.get());
        if (view && view->piece() == armor) cell = c;
    }
    ASSERT_NE(cell, nullptr);
    const engine::Vector3 from = cell->transform()->position();
    // With a cell near the origin, a flight that started at a zero position would pass too.
    ASSERT_GT(from.magnitude(), 1.0f) << "a cell away from the origin";
    cell->EquipItem->onClick().Invoke();
    auto* popup = UI_Manager::GetInstance()->GetWindow<UI_Equip_Popup>(UI_Equip_Popup::kName);
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    // The new child is appended last, so the old count is also its index: with two children
    // before, the flying piece is child 2.
    const int before = page->ShowActObj->childCount();
    popup->Btn_Equip->onClick().Invoke();
    ASSERT_EQ(Model().GetEquipmentByPos<BaseEquipmentData>(P::eArmor), armor);
    ASSERT_EQ(page->ShowActObj->childCount(), before + 1);
    const engine::Vector3 start = page->ShowActObj->GetChild(before)->position();
    EXPECT_LT((start - from).magnitude(), 0.01f) << start.x << "," << start.y;
}

TEST_F(Page_EquipTest, AFlyInWithoutItsPieceLogsAndChangesNothing) {
    Model().UnsetEquipmentFromPos(P::eArmor);
    Model().SetEquipmentToPos(P::eArmor, Stored(ItemTable::kArmor, 0));
    Model().UnsetEquipmentFromPos(P::eArmor);
    // The capture starts after the armor has gone in and out again, so it counts only what the
    // event logs with the slot empty.
    engine::LogCapture log;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI_LoadEquip);
    EXPECT_EQ(log.Count("ShowLoadEquipmentAct-Err!", engine::LogLevel::Warning), 1u) << log.Text();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The showroom loads by key and keeps what it loaded: the same plane reloads nothing, and a failed key stays
// stored, so it is not tried again.
TEST_F(Page_EquipTest, TheShowroomLoadsAPlaneModelOnceAndKeepsAFailedKey) {
    ASSERT_TRUE(page->mPlaneObj_Equip) << "the menu scene registers the plane holder";
    UI_Manager::GetInstance()->InvokeRefreshEvent("1", RefreshGroups::kTopbar_SkipToPage);
    RunSeconds(1);
    ASSERT_TRUE(page->isActiveAndEnabled());
    Enter();
    RunFrames(5);
    ASSERT_TRUE(page->mPlaneModel_);
    EXPECT_EQ(page->mPlaneModel_->transform()->parent(), page->mPlaneObj_Equip->transform());
    EXPECT_EQ(page->mPlaneModel_->layer(), 31);
    // Kept for its identity: a reload would put a different object into mPlaneModel_.
    engine::GameObject* first = page->mPlaneModel_.get();
    Enter();
    RunFrames(5);
    EXPECT_EQ(page->mPlaneModel_.get(), first) << "the same plane loads nothing";

    Model().GetPlayerPlaneData()->mModelPath_ = "Planes/NoSuchModel";
    page->RefreshPlaneModel();
    RunFrames(5);
    EXPECT_EQ(page->mPlaneModel_.get(), first) << "a miss leaves the old model";
    EXPECT_EQ(page->mPlaneModelPath, "Planes/NoSuchModel");
}

}  // namespace
}  // namespace game

/*
 * Checks how bag rows and forge rows draw five entries of a list from a start index, and what
 * their slots do when pressed. The fixture registers fake windows and copies the packaged rows
 * before it starts the UI; a test then clones rows, calls SetData and looks at the cells. Player
 * state sits in the fake model and controller under `links`, which tests change between draws.
 * Presses are judged by the lines that the fake windows write to WindowCalls and by the calls the
 * controller recorded.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "tests/support/Shown.h"
#include "tests/support/WidgetTest.h"
#include "ui/widgets/ItemRow.h"
#include "ui/widgets/ItemRowForce.h"
#include "ui/widgets/WidgetSupport.h"
#include "ui/widgets/tests/FakeWindows.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Shown;

using game::EquipGoodPos;
using game::GoodType;
using game::ItemType;
using testsupport::MakeEquip;
using testsupport::MakeItem;
using widgettest::WindowCalls;
using Forge = game::ItemEquipForge::ForgeItemState;

class BagAndForgeRowsTest : public testsupport::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The call log and the forge window's two settings are shared by all tests here, so each
        // test puts them back before it builds anything.
        WindowCalls().Clear();
        widgettest::FakeForge::sameCount = 0;
        widgettest::FakeForge::showMark = true;
        AddWindow("UI_Equip_Popup", widgettest::FakeWindowTemplate("UI_Equip_Popup", "FakeEquipPopup"));
        AddWindow("UI_Equip_Forge", widgettest::FakeWindowTemplate("UI_Equip_Forge", "FakeForge"));
        CopyPackaged("UI/Widgets/ItemRow");
        CopyPackaged("UI/Widgets/ItemRowForce");
        StartUi();
    }
    template <class Row>
    Row* MakeRow(const char* path) {
        // The loaded original is only the pattern: each call gives a fresh clone, so two rows in
        // one test have cells of their own.
        auto original = engine::Resources::Load<engine::GameObject>(path);
        return engine::Object::Instantiate(original.get())->GetComponent<Row>();
    }
    engine::Transform* Target(const char* name) {
        return game::UI_TutorManager::GetInstance()->GetAssignTransform(name);
    }
};

// Even entries are equipment and odd ones gold, so the kind of a slot tells which entry it drew.
// The second row starts at entry 5: its slot 0 shows gold (5), its slot 1 equipment (6), and slots
// 2 to 4 lie past the end and must show neither.
TEST_F(BagAndForgeRowsTest, ABagOfSevenFillsOneRowAndTwoSlotsOfTheNext) {
    game::BaseItemList bag;
    for (int i = 0; i < 7; ++i)
        bag.push_back(i % 2 ? game::BaseItemList::value_type(MakeItem(ItemType::eGold, i)) : MakeEquip(3, i));
    auto* first = MakeRow<game::ItemRow>("UI/Widgets/ItemRow");
    auto* second = MakeRow<game::ItemRow>("UI/Widgets/ItemRow");
    first->SetData(bag, 0);
    second->SetData(bag, 5);
    ASSERT_EQ(first->rowCells.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const game::RowCell* c = first->rowCells[static_cast<size_t>(i)].get();
        EXPECT_EQ(Shown(c->EquipItem.get()), i % 2 == 0);
        EXPECT_EQ(Shown(c->MaterialItem.get()), i % 2 == 1);
    }
    // Entry 1 is gold with count 1.
    EXPECT_EQ(first->rowCells[1]->TextMaterialNum->text(), "x1");
    // Both rows are drawn by now, so this also shows that the second row did not take the target
    // name over.
    EXPECT_EQ(Target("First"), first->rowCells[0]->EquipItem->transform());
    EXPECT_TRUE(Shown(second->rowCells[0]->MaterialItem.get()));
    EXPECT_TRUE(Shown(second->rowCells[1]->EquipItem.get()));
    for (int i = 2; i < 5; ++i) {
        const game::RowCell* c = second->rowCells[static_cast<size_t>(i)].get();
        EXPECT_FALSE(Shown(c->EquipItem.get()) || Shown(c->MaterialItem.get()));
    }
}

TEST_F(BagAndForgeRowsTest, NewIsShownOnceThenTheCanEquipHint) {
    auto weapon = MakeEquip(3, 1);
    weapon->isNew = true;
    auto* row = MakeRow<game::ItemRow>("UI/Widgets/ItemRow");
    // Drawing clears isNew on the piece itself, which the list shares with the test; that is why
    // the same call gives another picture the second time.
    row->SetData({weapon}, 0);
    EXPECT_TRUE(Shown(row->rowCells[0]->MarkNew));
    EXPECT_FALSE(weapon->isNew);
    row->SetData({weapon}, 0);
    EXPECT_FALSE(Shown(row->rowCells[0]->MarkNew));
    EXPECT_TRUE(Shown(row->rowCells[0]->MarkEquip));  // the weapon slot is free
}

// A skill piece has two slots that open by stage: with none taken the hint starts at stage 4, with
// the left one taken at stage 8, and one stage less gives no hint. Microchips have two slots as
// well, but are hinted at stage 0 while one is free. Armour has a single slot, so one worn piece
// is enough to hide the hint.
TEST_F(BagAndForgeRowsTest, CanEquipHintFollowsFreeSlotsAndStage) {
    auto filled = MakeEquip(3, 9);
    struct Case {
        GoodType good;
        std::vector<EquipGoodPos> taken;
        int stage;
        bool hint;
    } cases[] = {
        {GoodType::eSkillEq, {}, 4, true},
        {GoodType::eSkillEq, {}, 3, false},
        {GoodType::eSkillEq, {EquipGoodPos::eLeftSkill}, 8, true},
        {GoodType::eSkillEq, {EquipGoodPos::eLeftSkill}, 7, false},
        {GoodType::eMicrochip, {EquipGoodPos::eLeftMicrochip}, 0, true},
        {GoodType::eMicrochip, {EquipGoodPos::eLeftMicrochip, EquipGoodPos::eRightMicrochip}, 0, false},
        {GoodType::eAmor, {EquipGoodPos::eArmor}, 0, false},
    };
    auto* row = MakeRow<game::ItemRow>("UI/Widgets/ItemRow");
    for (const Case& c : cases) {
        // The model outlives a case, so the slots taken by the case before must be emptied first.
        links.model.equipped.clear();
        for (EquipGoodPos p : c.taken) links.model.equipped[p] = filled;
        links.model.achieveStage = c.stage;
        row->SetData({MakeEquip(7, 0, 1, game::QualityType::eWhite, c.good)}, 0);
        EXPECT_EQ(Shown(row->rowCells[0]->MarkEquip), c.hint) << static_cast<int>(c.good) << " stage " << c.stage;
    }
}

TEST_F(BagAndForgeRowsTest, BagSlotClickOpensTheDetailAndRemembersTheSlot) {
    auto* row = MakeRow<game::ItemRow>("UI/Widgets/ItemRow");
    row->SetData({MakeEquip(3, 2)}, 0);
    links.controller.startEquipment = true;
    RunFrames(1);
    // With this tutorial running, one press has to do three things: open the detail window, store
    // the pressed cell in the model, and report the tutorial step to the controller.
    RunTutorial("Equip");
    row->rowCells[0]->EquipItem->Press();
    EXPECT_EQ(WindowCalls().lines, (std::vector<std::string>{"EquipPopup equip3_2 -1 chat=false"}));
    EXPECT_EQ(links.model.lastOpenedEquipCell, row->rowCells[0].get());
    EXPECT_TRUE(links.controller.calls.Has("DoFirstTimeDotLogic FirstTime103_Heavyshell"));
}

// Four pieces qualify, but only three target names exist, so the counter stops at 3 and the fourth
// piece gets no name.
TEST_F(BagAndForgeRowsTest, TheFirstThreeBasicWeaponsBecomeTargetsOnceEach) {
    std::vector<std::shared_ptr<game::IBaseEquipmentData>> list;
    for (int i = 0; i < 4; ++i) list.push_back(MakeEquip(3, 0));
    list.push_back(MakeEquip(3, 1));
    auto* row = MakeRow<game::ItemRowForce>("UI/Widgets/ItemRowForce");
    row->SetData(list, 0);
    EXPECT_EQ(links.controller.teachNeedIndex, 3);
    EXPECT_EQ(Target("First"), row->rowCells[0]->mBackIcon->transform());
    EXPECT_EQ(Target("Second"), row->rowCells[1]->mBackIcon->transform());
    EXPECT_EQ(Target("Third"), row->rowCells[2]->mBackIcon->transform());
}

// Only the pieces made with (3, 0) count, not those made with (4, 0). The first row draws entries
// 0 to 4 and finds two; drawing it again must leave the counter at 2. The second row starts at
// entry 5, finds the third, and so names its own slot 0 "Third".
TEST_F(BagAndForgeRowsTest, ARowDrawnAgainDoesNotCountItsWeaponsTwice) {
    std::vector<std::shared_ptr<game::IBaseEquipmentData>> list = {MakeEquip(3, 0), MakeEquip(3, 0), MakeEquip(4, 0),
                                                                   MakeEquip(4, 0), MakeEquip(4, 0), MakeEquip(3, 0)};
    auto* first = MakeRow<game::ItemRowForce>("UI/Widgets/ItemRowForce");
    auto* second = MakeRow<game::ItemRowForce>("UI/Widgets/ItemRowForce");
    first->SetData(list, 0);
    first->SetData(list, 0);
    EXPECT_EQ(links.controller.teachNeedIndex, 2);
    second->SetData(list, 5);
    EXPECT_EQ(links.controller.teachNeedIndex, 3);
    EXPECT_EQ(Target("Third"), second->rowCells[0]->mBackIcon->transform());
    // The forge window set the counter back: the pieces count anew.
    links.controller.teachNeedIndex = 0;
    // What a row remembers as counted must not outlast the counter: after the reset the same two
    // pieces bring it back to 2.
    first->SetData(list, 0);
    EXPECT_EQ(links.controller.teachNeedIndex, 2);
}

TEST_F(BagAndForgeRowsTest, ForgeSlotMarkFollowsTheWindowAndLockedSlotsStillTellTheTutorial) {
    auto piece = MakeEquip(4, 3);
    piece->forceState = static_cast<int>(Forge::eLocked);
    auto* row = MakeRow<game::ItemRowForce>("UI/Widgets/ItemRowForce");
    // Set before any forge window is open, to show that the count alone does not bring up the
    // mark.
    widgettest::FakeForge::sameCount = 3;
    row->SetData({piece}, 0);
    game::RowCellForce* slot = row->rowCells[0].get();
    EXPECT_FALSE(Shown(slot->mTipsForge.get()));  // no forge window
    ASSERT_NE(game::WidgetSupport::OpenPopUpObject("UI_Equip_Forge"), nullptr);
    // The row is drawn again because the mark is expected from a draw made while the window is
    // open.
    row->SetData({piece}, 0);
    EXPECT_TRUE(Shown(slot->mTipsForge.get()));
    EXPECT_TRUE(Shown(slot->mImgLock.get()));
    // The count is still 3 here, so the window's own answer is what hides the mark.
    widgettest::FakeForge::showMark = false;
    row->SetData({piece}, 0);
    EXPECT_FALSE(Shown(slot->mTipsForge.get()));

    RunFrames(1);
    RunTutorial("Fuse");
    slot->mBackIcon->GetComponent<engine::Button>()->Press();
    // A locked slot sends nothing to the forge window, yet its press still reports the tutorial
    // step checked next.
    EXPECT_TRUE(WindowCalls().lines.empty());
    EXPECT_TRUE(links.controller.calls.Has("DoFirstTimeDotLogic FirstTime106_ClickEquip"));

    // SetData is not called after this change: the refresh event alone must bring the slot to the
    // new state, and from then on a press hands the piece to the window.
    piece->forceState = static_cast<int>(Forge::eNormal);
    ui->InvokeRefreshEvent("", "UpdateForceOrRecastUIState");
    EXPECT_EQ(slot->ForgeState(), Forge::eNormal);
    slot->mBackIcon->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(WindowCalls().lines, (std::vector<std::string>{"ForgeAdd equip4_3"}));
}

}  // namespace

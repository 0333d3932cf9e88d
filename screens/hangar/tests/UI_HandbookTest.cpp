/*
 * Checks the handbook window through its static helpers and through real button and toggle events.
 * Text masking and box placement are tested as plain functions; the other tests open the window,
 * let two frames pass and read back the cells it built. Data lists and chosen tabs are static
 * members of the window class, so they outlive one opening, and a test that wants a certain page
 * sets the index before it opens the book.
 */
#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkill.h"
#include "platform/ui/RectTransform.h"
#include "screens/hangar/Handbook_Equip_ItemSAComponent.h"
#include "screens/hangar/Handbook_Skill_ItemSAComponent.h"
#include "screens/hangar/UI_Handbook.h"
#include "screens/hangar/tests/HangarScreensTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class UI_HandbookTest : public hangartest::HangarScreensTest {
protected:
    void SetUp() override {
        HangarScreensTest::SetUp();
        // The page indexes and data lists are statics, so values left by one test would still be
        // there in the next. This has to run before a test touches them.
        UI_Handbook::Internal_Reset();
    }
    UI_Handbook* OpenBook() {
        auto* book = Open<UI_Handbook>(UI_Handbook::kName);
        RunFrames(2);
        return book;
    }
    template <class Cell>
    static std::vector<Cell*> Cells(engine::Component* prototype) {
        // Collects the prototype's siblings that carry the cell name and the wanted component, in
        // child order, so an index here can be matched to the data list. A null prototype or a
        // missing parent gives an empty list, which the size checks then report.
        std::vector<Cell*> out;
        engine::Transform* parent = prototype ? prototype->transform()->parent() : nullptr;
        for (int i = 0; parent && i < static_cast<int>(parent->childCount()); ++i) {
            engine::GameObject* go = parent->GetChild(i)->gameObject();
            if (go->name() == UI_Handbook::kCellName)
                if (auto* cell = go->GetComponent<Cell>()) out.push_back(cell);
        }
        return out;
    }
};

TEST_F(UI_HandbookTest, MaskingKeepsTheLineBreaksAndCountsCharacters) {
    // Spaces, digits and signs are masked as well: six marks for "Atk 30", seven for "Crit 5%".
    EXPECT_EQ(UI_Handbook::Mask("Atk 30\nCrit 5%"), "??????\n???????");
    EXPECT_EQ(UI_Handbook::Mask(""), "");
    EXPECT_EQ(UI_Handbook::Mask("\xC3\xA9t\xC3\xA9"), "???");  // one mark a character, not a byte
}

TEST_F(UI_HandbookTest, TheBoxGoesBelowAnUpperCellAndAboveALowerOneTowardsTheMiddle) {
    const engine::Vector3 p{100, 200, 5};
    const engine::Vector2 item{10, 20};
    const engine::Vector2 box{40, 30};
    // With these numbers the upper cell gives (100, 150, 5) and the lower one (100, 250, 5):
    // vertically the box moves by its own height plus the item's, 30 + 20, and z passes through
    // unchanged.
    EXPECT_EQ(UI_Handbook::DescBoxPosition(p, {0.75f, 0.75f, 0}, item, box),
              engine::Vector3(p.x + 0.25f * box.x - item.x, p.y - box.y - item.y, p.z));
    EXPECT_EQ(UI_Handbook::DescBoxPosition(p, {0.25f, 0.25f, 0}, item, box),
              engine::Vector3(p.x + item.x - 0.25f * box.x, p.y + box.y + item.y, p.z));
}

TEST_F(UI_HandbookTest, ImprovedSkillsFollowEveryPlainOneAndOwnByTheirOwnStage) {
    UI_Handbook::InitDatas();
    // Packaged: six skills, of which four have an improved version, listed after all six.
    ASSERT_EQ(UI_Handbook::StageSkills.size(), 10u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(UI_Handbook::StageSkills[i]->IsImproved()) << i;
    for (std::size_t i = 6; i < 10; ++i) EXPECT_TRUE(UI_Handbook::StageSkills[i]->IsImproved()) << i;
    // The first improved entry belongs to the second plain skill, so position in the list does not
    // pair the two versions; the data index does.
    EXPECT_EQ(UI_Handbook::StageSkills[6]->mDataIndex_, UI_Handbook::StageSkills[1]->mDataIndex_);
    EXPECT_EQ(UI_Handbook::WeaponGoodDatas.size(), 7u);
    EXPECT_EQ(UI_Handbook::WingmanGoodDatas.size(), 7u);  // one per quality, as the weapons

    Model().mAchieveStage_ = 1;  // the plain versions open before the improved ones (stage 2 and 3)
    UI_Handbook::mPageIndex = 1;
    UI_Handbook* book = OpenBook();
    ASSERT_NE(book, nullptr);
    const auto cells = Cells<Handbook_Skill_ItemSAComponent>(book->Handbook_Skill_Item.get());
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_TRUE(Shown(cells[6]->Bg_SkillPlus));
    EXPECT_FALSE(Shown(cells[1]->Bg_SkillPlus));
    EXPECT_TRUE(cells[1]->mIsOwned);
    EXPECT_FALSE(cells[6]->mIsOwned) << "the same skill, owned by version";
}

TEST_F(UI_HandbookTest, AnUnownedWeaponKeepsItsNameAndMasksItsLinesAndASecondTapCloses) {
    UI_Handbook* book = OpenBook();
    ASSERT_NE(book, nullptr);
    const auto cells = Cells<Handbook_Equip_ItemSAComponent>(book->Handbook_Equip_Item.get());
    ASSERT_EQ(cells.size(), UI_Handbook::WeaponGoodDatas.size());
    Handbook_Equip_ItemSAComponent& cell = *cells[1];
    ASSERT_FALSE(cell.mIsOwned);
    EXPECT_TRUE(Shown(cell.Bg_Lock));
    cell.GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_TRUE(Shown(book->Handbook_Item_Desc));
    EXPECT_EQ(book->Text_Name->text(), cell.mData->mName_());
    const std::string desc = book->Text_Desc->text();
    EXPECT_FALSE(desc.empty());
    EXPECT_EQ(desc.find_first_not_of("?\n"), std::string::npos) << desc;
    // One line break for each extra skill must survive the masking, or the box would no longer
    // show how many lines the weapon has.
    EXPECT_EQ(std::count(desc.begin(), desc.end(), '\n'), static_cast<long>(cell.mData->mExtraSkillList_.size()));
    EXPECT_FALSE(Shown(book->Handbook_Desc_Equip_Item->Bg_Lock));

    // Tapping another cell while the box is open switches its content; tapping the cell already
    // shown closes it.
    cells[2]->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(Shown(book->Handbook_Item_Desc));
    EXPECT_EQ(book->Text_Name->text(), cells[2]->mData->mName_());
    cells[2]->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(Shown(book->Handbook_Item_Desc));
}

TEST_F(UI_HandbookTest, TheTabsLastChosenComeBackWhenItReopens) {
    UI_Handbook* book = OpenBook();
    ASSERT_NE(book, nullptr);
    book->Btn_Wingman->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(UI_Handbook::mEquipPageIndex, 3);
    EXPECT_EQ(Cells<Handbook_Equip_ItemSAComponent>(book->Handbook_Equip_Item.get()).size(),
              UI_Handbook::WingmanGoodDatas.size());
    book->Btn_Skill->SetIsOn(true);
    EXPECT_EQ(UI_Handbook::mPageIndex, 1);
    EXPECT_TRUE(Shown(book->Handbook_Skill));
    book->Btn_Close->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Handbook::kName));
    book = OpenBook();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->Btn_Skill->isOn());
    // The wingman tab is remembered even though the skill page hides the equipment page that holds
    // it.
    EXPECT_TRUE(book->Btn_Wingman->isOn());
    EXPECT_TRUE(Shown(book->Handbook_Skill));
    EXPECT_FALSE(Shown(book->Handbook_Equip));
}

}  // namespace
}  // namespace game

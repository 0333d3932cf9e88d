/*
 * Follows fusing in the forge window from the first listing to the page redraw after closing.
 * Armor pieces of chosen bases are stored first, because the window sorts and lists the storage
 * when it opens. Picks then fill three slots and update the state on the other pieces, and the
 * forge button hands the three to a result window. A change is noted in the window and announced
 * to the page only when the window closes.
 */
#include "model/links/EquipmentView.h"
#include "screens/equipment/UI_Equip_Forge.h"
#include "screens/equipment/tests/EquipmentScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/ItemEquipForge.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using State = ItemEquipForge::ForgeItemState;

class UI_Equip_ForgeTest : public equipmenttest::EquipmentScreensTest {
protected:
    void SetUp() override {
        EquipmentScreensTest::SetUp();
        EmptyEquipment();
    }
    // A piece of the n-th fusible row of the armor table.
    std::shared_ptr<BaseEquipmentData> Fusible(int n, QualityType quality) {
        // Walks the table by creating a trial piece for each row until none comes back. Rows with
        // a negative mForgeIndex_ are skipped without being counted, because found++ runs only
        // when that first test is false. With n = 2, two fusible rows are passed over and the
        // third is stored; null means the table ran out.
        for (int row = 0, found = 0; auto probe = Model().CreateBaseItem(ItemTable::kArmor, row, 1, 1, 0); ++row) {
            if (std::dynamic_pointer_cast<BaseEquipmentData>(probe)->mForgeIndex_ < 0 || found++ < n) continue;
            auto piece = Stored(ItemTable::kArmor, row);
            // Set on the piece itself, so a test controls the sorting without relying on the
            // quality of the row.
            piece->mQualityType_ = quality;
            return piece;
        }
        return nullptr;
    }
    UI_Equip_Forge* OpenForge() {
        auto* forge = Open<UI_Equip_Forge>(UI_Equip_Forge::kName);
        RunFrames(2);
        return forge;
    }
    static void Add(UI_Equip_Forge* forge, const std::shared_ptr<BaseEquipmentData>& piece) {
        forge->AddItemToForge(std::make_shared<EquipmentView>(piece), {0, 0, 0});
    }
    static State StateOf(const std::shared_ptr<BaseEquipmentData>& piece) { return State(piece->mForceState_); }
};

// The fusible bases lead, best quality first; a base owned once follows. Each pick locks every other base, and
// the full slots lock the rest of their own.
TEST_F(UI_Equip_ForgeTest, FusibleBasesLeadAndEachPickLocksWhatNoLongerFits) {
    auto a1 = Fusible(0, QualityType::eGreen), a2 = Fusible(0, QualityType::eGreen),
         a3 = Fusible(0, QualityType::eGreen), a4 = Fusible(0, QualityType::eGreen);
    auto lone = Fusible(1, QualityType::eBlue);
    auto b1 = Fusible(2, QualityType::ePurple), b2 = Fusible(2, QualityType::ePurple),
         b3 = Fusible(2, QualityType::ePurple);
    ASSERT_TRUE(a1 && lone && b1);
    UI_Equip_Forge* forge = OpenForge();
    ASSERT_NE(forge, nullptr);
    // Purple comes before green, and within a base the piece stored last comes first. The blue
    // piece ranks above green but is alone in its base, so it closes the list.
    const std::vector<std::shared_ptr<BaseEquipmentData>> order = {b3, b2, b1, a4, a3, a2, a1, lone};
    EXPECT_EQ(forge->mAllEquipDataList, order);
    EXPECT_TRUE(Shown(forge->Btn_ForgeAll));
    EXPECT_EQ(forge->GetSameCount(std::make_shared<EquipmentView>(a1)), 4);
    // A base owned once counts as 0, not as 1.
    EXPECT_EQ(forge->GetSameCount(std::make_shared<EquipmentView>(lone)), 0);

    struct Step {
        std::shared_ptr<BaseEquipmentData> add;
        State a4State, b1State;
        bool forge;
    };
    // a4 shares the base of the picks and stays free until the third pick fills the last slot. b1
    // has another base and is locked from the first pick on.
    const Step steps[] = {{a1, State::eNormal, State::eLocked, false},
                          {a2, State::eNormal, State::eLocked, false},
                          {a3, State::eLocked, State::eLocked, true}};
    for (const Step& s : steps) {
        Add(forge, s.add);
        EXPECT_EQ(StateOf(s.add), State::eSelected);
        EXPECT_EQ(StateOf(a4), s.a4State);
        EXPECT_EQ(StateOf(b1), s.b1State);
        EXPECT_EQ(Shown(forge->Btn_Forge), s.forge);
    }
    Add(forge, a4);
    EXPECT_EQ(forge->SelectedPieces(), (std::vector<std::shared_ptr<BaseEquipmentData>>{a1, a2, a3})) << "no fourth";
}

TEST_F(UI_Equip_ForgeTest, RemovingSlotOneKeepsSlotTwosBaseAndTheNextPickFillsSlotOne) {
    auto a1 = Fusible(0, QualityType::eGreen), a2 = Fusible(0, QualityType::eGreen),
         a3 = Fusible(0, QualityType::eGreen);
    auto b1 = Fusible(2, QualityType::ePurple);
    UI_Equip_Forge* forge = OpenForge();
    ASSERT_NE(forge, nullptr);
    Add(forge, a1);
    Add(forge, a2);
    // The piece in slot 2 does not move up, which is why the next pick lands in front of a2.
    forge->RemoveItemFromForge(std::make_shared<EquipmentView>(a1));
    EXPECT_EQ(StateOf(a1), State::eNormal);
    EXPECT_EQ(StateOf(b1), State::eLocked) << "slot 2's base still rules";
    Add(forge, a3);
    EXPECT_EQ(forge->SelectedPieces(), (std::vector<std::shared_ptr<BaseEquipmentData>>{a3, a2}));
}

// The forge hands the three to the result window and waits; afterwards its list is the storage's again, and
// closing tells the page to redraw.
TEST_F(UI_Equip_ForgeTest, FuseRunsThroughTheResultWindowAndClosingRedrawsThePage) {
    auto a1 = Fusible(0, QualityType::eGreen), a2 = Fusible(0, QualityType::eGreen),
         a3 = Fusible(0, QualityType::eGreen);
    UI_Equip_Forge* forge = OpenForge();
    ASSERT_NE(forge, nullptr);
    // Listening starts after the window has opened, so only events from the fusing and the closing
    // are recorded.
    Listen(RefreshGroups::kUpdateEquipUI);
    for (const auto& piece : {a1, a2, a3}) Add(forge, piece);
    forge->Btn_Forge->onClick().Invoke();
    ASSERT_TRUE(Window(UI_Equip_Forge_Pop::kName));
    // The three leave the storage with the click, while the result window is still running.
    EXPECT_FALSE(InStorage(a1) || InStorage(a2) || InStorage(a3));
    RunSeconds(3.5);
    auto* pop = UI_Manager::GetInstance()->GetWindow<UI_Equip_Forge_Pop>(UI_Equip_Forge_Pop::kName, "PopUp");
    ASSERT_NE(pop, nullptr);
    pop->Btn_Next->onClick().Invoke();
    RunFrames(3);
    EXPECT_EQ(forge->mAllEquipDataList.size(), 1u) << "the result";
    EXPECT_TRUE(forge->mEquipChangedTag);
    // The redraw is held back while the window is open and goes out once, on closing.
    EXPECT_TRUE(events.empty());
    forge->Btn_Back->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Equip_Forge::kName));
    EXPECT_EQ(events, std::vector<std::string>{RefreshGroups::kUpdateEquipUI});
}

TEST_F(UI_Equip_ForgeTest, AStorageWithoutForgeablePiecesShowsTheEmptyList) {
    UI_Equip_Forge* forge = OpenForge();
    ASSERT_NE(forge, nullptr);
    EXPECT_TRUE(Shown(forge->Text_Fuse_empty));
    EXPECT_FALSE(Shown(forge->Btn_ForgeAll));
    EXPECT_FALSE(Shown(forge->Mark_HintNum_Fuse));
    Listen(RefreshGroups::kUpdateEquipUI);
    forge->Btn_Back->onClick().Invoke();
    RunFrames(2);
    EXPECT_TRUE(events.empty()) << "nothing changed";
}

}  // namespace
}  // namespace game

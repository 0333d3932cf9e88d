/*
 * Exercises the forge window's tabs, above all recast and evolution, from the stored pieces to the
 * result. The window lists the storage when it opens, and picking a piece changes the state kept
 * on the other pieces, which decides what may be picked next. The action button checks its
 * conditions, takes the price and opens a result window, and FinishResult dismisses that so the
 * forge can carry on. Pieces are therefore stored or equipped before the window opens in the tests
 * that look at its lists, and the recast rate is forced only after the slots are filled.
 */
#include "framework/Format.h"
#include "model/links/EquipmentView.h"
#include "model/records/EvolutionData.h"
#include "platform/engine/InputInjector.h"
#include "platform/engine/KeyCode.h"
#include "screens/equipment/Evolution_ItemSAComponent.h"
#include "screens/equipment/UI_Equip_Forge.h"
#include "screens/equipment/tests/EquipmentScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/widgets/EvolutionScrollController.h"
#include "ui/widgets/ItemEquipForge.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using State = ItemEquipForge::ForgeItemState;
using Op = UI_Equip_Forge::OperationType;
using Pieces = std::vector<std::shared_ptr<BaseEquipmentData>>;

// Packaged tables: one row per quality in each equipment table; recast prices by quality, white at base 100,
// green at 80 for 50 diamonds; evolution recipe 0 is a yellow weapon and a yellow chip for 10 stones.
class UI_Equip_ForgeTabsTest : public equipmenttest::EquipmentScreensTest {
protected:
    // Stage 20 opens both recast and evolution, and an empty storage makes the list sizes and
    // counts below exact.
    void SetUp() override {
        EquipmentScreensTest::SetUp();
        EmptyEquipment();
        Model().mAchieveStage_ = 20;
    }
    // Gives back null when the window did not open, so callers assert before using it. The tab is
    // switched after two frames, once the window has had time to set itself up.
    UI_Equip_Forge* OpenOn(Op tab) {
        auto* forge = Open<UI_Equip_Forge>(UI_Equip_Forge::kName);
        RunFrames(2);
        if (forge) forge->SwitchTab(tab);
        return forge;
    }
    // Wraps the piece in a new view on each call. A piece can later be removed through yet another
    // view, because the forge goes by the piece inside and not by the wrapper.
    static void Add(UI_Equip_Forge* forge, const std::shared_ptr<BaseEquipmentData>& piece) {
        forge->AddItemToForge(std::make_shared<EquipmentView>(piece), {0, 0, 0});
    }
    // The forge on the recast tab with the pieces in its slots.
    UI_Equip_Forge* RecastWith(const Pieces& pieces) {
        UI_Equip_Forge* forge = OpenOn(Op::eRecast);
        if (forge)
            for (const auto& piece : pieces) Add(forge, piece);
        return forge;
    }
    static State StateOf(const std::shared_ptr<BaseEquipmentData>& piece) { return State(piece->mForceState_); }
    // Adds to what is already owned instead of setting the total: 9 and then 11 make 20.
    void GiveStones(int count) {
        auto stones = std::dynamic_pointer_cast<ItemData>(
            Model().CreateBaseItem(ItemTable::kItem, static_cast<int>(ItemType::eEvolution), 1, 1, 0));
        stones->SetmCount_(count);
        Model().AddBaseItemToStorage(stones, false, "");
    }
    // The toast on screen, empty when none.
    std::string Toast() {
        auto* toast = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common", "TopMost");
        return toast && toast->Text_TMP_Tips ? toast->Text_TMP_Tips->text() : std::string();
    }
    UI_Equip_Forge_Pop* ResultWindow() {
        return UI_Manager::GetInstance()->GetWindow<UI_Equip_Forge_Pop>(UI_Equip_Forge_Pop::kName, "PopUp");
    }
    // Lets the result animation run out before pressing Next, then gives the forge three frames to
    // take over again. Without a result window it only lets time pass.
    void FinishResult() {
        RunSeconds(4);
        if (auto* pop = ResultWindow()) pop->Btn_Next->onClick().Invoke();
        RunFrames(3);
    }
};

TEST_F(UI_Equip_ForgeTabsTest, RecastRateGrowsWithTheInputsLevelsUnlessTheBaseIsCertain) {
    struct Case {
        int row;    // the quality
        int level;  // of all three; 0 for the level cap
        float rate;
    };
    // This weapon serves only to read the level cap and is cleared away again, so it cannot turn
    // up among the inputs.
    const int cap = Stored(ItemTable::kWeapon, 1)->mLvUpMaxLvVal_;
    Model().GetAllEquipmentList().clear();
    ASSERT_GT(cap, 1);
    // The three inputs share the gap between the base rate and 100, and at the level cap each one
    // gives (cap - 1) / cap of its third. With a cap of 10, green pieces reach 80 + 20 * 9 / 10 =
    // 98, so full levels still stop short of certainty. At level 1 the bonus is zero, and a base
    // of 100 leaves no gap to fill.
    const Case cases[] = {{0, 0, 100.0f},
                          {1, 1, 80.0f},
                          {1, 0, 80.0f + 20.0f / 3.0f * static_cast<float>(cap - 1) / static_cast<float>(cap) * 3.0f}};
    for (const Case& c : cases) {
        Model().GetAllEquipmentList().clear();
        const Pieces three = {Stored(ItemTable::kWeapon, c.row, c.level ? c.level : cap),
                              Stored(ItemTable::kArmor, c.row, c.level ? c.level : cap),
                              Stored(ItemTable::kMicrochip, c.row, c.level ? c.level : cap)};
        UI_Equip_Forge* forge = RecastWith(three);
        ASSERT_NE(forge, nullptr);
        EXPECT_FLOAT_EQ(forge->mSuccessRata_, c.rate) << "quality " << c.row << " level " << c.level;
        EXPECT_LT(forge->mSuccessRata_, 100.0f + 1e-3f);
        // The text follows the moving slider, so the final rate can be read only after it has come
        // to rest.
        RunSeconds(0.3);
        EXPECT_EQ(forge->Text_Success->text(), Format(forge->mSuccessRateStr, c.rate)) << "the slider has arrived";
        EXPECT_TRUE(Shown(forge->Btn_RecastGem_Normal));
        EXPECT_EQ(forge->Text_RecastGem->text(), c.row == 0 ? "20" : "50");
        // The next round clears the storage and needs a newly opened window, whose list and slots
        // start from the new pieces.
        forge->Btn_Back->onClick().Invoke();
        RunFrames(2);
    }
}

TEST_F(UI_Equip_ForgeTabsTest, ARecastRateSucceedsOnTheDrawsBelowIt) {
    struct Case {
        float rate;
        int draw;
        bool success;
    };
    // The comparison is strict: a rate of 80 wins on draws 0 to 79 and loses on 80. With a
    // fraction the next lower whole number still wins, so 50.5 has 51 winning draws, 0 to 50.
    for (const Case& c : {Case{50.5f, 0, true}, Case{50.5f, 50, true}, Case{50.5f, 51, false}, Case{100.0f, 99, true},
                          Case{80.0f, 80, false}})
        EXPECT_EQ(UI_Equip_Forge::IsRecastSuccess(c.rate, c.draw), c.success) << c.rate << " on " << c.draw;
}

// Three of one quality, all skill equipment or none; equipped pieces are never offered.
TEST_F(UI_Equip_ForgeTabsTest, RecastNeverMixesSkillEquipmentWithTheOtherKindsNorQualities) {
    auto weapon = Stored(ItemTable::kWeapon, 1), armor = Stored(ItemTable::kArmor, 1);
    auto skill = Stored(ItemTable::kSkillEquipment, 1), blue = Stored(ItemTable::kArmor, 2);
    auto worn = Stored(ItemTable::kMicrochip, 1);
    // Equipped before the window opens, so the list is built without it: of five pieces, four are
    // offered.
    Model().SetEquipmentToPos(EquipGoodPos::eLeftMicrochip, worn);
    UI_Equip_Forge* forge = OpenOn(Op::eRecast);
    ASSERT_NE(forge, nullptr);
    EXPECT_FALSE(std::count(forge->mRecastDataList.begin(), forge->mRecastDataList.end(), worn));
    EXPECT_EQ(forge->mRecastDataList.size(), 4u);
    Add(forge, weapon);
    EXPECT_EQ(StateOf(armor), State::eNormal);
    EXPECT_EQ(StateOf(skill), State::eLocked);
    EXPECT_EQ(StateOf(blue), State::eLocked);
    // With the slots empty again, the next pick sets the rule anew, this time for skill equipment.
    forge->RemoveItemFromForge(std::make_shared<EquipmentView>(weapon));
    Add(forge, skill);
    EXPECT_EQ(StateOf(weapon), State::eLocked);
    EXPECT_EQ(StateOf(armor), State::eLocked);
    // Takes the path of a tap on the cell and passes the piece's current state, by which a locked
    // piece is turned away.
    ItemEquipForge::ClickForgePiece(std::make_shared<EquipmentView>(weapon), StateOf(weapon), 0, {0, 0, 0});
    EXPECT_EQ(forge->SelectedPieces(Op::eRecast), Pieces{skill}) << "a locked cell adds nothing";
}

TEST_F(UI_Equip_ForgeTabsTest, ShortOfDiamondsTheRecastShowsTipSevenAndSpendsNothing) {
    const Pieces three = {Stored(ItemTable::kWeapon, 0), Stored(ItemTable::kArmor, 0), Stored(ItemTable::kArmor, 0)};
    // White costs 20, so 19 is the largest amount that must be refused.
    Model().SetDiamondValue(19);
    UI_Equip_Forge* forge = RecastWith(three);
    ASSERT_NE(forge, nullptr);
    forge->Btn_RecastGem_Normal->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Toast(), Model().GetShowText(7));
    EXPECT_EQ(Model().DiamondCount(), 19);
    EXPECT_FALSE(Window(UI_Equip_Forge_Pop::kName));
    EXPECT_TRUE(Shown(forge->Btn_RecastGem_Normal));
    for (const auto& piece : three) EXPECT_TRUE(InStorage(piece));
}

// A failure takes only the price and leaves the three ready for another try; a success turns them into one
// piece of the next quality and lists the storage again.
TEST_F(UI_Equip_ForgeTabsTest, AFailedRecastKeepsTheInputsAndASuccessReplacesThem) {
    const Pieces three = {Stored(ItemTable::kWeapon, 1), Stored(ItemTable::kArmor, 1), Stored(ItemTable::kWingman, 1)};
    Model().SetDiamondValue(120);
    UI_Equip_Forge* forge = RecastWith(three);
    ASSERT_NE(forge, nullptr);
    // Filling the slots works out the rate, so a forced value has to be set after that.
    forge->mSuccessRata_ = 0;  // no draw is below it
    forge->Btn_RecastGem_Normal->onClick().Invoke();
    // The price is taken with the click, before the outcome is shown: 120 - 50 = 70, and the
    // second try leaves 20.
    EXPECT_EQ(Model().DiamondCount(), 70);
    ASSERT_TRUE(Window(UI_Equip_Forge_Pop::kName));
    EXPECT_FALSE(Shown(forge->Btn_RecastGem_Normal));
    FinishResult();
    EXPECT_FALSE(Window(UI_Equip_Forge_Pop::kName));
    EXPECT_EQ(forge->SelectedPieces(Op::eRecast), three);
    EXPECT_TRUE(Shown(forge->Btn_RecastGem_Normal));
    EXPECT_EQ(Model().GetAllEquipmentList(), three);

    // The inputs are still in their slots, so forcing the rate is all the second try needs.
    forge->mSuccessRata_ = 100;
    forge->Btn_RecastGem_Normal->onClick().Invoke();
    EXPECT_EQ(Model().DiamondCount(), 20);
    FinishResult();
    ASSERT_EQ(Model().GetAllEquipmentList().size(), 1u);
    EXPECT_EQ(Model().GetAllEquipmentList().front()->mQualityType_, QualityType::eBlue);
    EXPECT_TRUE(forge->SelectedPieces(Op::eRecast).empty());
    EXPECT_TRUE(forge->mEquipChangedTag);
}

TEST_F(UI_Equip_ForgeTabsTest, AQualityWithoutAPriceRowOffersNoRecast) {
    const Pieces three = {Stored(ItemTable::kWeapon, 5), Stored(ItemTable::kArmor, 5), Stored(ItemTable::kArmor, 5)};
    // Rules out a refusal for lack of diamonds. The click is invoked directly, so the handler
    // itself has to hold back when there is no price.
    Model().SetDiamondValue(10000);
    UI_Equip_Forge* forge = RecastWith(three);
    ASSERT_NE(forge, nullptr);
    forge->Btn_RecastGem_Normal->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Model().DiamondCount(), 10000);
    EXPECT_FALSE(Window(UI_Equip_Forge_Pop::kName));
}

// Evolve refuses with tip 108 while a material is missing and with 106 while stones are short, spending nothing;
// with both it spends the stones once, and the button stays off until the result window is gone.
TEST_F(UI_Equip_ForgeTabsTest, EvolutionChecksMaterialsAndStonesBeforeSpendingOnce) {
    auto weapon = Stored(ItemTable::kWeapon, 4, 3), chip = Stored(ItemTable::kMicrochip, 4, 2);
    GiveStones(9);
    UI_Equip_Forge* forge = OpenOn(Op::eEvolution);
    ASSERT_NE(forge, nullptr);
    UI_Manager::GetInstance()->InvokeRefreshEvent("0", RefreshGroups::kEvolution_Todo);
    ASSERT_TRUE(Shown(forge->Panel_Evolution_Part2));
    EXPECT_EQ(forge->EvolutionMTDataList, (Pieces{weapon, chip}));
    EXPECT_EQ(forge->Text_Evolution_Count->text(), "<color=#FF0000>9</color>/10");

    // Stones are short here as well, yet the tip is the one for materials, which shows that
    // materials are checked first.
    Add(forge, weapon);
    forge->Btn_Evolution_Part2->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Toast(), Model().GetShowText(108));
    RunSeconds(5);  // that toast has gone
    Add(forge, chip);
    EXPECT_EQ(forge->SelectedPieces(Op::eEvolution), (Pieces{weapon, chip}));
    forge->Btn_Evolution_Part2->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Toast(), Model().GetShowText(106));
    EXPECT_EQ(Owned(ItemType::eEvolution), 9);
    EXPECT_FALSE(Window(UI_Equip_Forge_Pop::kName));

    // The total of 20 would pay for two evolutions, which is what gives the double click its
    // meaning: 10 left means it was paid once, 0 would mean twice.
    GiveStones(11);
    forge->Btn_Evolution_Part2->onClick().Invoke();
    forge->Btn_Evolution_Part2->onClick().Invoke();
    EXPECT_EQ(Owned(ItemType::eEvolution), 10) << "a second click spends nothing";
    EXPECT_FALSE(forge->Btn_Evolution_Part2->interactable());
    EXPECT_FALSE(InStorage(weapon) || InStorage(chip));
    ASSERT_EQ(Model().GetAllEquipmentList().size(), 1u);
    EXPECT_EQ(Model().GetAllEquipmentList().front()->mLv_.Value(), 3) << "the higher level lives on";
    FinishResult();
    EXPECT_FALSE(Shown(forge->Panel_Evolution_Part2));
    EXPECT_TRUE(forge->Btn_Evolution_Part2->interactable());
    EXPECT_TRUE(forge->mEquipChangedTag);
}

// The mark needs both materials owned, ignores stones, never counts one piece twice, and waits for stage 15.
TEST_F(UI_Equip_ForgeTabsTest, TheEvolutionMarkNeedsBothMaterialsFromStageFifteen) {
    auto weapon = Stored(ItemTable::kWeapon, 4);
    Stored(ItemTable::kArmor, 4);  // recipe 1 takes two of this base
    UI_Equip_Forge* forge = OpenOn(Op::eEvolution);
    ASSERT_NE(forge, nullptr);
    // Refers to the model's own list, so the tags that CheckMark writes can be read here and the
    // resets in the loop reach the model.
    auto& recipes = Model().GetEvolutionList();
    ASSERT_GE(recipes.size(), 2u);
    EXPECT_FALSE(recipes[0].mMakeTag);
    EXPECT_FALSE(Shown(forge->Mark_HintNum_Evolution));
    // Recipe 0 now has its weapon and chip, and recipe 1 has two pieces of its base. No stones are
    // given, so the mark cannot depend on them.
    Stored(ItemTable::kMicrochip, 4);
    Stored(ItemTable::kArmor, 4);
    struct Case {
        int stage;
        bool mark;
    };
    for (const Case& c : {Case{14, false}, Case{15, true}}) {
        // A tag left from an earlier check would hide what this stage does, so each round starts
        // with none set.
        for (auto& recipe : recipes) recipe.mMakeTag = false;
        Model().mAchieveStage_ = c.stage;
        forge->CheckMark();
        EXPECT_EQ(Shown(forge->Mark_HintNum_Evolution), c.mark) << "stage " << c.stage;
        EXPECT_EQ(recipes[0].mMakeTag, c.mark);
        EXPECT_FALSE(recipes[1].mMakeTag) << "a recipe of one base twice never qualifies";
    }
    EXPECT_TRUE(InStorage(weapon));
}

TEST_F(UI_Equip_ForgeTabsTest, ARecipeWithoutOwnedMaterialsOpensAnEmptyCandidateList) {
    UI_Equip_Forge* forge = OpenOn(Op::eEvolution);
    ASSERT_NE(forge, nullptr);
    auto* recipes = forge->Panel_Evolution->GetComponent<EvolutionScrollController>();
    ASSERT_NE(recipes, nullptr);
    ASSERT_TRUE(recipes->cellViewPrefab) << "the recipe row template loads";
    auto* holder = recipes->cellViewPrefab->GetComponent<Evolution_ItemSAComponent>();
    ASSERT_NE(holder, nullptr);
    // The template is not a row on screen, so its widget references are bound by hand before they
    // are examined.
    holder->BindUIComponents();
    EXPECT_TRUE(holder->Text_Make && holder->Btn_Make_Evolution);
    EXPECT_EQ(recipes->data().size(), Model().GetEvolutionList().size());
    UI_Manager::GetInstance()->InvokeRefreshEvent("0", RefreshGroups::kEvolution_Todo);
    EXPECT_TRUE(Shown(forge->Panel_Evolution_Part2));
    EXPECT_TRUE(Shown(forge->Text_Evolution_empty));
    forge->Btn_Back->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Shown(forge->Panel_Evolution_Part2)) << "back closes only the material panel";
    EXPECT_TRUE(Window(UI_Equip_Forge::kName));
}

TEST_F(UI_Equip_ForgeTabsTest, LockedTabsStayClosedAndTellTheirUnlockStage) {
    Model().mAchieveStage_ = 2;
    auto* forge = Open<UI_Equip_Forge>(UI_Equip_Forge::kName);
    RunFrames(2);
    ASSERT_NE(forge, nullptr);
    EXPECT_FALSE(forge->Btn_Recast->interactable());
    EXPECT_FALSE(forge->Btn_Evolution->interactable());
    EXPECT_TRUE(Shown(forge->Bg_Locked));
    Model().mAchieveStage_ = 20;
    // The new stage is followed by closing and reopening the window, and the pointer is fetched
    // again because the old window is gone.
    forge->Btn_Back->onClick().Invoke();
    RunFrames(2);
    forge = Open<UI_Equip_Forge>(UI_Equip_Forge::kName);
    RunFrames(2);
    ASSERT_NE(forge, nullptr);
    forge->Btn_Recast->SetIsOn(true);
    EXPECT_EQ(forge->mOt_, Op::eRecast);
    EXPECT_FALSE(forge->Btn_Fuse->isOn()) << "one tab at a time";
    EXPECT_TRUE(Shown(forge->Panel_Recast));
    EXPECT_FALSE(Shown(forge->Panel_Fuse));
}

// A rule pop-up opens and closes on its buttons, ignores touches while it animates, and the back key closes it
// before the window.
TEST_F(UI_Equip_ForgeTabsTest, RulePopUpsToggleAndTheBackKeyClosesThemFirst) {
    UI_Equip_Forge* forge = OpenOn(Op::eForge);
    ASSERT_NE(forge, nullptr);
    forge->Btn_Info_Fuse->onClick().Invoke();
    EXPECT_TRUE(forge->Panel_Fuse_Rule->gameObject()->activeSelf());
    // Comes while the opening animation still runs. RuleActType holds the tab whose pop-up is
    // moving and returns to eNone when it comes to rest; until then clicks have no effect, so the
    // pop-up is still open 0.4 seconds later.
    forge->Btn_Close_FuseRule->onClick().Invoke();
    EXPECT_EQ(forge->RuleActType, Op::eForge) << "still animating";
    RunSeconds(0.4);
    EXPECT_EQ(forge->RuleActType, Op::eNone);
    EXPECT_TRUE(forge->Panel_Fuse_Rule->gameObject()->activeSelf()) << "the close during the opening was ignored";
    engine::InputInjector::PressKey(engine::KeyCode::Escape);
    RunSeconds(0.4);
    EXPECT_FALSE(forge->Panel_Fuse_Rule->gameObject()->activeSelf());
    EXPECT_TRUE(Window(UI_Equip_Forge::kName));
}

}  // namespace
}  // namespace game

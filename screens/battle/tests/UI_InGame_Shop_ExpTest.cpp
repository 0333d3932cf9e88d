/*
 * Opens the battle's crystal shop on a packaged row, buys from its cells and checks what was paid
 * and what was granted. The fixture's Open creates the popup and returns its panel, whose cells
 * carry the offers; GoldCell and MaxOut find the gold offer and take a skill out of the draw. A
 * purchase starts at a cell's Buy and moves crystals, gold, diamonds or skills in the model, so
 * tests set the balances first and compare them afterwards. In normal battles a purchase is
 * followed by a flight on screen, while on the expedition's map it is stored at once.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/SdkValue.h"
#include "platform/ui/Image.h"
#include "screens/ScreenControls.h"
#include "screens/battle/Bg_ExpShop_ItemSAComponent.h"
#include "screens/battle/Panel_Shop_ExpSAComponent.h"
#include "screens/battle/UI_ExpLack_Popup.h"
#include "screens/battle/UI_InGame_Shop_Exp.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Packaged shop 0: two skill pools that share one skill (slots 1 and 2), then 500 gold for 20 crystals (slot 3).
class UI_InGame_Shop_ExpTest : public testsupport::ScreensTest {
protected:
    // The base set-up runs first because gm is used right after it. Normal mode is the default
    // here; the expedition test overrides it before opening the shop.
    void SetUp() override {
        ScreensTest::SetUp();
        gm->mGameModeType_ = GameManager::GameModeType::eNormalMode;
    }
    // Returns null when the popup or its component could not be created, so callers assert on it
    // before use. The panel belongs to the window and is gone once that is removed.
    Panel_Shop_ExpSAComponent* Open(int row) {
        engine::GameObject* go = gm->CreatePopUp("UI_InGame_Shop_Exp");
        auto* window = go ? go->GetComponent<UI_InGame_Shop_Exp>() : nullptr;
        if (!window) return nullptr;
        // The row has to be handed over before the frame runs and the cells are read.
        window->InitUIInfo(row, true);
        RunFrames(1);
        return window->Shop();
    }
    // Finds the gold offer by its data and not by its position, because the slots move up when an
    // earlier one is empty. Skill cells fail the cast to ItemData and are passed over; without a
    // gold offer the result is null.
    Bg_ExpShop_ItemSAComponent* GoldCell(Panel_Shop_ExpSAComponent* shop) {
        for (const auto& cell : shop->Cells())
            if (auto item = std::dynamic_pointer_cast<ItemData>(cell->Data());
                item && item->mItemType_() == ItemType::eGold)
                return cell.get();
        return nullptr;
    }
    // Gives the player the skill and then raises the held entry to its own top level. The entry is
    // fetched again by type, so the level is set on what the player holds and not on the item
    // passed in. A failed ASSERT leaves only this helper, not the calling test.
    void MaxOut(StageSkillType type) {
        auto skill = std::dynamic_pointer_cast<StageSkill>(Model().CreateBaseItem(15, static_cast<int>(type), 1, 0, 0));
        ASSERT_TRUE(skill);
        Model().AddStageSkillToPlayer(skill, false, false);
        auto held = Model().GetGettedStageSkillByType(type);
        ASSERT_TRUE(held);
        held->mLv_ = held->mMaxLv_;
    }
};

TEST_F(UI_InGame_Shop_ExpTest, SlotsInOrderAndASharedSkillOffersOnce) {
    // Twelve fresh shops have to keep the rule, so one pair that happens to differ is not enough
    // to pass.
    for (int i = 0; i < 12; ++i) {
        Panel_Shop_ExpSAComponent* shop = Open(0);
        ASSERT_NE(shop, nullptr);
        const auto& cells = shop->Cells();
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0]->Data()->mDataTypeIndex_, 15);
        EXPECT_EQ(cells[1]->Data()->mDataTypeIndex_, 15);
        // Both pools contain the shared skill, so without a check across slots the same skill
        // could fill both cells.
        EXPECT_NE(cells[0]->Data()->mDataIndex_, cells[1]->Data()->mDataIndex_);
        EXPECT_EQ(cells[2].get(), GoldCell(shop));
        EXPECT_EQ(cells[2]->Data()->mConsumeExpCount_, 20);
        // Each round has to start without the previous shop; the cells and the panel pointer of
        // this round are not used after this.
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_InGame_Shop_Exp", true);
        RunFrames(2);
    }
}

// A pool whose skills are all at their top level offers nothing; the later slots move up. A row without links
// offers nothing.
TEST_F(UI_InGame_Shop_ExpTest, EmptySlotsCloseUpAndABadRowOffersNothing) {
    // Done before the shop opens, so its offers already see the skills at their top level.
    for (auto t : {StageSkillType::ePlayerWeaponUpgrand, StageSkillType::ePlayerSideWeaponUpgrand,
                   StageSkillType::ePlayerQuickShot})
        MaxOut(t);
    Panel_Shop_ExpSAComponent* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    // Three slots yield two cells: the emptied pool leaves no gap, and gold sits at index 1
    // instead of 2.
    ASSERT_EQ(shop->Cells().size(), 2u);
    EXPECT_EQ(shop->Cells()[0]->Data()->mDataTypeIndex_, 15);
    // The shared skill is at its top level too, so it must not come back through the pool that
    // still has something to offer.
    EXPECT_NE(shop->Cells()[0]->Data()->mDataIndex_, static_cast<int>(StageSkillType::ePlayerQuickShot));
    EXPECT_EQ(shop->Cells()[1].get(), GoldCell(shop));
    EXPECT_TRUE(shop->DrawOffers(99).empty());
}

// The price equal to the crystals buys at once and leaves none; the gold is in the battle gold before its coins
// fly; a second tap buys nothing.
TEST_F(UI_InGame_Shop_ExpTest, GoldIsGrantedAtPurchaseThenFlies) {
    Panel_Shop_ExpSAComponent* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    Bg_ExpShop_ItemSAComponent* gold = GoldCell(shop);
    ASSERT_NE(gold, nullptr);
    // Exactly the price of 20, the lowest amount that buys without the popup for missing crystals.
    Model().SetmExpInBattle_(20);
    const int before = Model().GetPlayerGoldInBattleScene();
    gold->Buy();
    // The second tap must change nothing: the gold rises by 500 and not by 1000, and the crystals
    // stop at 0.
    gold->Buy();
    EXPECT_TRUE(gold->Purchased());
    EXPECT_EQ(Model().mExpInBattle_(), 0);
    EXPECT_EQ(Model().GetPlayerGoldInBattleScene() - before, 500);
    // Removes the shop while the coins are still in the air; the difference must stay 500, so the
    // flight neither grants the gold again nor takes it back.
    UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_InGame_Shop_Exp", true);
    RunFrames(3);
    EXPECT_EQ(Model().GetPlayerGoldInBattleScene() - before, 500) << "the shop closed mid-flight loses nothing";
}

// A bought skill flies to the corner with its own icon; its cell shows the same icon.
TEST_F(UI_InGame_Shop_ExpTest, ABoughtSkillFliesWithItsIcon) {
    engine::GameObject* node = engine::GameObject::Create("UIShowNodeTest");
    // Registered before the purchase, because the flying icon is later looked up as a child of
    // this node.
    gm->RegisterGameObject("UIShowNodeTest", node);
    Panel_Shop_ExpSAComponent* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    Bg_ExpShop_ItemSAComponent* cell = shop->Cells().front().get();
    ASSERT_EQ(cell->Data()->mDataTypeIndex_, 15);
    engine::Sprite* expected = nullptr;
    // The icon arrives through a callback, so frames run before it is checked. The callback writes
    // to a local variable and must therefore come while the test is still running.
    cell->Data()->GetIcon([&expected](engine::Sprite* sprite) { expected = sprite; });
    RunFrames(2);
    ASSERT_NE(expected, nullptr) << "the packaged skill has an icon";
    auto* shown = ScreenControls::Find<engine::Image>(cell->transform(), "IconSkill");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sprite().get(), expected);
    // Gives exactly this cell's price, so the purchase goes straight through.
    Model().SetmExpInBattle_(cell->Data()->mConsumeExpCount_);
    cell->Buy();
    ASSERT_TRUE(cell->Purchased());
    RunFrames(2);
    engine::Transform* fly = node->transform()->Find("SkillFly");
    ASSERT_NE(fly, nullptr);
    auto* image = fly->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite().get(), expected);
}

// Missing crystals are sold at 10 diamonds each and complete the purchase; too few diamonds buy nothing.
TEST_F(UI_InGame_Shop_ExpTest, MissingCrystalsCostTenDiamondsEach) {
    // The price is 20 and 15 crystals are held, so 5 are missing and cost 5 * 10 = 50 diamonds. 49
    // is one too few, 50 is just enough.
    for (const int diamonds : {49, 50}) {
        Panel_Shop_ExpSAComponent* shop = Open(0);
        ASSERT_NE(shop, nullptr);
        Bg_ExpShop_ItemSAComponent* gold = GoldCell(shop);
        ASSERT_NE(gold, nullptr);
        Model().SetmExpInBattle_(15);
        // The call takes a change and not a new balance, so the current count is subtracted to end
        // up with exactly the wanted number.
        Model().ChangeGoldOrDiamondWithEventName(ItemType::eDiamond, diamonds - Model().DiamondCount(), false, "");
        gold->Buy();
        RunFrames(1);
        auto* popup = UI_Manager::GetInstance()->GetWindow<UI_ExpLack_Popup>("UI_ExpLack_Popup");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->mCount, 5);
        EXPECT_EQ(popup->Text_GemNum->text(), "50");
        popup->Btn_Buy->onClick().Invoke();
        RunFrames(2);
        // With 50 diamonds both balances end at 0 and the popup closes. With 49 the diamonds and
        // the 15 crystals stay untouched and the popup remains open.
        const bool bought = diamonds >= 50;
        EXPECT_EQ(gold->Purchased(), bought) << diamonds;
        EXPECT_EQ(Model().DiamondCount(), bought ? 0 : diamonds);
        EXPECT_EQ(Model().mExpInBattle_(), bought ? 0 : 15);
        EXPECT_EQ(Window("UI_ExpLack_Popup"), !bought);
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_ExpLack_Popup", true);
        UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_InGame_Shop_Exp", true);
        RunFrames(2);
    }
}

// On the expedition's map a purchase needs no flight: a skill joins the expedition's gains, gold goes through the
// items-obtained dialog into the balance at once, both are in the expedition's save; closing passes the node.
TEST_F(UI_InGame_Shop_ExpTest, ExpeditionPurchasesAreStoredAtOnceAndTheClosePassesTheNode) {
    // The order matters: the stage is chosen before its record is changed, and the expedition's
    // nodes are created before one of them is looked up and made current.
    gm->SetCurrentStageIndex(0);
    gm->mGameModeType_ = GameManager::GameModeType::eActivityMode;
    Model().GetCurrentStageData()->mActivityType_ = GameManager::ActivityType::eExpedition;
    gm->CreateExpeditionModeDataArrayByRule();
    gm->mCurrentExpeditionModeData_ = gm->GetExpeditionDataByPos(2, 9);
    gm->mExpeditionGettedSkillIndexList_.clear();
    Panel_Shop_ExpSAComponent* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    // Enough for both purchases, so neither runs into the popup for missing crystals.
    Model().SetmExpInBattle_(1000);
    Bg_ExpShop_ItemSAComponent* skill = shop->Cells().front().get();
    const int type = skill->Data()->mDataIndex_;
    skill->Buy();
    EXPECT_EQ(gm->mExpeditionGettedSkillIndexList_, std::vector<int>{type});
    EXPECT_FALSE(Model().GetGettedStageSkillByType(static_cast<StageSkillType>(type))) << "no flight grants it";

    // Both gold balances are noted, because the 500 must land in the permanent one and leave the
    // battle gold alone.
    const int goldBefore = Model().GoldCount();
    const int battleGoldBefore = Model().GetPlayerGoldInBattleScene();
    GoldCell(shop)->Buy();
    EXPECT_EQ(Model().GoldCount() - goldBefore, 500);
    EXPECT_EQ(Model().GetPlayerGoldInBattleScene(), battleGoldBefore);
    EXPECT_TRUE(Window("UI_GotItem"));
    // Counts tracking calls that contain both the amount and the shop's coin entry. Exactly one is
    // expected, so a purchase reported twice fails as well as one not reported.
    int reported = 0;
    for (const engine::SdkCall& c : sdk->CallsTo("trackEvent"))
        if (engine::ToString(c).find("\"value,500\"") != std::string::npos &&
            engine::ToString(c).find("\"yzh_shop_coins\"") != std::string::npos)
            ++reported;
    EXPECT_EQ(reported, 1);

    // The live values are noted and then wiped, so what stands there after loading can only have
    // come from the archive.
    const int crystalsLeft = Model().mExpInBattle_();
    gm->mExpeditionGettedSkillIndexList_.clear();
    Model().SetmExpInBattle_(0);
    gm->LoadBattleExpeditionData(gm->mArchiveData_.get());
    EXPECT_EQ(gm->mExpeditionGettedSkillIndexList_, std::vector<int>{type}) << "in the expedition's save";
    EXPECT_EQ(Model().mExpInBattle_(), crystalsLeft);

    // Goes through the panel's own Close and not through the window manager as the other tests do,
    // since it is the closing that marks the current node at (2, 9) as passed.
    shop->Close();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_InGame_Shop_Exp"));
    EXPECT_TRUE(gm->GetExpeditionDataByPos(2, 9)->mIsPass_);
}

}  // namespace
}  // namespace game

/*
 * Exercises the friendly match room: choosing a stake, entering a room name, stepping back out
 * with the back key, and the separate stake button that shows the same stakes. The fixture opens
 * the room window on top of the others for each test and keeps it in room. The room only records
 * the chosen stake and checks that the player can afford it; the balance itself stays untouched
 * here. Stakes are addressed by index, 0 to 2 for 1000, 5000 and 10000 coins and 3 for 100
 * diamonds.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/social/Btn_Bet_ItemSAComponent.h"
#include "screens/social/UI_PvpFriendlyMatch.h"
#include "screens/social/tests/RulePanelCheck.h"
#include "tests/support/ScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {

namespace {

class PvpFriendlyMatchTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        room = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpFriendlyMatch>(
            "UI_PvpFriendlyMatch", "PopUp", UI_Manager::UIAddType::eSuperposition);
        ASSERT_NE(room, nullptr);
        RunFrames(2);
    }
    UI_PvpFriendlyMatch* room = nullptr;
};

TEST_F(PvpFriendlyMatchTest, StakesNeedTheirFullAmountAndShowTheirWinnings) {
    // The room shows the net gain, 750 on a stake of 1000. The result window pays 1750, which is
    // the stake back plus this gain.
    EXPECT_EQ(room->Text_GoldNum1->text(), "750");
    EXPECT_EQ(room->Text_GoldNum2->text(), "3750");
    EXPECT_EQ(room->Text_GoldNum3->text(), "7500");
    EXPECT_EQ(room->Text_DiamondNum->text(), "75");
    EXPECT_EQ(room->Text_EntryFee1->text(), "Entry fee: 1000");

    // The cases run in order on one window, so a refused case expects the choice left by the row
    // before it. At 999 gold nothing has been chosen yet and the type stays eNormal; at 99
    // diamonds the eCoin10000 choice of the third row survives.
    struct Case {
        int gold, diamonds, index;
        const char* lackShop;  // null: chosen
        PvpFriendlyType type;
        PvpLevelDataType level;
        const char* prefix;
    };
    const Case cases[] = {
        {999, 1000, 0, "UI_LackShop_Coin", PvpFriendlyType::eNormal, PvpLevelDataType::eCoinLevel, ""},
        {1000, 0, 0, nullptr, PvpFriendlyType::eCoin1000, PvpLevelDataType::eCoinLevel, "mCoin1000"},
        {10000, 0, 2, nullptr, PvpFriendlyType::eCoin10000, PvpLevelDataType::eCoinLevel, "mCoin10000"},
        {0, 99, 3, "UI_LackShop_Gem", PvpFriendlyType::eCoin10000, PvpLevelDataType::eCoinLevel, "mCoin10000"},
        {0, 100, 3, nullptr, PvpFriendlyType::eDiamond100, PvpLevelDataType::eDiamondLevel, "mDiamond100"},
    };
    for (const Case& c : cases) {
        Model().SetGoldValue(c.gold);
        Model().SetDiamondValue(c.diamonds);
        // An accepted stake leaves Mask1 shown. Hiding it first makes the check below speak for
        // this case and not for the previous one.
        UI_WindowBase::SetShown(room->Mask1, false);
        room->ChooseStake(c.index);
        RunFrames(1);
        if (c.lackShop) {
            EXPECT_TRUE(Window(c.lackShop)) << c.index;
            EXPECT_FALSE(Shown(room->Mask1)) << c.index;
            // The shop window is closed again so that it cannot cover the room or satisfy the
            // check of a later case.
            UI_Manager::GetInstance()->RemoveWindowByName(c.lackShop, true, 0);
            RunFrames(1);
        } else {
            EXPECT_TRUE(Shown(room->Mask1)) << c.index;
        }
        EXPECT_EQ(room->mFriendlyType_, c.type) << c.index << " keeps the previous choice when short";
        EXPECT_EQ(room->mLevelDataType_, c.level) << c.index;
        EXPECT_EQ(room->mRoomPrefix_, c.prefix) << c.index;
        EXPECT_EQ(Model().GoldCount(), c.gold) << "nothing is taken in the room";
        EXPECT_EQ(Model().DiamondCount(), c.diamonds);
    }
}

TEST_F(PvpFriendlyMatchTest, ABlankRoomNameIsRefusedAndTheBackKeyClosesInnermostFirst) {
    room->Btn_JoinRoom->onClick().Invoke();
    ASSERT_TRUE(Shown(room->Mask2));
    // A name made only of spaces counts as blank. It is logged and answered with a tip, and the
    // entry panel stays open for another try.
    room->InputName->SetText("   ");
    log.Clear();
    room->Btn_Enter->onClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(log.Count("Friendly pvp room name error"), 1u);
    EXPECT_TRUE(Window("UI_Tips_Common"));
    EXPECT_TRUE(Shown(room->Mask2));
    room->InputName->SetText("room7");
    log.Clear();
    // For an accepted name the test looks only at the log: the name error must not appear again.
    room->Btn_Enter->onClick().Invoke();
    EXPECT_EQ(log.Count("Friendly pvp room name error"), 0u);

    // 5000 gold exactly covers the stake at index 1, so Mask1 opens on top of the still open
    // Mask2. The help button then adds the rules as a third layer.
    Model().SetGoldValue(5000);
    room->ChooseStake(1);
    room->Btn_Help->onClick().Invoke();
    ASSERT_TRUE(Shown(room->Mask1));
    ASSERT_TRUE(Shown(room->Panel_Rule_Friendly));
    // The back key follows a fixed order and not the order of opening: Mask2 goes first although
    // it was opened first, then Mask1, then the rules. Only a press with none of them shown closes
    // the window.
    room->OnBackKey();
    EXPECT_FALSE(Shown(room->Mask2));
    EXPECT_TRUE(Shown(room->Mask1));
    room->OnBackKey();
    EXPECT_FALSE(Shown(room->Mask1));
    EXPECT_TRUE(Shown(room->Panel_Rule_Friendly));
    room->OnBackKey();
    EXPECT_FALSE(Shown(room->Panel_Rule_Friendly));
    EXPECT_TRUE(Window("UI_PvpFriendlyMatch"));
    // All three layers are closed at this point, so the helper starts from the bare room, and the
    // back key after it can close the window itself.
    ExpectRulesCloseThemselves(room->Btn_Help, room->Panel_Rule_Friendly, [] { RunFrames(1); });
    room->OnBackKey();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_PvpFriendlyMatch"));
}

// The chat's stake buttons: each stake of the room with its currency's icon.
TEST_F(PvpFriendlyMatchTest, StakeButtonsShowTheRoomsStakes) {
    auto templ = engine::Resources::Load<engine::GameObject>("UI/Pvp/Btn_Bet_Item");
    ASSERT_TRUE(templ);
    // SetStake writes into a copy, which leaves the loaded template as it was.
    engine::GameObject* copy = engine::Object::Instantiate(templ.get(), nullptr, false);
    auto* bet = copy->GetComponent<Btn_Bet_ItemSAComponent>();
    ASSERT_NE(bet, nullptr);
    EXPECT_NE(bet->Button(), nullptr);
    const char* texts[] = {"1000", "5000", "10000", "100"};
    for (int i = 0; i < 4; ++i) {
        bet->SetStake(i);
        EXPECT_EQ(bet->Text_Bet_Num->text(), texts[i]) << i;
        EXPECT_EQ(Shown(bet->Icon_Gem), i == 3) << i;
        EXPECT_EQ(Shown(bet->Icon_Coin), i != 3) << i;
    }
    // Index 4 is one past the last stake. The text keeps the 100 written by the last pass of the
    // loop.
    bet->SetStake(4);
    EXPECT_EQ(bet->Text_Bet_Num->text(), "100") << "no such stake: unchanged";
}

}  // namespace
}  // namespace game

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/records/PvpBattlePass.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/social/PvpPass.h"
#include "screens/social/UI_PvpBattlePass.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class PvpBattlePassTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The packaged pass: 2, 2, 2, 3 … wins; free rewards of gold, token rewards of diamonds.
        ASSERT_GE(Model().mPvpBattlePassDic_.size(), 4u);
        Model().mNormalPvpPassBit_ = Model().mTokenPvpPassBit_ = 0;
        Model().mHasPvpPassToken_ = false;
        gm->mPvpWins_ = 4;
    }
    UI_PvpBattlePass* Open() {
        auto* pass = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpBattlePass>(
            "UI_PvpBattlePass", "PopUp", UI_Manager::UIAddType::eSuperposition);
        RunFrames(2);
        return pass;
    }
    static bool Shown(engine::Transform* row, const char* path) {
        engine::Transform* t = row->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    void CloseGotItem() {
        UI_Manager::GetInstance()->RemoveWindowByName("UI_GotItem", true, 0);
        RunFrames(1);
    }
};

TEST_F(PvpBattlePassTest, HeaderRowsAndAFreeClaimGrantedOnceUnderADoubleTap) {
    UI_PvpBattlePass* pass = Open();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->Text_TMP_Level->text(), "3");
    EXPECT_EQ(pass->Text_TMP_LadderPassNum->text(), "0/2");
    EXPECT_EQ(pass->Text_WinTimes->text(), "2 more wins");
    ASSERT_EQ(pass->mPassItemList_.size(), Model().mPvpBattlePassDic_.size());
    engine::Transform* row0 = pass->mPassItemList_[0].root->transform();
    engine::Transform* row2 = pass->mPassItemList_[2].root->transform();
    EXPECT_TRUE(Shown(row0, "Reward_Free/Img_Canlaim_Free"));
    EXPECT_TRUE(Shown(row0, "Reward_Token/LockMask_Token")) << "no token: locked";
    EXPECT_TRUE(Shown(row2, "Reward_Free/LockMask_Free")) << "level 3 needs 6 wins";
    EXPECT_TRUE(pass->Btn_ClaimAll->gameObject()->activeSelf());
    EXPECT_TRUE(pass->Btn_BuyToken->gameObject()->activeSelf());

    const int gold = Model().GoldCount();
    pass->ClaimFree(0);
    pass->ClaimFree(0);
    RunFrames(1);
    EXPECT_EQ(Model().GoldCount(), gold + 500);
    EXPECT_TRUE(PvpPass::NormalClaimed(Model(), 0));
    EXPECT_TRUE(Shown(row0, "Reward_Free/Img_GotRewoard_Free"));
    CloseGotItem();
    pass->ClaimFree(2);
    EXPECT_FALSE(PvpPass::NormalClaimed(Model(), 2)) << "not reached";

    pass->ClaimAll();
    pass->ClaimAll();
    RunFrames(1);
    EXPECT_EQ(Model().GoldCount(), gold + 500 + 600) << "claim-all takes only what is left, once";
    EXPECT_FALSE(pass->Btn_ClaimAll->gameObject()->activeSelf());
    EXPECT_EQ(Model().mTokenPvpPassBit_, 0) << "a non-holder claims no token rewards";
}

TEST_F(PvpBattlePassTest, AHolderClaimsTokenRewardsAndANonHoldersLastChanceIsFalseAtTwo) {
    Model().mHasPvpPassToken_ = true;
    UI_PvpBattlePass* pass = Open();
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->Btn_BuyToken->gameObject()->activeSelf());
    EXPECT_TRUE(pass->Text_TMP_Holder->gameObject()->activeSelf());
    const int diamonds = Model().DiamondCount();
    pass->ClaimToken(1);
    pass->ClaimToken(1);
    RunFrames(1);
    EXPECT_EQ(Model().DiamondCount(), diamonds + 15);

    Model().mHasPvpPassToken_ = false;
    Model().mNormalPvpPassBit_ = 0b11;
    EXPECT_FALSE(UI_PvpBattlePass::LastChance(Model())) << "exactly two claimed";
    Model().mNormalPvpPassBit_ = 0b111;
    const int levels = static_cast<int>(Model().mPvpBattlePassDic_.size());
    EXPECT_EQ(UI_PvpBattlePass::LastChance(Model()), levels <= 3);
}

}  // namespace
}  // namespace game

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "model/records/PlayerInfo.h"
#include "online/chat/AXChatManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/social/UI_PvpMatch.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace game {
namespace {

class PvpMatchTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        chat = AXChatManager::GetInstance();
        ASSERT_NE(chat, nullptr);
        chat->mSelfUuid_ = [] { return std::string("self-uuid"); };
        chat->mDraw_ = [this](int lo, int) {
            if (draws.empty()) return lo;
            const int v = draws.front();
            draws.pop_front();
            return v;
        };
        match = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpMatch>("UI_PvpMatch", "PopUp",
                                                                                 UI_Manager::UIAddType::eSuperposition);
        ASSERT_NE(match, nullptr);
        RunFrames(1);
    }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }
    AXChatManager* chat = nullptr;
    UI_PvpMatch* match = nullptr;
    std::deque<int> draws;
};

TEST_F(PvpMatchTest, TheStakeIsTakenOnlyWhenItIsThere) {
    struct Case {
        PvpFriendlyType type;
        bool robot;
        int gold, diamonds;
        bool taken;
        int goldAfter, diamondsAfter, coinPoolRise, diamondPoolRise;
    };
    const Case cases[] = {
        {PvpFriendlyType::eCoin1000, true, 1000, 50, true, 0, 50, 1000, 0},
        {PvpFriendlyType::eCoin5000, false, 6000, 50, true, 1000, 50, 0, 0},
        {PvpFriendlyType::eCoin1000, true, 999, 50, false, 999, 50, 0, 0},
        {PvpFriendlyType::eDiamond100, true, 0, 100, true, 0, 0, 0, 100},
        {PvpFriendlyType::eDiamond100, false, 0, 99, false, 0, 99, 0, 0},
        {PvpFriendlyType::eNormal, true, 10, 10, true, 10, 10, 0, 0},
    };
    for (const Case& c : cases) {
        Model().SetGoldValue(c.gold);
        Model().SetDiamondValue(c.diamonds);
        chat->mPaidPvpStake_ = PvpFriendlyType::eNormal;
        const int coinPool = gm->mPvpCoinPool_, diamondPool = gm->mPvpDiamondPool_;
        log.Clear();
        EXPECT_EQ(UI_PvpMatch::CostFee(*gm, *chat, c.type, c.robot), c.taken) << static_cast<int>(c.type);
        EXPECT_EQ(Model().GoldCount(), c.goldAfter);
        EXPECT_EQ(Model().DiamondCount(), c.diamondsAfter);
        EXPECT_EQ(gm->mPvpCoinPool_ - coinPool, c.coinPoolRise);
        EXPECT_EQ(gm->mPvpDiamondPool_ - diamondPool, c.diamondPoolRise);
        EXPECT_EQ(chat->mPaidPvpStake_, c.taken ? c.type : PvpFriendlyType::eNormal);
        EXPECT_EQ(log.Count("is short"), c.taken ? 0u : 1u);
    }
    RunFrames(1);
    EXPECT_TRUE(Window("UI_LackShop_Gem"));
}

TEST_F(PvpMatchTest, TheWaitTimesOutIntoBackOrTheRobot) {
    match->OnInit("mCoin1000", PvpModeType::eFriendshipPvp, PvpLevelDataType::eCoinLevel, PvpFriendlyType::eCoin1000,
                  false, false, false, false);
    EXPECT_EQ(chat->mPvpFriendlyType_, PvpFriendlyType::eCoin1000);
    for (int i = 0; i < 25; ++i) match->WaitingTick();
    EXPECT_FALSE(Shown(match->Btn_Back));
    match->WaitingTick();
    EXPECT_TRUE(Shown(match->Btn_Back)) << "without the robot: Back after 25 ticks";
    EXPECT_TRUE(match->mStartUpdate_) << "and the wait goes on";

    match->mIsAddRobbot_ = true;
    ScreenControls::SetShown(match->Btn_Back, false);
    draws = {20};
    match->WaitingTick();
    EXPECT_TRUE(Shown(match->Btn_Back));
    EXPECT_FALSE(chat->mIsAddPvpRobbot_) << "20: nobody";

    match->mStartUpdate_ = true;
    draws = {21};
    match->WaitingTick();
    EXPECT_TRUE(chat->mIsAddPvpRobbot_) << "21: the robot";
    ASSERT_NE(chat->mPvpRobbotPlayerInfo_, nullptr);
    EXPECT_TRUE(Shown(match->Bg_PlayerInfo));
    EXPECT_FALSE(Shown(match->Btn_Back));
    EXPECT_EQ(match->Text_Level->text(), "Lv." + std::to_string(chat->mPvpRobbotPlayerInfo_->mLevel_ + 1));
}

TEST_F(PvpMatchTest, WingmenAddHitPointsButNoAttackAndNoPlaneDataMeansEquipmentOnly) {
    PlayerInfo p(0, 10, "Robot", "US", "");
    auto weapon = BaseItemData::CreateBaseItem<BaseEquipmentData>(3, 0);
    auto wingman = BaseItemData::CreateBaseItem<BaseEquipmentData>(2, 0);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(wingman, nullptr);
    ASSERT_EQ(wingman->mGoodType_, GoodType::eWingman);
    weapon->mExtraSkillList_.clear();
    wingman->mExtraSkillList_.clear();
    p.mEquipedEquipmentDic_[EquipGoodPos::eWeapon] = weapon;
    p.mEquipedEquipmentDic_[EquipGoodPos::eLeftWingman] = wingman;
    EXPECT_EQ(match->AttackTotal(p), weapon->GetAtkValue(0));
    EXPECT_EQ(match->HpTotal(p), weapon->GetHpValue(0) + wingman->GetHpValue(0));
}

TEST_F(PvpMatchTest, TheBattleStartsThreeSecondsAfterTheChannelOpensAndTakesTheStakeThen) {
    Model().SetGoldValue(1500);
    match->OnInit("mCoin1000", PvpModeType::eFriendshipPvp, PvpLevelDataType::eCoinLevel, PvpFriendlyType::eCoin1000,
                  false, true, true, false);
    match->WebSocketOpenEvent(false);
    EXPECT_FALSE(chat->mIsPvpUpdate_);
    match->WebSocketOpenEvent(true);
    EXPECT_TRUE(chat->mIsPvpUpdate_);
    RunSeconds(2.9);
    EXPECT_EQ(Model().GoldCount(), 1500);
    RunSeconds(0.2);
    EXPECT_EQ(Model().GoldCount(), 500);
    EXPECT_EQ(chat->mPaidPvpStake_, PvpFriendlyType::eCoin1000);
    EXPECT_EQ(gm->mShowChatPvpMainUIByTag_, 1);
}

}  // namespace
}  // namespace game

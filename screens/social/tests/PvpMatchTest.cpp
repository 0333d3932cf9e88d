/*
 * Checks the window that waits for a PvP opponent: taking the stake, timing out into Back or a
 * robot, adding up a player's strength, starting the battle once the channel opens, and showing
 * the robot's plane. The fixture opens the window and replaces the chat manager's random draw with
 * a queue that the tests fill, so a chosen draw decides whether the robot joins. Tests call
 * WaitingTick() directly to pass the wait without real time, while the start countdown runs on
 * simulated seconds. The stake, the robot's data and the update flag are shared through
 * AXChatManager.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "model/records/PlayerInfo.h"
#include "online/chat/AXChatManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/hangar/HangarStage.h"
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
        // Draws come from the front of the queue. With the queue empty the lower bound is
        // returned, so a draw that a test did not plan still gives the same value each run.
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
    // A robot match adds the stake to the pool, so the first row raises it by 1000, while the 5000
    // taken in the peer match of the second row leaves it unchanged. The exact amount is enough,
    // one less is refused, and eNormal costs nothing yet still counts as taken.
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
        // A row that succeeds leaves its stake recorded. Without this reset a refused row would
        // find that old record and not eNormal.
        chat->mPaidPvpStake_ = PvpFriendlyType::eNormal;
        const int coinPool = gm->mPvpCoinPool_, diamondPool = gm->mPvpDiamondPool_;
        log.Clear();
        EXPECT_EQ(UI_PvpMatch::CostFee(*gm, *chat, c.type, c.robot), c.taken) << static_cast<int>(c.type);
        EXPECT_EQ(Model().GoldCount(), c.goldAfter);
        EXPECT_EQ(Model().DiamondCount(), c.diamondsAfter);
        EXPECT_EQ(gm->mPvpCoinPool_ - coinPool, c.coinPoolRise);
        EXPECT_EQ(gm->mPvpDiamondPool_ - diamondPool, c.diamondPoolRise);
        // The record must match what was really taken, because the end of the match pays a prize
        // only for a recorded stake.
        EXPECT_EQ(chat->mPaidPvpStake_, c.taken ? c.type : PvpFriendlyType::eNormal);
        EXPECT_EQ(log.Count("is short"), c.taken ? 0u : 1u);
    }
    // The last refused row was the one with 99 diamonds, and its shop window is looked for only
    // after a frame has run.
    RunFrames(1);
    EXPECT_TRUE(Window("UI_LackShop_Gem"));
}

TEST_F(PvpMatchTest, TheWaitTimesOutIntoBackOrTheRobot) {
    match->OnInit("mCoin1000", PvpModeType::eFriendshipPvp, PvpLevelDataType::eCoinLevel, PvpFriendlyType::eCoin1000,
                  false, false, false, false);
    EXPECT_EQ(chat->mPvpFriendlyType_, PvpFriendlyType::eCoin1000);
    // The limit itself still counts as waiting: 25 ticks leave Back hidden and the 26th shows it.
    for (int i = 0; i < 25; ++i) match->WaitingTick();
    EXPECT_FALSE(Shown(match->Btn_Back));
    match->WaitingTick();
    EXPECT_TRUE(Shown(match->Btn_Back)) << "without the robot: Back after 25 ticks";
    EXPECT_TRUE(match->mStartUpdate_) << "and the wait goes on";

    // The tick count is already past the limit, so with the robot allowed the very next tick makes
    // the draw. Back is hidden first so that its return can be seen.
    match->mIsAddRobbot_ = true;
    UI_WindowBase::SetShown(match->Btn_Back, false);
    // 20 and 21 lie on the two sides of the edge: 20 brings nobody and shows Back, 21 brings the
    // robot.
    draws = {20};
    match->WaitingTick();
    EXPECT_TRUE(Shown(match->Btn_Back));
    EXPECT_FALSE(chat->mIsAddPvpRobbot_) << "20: nobody";

    // The wait is switched on again so that the next tick counts, whatever the last draw did to
    // it.
    match->mStartUpdate_ = true;
    draws = {21};
    match->WaitingTick();
    EXPECT_TRUE(chat->mIsAddPvpRobbot_) << "21: the robot";
    ASSERT_NE(chat->mPvpRobbotPlayerInfo_, nullptr);
    EXPECT_TRUE(Shown(match->Bg_PlayerInfo));
    EXPECT_FALSE(Shown(match->Btn_Back));
    // Levels are stored from zero and shown from one, so a stored level 4 reads "Lv.5".
    EXPECT_EQ(match->Text_Level->text(), "Lv." + std::to_string(chat->mPvpRobbotPlayerInfo_->mLevel_ + 1));
}

TEST_F(PvpMatchTest, WingmenAddHitPointsButNoAttackAndNoPlaneDataMeansEquipmentOnly) {
    PlayerInfo p(0, 10, "Robot", "US", "");
    auto weapon = BaseItemData::CreateBaseItem<BaseEquipmentData>(3, 0);
    auto wingman = BaseItemData::CreateBaseItem<BaseEquipmentData>(2, 0);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(wingman, nullptr);
    // The attack check proves something only if this item really is a wingman, so its type is
    // settled before the totals are compared.
    ASSERT_EQ(wingman->mGoodType_, GoodType::eWingman);
    // Extra skills are removed from both items so that the totals can be compared with the plain
    // attack and hit point values alone.
    weapon->mExtraSkillList_.clear();
    wingman->mExtraSkillList_.clear();
    p.mEquipedEquipmentDic_[EquipGoodPos::eWeapon] = weapon;
    p.mEquipedEquipmentDic_[EquipGoodPos::eLeftWingman] = wingman;
    // The wingman is left out of the attack sum but included in the hit points on the next line,
    // where both items add their value.
    EXPECT_EQ(match->AttackTotal(p), weapon->GetAtkValue(0));
    EXPECT_EQ(match->HpTotal(p), weapon->GetHpValue(0) + wingman->GetHpValue(0));
}

TEST_F(PvpMatchTest, TheBattleStartsThreeSecondsAfterTheChannelOpensAndTakesTheStakeThen) {
    Model().SetGoldValue(1500);
    match->OnInit("mCoin1000", PvpModeType::eFriendshipPvp, PvpLevelDataType::eCoinLevel, PvpFriendlyType::eCoin1000,
                  false, true, true, false);
    // A channel that failed to open must not start the countdown, so the update flag stays off
    // until the event reports success.
    match->WebSocketOpenEvent(false);
    EXPECT_FALSE(chat->mIsPvpUpdate_);
    match->WebSocketOpenEvent(true);
    EXPECT_TRUE(chat->mIsPvpUpdate_);
    // The two runs end at 2.9 and 3.1 seconds, on either side of the three second start. The gold
    // is still 1500 before it and 500 after it.
    RunSeconds(2.9);
    EXPECT_EQ(Model().GoldCount(), 1500);
    RunSeconds(0.2);
    EXPECT_EQ(Model().GoldCount(), 500);
    EXPECT_EQ(chat->mPaidPvpStake_, PvpFriendlyType::eCoin1000);
    EXPECT_EQ(gm->mShowChatPvpMainUIByTag_, 1);
}

// While the window is open the player's plane stands at the showroom's origin and the robot's plane, once loaded,
// under the show holder in the showroom pose; Back puts the holders back, and the robot's plane goes with the window.
TEST_F(PvpMatchTest, TheRobotsPlaneStandsInTheShowroomUntilBack) {
    engine::GameObject* equip = gm->GetRegisterGameObject("PlaneObj_equip");
    engine::GameObject* select = gm->GetRegisterGameObject("PlaneObj_select");
    engine::GameObject* show = gm->GetRegisterGameObject("PlaneObj_show");
    ASSERT_TRUE(equip && select && show);
    // The fixture's window has already moved the holders. It is closed so that known positions can
    // be set, and the window opened next then finds these as the ones to put back.
    UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpMatch", true, 0);
    RunFrames(1);
    const engine::Vector3 equipAt{1, 2, 3};
    equip->transform()->SetLocalPosition(equipAt);
    show->transform()->SetLocalPosition({4, 5, 6});
    match = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_PvpMatch>("UI_PvpMatch", "PopUp",
                                                                             UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(match, nullptr);
    RunFrames(1);
    EXPECT_EQ(equip->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(select->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(show->activeSelf());

    match->OnInit("mCoin1000", PvpModeType::eFriendshipPvp, PvpLevelDataType::eCoinLevel, PvpFriendlyType::eCoin1000,
                  false, false, true, false);
    // A single draw of 21 is queued, the lowest tested value that brings the robot.
    draws = {21};
    // The loop runs one tick more than the limit, because the draw happens on the first tick past
    // it.
    for (int i = 0; i <= match->mMaxWaitingTime_; ++i) match->WaitingTick();
    ASSERT_NE(chat->mPvpRobbotPlayerInfo_, nullptr);
    // The plane model can be loaded only for a plane index that the model data knows.
    ASSERT_TRUE(Model().mAllPlaneDataDic_.count(chat->mPvpRobbotPlayerInfo_->mCurPlaneIndex_));
    // The plane arrives some frames after the robot joins, so the test polls for it and gives up
    // at the limit.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(match->mPlaneModel_); }, 10));
    engine::GameObject* plane = match->mPlaneModel_.get();
    EXPECT_EQ(plane->transform()->parent(), show->transform());
    EXPECT_EQ(plane->transform()->localEulerAngles(), engine::Vector3(90, 0, 0));
    EXPECT_EQ(plane->layer(), HangarStage::kModelLayer);
    // One frame lets the animator enter its states before both layers are checked.
    RunFrames(1);
    auto* animator = plane->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("idle"));

    // This reference is taken while the plane still exists. It turns false once the object is
    // destroyed, which the last check relies on.
    const engine::Ref<engine::GameObject> kept(plane);
    // The robot's arrival hid Back, so the test shows the button again before pressing it.
    UI_WindowBase::SetShown(match->Btn_Back, true);
    match->Btn_Back->onClick().Invoke();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_PvpMatch"));
    EXPECT_EQ(equip->transform()->localPosition(), equipAt);
    // The select holder ends at the position that was given to the show holder before the window
    // opened.
    EXPECT_EQ(select->transform()->localPosition(), engine::Vector3(4, 5, 6));
    EXPECT_FALSE(show->activeSelf());
    EXPECT_FALSE(kept) << "the robot's plane leaves with the window";
}

}  // namespace
}  // namespace game

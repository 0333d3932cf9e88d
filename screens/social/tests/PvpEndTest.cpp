/*
 * Plays finished PvP matches through the chat manager's own end-of-match logic and checks what the
 * result window shows and what reaches the player's points, wins and currency. The fixture's End()
 * writes the match state and both players' info into AXChatManager, runs DoPvpLogic() and returns
 * the window that opened, or null. Points, wins and balances carry over from one match to the next
 * inside a test, so later expectations build on earlier ones or on balances read just before the
 * match. A result window is removed, and frames are run, before the same test plays another match.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "online/chat/AXChatManager.h"
#include "online/chat/IPvpMatchService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/social/UI_PvpEnd.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

constexpr const char* kSelf = "self-uuid";

// Confirms whatever result it is asked about, while its other calls refuse or do nothing. Binding
// it therefore changes the confirmation without starting any matchmaking.
struct ConfirmingService : IPvpMatchService {
    bool JoinRoom(const std::string&) override { return false; }
    bool StartMatchmaking() override { return false; }
    void CancelMatchmaking() override {}
    void SendRecord(const std::string&) override {}
    bool IsResultConfirmed(bool) const override { return true; }
};

class PvpEndTest : public testsupport::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        chat = AXChatManager::GetInstance();
        ASSERT_NE(chat, nullptr);
        chat->mSelfUuid_ = [] { return std::string(kSelf); };
        // The ladder checks use absolute numbers that count from here: a win makes 100 into 130,
        // and a loss after it brings 130 back to 100.
        gm->mPvpRankScore_ = 100;
        gm->mPvpWins_ = 0;
    }
    // A live match between the player (wave `own`) and an opponent (wave `other`), ended by the rules.
    UI_PvpEnd* End(bool robot, PvpModeType mode, PvpFriendlyType stake, bool ownOut, int own = 12, int other = 9) {
        // Clearing comes first so that nothing it resets can undo the values written below.
        chat->ClearSelfPvpInfo();
        chat->mIsAddPvpRobbot_ = robot;
        chat->mPvpModeType_ = mode;
        chat->mPvpFriendlyType_ = stake;
        // The stake is recorded as paid, which UI_PvpMatch::CostFee does when a real match starts.
        // A stake type without this record wins nothing.
        chat->mPaidPvpStake_ = stake;
        chat->mIsPvpUpdate_ = true;
        PvpInfo self;
        self.mName = "Me";
        self.mCurWave_ = own;
        // The opponent below is always at 0 hit points, so ownOut decides between a player who
        // outlives the opponent and a match where both are out.
        self.mPlayerHp_ = ownOut ? 0 : 100;
        PvpInfo opponent;
        opponent.mName = "Them";
        opponent.mCurWave_ = other;
        opponent.mPlayerHp_ = 0;
        chat->SetPvpInfo(kSelf, self);
        // The opponent sits under the robot's id even when robot is false. What tells a robot
        // match from a peer match here is mIsAddPvpRobbot_ alone.
        chat->SetPvpInfo(AXChatManager::kRobotUuid, opponent);
        chat->DoPvpLogic();
        return UI_Manager::GetInstance()->GetWindow<UI_PvpEnd>("UI_PvpEnd");
    }
    AXChatManager* chat = nullptr;
};

TEST_F(PvpEndTest, ARobotLadderMatchMovesPointsAndWinsOnceAndAFriendlyNeither) {
    UI_PvpEnd* end = End(true, PvpModeType::e1v1, PvpFriendlyType::eNormal, false);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->mIsWin_);
    EXPECT_EQ(gm->mPvpRankScore_, 130);
    EXPECT_EQ(gm->mPvpWins_, 1);
    EXPECT_EQ(end->Text_Ladder_Num->text(), "+30");
    EXPECT_EQ(chat->mPvpModeType_, PvpModeType::eNormal);
    // The same win is handed in again. Points and wins must stay at 130 and 1, so a repeated call
    // cannot add another 30.
    end->OnInit(true, {});
    EXPECT_EQ(gm->mPvpRankScore_, 130) << "a result handed over twice counts once";
    EXPECT_EQ(gm->mPvpWins_, 1);
    UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpEnd", true, 0);
    RunFrames(2);

    // Both players are out at wave 9. The tie counts as a loss and takes the 130 points back to
    // 100.
    end = End(true, PvpModeType::e1v1, PvpFriendlyType::eNormal, true, 9, 9);
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->mIsWin_);
    EXPECT_EQ(gm->mPvpRankScore_, 100);
    EXPECT_EQ(end->Text_Ladder_Num->text(), "-30");
    UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpEnd", true, 0);
    RunFrames(2);

    // A friendly match without a stake must leave points, wins and gold alone, so the values
    // reached by the two ladder matches still hold and the points text is hidden.
    const int gold = Model().GoldCount();
    end = End(true, PvpModeType::eFriendshipPvp, PvpFriendlyType::eNormal, false);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(gm->mPvpRankScore_, 100);
    EXPECT_EQ(gm->mPvpWins_, 1);
    EXPECT_FALSE(end->Text_Ladder_Num->gameObject()->activeSelf());
    EXPECT_EQ(Model().GoldCount(), gold) << "no stake, no prize";
}

TEST_F(PvpEndTest, TheStakePrizeIsGrantedOnceWhenTheWindowOpens) {
    struct Case {
        PvpFriendlyType stake;
        int gold, diamonds;
    };
    // The prize is 1.75 times the stake: 1000 coins return 1750, and 100 diamonds return 175.
    const Case cases[] = {{PvpFriendlyType::eCoin1000, 1750, 0},
                          {PvpFriendlyType::eCoin5000, 8750, 0},
                          {PvpFriendlyType::eCoin10000, 17500, 0},
                          {PvpFriendlyType::eDiamond100, 0, 175}};
    for (const Case& c : cases) {
        const int gold = Model().GoldCount(), diamonds = Model().DiamondCount();
        // The pools are read afresh for each case because they keep falling as prizes are paid out
        // of them.
        const int coinPool = gm->mPvpCoinPool_, diamondPool = gm->mPvpDiamondPool_;
        UI_PvpEnd* end = End(true, PvpModeType::eFriendshipPvp, c.stake, false);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(Model().GoldCount(), gold + c.gold) << "granted before any animation";
        EXPECT_EQ(Model().DiamondCount(), diamonds + c.diamonds);
        EXPECT_EQ(gm->mPvpCoinPool_, coinPool - c.gold) << "a robot match pays from the pool";
        EXPECT_EQ(gm->mPvpDiamondPool_, diamondPool - c.diamonds);
        // The stake type goes back to eNormal once the result is handled, so it cannot carry over
        // into the next match.
        EXPECT_EQ(chat->mPvpFriendlyType_, PvpFriendlyType::eNormal);
        end->OnInit(true, {});
        EXPECT_EQ(Model().GoldCount(), gold + c.gold) << "once";
        UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpEnd", true, 0);
        RunFrames(2);
    }
    // A stake type without its recorded payment pays nothing.
    const int gold = Model().GoldCount();
    // The state is written by hand here because End() would record the stake as paid, which is
    // exactly what this case must lack.
    chat->ClearSelfPvpInfo();
    chat->mIsAddPvpRobbot_ = true;
    chat->mPvpFriendlyType_ = PvpFriendlyType::eCoin1000;
    chat->mPaidPvpStake_ = PvpFriendlyType::eNormal;
    chat->mIsPvpUpdate_ = true;
    log.Clear();
    chat->DoPvpGameOverLogic(true);
    EXPECT_EQ(Model().GoldCount(), gold) << "the unpaid stake wins nothing";
    EXPECT_EQ(log.Count("without its recorded stake"), 1u);
}

TEST_F(PvpEndTest, APeersResultMovesNothingUnlessTheServiceConfirmsIt) {
    const int gold = Model().GoldCount();
    log.Clear();
    // This match runs before the confirming service is bound. It carries both a ladder mode and a
    // paid stake, so points, wins and gold each get a chance to move wrongly.
    UI_PvpEnd* end = End(false, PvpModeType::e1v1, PvpFriendlyType::eCoin1000, false);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(gm->mPvpRankScore_, 100);
    EXPECT_EQ(gm->mPvpWins_, 0);
    EXPECT_EQ(Model().GoldCount(), gold);
    EXPECT_EQ(log.Count("did not confirm the result"), 1u);
    UI_Manager::GetInstance()->RemoveWindowByName("UI_PvpEnd", true, 0);
    RunFrames(2);

    ConfirmingService service;
    // The binding is declared after the service and so is destroyed before it, which keeps the
    // service alive for as long as the binding exists.
    const auto bound = Link<IPvpMatchService>::Bind(service);
    End(false, PvpModeType::e1v1, PvpFriendlyType::eCoin1000, false);
    // The same match now pays on both counts: 30 ladder points with one win, and 1750 gold for the
    // 1000 stake.
    EXPECT_EQ(gm->mPvpRankScore_, 130);
    EXPECT_EQ(gm->mPvpWins_, 1);
    EXPECT_EQ(Model().GoldCount(), gold + 1750);
}

TEST_F(PvpEndTest, WavesCountUpAndOkLeavesOnce) {
    // The step grows with the number to count to, and one edge lies between 100, which still
    // counts by 1, and 101, which counts by 3.
    EXPECT_EQ(UI_PvpEnd::CountStep(100), 1);
    EXPECT_EQ(UI_PvpEnd::CountStep(101), 3);
    EXPECT_EQ(UI_PvpEnd::CountStep(250), 5);
    UI_PvpEnd* end = End(true, PvpModeType::e1v1, PvpFriendlyType::eNormal, false, 12, 9);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->Text_PlayerID_1->text(), "Me");
    EXPECT_EQ(end->Text_PlayerID_2->text(), "Them");
    // 12 waves at 0.05 each give 0.6. The opponent's 9 would give 0.45, so the check tells the two
    // counts apart.
    EXPECT_FLOAT_EQ(end->mSkeloTime_, 12 * 0.05f);
    RunSeconds(1.5);
    EXPECT_EQ(end->Text_TMP_WaveNum_1p->text(), "12");
    EXPECT_EQ(end->Text_TMP_WaveNum_2p->text(), "9");
    RunSeconds(2);
    EXPECT_TRUE(end->Bg_win->gameObject()->activeSelf());
    EXPECT_FALSE(end->Bg_Loss->gameObject()->activeSelf());
    end->Btn_Ok->onClick().Invoke();
    EXPECT_TRUE(end->mIsExit_);
    EXPECT_EQ(gm->GetGameState(), GameState::eEndPlay);
    // Leaving is asked for a second time after Ok has already set mIsExit_. The window must still
    // be gone after the next frames.
    end->ExitAndBackToMainMenu();
    RunFrames(2);
    EXPECT_FALSE(Window("UI_PvpEnd"));
}

}  // namespace
}  // namespace game

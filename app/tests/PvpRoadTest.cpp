// The packaged main road, then PvP in the menu it ends in: the friendly room's 1000-gold stake, a robot match whose
// stake is taken 3 s after the channel opens, the end (the prize once), a ladder match against the robot and a pass
// claim; a second process start finds the wins, the points, the claim and the gold the first one left. Nothing in
// this build plays a PvP battle's steps, so the test ends each match itself through the manager's rules.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "online/chat/AXChatManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "screens/road/RoadLog.h"
#include "screens/social/PvpPass.h"
#include "screens/social/UI_PvpBattlePass.h"
#include "screens/social/UI_PvpEnd.h"
#include "screens/social/UI_PvpFriendlyMatch.h"
#include "screens/social/UI_PvpMatch.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace {

using game::AXChatManager;
using game::GameManager;
using game::GameRunningData;

struct Pvp {
    int gold = 0;
    int wins = 0;
    int points = 0;
    std::set<int> passClaims;
    int paidOut = 0;  // gold the friendly win paid
    std::uint64_t hash = 0;
    testsupport::PinnedFields fields;
};

class PvpRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }
    static void Frames(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) engine::Runtime::Step(1.0 / 60.0);
    }
    static Pvp Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                    const std::function<void(GameManager&, Pvp&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road));
        Pvp p;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm, p);
            p.gold = gm->GetRunningData()->GoldCount();
            p.wins = gm->mPvpWins_;
            p.points = gm->mPvpRankScore_;
            p.passClaims = gm->GetRunningData()->mNormalPvpPassBit_;
        }
        engine::Runtime::Quit();
        return p;
    }
    // The match window waits for its robot (the seeded draws decide when one comes).
    static game::UI_PvpMatch* RobotMatch(GameManager& gm, game::PvpModeType mode, game::PvpFriendlyType stake) {
        auto* match = gm.CreatePopUp("UI_PvpMatch")->GetComponent<game::UI_PvpMatch>();
        Frames(0.1);
        match->OnInit("room", mode, game::PvpLevelDataType::eCoinLevel, stake, false, false, true, false);
        AXChatManager* chat = AXChatManager::GetInstance();
        for (int tick = 0; tick < 100 && !chat->mIsAddPvpRobbot_; ++tick) {
            match->mStartUpdate_ = true;
            match->WaitingTick();
        }
        return match;
    }
    // Ends the live match with the player ahead: the own record out at wave 9, the robot out below it.
    static void WinAgainstTheRobot() {
        AXChatManager* chat = AXChatManager::GetInstance();
        game::PvpInfo self;
        self.mName = "Me";
        self.mCurWave_ = 9;
        chat->SetPvpInfo(chat->SelfUuid(), self);
        chat->mRobbotPvpInfo_.mCurWave_ = 3;
        chat->mRobbotPvpInfo_.mPlayerHp_ = 0;
        chat->GetRobbotPvpInfo();
        chat->DoPvpLogic();
    }
};

TEST_F(PvpRoadTest, AFriendlyAndALadderMatchAgainstTheRobotAndAPassClaimOutliveARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm, Pvp& p) {
        GameRunningData& m = *gm.GetRunningData();
        game::UI_Manager* ui = game::UI_Manager::GetInstance();
        m.SetGoldValue(1000);
        // The friendly room: exactly 1000 gold chooses the first stake.
        gm.CreatePopUp("UI_PvpMenu");
        Frames(0.1);
        auto* room = gm.CreatePopUp("UI_PvpFriendlyMatch")->GetComponent<game::UI_PvpFriendlyMatch>();
        Frames(0.1);
        room->ChooseStake(0);
        ASSERT_EQ(room->mFriendlyType_, game::PvpFriendlyType::eCoin1000);
        game::UI_PvpMatch* match = RobotMatch(gm, game::PvpModeType::eFriendshipPvp, room->mFriendlyType_);
        AXChatManager* chat = AXChatManager::GetInstance();
        ASSERT_TRUE(chat->mIsAddPvpRobbot_);
        match->WebSocketOpenEvent(true);
        Frames(2.9);
        EXPECT_EQ(m.GoldCount(), 1000) << "the stake waits for the start";
        Frames(0.2);
        EXPECT_EQ(m.GoldCount(), 0) << "taken at 3 s";
        WinAgainstTheRobot();
        auto* end = ui->GetWindow<game::UI_PvpEnd>("UI_PvpEnd");
        ASSERT_NE(end, nullptr);
        p.paidOut = m.GoldCount();
        end->OnInit(true, {});
        EXPECT_EQ(m.GoldCount(), p.paidOut) << "the prize once";
        end->Btn_Ok->onClick().Invoke();
        end->Btn_Ok->onClick().Invoke();
        Frames(0.5);

        // A ladder match against the robot: +30 points and a win; then the first pass level's free reward.
        chat->ClearSelfPvpInfo();
        chat->mPvpFriendlyType_ = game::PvpFriendlyType::eNormal;
        match = RobotMatch(gm, game::PvpModeType::e1v1, game::PvpFriendlyType::eNormal);
        match->WebSocketOpenEvent(true);
        Frames(3.1);
        WinAgainstTheRobot();
        gm.mPvpWins_ += 1;  // the pass's first level needs two wins
        auto* pass = gm.CreatePopUp("UI_PvpBattlePass")->GetComponent<game::UI_PvpBattlePass>();
        Frames(0.1);
        const int before = m.GoldCount();
        pass->ClaimFree(0);
        pass->ClaimFree(0);
        EXPECT_EQ(m.GoldCount(), before + 500) << "the claim once";
        std::uint64_t h = testsupport::BattleStateHash::Of(&p.fields);
        p.fields.Mix(h, "gold", std::int64_t{m.GoldCount()});
        p.fields.Mix(h, "wins", std::int64_t{gm.mPvpWins_});
        p.fields.Mix(h, "rank score", std::int64_t{gm.mPvpRankScore_});
        p.fields.Mix(h, "coin pool", std::int64_t{gm.mPvpCoinPool_});
        p.fields.Mix(h, "robot level", std::int64_t{chat->mPvpRobbotPlayerInfo_->mLevel_});
        for (const int level : m.mNormalPvpPassBit_) p.fields.Mix(h, "pass level claimed", level);
        p.hash = h;
    };
    const Pvp first = Boot(true, {}, inMenu);
    EXPECT_EQ(first.paidOut, 1750);
    EXPECT_EQ(first.wins, 2);
    EXPECT_EQ(first.points, 30);
    EXPECT_EQ(first.passClaims, (std::set<int>{0}));
    EXPECT_EQ(first.fields.Moved("PvpRoad.First", first.hash, 17029465891329929801ull), "");

    const Pvp second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    EXPECT_EQ(second.wins, first.wins);
    EXPECT_EQ(second.points, first.points);
    EXPECT_EQ(second.passClaims, first.passClaims) << "the claim is kept";
    EXPECT_EQ(second.gold, first.gold);
}

}  // namespace

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/records/SweepData.h"
#include "screens/chests/UI_Endless_OpenChest.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/EndlessChestSAComponent.h"
#include "screens/modes/UI_Endless_Main.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace game {

namespace {

class EndlessHubTest : public testsupport::ScreensTest {
protected:
    UI_Endless_Main* Open() {
        auto* w = dynamic_cast<UI_Endless_Main*>(OpenActivityPopUp("UI_Endless_Main"));
        RunFrames(2);
        return w;
    }
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }
    void Tries(int r, int b) {
        gm->mEndlessRemainingTimes_ = r;
        gm->mEndlessDiamondBuyTimes_ = b;
    }
    void Sweep(std::int64_t startedSecondsAgo, int total) {
        auto s = std::make_shared<SweepData>();
        s->Init(0, static_cast<std::int64_t>(ServerClock::GetTimeStamp(false)) - startedSecondsAgo, total,
                SweepType::ST_endless, 0);
        ASSERT_TRUE(Model().AddSweepDataByType(SweepType::ST_endless, s));
    }
    void Chests(int bronze, int gold) {
        auto make = [](int row, int count) {
            auto item = std::make_shared<ItemData>();
            item->Init(11, row, 0, 0);
            item->SetmCount_(count);
            return item;
        };
        gm->SetBronzeChestItemData(make(21, bronze));
        gm->SetGoldChestItemData(make(22, gold));
        gm->IsChestItemDirty = false;
    }
};

// Which of start, buy and sweep show, the tries label, and the sweep lock, by R, B, sweep and unlock.
TEST_F(EndlessHubTest, TriesAndSweepArea) {
    struct Case {
        int r, b;
        bool unlocked;
        bool start, buy, lock;
        const char* label;
    };
    const Case cases[] = {
        {0, 2, false, false, true, false, "2"},
        {0, 0, false, true, false, true, "0"},
        {2, 1, true, true, false, false, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Tries(c.r, c.b);
        gm->mAllSweepTypeUnlockTag_.clear();
        if (c.unlocked) gm->mAllSweepTypeUnlockTag_.push_back(SweepType::ST_endless);
        UI_Endless_Main* w = Open();
        ASSERT_TRUE(w);
        EXPECT_EQ(Shown(w->Btn_StartGame), c.start);
        EXPECT_EQ(Shown(w->Btn_Sweep), c.start);
        EXPECT_EQ(Shown(w->Btn_Activity_Buy), c.buy);
        if (c.start) {
            EXPECT_EQ(Shown(w->Bg_Lock), c.lock);
        }
        EXPECT_NE(w->Text_Remaining->text().find(c.label), std::string::npos) << w->Text_Remaining->text();
        EXPECT_FALSE(Shown(w->Btn_Sweep_ClaimReward));
        w->Exit();
        RunFrames(2);
    }
}

// A running sweep hides start, buy and sweep; once it ends the claim shows at the next poll, and one claim
// removes it.
TEST_F(EndlessHubTest, SweepRunsThenIsClaimedOnce) {
    Tries(1, 1);
    Sweep(0, 2);
    UI_Endless_Main* w = Open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(Shown(w->Btn_StartGame));
    EXPECT_FALSE(Shown(w->Btn_Activity_Buy));
    EXPECT_FALSE(Shown(w->Btn_Sweep));
    EXPECT_TRUE(Shown(w->Sweep_Countdown));
    EXPECT_FALSE(Shown(w->Btn_Sweep_ClaimReward));
    RunSeconds(3.2);
    EXPECT_TRUE(Shown(w->Btn_Sweep_ClaimReward));
    w->OnClaim();
    EXPECT_FALSE(Model().GetSweepDataByType(SweepType::ST_endless));
    EXPECT_TRUE(Shown(w->Btn_StartGame));
}

// Stamina is tested first (tip 29, then the stamina window 0.8 s later), then the runs (tip 50); a start
// spends one run and 10 stamina once, shields the menu and reaches the ready state after 1 s.
TEST_F(EndlessHubTest, StartChecksStaminaThenRuns) {
    Tries(0, 0);
    UI_Endless_Main* w = Open();
    ASSERT_TRUE(w);
    Model().SetmStamina(9);
    w->CheckToBattle();
    EXPECT_EQ(Tip(), Model().GetShowText(29));
    RunSeconds(0.9);
    EXPECT_TRUE(Window("UI_BuyEnergy_Popup"));
    UI_Manager::GetInstance()->RemoveWindowByName("UI_BuyEnergy_Popup", true, 0);
    RunSeconds(3);
    Model().SetmStamina(10);
    w->CheckToBattle();
    EXPECT_EQ(Tip(), Model().GetShowText(50));
    EXPECT_EQ(Model().mStamina(), 10);

    Tries(1, 0);
    sdk->ClearCalls();
    w->CheckToBattle();
    w->CheckToBattle();
    EXPECT_EQ(gm->EndlessRemainingTimes(), 0);
    EXPECT_EQ(Model().mStamina(), 0);
    const auto events = sdk->CallsTo("trackEvent");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(std::get<std::string>(events.front().args.at(0)), "start_EndLess");
    RunSeconds(1.1);
    EXPECT_EQ(gm->mGameState_(), GameManager::GameState::eReadyPlay);
}

// RefreshGroups::kRefreshSweepShowUI of an endless sweep costs one run; another type's, or with none left, nothing.
TEST_F(EndlessHubTest, OnlyAnEndlessSweepCostsARun) {
    Tries(2, 0);
    UI_Endless_Main* w = Open();
    ASSERT_TRUE(w);
    UI_Manager* ui = UI_Manager::GetInstance();
    ui->InvokeRefreshEvent(std::to_string(static_cast<int>(SweepType::ST_illegalZone)),
                           RefreshGroups::kRefreshSweepShowUI);
    EXPECT_EQ(gm->EndlessRemainingTimes(), 2);
    ui->InvokeRefreshEvent(std::to_string(static_cast<int>(SweepType::ST_endless)), RefreshGroups::kRefreshSweepShowUI);
    EXPECT_EQ(gm->EndlessRemainingTimes(), 1);
    Tries(0, 0);
    ui->InvokeRefreshEvent(std::to_string(static_cast<int>(SweepType::ST_endless)), RefreshGroups::kRefreshSweepShowUI);
    EXPECT_EQ(gm->EndlessRemainingTimes(), 0);
}

// Chests: a count-down that reaches 0 turns ready at the next poll; none running shows "--:--:--"; the chest
// tutorial runs once for a bronze chest in stock.
TEST_F(EndlessHubTest, ChestsAndTheirTutorial) {
    gm->mEndlessTutorValue_ = 1;
    Chests(1, 1);
    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    const int open = [&] {
        gm->mBronzeChestTimeStamp = now;
        return gm->RemainingBronzeChestTime();
    }();
    gm->mBronzeChestTimeStamp = now - open + 1;  // ready in a second
    gm->mGoldChestTimeStamp = 0;
    UI_Endless_Main* w = Open();
    ASSERT_TRUE(w && w->GoldChestItem);
    EXPECT_FALSE(Shown(w->EndlessChest->Text_Open));
    RunSeconds(2.1);
    EXPECT_TRUE(Shown(w->EndlessChest->Text_Open));
    EXPECT_TRUE(Shown(w->EndlessChest->EndlessChest_Open));
    EXPECT_EQ(w->GoldChestItem->Text_TMP_UnlcokTime->text(), "--:--:--");
    EXPECT_FALSE(Shown(w->GoldChestItem->Text_ChestName_Bronze));
    EXPECT_FALSE(Shown(w->EndlessChest->Text_ChestName_Golden));
    // A chest's button opens the chest window on its own kind.
    ASSERT_TRUE(w->GoldChestItem->Btn_Chest);
    w->GoldChestItem->Btn_Chest->onClick().Invoke();
    RunFrames(1);
    auto* chest = UI_Manager::GetInstance()->GetWindow<UI_Endless_OpenChest>("UI_Endless_OpenChest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->mChestType, 1);
    chest->Close(true);
    w->Exit();
    RunFrames(2);

    gm->mEndlessTutorValue_ = 0;
    w = Open();
    ASSERT_TRUE(w);
    UI_TutorManager* tutor = UI_TutorManager::GetInstance();
    ASSERT_TRUE(tutor->IsTutoring());
    EXPECT_EQ(gm->mBronzeChestTimeStamp, 0);
    tutor->ForceEndTutor();
    RunFrames(2);
    EXPECT_EQ(gm->mEndlessTutorValue_, 1);
    w->Exit();
    RunFrames(2);
    Open();
    EXPECT_FALSE(tutor->IsTutoring());
}

// The own row: a best score of 0 shows rank "-"; last week's best reads as wave 0.
TEST_F(EndlessHubTest, OwnRowShowsThisWeeksBest) {
    gm->mEndlessHighestScore = GameManager::ConvertEndlessScore(12, 90);
    gm->mEndlessHighestScoreTime = static_cast<std::int64_t>(ServerClock::GetTimeStamp(true)) - 8ll * 86'400'000;
    UI_Endless_Main* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text_Rank_Num->text(), "-");
    EXPECT_NE(w->WaveNum->text().find('0'), std::string::npos) << w->WaveNum->text();
    EXPECT_EQ(w->WaveNum->text().find("12"), std::string::npos) << w->WaveNum->text();
}

}  // namespace
}  // namespace game

// The packaged main road, then an expedition in the menu it ends in: simple chosen in the difficulty window, the
// start cell (made a quiz) answered right, a lost battle's revive wait shortened by a ticket and ended with
// diamonds, the next cell entered; a second process start finds the map, the run and its revive state as left,
// and with the boss beaten the map opens the chest, which resets the run.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/UI_Expedition_Difficulty.h"
#include "screens/modes/UI_Expedition_Main.h"
#include "screens/modes/UI_Expedition_QA.h"
#include "screens/modes/UI_Expedition_Start.h"
#include "screens/modes/UI_Expedition_WaitResurrection.h"
#include "screens/road/RoadLog.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using game::ExpeditionEventType;
using game::GameManager;

constexpr std::int64_t kStartMs = 1'773'136'800'000;  // 2026-03-10 10:00 UTC

struct Expedition {
    int difficulty = -2;
    bool needRevive = true;
    std::int64_t reviveTime = 0;
    std::uint64_t gridHash = 0;  // every cell's event and marks, by column and row
    testsupport::PinnedFields fields;
};

// Every cell's event and marks, by column and row (kept in `fields` too). Only the grid: a restart's is the same.
std::uint64_t GridHash(const GameManager& gm, testsupport::PinnedFields& fields) {
    std::uint64_t h = 1469598103934665603ull;
    const auto& columns = gm.mExpeditionModeDataArrayList_;
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            const auto& cell = columns[c][r];
            fields.Mix(h, "column " + std::to_string(c) + " row " + std::to_string(r),
                       static_cast<int>(cell->mExpeditionEventType_) * 8 + cell->mIsUnlock_ * 4 + cell->mIsPass_ * 2 +
                           cell->mIsNow_);
        }
    return h;
}

void Step(int frames) {
    for (int f = 0; f < frames; ++f) engine::Runtime::Step(1.0 / 60.0);
}

template <class W>
W* Top(const char* name) {
    return game::UI_Manager::GetInstance()->GetWindow<W>(name);
}

class ExpeditionRoadTest : public apptest::RoadTest {
protected:
    // Each start at a fixed instant: the revive wait is stamped in whole seconds, so on the host's clock its cost
    // would hang on where within a second the run happened to start.
    static Expedition Boot(bool playRoad, std::int64_t utcMs, const std::function<bool(const game::RoadLog&)>& until,
                           const std::function<void(GameManager&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road, utcMs));
        Expedition r;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm);
            r.difficulty = gm->mCurrentDifficult_;
            r.needRevive = gm->mIsNeedRevive_;
            r.reviveTime = gm->mReviveTime_;
            r.gridHash = GridHash(*gm, r.fields);
        }
        engine::Runtime::Quit();
        return r;
    }
};

TEST_F(ExpeditionRoadTest, ARunItsQuizAndItsReviveOutliveARestartAndItsChestEndsIt) {
    testsupport::TempPersistentRoot data;
    std::int64_t revivedAt = 0;
    const auto inMenu = [&revivedAt](GameManager& gm) {
        game::GameRunningData& m = *gm.GetRunningData();
        m.SetmStamina(50);
        // No run yet: the difficulty window, simple entered.
        gm.CheckExpeditionActivityReset(nullptr, true);
        auto* choice =
            dynamic_cast<game::UI_Expedition_Difficulty*>(game::OpenActivityPopUp("UI_Expedition_Difficulty"));
        ASSERT_TRUE(choice);
        Step(2);
        ASSERT_EQ(choice->CurrentDifficulty(), 0);
        choice->Enter();
        Step(3);
        auto* map = Top<game::UI_Expedition_Main>(game::UI_Expedition_Main::kName);
        ASSERT_TRUE(map);
        EXPECT_EQ(gm.mCurrentDifficult_, 0);
        Step(400);  // the entrance

        // The start cell as a quiz, answered right: ten diamonds and the cell passed.
        gm.GetExpeditionDataByPos(2, 9)->mExpeditionEventType_ = ExpeditionEventType::eFAQ;
        map->OnCellClicked(2, 9);
        Step(2);
        auto* start = Top<game::UI_Expedition_Start>(game::UI_Expedition_Start::kName);
        ASSERT_TRUE(start);
        start->OnStartClicked();
        Step(2);
        auto* quiz = Top<game::UI_Expedition_QA>(game::UI_Expedition_QA::kName);
        ASSERT_TRUE(quiz);
        const int diamonds = m.DiamondCount();
        quiz->Answer(quiz->StatementIsTrue());
        Step(120);
        game::UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_GotItem", true);
        Step(2);
        EXPECT_EQ(m.DiamondCount(), diamonds + game::UI_Expedition_QA::kRewardDiamonds);
        EXPECT_TRUE(gm.GetExpeditionDataByPos(2, 9)->mIsPass_);

        // A lost battle as the controller's battle end leaves it: the next tap opens the wait.
        gm.mIsNeedRevive_ = true;
        gm.mReviveTime_ = static_cast<std::int64_t>(gm.GetTimeStamp(false));
        m.AddItemToStorage(game::ItemType::eMovieTicket, 1, true);
        map->OnCellClicked(2, 8);
        Step(2);
        auto* wait = Top<game::UI_Expedition_WaitResurrection>(game::UI_Expedition_WaitResurrection::kName);
        ASSERT_TRUE(wait);
        wait->OnTicketClicked();
        Step(2);
        revivedAt = gm.mReviveTime_;
        EXPECT_EQ(wait->CostGemCount(), 30);
        m.ChangeGoldOrDiamondWithEventName(game::ItemType::eDiamond, 100, true, "");
        wait->OnGemClicked();
        Step(2);
        EXPECT_FALSE(gm.mIsNeedRevive_);
        map->OnCellClicked(2, 8);
        Step(2);
        EXPECT_TRUE(game::UI_Manager::GetInstance()->IsWindowExist(game::UI_Expedition_Start::kName));
    };
    const Expedition first = Boot(true, kStartMs, {}, inMenu);
    EXPECT_EQ(first.difficulty, 0);
    EXPECT_FALSE(first.needRevive);
    EXPECT_EQ(first.fields.Moved("ExpeditionRoad.FirstGrid", first.gridHash, 17491756005340172540ull), "");

    Expedition kept;
    // After the restart: the run as left; then its boss beaten, the map opens the chest, which resets the run.
    const auto bossBeaten = [&kept](GameManager& gm) {
        kept.difficulty = gm.mCurrentDifficult_;
        kept.needRevive = gm.mIsNeedRevive_;
        kept.reviveTime = gm.mReviveTime_;
        kept.gridHash = GridHash(gm, kept.fields);
        gm.mIsAllPass_ = true;
        gm.mdiffDifficultDic_[0] = true;
        auto* map = dynamic_cast<game::UI_Expedition_Main*>(game::OpenActivityPopUp("UI_Expedition_Main"));
        ASSERT_TRUE(map);
        Step(60);
        EXPECT_TRUE(game::UI_Manager::GetInstance()->IsWindowExist("UI_Expedition_OpenChest"));
        EXPECT_EQ(gm.mCurrentDifficult_, -1);
        EXPECT_TRUE(gm.mExpeditionModeDataArrayList_.empty());
        EXPECT_TRUE(gm.mdiffDifficultDic_[0]) << "a completed difficulty stays completed";
    };
    const Expedition second = Boot(false, kStartMs + 60'000, apptest::OnPlayPage, bossBeaten);
    EXPECT_EQ(kept.difficulty, 0);
    EXPECT_FALSE(kept.needRevive);
    EXPECT_EQ(kept.reviveTime, revivedAt);
    EXPECT_EQ(kept.gridHash, first.gridHash);
    EXPECT_EQ(second.difficulty, -1);
}

}  // namespace

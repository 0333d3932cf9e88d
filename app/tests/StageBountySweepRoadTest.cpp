// The packaged main road, then the play page's stage strip, the bounty board and an endless sweep on the clock
// the run keeps: a stage chosen in the strip, three planes sent on a mission and its reward claimed once it is
// done, a sweep claimed through its results and a second one left running; a second process start finds the
// stage, the missions, the sweep and the rewards as they were left.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/records/BountyConfig.h"
#include "model/records/BountyMissionRuntime.h"
#include "model/records/SweepData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "screens/road/RoadLog.h"
#include "screens/stages/Btn_PlaneItem_SweepSAComponent.h"
#include "screens/stages/DelegateItemSAComponent.h"
#include "screens/stages/StageSAComponent.h"
#include "screens/stages/UI_FormationCruise.h"
#include "screens/stages/UI_SelectStage.h"
#include "screens/stages/UI_Sweep_Over.h"
#include "screens/stages/UI_Sweep_SelectPlane.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using game::GameManager;
using game::SweepType;
using game::UI_Manager;

// Handed to the road as its start time, so the mission and sweep start times do not depend on the
// day the test runs.
constexpr std::int64_t kDay = 1'773'136'800'000;  // 2026-03-10 10:00 UTC, in ms

using StageBountySweepRoadTest = apptest::RoadTest;

// Filled once before the first run quits and once after the restart, then compared field by field.
// The -1 defaults keep "no stage" and "no sweep plane" apart from index 0.
struct Left {
    int stage = -1;
    std::vector<int> missions;  // mission rows, with a start time for the running ones
    std::vector<std::int64_t> starts;
    std::int64_t sweepStart = 0;
    int sweepPlane = -1;
    int gold = 0;
    int diamonds = 0;
};

// The two vectors run in parallel: starts[i] belongs to missions[i]. They keep the order of the
// manager's list, so the later comparison also fails if a restart reorders the missions.
Left Read(GameManager& gm) {
    Left l;
    game::GameRunningData& m = *gm.GetRunningData();
    l.stage = gm.mCurrentStageIndex_;
    for (const auto& r : gm.GetRuntimeBountyMissionList()) {
        l.missions.push_back(r.mIndex_);
        l.starts.push_back(r.mStartTime_);
    }
    // With no endless sweep the fields stay at 0 and -1, which would compare equal on both sides.
    // The test therefore asserts a running sweep before it takes the first snapshot.
    if (const auto s = m.GetSweepDataByType(SweepType::ST_endless)) {
        l.sweepStart = s->mStartSweepTime;
        l.sweepPlane = s->mUsePlaneIndex;
    }
    l.gold = m.GoldCount();
    l.diamonds = m.DiamondCount();
    return l;
}

// Gives null when the popup or its component is missing, so callers assert on the result before
// using it. The type is set before the frames are stepped, so those frames already run with the
// endless sweep selected.
game::UI_Sweep_SelectPlane* OpenSweep(GameManager& gm) {
    engine::GameObject* go = gm.CreatePopUp("UI_Sweep_SelectPlane");
    auto* w = go ? go->GetComponent<game::UI_Sweep_SelectPlane>() : nullptr;
    if (w) w->SetSweepType(SweepType::ST_endless, 0);
    apptest::StepFrames(2);
    return w;
}

TEST_F(StageBountySweepRoadTest, StageMissionsAndSweepsOutliveARestart) {
    testsupport::TempPersistentRoot data;
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, nullptr, kDay));
    GameManager& gm = *GameManager::GetInstance();
    game::GameRunningData& m = *gm.GetRunningData();
    apptest::WatchWindows(300, "UI_StageUnlocked");
    apptest::PressBack(120);

    // The strip: the stage the road did not leave current.
    auto carousels = engine::Object::FindObjectsOfType<game::StageSAComponent>();
    ASSERT_FALSE(carousels.empty());
    carousels.front()->OpenSelectStage();
    apptest::StepFrames(2);
    auto* strip = UI_Manager::GetInstance()->GetWindow<game::UI_SelectStage>("UI_SelectStage");
    ASSERT_TRUE(strip && strip->Btn_Select);
    // Picks a stage that differs from the current one: 0 gives 1, and 1 or any other index gives
    // 0. Choosing the current stage again would let the checks below pass without the button doing
    // anything.
    const int chosen = gm.mCurrentStageIndex_ == 0 ? 1 : 0;
    strip->mCurIndex = chosen;
    strip->RefreshInfo();
    strip->Btn_Select->Press();
    apptest::StepFrames(2);
    EXPECT_EQ(gm.mCurrentStageIndex_, chosen);
    EXPECT_FALSE(UI_Manager::GetInstance()->IsWindowExist("UI_SelectStage"));

    // Two more planes, an A and an S, for the board; its packaged missions take three planes: an S mission two,
    // one of them S or better, and an A mission one.
    for (const int plane : {3, 6})
        m.AddBaseItemToStorage(m.CreateBaseItem(game::ItemTable::kPlane, plane, 1, 0, 0), true, "");
    apptest::StepFrames(2);
    // Closes one new-plane window per pass and gives the next one five frames to appear. The limit
    // of ten ends the loop even if the window keeps coming back.
    for (int i = 0; i < 10 && UI_Manager::GetInstance()->IsWindowExist("UI_GetNewPlane"); ++i) {
        UI_Manager::GetInstance()->RemoveWindowByName("UI_GetNewPlane", true, 0.0f);
        apptest::StepFrames(5);
    }
    auto* board = UI_Manager::GetInstance()->CreateAndAddWindowByName<game::UI_FormationCruise>(
        "UI_FormationCruise", "PopUp", UI_Manager::UIAddType::eMonopolize);
    apptest::StepFrames(2);
    ASSERT_NE(board, nullptr);
    // Collects the cards afresh on each call, because sending and claiming change the board. Empty
    // entries and cards without a mission are left out. The lambda holds the raw board pointer, so
    // it must not be called once UI_FormationCruise is removed.
    const auto cards = [board] {
        std::vector<game::DelegateItemSAComponent*> out;
        for (auto& go : board->mMissionItemList_)
            if (auto* c = go ? go->GetComponent<game::DelegateItemSAComponent>() : nullptr; c && c->mBountyMission_)
                out.push_back(c);
        return out;
    };
    const std::size_t missionsAtStart = gm.GetRuntimeBountyMissionList().size();
    int longest = 0;
    std::vector<int> sentRows;
    // The two-plane mission goes first, while every plane is still free; sending the single plane
    // first could use up the S plane it needs.
    for (const int need : {2, 1})
        for (game::DelegateItemSAComponent* c : cards())
            if (c->mBountyMission_->mNeedAllPlanesCount_ == need && c->Btn_Send &&
                c->Btn_Send->gameObject()->activeInHierarchy()) {
                sentRows.push_back(c->mBountyMission_->mIndex_);
                // Counted in minutes and turned into seconds for the clock: 30 would advance it by
                // 30 * 60 + 5 = 1805 seconds. Keeping the larger value lets one jump finish both
                // missions.
                longest = std::max(longest, c->mBountyMission_->mCompleteTimes_);
                c->Btn_Send->Press();
                board->Btn_AutoSend->Press();
                ASSERT_TRUE(board->Btn_ConfirmSend && board->Btn_ConfirmSend->gameObject()->activeSelf()) << need;
                board->Btn_ConfirmSend->Press();
                apptest::StepFrames(2);
                // One mission per plane count. Leaving here also drops the card list gathered
                // before the send, and the next count collects a new one.
                break;
            }
    ASSERT_EQ(sentRows.size(), 2u);
    int sent = 0;
    // Counts the planes the manager holds as sent; the two missions take 2 + 1 = 3.
    for (const auto& [index, plane] : m.GetAllUnLockPlaneDataDic()) sent += gm.IsPlaneUsedInBounty(index) ? 1 : 0;
    EXPECT_EQ(sent, 3);

    // The missions' time passes; each card offers its claim, which grants once and frees its planes.
    apptest::AdvanceClock(longest * 60.0 + 5);
    apptest::StepFrames(70);
    for (int claimed = 0; claimed < 2; ++claimed) {
        // The last card with a visible claim button wins, so the claims may come in either order.
        // The null check fails the pass if no card offers one.
        game::DelegateItemSAComponent* done = nullptr;
        for (game::DelegateItemSAComponent* c : cards())
            if (c->Btn_Claim && c->Btn_Claim->gameObject()->activeInHierarchy()) done = c;
        ASSERT_NE(done, nullptr) << claimed;
        done->Btn_Claim->Press();
        apptest::StepFrames(2);
        EXPECT_TRUE(UI_Manager::GetInstance()->IsWindowExist("UI_GotItem")) << "the reward is shown";
        // Removed before the next pass, otherwise its check for the reward window could be met by
        // this one.
        UI_Manager::GetInstance()->RemoveWindowByName("UI_GotItem", true, 0.0f);
        apptest::StepFrames(2);
    }
    EXPECT_EQ(gm.GetRuntimeBountyMissionList().size(), missionsAtStart - 2);
    for (const auto& [index, plane] : m.GetAllUnLockPlaneDataDic()) EXPECT_FALSE(gm.IsPlaneUsedInBounty(index));
    // Asks the manager directly with the row noted at sending, since the mission has already left
    // the list.
    EXPECT_TRUE(gm.ClaimBountyMission(sentRows.front()).empty()) << "a second claim finds nothing";
    UI_Manager::GetInstance()->RemoveWindowByName("UI_GotItem", true, 0.0f);
    UI_Manager::GetInstance()->RemoveWindowByName("UI_FormationCruise", true, 0.0f);
    apptest::StepFrames(5);

    // An endless sweep: started for its stamina, claimed through its results once done.
    const int stamina = m.mStamina();
    game::UI_Sweep_SelectPlane* sweep = OpenSweep(gm);
    ASSERT_TRUE(sweep && sweep->Btn_Select);
    sweep->Btn_Select->Press();
    apptest::StepFrames(2);
    ASSERT_TRUE(m.IsSweeping(SweepType::ST_endless));
    EXPECT_EQ(m.mStamina(), stamina - 10);
    const auto running = m.GetSweepDataByType(SweepType::ST_endless);
    // Five seconds beyond the sweep's full length, so the result does not hang on the exact end.
    apptest::AdvanceClock(running->mSweepTotalTime + 5.0);
    sweep = OpenSweep(gm);
    ASSERT_NE(sweep, nullptr);
    // The window preselects an idle plane; the sweeping plane's row is tapped.
    for (auto* row : sweep->gameObject()->GetComponentsInChildren<game::Btn_PlaneItem_SweepSAComponent>(false))
        if (row->mSweepData_ && row->SrcType) row->SrcType->SetIsOn(true);
    apptest::StepFrames(1);
    ASSERT_TRUE(sweep->Btn_ClaimReward && sweep->Btn_ClaimReward->gameObject()->activeSelf());
    sweep->Btn_ClaimReward->Press();
    // No frame is stepped after the press: the results window must exist, and the sweep record be
    // gone, as soon as the claim returns.
    auto* over = UI_Manager::GetInstance()->GetWindow<game::UI_Sweep_Over>("UI_Sweep_Over");
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(m.GetSweepDataByType(SweepType::ST_endless));
    // Waits for the results to allow closing and clears level-up rewards that open meanwhile.
    // Running out of frames ends the loop quietly, so the assertion after it catches that case.
    for (int f = 0; f < 1200 && !over->mCanQuit_; ++f) {
        if (UI_Manager::GetInstance()->IsWindowExist("UI_LevelUp_Reward"))
            UI_Manager::GetInstance()->RemoveWindowByName("PopUp", "UI_LevelUp_Reward", true);
        apptest::StepFrames(1);
    }
    ASSERT_TRUE(over->mCanQuit_ && over->Btn_Ok);
    over->Btn_Ok->Press();
    apptest::StepFrames(5);
    EXPECT_FALSE(UI_Manager::GetInstance()->IsWindowExist("UI_Sweep_Over"));
    // Taken away so that the next sweep is set up in a newly opened window.
    UI_Manager::GetInstance()->RemoveWindowByName("UI_Sweep_SelectPlane", true, 0.0f);
    apptest::StepFrames(2);

    // A second sweep left running, and the mission board as it stands.
    sweep = OpenSweep(gm);
    ASSERT_TRUE(sweep && sweep->Btn_Select);
    sweep->Btn_Select->Press();
    apptest::StepFrames(2);
    ASSERT_TRUE(m.IsSweeping(SweepType::ST_endless));
    const Left first = Read(gm);
    testsupport::PinnedFields fields;
    std::uint64_t h = testsupport::BattleStateHash::Of(&fields);
    // Each value is mixed under its own name and in a fixed order, so adding, dropping or moving a
    // line changes the pinned hash. Start times are left out here and compared directly after the
    // restart.
    fields.Mix(h, "stage", std::int64_t{first.stage});
    for (const int r : first.missions) fields.Mix(h, "mission", std::int64_t{r});
    fields.Mix(h, "sweep plane", std::int64_t{first.sweepPlane});
    fields.Mix(h, "gold", std::int64_t{first.gold});
    fields.Mix(h, "diamonds", std::int64_t{first.diamonds});
    fields.Mix(h, "stamina", std::int64_t{m.mStamina()});
    EXPECT_EQ(fields.Moved("StageBountySweepRoad.First", h, 6621133496578696162ull), "");
    // Written out before the runtime quits; gm and m belong to the first run and are not used past
    // that point.
    gm.SaveArchiveData(true);
    engine::Runtime::Quit();

    game::RoadLog again;
    // One minute after the first run's clock. Starting again at kDay would put the clock before
    // the stored start times, as the test has moved it forward since.
    const std::int64_t resumeAt = engine::Clock::UtcNowMs() + 60'000;
    ASSERT_TRUE(apptest::RestartToMenu(again, nullptr, resumeAt));
    const Left second = Read(*GameManager::GetInstance());
    EXPECT_EQ(second.stage, first.stage);
    EXPECT_EQ(second.missions, first.missions);
    // Equal start times show that the restart resumed the missions instead of starting them over
    // at the later clock.
    EXPECT_EQ(second.starts, first.starts);
    EXPECT_EQ(second.sweepStart, first.sweepStart);
    EXPECT_EQ(second.sweepPlane, first.sweepPlane);
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.diamonds, first.diamonds);
    engine::Runtime::Quit();
}

}  // namespace

/*
 * Tests the expedition map: how cells are drawn and answer taps, when the entrance animation
 * starts, how far the map scrolls, and what the chests, the back key and a reset do. The run's
 * cell data belongs to the game manager; tests change it there and then open the map or raise its
 * refresh event, so that the pictures are drawn from the new state. Two path sets steer model
 * loading: a path in `failing` ends in an error, one in `never` gets no answer. Many checks depend
 * on time, so the frames run between opening and reading are part of what is tested.
 */
#include "controller/GameManager.h"
#include "model/records/ExpeditionEventData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/modes/UI_Expedition_Main.h"
#include "screens/modes/UI_Expedition_RestTips.h"
#include "screens/modes/UI_Expedition_Start.h"
#include "screens/modes/tests/ExpeditionScreensTest.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Event = ExpeditionEventType;

class UI_Expedition_MainTest : public ExpeditionScreensTest {
protected:
    // One day in milliseconds: 24 * 60 * 60 * 1000.
    static constexpr std::uint64_t kDayMs = 86'400'000;

    // `frames` decides how much has happened when the caller gets the map: 0 returns before any
    // scrolling, 1 soon enough to see a pending entrance, and 3 lets the pictures load.
    UI_Expedition_Main* OpenMap(bool entrance = false, int frames = 3) {
        auto* map = Open<UI_Expedition_Main>(UI_Expedition_Main::kName);
        if (map) map->SetActivityEndTime(kStartMs + kDayMs, entrance);
        RunFrames(frames);
        return map;
    }
    // The children of this node are the models and effects drawn for a cell, in drawing order.
    // Null when the cell or its picture node is missing.
    static engine::Transform* Pictures(UI_Expedition_Main& map, int col, int row) {
        auto* cell = map.Cell(col, row);
        return cell && cell->SrcType ? cell->SrcType->transform() : nullptr;
    }
    // Refers to the game manager's own record, so writing to it changes the run. The position must
    // exist, and the reference must not be kept across a rebuild of the cell array.
    ExpeditionModeData& Cell(int col, int row) { return *gm->GetExpeditionDataByPos(col, row); }
    float ContentY(UI_Expedition_Main& map) {
        engine::Transform* view = map.transform()->Find("Panel/Expedition_Level_List");
        return view->gameObject()->GetComponent<engine::ScrollRect>()->content()->localPosition().y;
    }
};

TEST_F(UI_Expedition_MainTest, AFreshRunDrawsItsCellsByStateAndOnlyOpenCellsTakeTaps) {
    UI_Expedition_Main* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(gm->mGameModeType_, GameModeType::eActivityMode);
    // The start cell is open, now and a normal battle: base model, now marker and level effect, no event model.
    ASSERT_TRUE(Cell(2, 9).mIsUnlock_ && Cell(2, 9).mIsNow_);
    EXPECT_EQ(Cell(2, 9).mExpeditionEventType_, Event::eNormalBattle);
    EXPECT_EQ(Children(Pictures(*map, 2, 9)), (std::vector<std::string>{"Model", "NowModel", "ModeEffect"}));
    EXPECT_EQ(map->NowCell().get(), &Cell(2, 9));

    // Event cells by type, drawn locked and open: a quiz shows no event model, a random cell does.
    Cell(0, 0).mExpeditionEventType_ = Event::eFAQ;
    Cell(4, 0).mExpeditionEventType_ = Event::eRandom;
    Cell(4, 0).mIsUnlock_ = true;
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kExpeditionModeRefreshUI);
    RunFrames(3);
    EXPECT_EQ(Children(Pictures(*map, 0, 0)), (std::vector<std::string>{"Model"}));
    // The lists are compared with their order, so a model added in the wrong sequence fails as
    // well.
    EXPECT_EQ(Children(Pictures(*map, 4, 0)),
              (std::vector<std::string>{"Model", "ModeEffect", "EventModeEffect", "EventModel"}));

    // Passing the start cell: only the passed model, no touches, a tap does nothing.
    gm->mCurrentExpeditionModeData_ = gm->GetExpeditionDataByPos(2, 9);
    gm->DoPassLevelLogicByExpeditionMode();
    RunFrames(3);
    EXPECT_EQ(Children(Pictures(*map, 2, 9)), (std::vector<std::string>{"Model"}));
    EXPECT_FALSE(map->Cell(2, 9)->SrcType->GetComponent<engine::Image>()->raycastTarget());
    // Calls the handler directly and so goes past the switched-off raycast: the handler itself
    // must refuse passed and locked cells.
    map->OnCellClicked(2, 9);
    map->OnCellClicked(0, 0);  // locked
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Expedition_Start::kName));

    // An opened upper neighbour hands itself to the cell event window.
    ASSERT_TRUE(Cell(2, 8).mIsUnlock_);
    map->OnCellClicked(2, 8);
    RunFrames(2);
    EXPECT_TRUE(Window(UI_Expedition_Start::kName));
    // Compares addresses: the window must work on the run's own record, since a copy would lose
    // the result of the event.
    EXPECT_EQ(gm->mCurrentExpeditionModeData_.get(), &Cell(2, 8));
}

TEST_F(UI_Expedition_MainTest, APendingReviveOpensTheWaitInsteadOfTheEvent) {
    UI_Expedition_Main* map = OpenMap();
    ASSERT_NE(map, nullptr);
    gm->mIsNeedRevive_ = true;
    gm->mReviveTime_ = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    // The start cell normally opens its event. With a revive pending the click must turn away
    // before the cell becomes the current one, which the null check at the end confirms.
    map->OnCellClicked(2, 9);
    RunFrames(2);
    EXPECT_TRUE(Window("UI_Expedition_WaitResurrection"));
    EXPECT_FALSE(Window(UI_Expedition_Start::kName));
    EXPECT_EQ(gm->mCurrentExpeditionModeData_, nullptr);
}

// Every finished load counts, failed ones too; one that never answers holds the entrance for 5 s at most.
TEST_F(UI_Expedition_MainTest, TheEntranceStartsOnceEveryBaseModelFinishedOrAfterTheTimeout) {
    const ExpeditionEventData* record = Model().GetExpeditionEventData(0);
    ASSERT_NE(record, nullptr);
    // Failing this path leaves no base model to arrive, so the entrance can only start because
    // failed loads count as finished. The limit of 30 frames keeps the 5 s timeout from being the
    // cause.
    failing.insert(record->mNormalLevelLockPath_);
    UI_Expedition_Main* map = OpenMap(true, 1);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !map->IsEntrancePending(); }, 30));
    EXPECT_EQ(map->ArrivedBaseModels(), 0);
    EXPECT_EQ(map->Cell(0, 0)->transform()->localScale().x, 0.0f) << "the cells rise one after another";
    RunSeconds(4);
    EXPECT_FLOAT_EQ(map->Cell(0, 0)->transform()->localScale().x, 1.0f);
    map->Close(true);
    RunFrames(2);

    failing.clear();
    never.insert(record->mNormalLevelLockPath_);
    map = OpenMap(true, 1);
    ASSERT_NE(map, nullptr);
    // Four seconds lie below the 5 s limit, so the entrance must still wait; the 90 frames that
    // follow carry the time past it.
    RunSeconds(4);
    EXPECT_TRUE(map->IsEntrancePending());
    EXPECT_TRUE(RunUntil([&] { return !map->IsEntrancePending(); }, 90));
    map->Close(true);
    RunFrames(2);

    // A redraw switches a pending entrance off for good and shows every cell at once.
    map = OpenMap(true, 1);
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kExpeditionModeRefreshUI);
    EXPECT_FALSE(map->IsEntrancePending());
    EXPECT_FLOAT_EQ(map->Cell(1, 3)->transform()->localScale().x, 1.0f);
}

TEST_F(UI_Expedition_MainTest, TheMapScrollsOnlyByTheExcessOverSixHundredForty) {
    struct Case {
        int nowRow;
        float moved;
    };
    // Column M is 1600 high: 160 per row, measured from row 10.
    for (const Case c : {Case{9, 0}, Case{6, 0}, Case{5, 160}, Case{0, 960}}) {
        SCOPED_TRACE(c.nowRow);
        // A rebuilt array starts with the start cell as the current one, so a marker moved by the
        // previous case is gone.
        gm->mExpeditionModeDataArrayList_.clear();
        gm->CreateExpeditionModeDataArrayByRule();
        // Cleared before the new marker is set: in the first case both lines mean the same cell,
        // and the other order would leave the map without a current one.
        Cell(2, 9).mIsNow_ = false;
        Cell(2, c.nowRow).mIsNow_ = true;
        UI_Expedition_Main* map = OpenMap(false, 0);
        ASSERT_NE(map, nullptr);
        // Has to be read before the first frame, because the scroll starts from here. It lowers
        // the content's y, hence before minus after.
        const float before = ContentY(*map);
        RunSeconds(0.6);
        EXPECT_NEAR(before - ContentY(*map), c.moved, 0.5f);
        map->Close(true);
        RunFrames(2);
    }
}

TEST_F(UI_Expedition_MainTest, ChestIconsFollowTheCompletionsAndBackLeavesTheExpeditionStage) {
    // Gives each chest another state: difficulty 0 is completed, 1 is the current run and 2 is
    // neither.
    gm->mCurrentDifficult_ = 1;
    gm->mdiffDifficultDic_ = {{0, true}, {1, false}, {2, false}};
    UI_Expedition_Main* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const auto shown = [](const auto& ref) { return ref && ref->gameObject()->activeSelf(); };
    EXPECT_TRUE(shown(map->Icon_EasyChest_Got));
    EXPECT_FALSE(shown(map->Icon_EasyChest_Unselected));
    EXPECT_TRUE(shown(map->Icon_NromalChest_Selected));
    EXPECT_TRUE(shown(map->Icon_HardChest_Unselected));
    EXPECT_TRUE(map->NromalChest->activeSelf());
    EXPECT_FALSE(map->EasyChest->activeSelf());
    map->Close(true);
    RunFrames(2);

    // The current difficulty is still 1, yet its icon must now be the completed one: completion
    // goes before selection.
    gm->mdiffDifficultDic_ = {{0, true}, {1, true}, {2, true}};
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    for (const auto* got : {&map->Icon_EasyChest_Got, &map->Icon_NromalChest_Got, &map->Icon_HardChest_Got})
        EXPECT_TRUE(shown(*got));
    BackKeyControl::GetInstance()->removeMostTopUIWindow();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Expedition_Main::kName));
    EXPECT_EQ(gm->mGameModeType_, GameModeType::eNormalMode);
}

TEST_F(UI_Expedition_MainTest, ABeatenBossOpensTheChestEightTenthsOfASecondAfterTheMap) {
    gm->mIsAllPass_ = true;
    UI_Expedition_Main* map = OpenMap(false, 1);
    ASSERT_NE(map, nullptr);
    // 0.7 s ends before the 0.8 s delay, and 0.2 s more make 0.9 s, just after it.
    RunSeconds(0.7);
    EXPECT_FALSE(Window("UI_Expedition_OpenChest"));
    RunSeconds(0.2);
    EXPECT_TRUE(Window("UI_Expedition_OpenChest"));
}

TEST_F(UI_Expedition_MainTest, ConfirmedResetClearsTheRunAndClosesTheMap) {
    UI_Expedition_Main* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Set by hand so that the reset has a pending revive to clear.
    gm->mIsNeedRevive_ = true;
    auto* tips = Open<UI_Expedition_RestTips>(UI_Expedition_RestTips::kName);
    RunFrames(2);
    ASSERT_NE(tips, nullptr);
    tips->Confirm();
    // A repeated confirmation must do no harm, although the first one has already cleared the run.
    tips->Confirm();
    RunFrames(2);
    EXPECT_FALSE(Window(UI_Expedition_Main::kName));
    EXPECT_FALSE(Window(UI_Expedition_RestTips::kName));
    EXPECT_EQ(gm->mCurrentDifficult_, -1);
    EXPECT_FALSE(gm->mIsNeedRevive_);
    EXPECT_TRUE(gm->mExpeditionModeDataArrayList_.empty());
}

}  // namespace
}  // namespace game

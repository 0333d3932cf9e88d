/*
 * Opens the Illegal Zone map for a chosen number of cleared levels and checks the cells, their
 * taps and the start of a level. OpenMap sets the cleared count and hands the window a running
 * activity with two tries; Cells then collects the visible level cells in list order. A tap goes
 * through the cell's OnClick and ends in a tip, a claimed sweep or the ready window, from which
 * the last test starts the level.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/SweepData.h"
#include "platform/engine/Object.h"
#include "protocol/Game.pb.h"
#include "protocol/Plane.pb.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/IllegalZone_Level_ItemSAComponent.h"
#include "screens/modes/UI_IllegalZone_Main.h"
#include "screens/modes/UI_IllegalZone_Ready.h"
#include "screens/modes/tests/ActivityScreensTest.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/UI_Tips_Common.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

class IllegalZoneTest : public ActivityScreensTest {
protected:
    void SetUp() override {
        ActivityScreensTest::SetUp();
        ServerClock::SetNetTime(kStartMs);
    }
    // The cleared count has to be set before the window builds its cells, because their state
    // depends on it. The activity began one second before the pinned clock and ends a day after
    // it, and the frames let the cells appear. Returns null when the pop-up is missing or of
    // another type.
    UI_IllegalZone_Main* OpenMap(int cleared) {
        gm->mIllegalZoneArchivedCount_ = cleared;
        auto a = std::make_shared<Activity>();
        a->set_id("zone");
        a->set_activityid(3);
        a->set_maxnumber(2);
        a->set_starttime(kStartMs - 1000);
        a->set_endtime(kStartMs + 86'400'000);
        auto* w = dynamic_cast<UI_IllegalZone_Main*>(OpenActivityPopUp("UI_IllegalZone_Main"));
        if (w) w->SetActivityData(a);
        RunFrames(2);
        return w;
    }
    // Leaves out inactive children, so the size is the number of cells on show. The position in
    // the result is the level index, counted from 0.
    static std::vector<IllegalZone_Level_ItemSAComponent*> Cells(UI_IllegalZone_Main* w) {
        std::vector<IllegalZone_Level_ItemSAComponent*> out;
        for (int i = 0; i < w->LevelGroup->childCount(); ++i)
            if (auto* c = w->LevelGroup->GetChild(i)->GetComponent<IllegalZone_Level_ItemSAComponent>();
                c && c->gameObject()->activeSelf())
                out.push_back(c);
        return out;
    }
    static std::string Tip() {
        auto* tip = UI_Manager::GetInstance()->GetWindow<UI_Tips_Common>("UI_Tips_Common");
        return tip && tip->Text_TMP_Tips ? tip->Text_TMP_Tips->text() : std::string();
    }
    // The stamp lies far enough back for the sweep to count as finished at once. The assertion
    // returns from this helper only, and the calling test would go on after a failure.
    void FinishedSweep() {
        auto s = std::make_shared<SweepData>();
        s->Init(0, static_cast<std::int64_t>(ServerClock::GetTimeStamp(false)) - 100, 10, SweepType::ST_illegalZone, 1);
        ASSERT_TRUE(Model().AddSweepDataByType(SweepType::ST_illegalZone, s));
    }
};

// The packaged chain 3 → 12 → 13 on five map points: three levels, two coming soon; with K = 3 the fourth cell
// is current and coming soon, and its tap gives tip 82.
TEST_F(IllegalZoneTest, ThreeLevelsOnFivePoints) {
    EXPECT_EQ(IllegalZoneLevelRows(3), (std::vector<int>{3, 12, 13}));
    UI_IllegalZone_Main* w = OpenMap(3);
    ASSERT_TRUE(w);
    const auto cells = Cells(w);
    ASSERT_EQ(cells.size(), 5u);
    std::vector<int> rows;
    for (auto* c : cells) rows.push_back(c->mAcID);
    // Points beyond the end of the chain carry -1 instead of a table row.
    EXPECT_EQ(rows, (std::vector<int>{3, 12, 13, -1, -1}));
    ASSERT_EQ(w->mIllegalTransPointList.size(), 5u);
    EXPECT_EQ(cells[4]->transform()->localPosition().y, w->mIllegalTransPointList[4]->localPosition().y);
    // Guards the check above: it would also hold if all cells and points lay at one height.
    EXPECT_NE(cells[4]->transform()->localPosition().y, cells[0]->transform()->localPosition().y);
    EXPECT_TRUE(cells[2]->Level_Complete->activeSelf());
    EXPECT_TRUE(cells[3]->Level_Now->activeSelf());
    EXPECT_TRUE(cells[3]->Level_ComingSoon->activeSelf());
    // The label counts from 1, so cell index 3 reads 4.
    EXPECT_EQ(cells[3]->Level_Num->text(), "4");
    cells[3]->OnClick();
    EXPECT_EQ(Tip(), "Coming soon");
    EXPECT_FALSE(Window("UI_IllegalZone_Ready"));
}

// With K = 0 only the first cell opens; the second answers show text 83 with its index 1.
TEST_F(IllegalZoneTest, OnlyTheCurrentAndClearedLevelsOpen) {
    UI_IllegalZone_Main* w = OpenMap(0);
    ASSERT_TRUE(w);
    const auto cells = Cells(w);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_TRUE(cells[1]->Level_Locked->activeSelf());
    cells[1]->OnClick();
    EXPECT_EQ(Tip(), "Clear level 1 first");
    EXPECT_FALSE(Window("UI_IllegalZone_Ready"));
    cells[0]->OnClick();
    EXPECT_TRUE(Window("UI_IllegalZone_Ready"));
}

// A finished sweep is collected by a tap on an openable cell, which opens nothing; the next tap opens.
TEST_F(IllegalZoneTest, AFinishedSweepIsClaimedInstead) {
    // Two levels are cleared, so the cell at index 1 may be opened and nothing but the sweep
    // stands in the way.
    UI_IllegalZone_Main* w = OpenMap(2);
    ASSERT_TRUE(w);
    FinishedSweep();
    auto cells = Cells(w);
    cells[1]->OnClick();
    // The first tap takes the sweep out of the model, which is what lets the second tap on the
    // same cell through.
    EXPECT_FALSE(Model().GetSweepDataByType(SweepType::ST_illegalZone));
    EXPECT_FALSE(Window("UI_IllegalZone_Ready"));
    cells[1]->OnClick();
    EXPECT_TRUE(Window("UI_IllegalZone_Ready"));
}

// The level start spends one try and no stamina, keeps the level index, sends "login_IllegalZone" and makes the
// level's row the current mode; a sweep of a level not yet cleared answers tip 99.
TEST_F(IllegalZoneTest, LevelStartSpendsATryAndKeepsTheLevel) {
    // With one level cleared the cell at index 1 is the current one: it can be played but not yet
    // swept, so its ready window shows the lock.
    UI_IllegalZone_Main* w = OpenMap(1);
    ASSERT_TRUE(w);
    Cells(w)[1]->OnClick();
    RunFrames(2);
    auto* ready = UI_Manager::GetInstance()->GetWindow<UI_IllegalZone_Ready>("UI_IllegalZone_Ready");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->Text_Atitvity_PlayTime->text(), "2");
    EXPECT_TRUE(ready->Bg_Lock->gameObject()->activeSelf());
    ready->Btn_Sweep->onClick().Invoke();
    // Without this check two empty texts would compare equal below, and a missing tip would pass.
    EXPECT_FALSE(Tip().empty());
    EXPECT_EQ(Tip(), Model().GetShowText(99));
    // At 0 stamina a start that asked for stamina would be refused, so this shows that only the
    // try is spent.
    Model().SetmStamina(0);
    sdk->ClearCalls();
    ready->Btn_Activity_Start->onClick().Invoke();
    // Two tries less this start leave one.
    EXPECT_EQ(gm->GetActivityRemainingEnterTime(*ready->mActivityData), 1u);
    EXPECT_EQ(gm->mIllegalLevelIndex_, 1);
    EXPECT_EQ(Model().mStamina(), 0);
    const auto calls = sdk->CallsTo("trackEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "login_IllegalZone");
    EXPECT_TRUE(ActivityEntrySequence::IsStarting());
}

}  // namespace
}  // namespace game

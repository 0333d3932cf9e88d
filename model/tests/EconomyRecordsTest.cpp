/*
 * Checks how the model turns table rows and server messages into progress and rewards: ranks, idle
 * gold, loading tips, pass steps, lottery and payment awards, ranking records and tasks. The
 * fixture writes and loads the tables, builds the pass, daily and weekly data from them, and
 * starts listening for events last. Tests then set the fields they depend on directly, call one
 * model method or a record's Init, and compare the result with hand-worked numbers. Several loops
 * reuse one model, so each round restores the state it starts from.
 */
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/TalentSkill.h"
#include "model/links/BackEndItems.h"
#include "model/records/GrandTotalAward.h"
#include "model/records/PayRewardData.h"
#include "model/records/PlayerInfo.h"
#include "model/records/StageData.h"
#include "model/tests/ModelTest.h"
#include "platform/engine/Random.h"
#include "platform/sdk/FakeSdk.h"
#include "platform/sdk/Sdk.h"
#include "protocol/Plane.pb.h"

namespace game::modeltest {
namespace {

// Ranks 0 to 99 (100 experience each, 500 at 99); tips 0 to 31; pass steps of two seasons; weapons W0 to W3;
// epic-lottery and payment steps; daily tasks whose order numbers are 1, 2, 3 on rows 2, 0, 1 (and a second order
// 2 on row 3); weekly tasks of four kinds and the one counting them (goal 4).
class EconomyRecordsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        for (int r = 0; r < 100; ++r) kesh.Put(10, r, "R" + std::to_string(r), {{0, r == 99 ? "500" : "100"}});
        for (int r = 0; r < 32; ++r) kesh.Put(19, r, "T" + std::to_string(r), {{0, "Tip_" + std::to_string(r)}});
        for (int r = 0; r < 64; ++r) {
            // Rows 32 to 63 are the second season. Its first three steps need 10, 10 and 20 kills,
            // unlike the 5 elsewhere, so a wrong season or a missing sum shows in the totals.
            const std::string kills = r == 32 || r == 33 ? "10" : r == 34 ? "20" : "5";
            kesh.Put(40, r, "P" + std::to_string(r), {{0, kills}}, {"Item/I4|100|0", "Item/I5|7|1", "Item/I5|9|2"});
        }
        kesh.Put(29, 0, "White");
        for (int r = 0; r < 4; ++r) {
            kesh.Put(3, r, "W" + std::to_string(r), {{8, "10"}, {12, "White"}});
            vorn.Put(3, r, "W" + std::to_string(r));
        }
        for (int r = 0; r < 6; ++r) {
            kesh.Put(11, r, "I" + std::to_string(r));
            vorn.Put(11, r, "I" + std::to_string(r));
        }
        // Row r needs 10 * r draws and links to 30 of item row 4.
        for (int r = 0; r < 5; ++r)
            vorn.Put(61, r, "E" + std::to_string(r), {{0, std::to_string(10 * r)}}, {"Item/I4|30"});
        vorn.Put(63, 0, "Pay0", {{0, "2"}});
        const std::pair<int, int> daily[] = {{3, 2}, {13, 3}, {16, 1}, {20, 2}};  // (kind, order)
        for (int r = 0; r < 4; ++r)
            vorn.Put(46, r, "D" + std::to_string(r),
                     {{1, ListCell(daily[r].first)}, {2, "3"}, {5, std::to_string(daily[r].second)}});
        const int weekly[] = {3, 10, 11, 13, 18};
        for (int r = 0; r < 5; ++r)
            vorn.Put(59, r, "K" + std::to_string(r), {{1, ListCell(weekly[r])}, {2, weekly[r] == 18 ? "4" : "3"}});
        Load(kesh, vorn);
        model->InitPassAwardData();
        model->InitDailyTaskData();
        model->InitWeekTaskData();
        // Listening starts after the task data is built, so the counts cover what the tests do.
        Listen({"RandLevelUp", "Page_Play_CheckTaskTips"});
    }
    // Counts recorded events by name and ignores their payload.
    int Count(const char* group) {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == group; }));
    }
    // The fake has to be the backend before Init runs. It is returned so that a test can clear and
    // count the calls it receives.
    std::shared_ptr<engine::FakeSdk> UseFakeSdk() {
        auto fake = std::make_shared<engine::FakeSdk>();
        engine::Sdk::SetBackend(fake);
        NimboSdk::Instance().Init();
        return fake;
    }
};

// Experience is used up rank by rank and the rest carried over. At rank 99 there is no next rank,
// so a sum that would fill the bar stops one short of it.
TEST_F(EconomyRecordsTest, RankExperienceLevelsUpWithItsDiamondsAndStopsShortAtTheTop) {
    struct Case {
        int level, have, add, levelAfter, haveAfter, events;
    };
    // 40 + 60 fills the 100 of rank 3 exactly and leaves 0, while 40 + 59 stays at 99. At the top,
    // 10 + 1000 is cut to 499 and still sends one event without diamonds; 10 + 100 stays below 500
    // and sends none.
    for (const Case c : {Case{3, 40, 60, 4, 0, 1}, Case{3, 40, 59, 3, 99, 0}, Case{3, 0, 300, 6, 0, 3},
                         Case{99, 10, 1000, 99, 499, 1}, Case{99, 10, 100, 99, 110, 0}}) {
        model->mRankLevel_ = c.level;
        model->mRankExp_ = c.have;
        model->SetDiamondValue(0);
        events.clear();
        model->AddRankExp(c.add);
        EXPECT_EQ(model->mRankLevel_, c.levelAfter) << c.level << "+" << c.add;
        EXPECT_EQ(model->mRankExp_, c.haveAfter) << c.level << "+" << c.add;
        EXPECT_EQ(Count("RandLevelUp"), c.events) << c.level << "+" << c.add;
        // 20 diamonds for each rank gained.
        EXPECT_EQ(model->DiamondCount(), 20 * (c.levelAfter - c.level)) << c.level << "+" << c.add;
    }
    // A rank beyond the table uses the last row's 500.
    EXPECT_EQ(model->GetRankUpgradeExp(150), 500);
    model->mRankLevel_ = 2;
    model->mRankExp_ = 30;
    // Ranks 0 and 1 took 100 each, and the 30 of the current rank is added.
    EXPECT_EQ(model->GetTotalExpVal(), 230);
}

// Adds to the talent's base value the rise of each stage times the waves passed in it. Finished
// stages count with all their waves, the current one only up to the wave reached.
TEST_F(EconomyRecordsTest, IdleGoldCountsEveryWavePassed) {
    auto talent = std::make_shared<TalentSkill>();
    talent->mBaseVal_ = 5;
    model->GetAllTalentData()[TalentType::eTimeCollect] = talent;
    const std::pair<float, int> stages[] = {{0.5f, 10}, {0.75f, 20}, {1.25f, 40}};
    for (const auto& [rise, waves] : stages) {
        auto stage = std::make_shared<StageData>();
        stage->mGoldRiseVal_ = rise;
        stage->mWaveCount_ = waves;
        model->mAllStageDataList_.push_back(stage);
    }
    // Stage numbers are positions in the list from 0, so 2 is the third stage: 5 + 10 * 0.5 + 20 *
    // 0.75 + 3 * 1.25 = 28.75.
    model->mAchieveStage_ = 2;
    model->mAchieveWave_ = 3;
    EXPECT_FLOAT_EQ(model->GetTimeCollecGoldVal(), 28.75f);
}

TEST_F(EconomyRecordsTest, LoadingTipsSkipTheHiddenRows) {
    // The tip is random, so one draw proves little; 300 draws over 32 rows make it very unlikely
    // that a hidden row still in use goes unseen.
    for (int i = 0; i < 300; ++i) {
        model->RandGameTips();
        const int tip = model->mLoadingTipsIndex_;
        EXPECT_TRUE(tip != 15 && tip != 21 && tip != 22 && tip != 24 && (tip < 29 || tip > 31)) << tip;
    }
    EXPECT_EQ(model->GetGameTipsText(), "Tip_" + std::to_string(model->mLoadingTipsIndex_));
}

TEST_F(EconomyRecordsTest, TheSeasonsPassStepsCarryRunningKillTotals) {
    auto config = std::make_shared<BattlePassConfig>();
    // Index 1 selects the second season, rows 32 to 63.
    config->set_battlepasseindex(1);
    model->mBattlePassConfig = config;
    const auto* steps = model->GetPassAwardList();
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 32u);
    // Each step holds the sum up to and including its own row: 10, 10 + 10, then 20 more.
    EXPECT_EQ((*steps)[0].AcKillCount(), 10);
    EXPECT_EQ((*steps)[1].AcKillCount(), 20);
    EXPECT_EQ((*steps)[2].AcKillCount(), 40);
    // A link whose second value is 2 gives no award.
    EXPECT_EQ((*steps)[0].mNormalAward_, (std::tuple<int, int, int>{11, 4, 100}));
    // The second value in a link picks the track: 0 is the normal award and 1 the token award. The
    // tuple holds table, row and count.
    EXPECT_EQ((*steps)[0].mTokenAward_, (std::tuple<int, int, int>{11, 5, 7}));
    EXPECT_EQ(model->GetPassAwardList(3).size(), 16u);
}

TEST_F(EconomyRecordsTest, EpicLotteryGrandRewardsComeFromTheEventsWirePieces) {
    GrandTotalAward none;
    none.Init(1);
    EXPECT_TRUE(none.mAwardList_.empty());  // no event
    auto lotto = std::make_shared<EpicLotto>();
    model->mEpicLotto = lotto;
    // The event exists now but carries no pieces, so Init falls back to a weapon from the tables.
    GrandTotalAward fallback;
    fallback.Init(4);
    ASSERT_EQ(fallback.mAwardList_.size(), 1u);
    EXPECT_EQ(fallback.mAwardList_[0]->mDataIndex_, 3);  // weapon row 3 without a wire piece

    // The number packs table, row and level in groups of three digits: 3002005 is table 3, row
    // 002, level 005.
    lotto->add_equipments1(3002005);  // weapon row 2 at level 5
    // Unpacks the id in the same way: divided by 1000000 it gives 3, divided by 1000 and taken
    // modulo 1000 it gives 2, and modulo 1000 it gives 5.
    BackEndItems::Install({.convertFrom = [](std::uint32_t id) {
        auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(static_cast<int>(id / 1000000),
                                                                     static_cast<int>(id / 1000 % 1000));
        piece->mLv_ = static_cast<int>(id % 1000);
        return piece;
    }});
    GrandTotalAward grand;
    grand.Init(1);
    // The converter is shared state, so it is removed once Init has used it and cannot affect
    // later code.
    BackEndItems::Install({});
    ASSERT_EQ(grand.mAwardList_.size(), 1u);
    const auto* piece = dynamic_cast<const BaseEquipmentData*>(grand.mAwardList_[0].get());
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->mDataIndex_, 2);
    // The level from the wire becomes the number of pieces, and the award itself is at level 1:
    // five pieces of level 1, not one of level 5.
    EXPECT_EQ(piece->mCount_(), 5);
    EXPECT_EQ(piece->mLv_.Value(), 1);
    GrandTotalAward plain;
    // Step 2 takes its award from its table link, even with the event present: 30 items after 20
    // draws.
    plain.Init(2);
    ASSERT_EQ(plain.mAwardList_.size(), 1u);
    EXPECT_EQ(plain.mAwardList_[0]->mCount_(), 30);
    EXPECT_EQ(plain.mNeedTimes_, 20);

    RewardItems rewards;
    rewards.set_gold(100);
    PayRewardData pay;
    pay.Init(0, rewards, 1.25f);
    // The table price of 2 is multiplied by the rate passed in: 2 * 1.25 = 2.5.
    EXPECT_FLOAT_EQ(pay.mPrice_, 2.5f);
    ASSERT_EQ(pay.mAwardList_.size(), 1u);
    EXPECT_EQ(pay.mAwardList_[0]->mCount_(), 100);
}

TEST_F(EconomyRecordsTest, ARankingResultMergesIntoTheOwnRecord) {
    using E = GameRunningData::ExRankData;
    model->SetRankHighestScore(1, E(3, 500, 90));
    EXPECT_EQ(model->GetRankScoreDic().at(1).mRank_, 3);  // a first result is stored as it is
    struct Case {
        int score;
        std::uint64_t time;
        int scoreAfter;
        std::uint64_t timeAfter;
    };
    // Against the stored 500 at time 90: an equal score takes the earlier time 80; time 0 counts
    // as no time and is skipped; 600 replaces the score but keeps 90, as 120 is later; a lower
    // score changes nothing, however early.
    for (const Case c :
         {Case{500, 80, 500, 80}, Case{500, 0, 500, 90}, Case{600, 120, 600, 90}, Case{400, 10, 500, 90}}) {
        // Puts the same record back for each case, since a merge changes it in place.
        model->GetRankScoreDic()[1] = E(3, 500, 90);
        model->SetRankHighestScore(1, E(0, c.score, c.time));
        EXPECT_EQ(model->GetRankScoreDic().at(1).mHighestScore_.Value(), c.scoreAfter) << c.score << "/" << c.time;
        EXPECT_EQ(model->GetRankScoreDic().at(1).mTime_, c.timeAfter) << c.score << "/" << c.time;
    }
    EXPECT_TRUE(testsupport::Has(calls, "SaveRankData(true,false)"));
    PlayerInfo card(1, 2, "Ace", "US", "");
    card.Init(2, 0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(card.mExclusiveIndex(), 2);  // the VIP mark outside the China region
}

TEST_F(EconomyRecordsTest, DailyTasksAreInDisplayOrderAndCountUpToTheirGoal) {
    std::vector<int> rows;
    for (const auto& [type, task] : model->GetDailyTaskDic()) rows.push_back(task.mIndex_);
    EXPECT_EQ(rows, (std::vector<int>{2, 0, 1}));  // a second order 2 (row 3) is not loaded
    // Login already stands at 1 without any update from the test.
    EXPECT_EQ(model->GetDailyTaskDic().Find(DailyTaskType::eLogin)->mAchiveCount_, 1);

    // A reference into the dictionary, so later updates by type are visible through it.
    DailyTaskData& kills = *model->GetDailyTaskDic().Find(DailyTaskType::eKillEnemy);
    kills.mAchiveCount_ = 2;
    model->UpdateDailyTaskByType(DailyTaskType::eKillEnemy, 5);
    // 2 + 5 is cut to the goal of 3.
    EXPECT_EQ(kills.mAchiveCount_, 3);
    model->UpdateDailyTaskByType(DailyTaskType::eKillEnemy, 5);
    model->UpdateDailyTaskByType(DailyTaskType::eDismateEquip, 5);  // no such task
    EXPECT_EQ(kills.mAchiveCount_, 3);
    // Only the update that reached the goal sends the tip and the sync; the one on a finished task
    // and the one for a kind not loaded do neither.
    EXPECT_EQ(Count("Page_Play_CheckTaskTips"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SyncDailyTaskStatusSilent()"), 1);
}

TEST_F(EconomyRecordsTest, WeeklyTasksSendTheirEventOnlyAboveTheGoalAndCountEachOther) {
    auto fake = UseFakeSdk();
    auto& weekly = model->GetWeekTaskData();
    EXPECT_EQ(weekly.size(), 5u);
    // Both rounds start at 2 with a goal of 3. Adding 1 reaches the goal exactly and sends
    // nothing; adding 2 would make 4, so the event goes out while the stored count is cut to 3.
    for (const auto& [add, events] : std::vector<std::pair<int, std::size_t>>{{1, 0}, {2, 1}}) {
        weekly.Find(DailyTaskType::eKillEnemy)->mAchiveCount_ = 2;
        fake->ClearCalls();
        model->UpdateWeekTaskProgress(DailyTaskType::eKillEnemy, add);
        EXPECT_EQ(weekly.Find(DailyTaskType::eKillEnemy)->mAchiveCount_, 3) << add;
        EXPECT_EQ(fake->CallCount("trackEvent"), events) << add;
    }
    // The kill task was completed in both rounds but counts once.
    EXPECT_EQ(weekly.Find(DailyTaskType::eCompletWeekTask)->mAchiveCount_, 1);
    // A task counts as finished when its reward is claimed or its count is at the goal. These two
    // are set directly, so the counter picks them up only at the next update.
    weekly.Find(DailyTaskType::eForgeEquip)->mGotTag_ = true;
    weekly.Find(DailyTaskType::eDismateEquip)->mAchiveCount_ = 3;
    fake->ClearCalls();
    calls.clear();
    model->UpdateWeekTaskProgress(DailyTaskType::ePlayNormalGame, 3);
    // Kills, forging, dismantling and normal games are now finished, so the counter goes from 1 to
    // 4 in a single update.
    EXPECT_EQ(weekly.Find(DailyTaskType::eCompletWeekTask)->mAchiveCount_, 4);
    EXPECT_EQ(fake->CallCount("trackEvent"), 1u);
    EXPECT_TRUE(testsupport::Has(calls, "SaveTaskData(true,false)"));
}

}  // namespace
}  // namespace game::modeltest

/*
 * Checks the ranking boards from their plain rules up to the open windows. The first tests call
 * RankBoard and GameManager functions on hand-made lists: which board an activity gets, where the
 * player's own entry lands and how times are written. The window tests then put lists and local
 * bests into the model, open a window through UI_Manager and read the texts and rows it shows. The
 * model has to be prepared before a board is opened, because the board is filled from it, and
 * frames have to run before an opened or closed window is checked.
 */
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/items/PlayerPlaneData.h"
#include "online/BackEnd.h"
#include "persistence/config/Rankings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/hangar/HangarStage.h"
#include "screens/modes/UI_IllegalZone_Main.h"
#include "screens/social/Btn_RankBgSAComponent.h"
#include "screens/social/LeaderboardSAComponent.h"
#include "screens/social/RankBoard.h"
#include "screens/social/UI_Ranking.h"
#include "screens/social/UI_Ranking_BossRush.h"
#include "tests/support/ScreensTest.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

// Activity id and rank index are separate numbers: id 9 resolves to index 3, the board of id 3,
// while 8 and 11 keep their own index with the same illegal-zone type. Of these cases, only the
// boss rush (6) expects waves and only the world boss (5) goes without the war-zone label.
TEST(RankBoard, TheBoardOfEachActivity) {
    struct Case {
        int id, index;
        RankBoard::RankType type;
        bool warZone, waves;
    };
    const Case cases[] = {
        {3, 3, RankBoard::RT_IllegalZone, true, false}, {9, 3, RankBoard::RT_IllegalZone, true, false},
        {5, 5, RankBoard::RT_WorldBoss, false, false},  {6, 6, RankBoard::RT_BossRush, true, true},
        {8, 8, RankBoard::RT_IllegalZone, true, false}, {11, 11, RankBoard::RT_IllegalZone, true, false}};
    for (const Case& c : cases) {
        const RankBoard::Choice choice = RankBoard::ChoiceOf(c.id);
        EXPECT_EQ(choice.rankIndex, c.index) << c.id;
        EXPECT_EQ(choice.rankType, c.type) << c.id;
        EXPECT_EQ(choice.warZoneLabel, c.warZone) << c.id;
        EXPECT_EQ(choice.waves, c.waves) << c.id;
    }
}

// Scores fall by one from 1000, so 99 entries end at 902. All of them outrank the 500 points used
// below, which makes n the number of places ahead of the player.
std::vector<RankingShowData> Better(int n) {
    std::vector<RankingShowData> list;
    for (int i = 0; i < n; ++i) list.emplace_back(0, 1000 - i, "p", "US", "u" + std::to_string(i), 0, 10, 0);
    return list;
}

// Merge inserts into the list it is given and returns the 1-based rank, or 0 when the entry gets
// no place. Entries run by falling score, then by rising time. Behind 98 better entries the own
// one can still be appended as number 99; behind 99 it is dropped and the list keeps its size.
TEST(RankBoard, TheOwnEntryGoesWhereItsScoreAndTimePutIt) {
    const RankingShowData own(0, 500, "me", "US", "me", 0, 20, 0);
    auto full = Better(99);
    EXPECT_EQ(RankBoard::Merge(full, own), 0) << "99 better entries: not appended";
    EXPECT_EQ(full.size(), 99u);
    auto almost = Better(98);
    EXPECT_EQ(RankBoard::Merge(almost, own), 99);
    // With 500 points and time 20 the own entry passes the times 10 and 20 and stops before 30, so
    // it lands at index 2, rank 3. On a full tie the entry already listed stays ahead.
    std::vector<RankingShowData> equal = {
        {0, 500, "a", "", "a", 0, 10, 0}, {0, 500, "b", "", "b", 0, 20, 0}, {0, 500, "c", "", "c", 0, 30, 0}};
    EXPECT_EQ(RankBoard::Merge(equal, own), 3) << "after equal scores with the same or a smaller time";
    EXPECT_EQ(equal[2].mUuid_, "me");
    std::vector<RankingShowData> none;
    EXPECT_EQ(RankBoard::Merge(none, RankingShowData(0, 0, "me", "", "me", 0, 0, 0)), 0) << "no score, no entry";
}

// The player's entry is found by uuid, not by name. One that agrees with the local record is left
// alone (kListed); one that differs is taken out and merged again, and a missing one is inserted
// (both kPlaced). If the list lacks the player but the own row is already drawn, the result is
// kStopped with rank and score 0, and the list is untouched.
TEST(RankBoard, CheckDataKeepsAMatchingOwnEntryAndReplacesAStaleOne) {
    using M = RankBoard::Merged;
    const RankingShowData own(1, 500, "me", "US", "me", 0, 20, 0);
    struct Case {
        const char* what;
        std::vector<RankingShowData> list;
        bool alreadyDrawn;
        M::Outcome outcome;
        int rank, score;
        std::size_t size;
    };
    // In the third case the list says 800 and the local record 500. The higher score is the one
    // placed, hence rank 1; merged with 500 the entry would come second, below 600.
    const Case cases[] = {
        {"the same card and best stay", {{0, 900, "a", "", "a", 0, 1, 0}, own}, false, M::kListed, 2, 500, 2},
        {"a stale name: out, placed again",
         {{0, 900, "a", "", "a", 0, 1, 0}, {1, 500, "old", "US", "me", 0, 20, 0}},
         false,
         M::kPlaced,
         2,
         500,
         2},
        {"a higher listed score is kept",
         {{1, 800, "old", "US", "me", 0, 20, 0}, {0, 600, "b", "", "b", 0, 1, 0}},
         false,
         M::kPlaced,
         1,
         800,
         2},
        {"no entry, the row drawn already", {{0, 900, "a", "", "a", 0, 1, 0}}, true, M::kStopped, 0, 0, 1},
        {"no entry: inserted",
         {{0, 900, "a", "", "a", 0, 1, 0}, {0, 100, "b", "", "b", 0, 1, 0}},
         false,
         M::kPlaced,
         2,
         500,
         3},
    };
    for (const Case& c : cases) {
        // CheckData edits the list it gets, so each case works on a copy of its const data.
        auto list = c.list;
        bool drawn = c.alreadyDrawn;
        const M m = RankBoard::CheckData(list, own, true, drawn);
        EXPECT_EQ(m.outcome, c.outcome) << c.what;
        EXPECT_EQ(m.rank, c.rank) << c.what;
        EXPECT_EQ(m.score, c.score) << c.what;
        EXPECT_EQ(list.size(), c.size) << c.what;
        // The player may appear once at most: a stale entry left beside the new one would count as
        // 2 here.
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const RankingShowData& e) { return e.mUuid_ == "me"; }),
                  c.outcome == M::kStopped ? 0 : 1)
            << c.what;
    }
    // The illegal-zone board leaves the month card out of the comparison.
    std::vector<RankingShowData> list = {{1, 500, "me", "US", "me", 0, 20, 2}};
    // Both calls share the list, so their order counts: kListed leaves the entry with its card
    // value 2 in place, and the second call can then compare that with the 0 of the own record and
    // find it stale.
    bool drawn = false;
    EXPECT_EQ(RankBoard::CheckData(list, own, false, drawn).outcome, M::kListed);
    EXPECT_EQ(RankBoard::CheckData(list, own, true, drawn).outcome, M::kPlaced);
}

// TimeOfDay drops whole days: 90000 s less 86400 leaves 3600, one hour. An endless score packs two
// numbers: the millions are the wave, and the remainder counts down from a million, so 12999940 is
// wave 12 with 1000000 - 999940 = 60 s. A remainder of zero means 0 s, not a million, as 13000000
// shows.
TEST(RankBoard, TimesAndEndlessScores) {
    EXPECT_EQ(RankBoard::TimeOfDay(3725), "01:02:05");
    EXPECT_EQ(RankBoard::TimeOfDay(90000), "01:00:00");
    struct Case {
        int score, wave, seconds;
        const char* shown;
    };
    const Case cases[] = {{12999940, 12, 60, "00:01:00"}, {13000000, 13, 0, "00:00:00"}, {50999999, 50, 1, "00:00:01"}};
    for (const Case& c : cases) {
        const auto [wave, seconds] = GameManager::ConvertEndlessScore(c.score);
        EXPECT_EQ(wave, c.wave) << c.score;
        EXPECT_EQ(seconds, c.seconds) << c.score;
        EXPECT_EQ(GameManager::FormatTimeHMS(seconds), c.shown) << c.score;
    }
}

class UI_RankingTest : public testsupport::ScreensTest {
protected:
    // The activity is set before the frame runs, so that frame already works on the right board.
    // The result is null when the window can't be created, which is why callers assert it first.
    UI_Ranking* Open(int activity) {
        auto* board = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Ranking>(
            "UI_Ranking", "PopUp", UI_Manager::UIAddType::eSuperposition);
        if (board) board->InitRankIndex(activity);
        RunFrames(1);
        return board;
    }
};

TEST_F(UI_RankingTest, TheOwnRowIsTheLocalBestWithoutARankSource) {
    Model().mExRankDataDic_.erase(3);
    Model().mAllSelfRankInfo.clear();
    gm->mPlayerWarZoneID = 4;
    UI_Ranking* board = Open(3);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Text_Rank_Num->text(), "-");
    EXPECT_EQ(board->Text_Score->text(), "-");
    EXPECT_TRUE(board->Text_WarZone->gameObject()->activeSelf());
    Model().mExRankDataDic_[3] = GameRunningData::ExRankData(0, 1234, 0);
    // The model entry was replaced while the board was open; this event makes the board read it
    // again. A score without a known rank shows as 1000+.
    UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefreshSelfRank);
    EXPECT_EQ(board->Text_Rank_Num->text(), "1000+");
    EXPECT_EQ(board->Text_Score->text(), "1234");
    board->CloseBoard();
    RunFrames(1);
    EXPECT_FALSE(Window("UI_Ranking"));

    // The pointer moves on to a new window; the first one is gone after the frame above, so its
    // fields must not be read any more.
    board = Open(5);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->Text_WarZone->gameObject()->activeSelf()) << "the world boss shows no war zone";

    auto* bossRush = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Ranking_BossRush>(
        "UI_Ranking_BossRush", "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(bossRush, nullptr);
    RunFrames(1);
    EXPECT_TRUE(bossRush->Text_WarZone->gameObject()->activeSelf());
}

// A board the model holds a list for: the own record merged in, at most 15 rows, scrolling refills them.
TEST_F(UI_RankingTest, AHeldListIsShownWithTheOwnRecordMergedIn) {
    // The own entry is recognised by this uuid, so it is set before the board opens and differs
    // from u0 to u99 in the list.
    BackEnd::SetmLoginUuid("me-0001");
    std::vector<RankingShowData> list;
    for (int i = 0; i < 100; ++i)
        list.emplace_back(0, 100000 - 100 * i, "P" + std::to_string(i + 1), "US", "u" + std::to_string(i), 0, 5, 0);
    Model().mAllRankByIndex[3] = list;
    Model().mAllSelfRankInfo.clear();
    Model().mExRankDataDic_[3] = GameRunningData::ExRankData(0, 99950, 3);
    UI_Ranking* board = Open(3);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Text_Rank_Num->text(), "2") << "between 100000 and 99900";
    EXPECT_EQ(board->Text_Score->text(), "99950");
    EXPECT_TRUE(board->mBoard_.mIsCheckAndAdd_);
    // The merged rank is also stored in the model, not just drawn. Since the stored ranks were
    // cleared above, this one comes from the opening just made.
    const auto* stored = Rankings::GetSelfRankInfo(Model(), 3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->mRank_, 2);
    RankList& rows = board->mBoard_.mList_;
    ASSERT_EQ(rows.mItemList_.size(), 15u);
    auto* second = rows.mItemList_[1]->GetComponent<Btn_RankBgSAComponent>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->mState_.mIsSelf_) << "the own entry has its row";
    auto* scroll = board->gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->content(), nullptr);
    // Rows are 95 high, so this offset of 4750 moves 50 of them out at the top. The own entry at
    // rank 2 has pushed the later ones down by one.
    scroll->content()->SetAnchoredPosition(engine::Vector2(0, 95.0f * 50));
    board->mBoard_.ChangeValue();
    EXPECT_EQ(RankList::RankOf(*rows.mItemList_.front()), 51);
    EXPECT_EQ(rows.mItemList_.front()->GetComponent<Btn_RankBgSAComponent>()->Name_Normal->text(), "P50")
        << "rank 51 is the 50th entry after the own one";
    Model().mAllRankByIndex.erase(3);
}

// The illegal-zone map hosts the zone's board: its own row from the local best and at most 8 rows of a held list.
TEST_F(UI_RankingTest, TheIllegalZoneMapHostsItsBoard) {
    BackEnd::SetmLoginUuid("me-0001");
    std::vector<RankingShowData> list;
    // Thirty entries are more than the 8 rows, so the row count below tests the limit and not the
    // length of the list.
    for (int i = 0; i < 30; ++i) list.emplace_back(0, 5000 - i, "P", "US", "u" + std::to_string(i), 0, 5, 0);
    Model().mAllRankByIndex[3] = list;
    Model().mAllSelfRankInfo.clear();
    Model().mExRankDataDic_.erase(3);
    auto* map = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_IllegalZone_Main>(
        "UI_IllegalZone_Main", "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(map, nullptr);
    RunFrames(2);
    auto* board = map->gameObject()->GetComponentInChildren<LeaderboardSAComponent>(true);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Text_Rank_Num->text(), "-") << "no local best: not merged";
    EXPECT_EQ(board->Text_Score->text(), "-");
    EXPECT_EQ(board->mBoard_.mList_.mItemList_.size(), 8u);
    EXPECT_EQ(board->mBoard_.mRankIndex_, 3);
    Model().mAllRankByIndex.erase(3);
}

// Closing a board other than the world boss's or the boss rush's offers the plane-upgrade lesson 0.2 s later.
TEST_F(UI_RankingTest, ClosingANonBossBoardStartsThePlaneLessonOnce) {
    auto plane = Model().GetPlayerPlaneData();
    ASSERT_NE(plane, nullptr);
    // Level, gold, material and the tutorial switch are set up front, so that the flag checked
    // below depends on the activity alone.
    Model().mRankLevel_ = std::max(Model().mRankLevel_, plane->mLv_() + 1);
    Model().SetGoldValue(1'000'000);
    Model().AddItemToStorage(ItemType::eMaterialPlane, 100000, false);
    gm->mNotCallForceTudor_ = false;
    ASSERT_TRUE(HangarStage::CostOfLevel(plane->mLv_()));
    for (const int activity : {5, 6, 3}) {
        SCOPED_TRACE(activity);
        gm->mUpgradePlaneTag_ = false;
        UI_Ranking* board = Open(activity);
        ASSERT_NE(board, nullptr);
        board->CloseBoard();
        // The two waits must fall on either side of 0.2 s. At 60 frames a second, for example, 6
        // frames are 0.1 s and the 18 frames in total are 0.3 s; a much longer or shorter frame
        // step would need other counts.
        RunFrames(6);
        EXPECT_FALSE(gm->mUpgradePlaneTag_) << "not before 0.2 s";
        RunFrames(12);
        EXPECT_LE(UI_Manager::GetInstance()->GetAllUIWindowCount(), 1);
        EXPECT_EQ(gm->mUpgradePlaneTag_, activity == 3);
    }
}

}  // namespace
}  // namespace game

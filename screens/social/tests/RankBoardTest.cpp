#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/social/RankBoard.h"
#include "screens/social/UI_Ranking.h"
#include "tests/support/ScreensTest.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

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

std::vector<RankingShowData> Better(int n) {
    std::vector<RankingShowData> list;
    for (int i = 0; i < n; ++i) list.emplace_back(0, 1000 - i, "p", "US", "u" + std::to_string(i), 0, 10, 0);
    return list;
}

TEST(RankBoard, TheOwnEntryGoesWhereItsScoreAndTimePutIt) {
    const RankingShowData own(0, 500, "me", "US", "me", 0, 20, 0);
    auto full = Better(99);
    EXPECT_EQ(RankBoard::Merge(full, own), 0) << "99 better entries: not appended";
    EXPECT_EQ(full.size(), 99u);
    auto almost = Better(98);
    EXPECT_EQ(RankBoard::Merge(almost, own), 99);
    std::vector<RankingShowData> equal = {
        {0, 500, "a", "", "a", 0, 10, 0}, {0, 500, "b", "", "b", 0, 20, 0}, {0, 500, "c", "", "c", 0, 30, 0}};
    EXPECT_EQ(RankBoard::Merge(equal, own), 3) << "after equal scores with the same or a smaller time";
    EXPECT_EQ(equal[2].mUuid_, "me");
    std::vector<RankingShowData> none;
    EXPECT_EQ(RankBoard::Merge(none, RankingShowData(0, 0, "me", "", "me", 0, 0, 0)), 0) << "no score, no entry";
}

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
    UI_Manager::GetInstance()->InvokeRefreshEvent("", "RefreshSelfRank");
    EXPECT_EQ(board->Text_Rank_Num->text(), "1000+");
    EXPECT_EQ(board->Text_Score->text(), "1234");
    board->CloseBoard();
    RunFrames(1);
    EXPECT_FALSE(Window("UI_Ranking"));

    board = Open(5);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->Text_WarZone->gameObject()->activeSelf()) << "the world boss shows no war zone";

    auto* bossRush = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_Ranking_BossRush>(
        "UI_Ranking_BossRush", "PopUp", UI_Manager::UIAddType::eSuperposition);
    ASSERT_NE(bossRush, nullptr);
    RunFrames(1);
    EXPECT_TRUE(bossRush->Text_WarZone->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game

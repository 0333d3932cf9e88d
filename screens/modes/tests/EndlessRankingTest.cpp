#include "screens/modes/EndlessRanking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

RankingShowData Row(const std::string& uuid, int score, const std::string& name = "other") {
    return RankingShowData(1, score, name, "US", uuid, 0, 0, 0);
}

std::vector<int> Scores(const std::vector<RankingShowData>& list) {
    std::vector<int> out;
    for (const auto& r : list) out.push_back(r.mScore_);
    return out;
}

const RankingShowData kMe(1, 0, "me", "US", "my-uuid", 0, 0, 0);

TEST(EndlessRankingTest, OwnRowIsPlacedByScore) {
    struct Case {
        const char* what;
        std::vector<int> others;
        int best;
        int index;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"before the first lower score", {900, 500, 100}, 600, 1, {900, 600, 500, 100}},
        {"after equal scores", {900, 600, 100}, 600, 2, {900, 600, 600, 100}},
        {"appended to a short list", {900, 800}, 100, 2, {900, 800, 100}},
        {"no score: not listed", {900}, 0, 1000, {900}},
    };
    for (const Case& c : cases) {
        std::vector<RankingShowData> list;
        for (int s : c.others) list.push_back(Row("u" + std::to_string(s), s));
        int best = c.best;
        EXPECT_EQ(CheckData(list, kMe, best), c.index) << c.what;
        EXPECT_EQ(Scores(list), c.after) << c.what;
    }
}

// 98 rows take the player at the end, 99 do not.
TEST(EndlessRankingTest, AppendingStopsAtNinetyNineRows) {
    for (int rows : {98, 99}) {
        std::vector<RankingShowData> list(static_cast<std::size_t>(rows), Row("x", 500));
        int best = 10;
        const int index = CheckData(list, kMe, best);
        EXPECT_EQ(index, rows == 98 ? 98 : 1000) << rows;
        EXPECT_EQ(list.size(), 99u) << rows;
    }
}

// A current own row stays; a stale one (another name, or a score that is not the best) is removed, raising the
// best, and the player goes in again; with no local best the listed row is kept and its score taken.
TEST(EndlessRankingTest, OwnRowsAreKeptRenewedOrTaken) {
    std::vector<RankingShowData> list{Row("a", 900), Row("my-uuid", 700, "me"), Row("b", 100)};
    int best = 700;
    EXPECT_EQ(CheckData(list, kMe, best), 1);
    EXPECT_EQ(list.size(), 3u);

    list = {Row("a", 900), Row("my-uuid", 800, "old name"), Row("b", 100)};
    best = 700;
    EXPECT_EQ(CheckData(list, kMe, best), 1);
    EXPECT_EQ(best, 800);
    EXPECT_EQ(list[1].mNameStr_, "me");
    EXPECT_EQ(Scores(list), (std::vector<int>{900, 800, 100}));

    list = {Row("a", 900), Row("my-uuid", 300, "old name")};
    best = 0;
    EXPECT_EQ(CheckData(list, kMe, best), 1);
    EXPECT_EQ(best, 300);
    EXPECT_EQ(list[1].mNameStr_, "old name");
}

}  // namespace
}  // namespace game

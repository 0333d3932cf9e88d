#include "model/GameRunningData.h"
#include "screens/modes/ActivityShared.h"
#include "tests/support/ScreensTest.h"

#include <gtest/gtest.h>

#include <utility>

namespace game {
namespace {

TEST(ActivitySweepType, ChaseAndAnnihilateRunCrosswise) {
    for (const auto& [id, type] : {std::pair{0u, SweepType::ST_annihulate}, std::pair{1u, SweepType::ST_chase},
                                   std::pair{3u, SweepType::ST_illegalZone}, std::pair{6u, SweepType::ST_bossRush},
                                   std::pair{5u, SweepType::ST_none}, std::pair{8u, SweepType::ST_none}})
        EXPECT_EQ(SweepTypeOfActivity(id), type) << id;
}

class OwnRankTest : public testsupport::ScreensTest {};
using ActivitySortKeyTest = OwnRankTest;

// Keys on the packaged table: sort column + id weight, +100000 below the unlock stage, +10000 before the start.
TEST_F(ActivitySortKeyTest, WeightsLockAndStart) {
    struct Case {
        std::uint32_t id;
        std::uint64_t start;
        int stage;
        std::int64_t key;
    };
    // Packaged rows: id 0 sorts 0 and unlocks at 3, id 5 sorts 5 and unlocks at 6, id 11 sorts 11 at 7.
    for (const Case& c :
         {Case{0, 100, 3, 900}, Case{0, 100, 2, 100900}, Case{0, 1000, 3, 10900}, Case{0, 999, 3, 900},
          Case{5, 100, 6, 705}, Case{11, 100, 7, 1011}, Case{11, 5000, 0, 111011}, Case{40, 100, 0, 1000}})
        EXPECT_EQ(ActivitySortKey(c.id, c.start, c.stage, 1000), c.key) << c.id << " " << c.start << " " << c.stage;
}

// A stored record wins over the local best; without one the local best shows as "1000+"; no score shows "-".
TEST_F(OwnRankTest, RecordThenLocalBestThenDash) {
    Model().mAllSelfRankInfo.clear();
    EXPECT_EQ(OwnRank(Model(), 1, 0).rank, "-");
    EXPECT_EQ(OwnRank(Model(), 1, 0).score, "-");
    const std::int64_t big = 5'000'000'000LL;  // world-boss damage passes 32 bits
    EXPECT_EQ(OwnRank(Model(), 1, big).rank, "1000+");
    EXPECT_EQ(OwnRank(Model(), 1, big).score, "5000000000");
    Model().mAllSelfRankInfo[1] = GameRunningData::ExRankData(7, 900, 0);
    EXPECT_EQ(OwnRank(Model(), 1, big).rank, "7");
    EXPECT_EQ(OwnRank(Model(), 1, big).score, "900");
    EXPECT_EQ(OwnRank(Model(), 0, 0).rank, "-");
}

}  // namespace
}  // namespace game

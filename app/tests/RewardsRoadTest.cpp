// The packaged main road with the reward windows on top: in the menu the road ends in, today's sign-in day is
// signed, and with ten stockings from the battle drops the first Christmas exchange row is taken twice; a second
// process start finds the sign, the exchange count and the spent stockings the first one left.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "screens/modes/HolidayWindows.h"
#include "screens/modes/UI_DailyReward.h"
#include "screens/road/RoadLog.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using game::GameManager;
using game::GameRunningData;
using game::ItemType;

struct Rewards {
    int signBits = 0;
    int signedDays = 0;
    std::vector<int> exchanges;
    int stockings = 0;
    int gold = 0;
    // What the test played after the road: the sign and the exchange as they stand.
    std::uint64_t Hash() const {
        std::uint64_t h = 1469598103934665603ull;
        const auto mix = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
        mix(signBits);
        mix(signedDays);
        for (const int e : exchanges) mix(e);
        mix(stockings);
        mix(gold);
        return h;
    }
};

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60.0);
}

int Held(const GameRunningData& m, ItemType type) {
    const auto item = m.GetStorageItemByType(type);
    return item ? item->mCount_() : 0;
}

class RewardsRoadTest : public apptest::RoadTest {
protected:
    static Rewards Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                        const std::function<void(GameManager&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road));
        Rewards r;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            if (inMenu) inMenu(*gm);
            const GameRunningData& m = *gm->GetRunningData();
            r.signBits = gm->mSignBitNum;
            r.signedDays = gm->mSignedDays;
            r.exchanges = gm->mChristmasExchangeTimes_;
            r.stockings = Held(m, ItemType::eChristmasStocking);
            r.gold = m.GoldCount();
        }
        engine::Runtime::Quit();
        return r;
    }
};

TEST_F(RewardsRoadTest, TheDaysSignAndAChristmasExchangeOutliveARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm) {
        GameRunningData& m = *gm.GetRunningData();
        game::UI_DailyReward* sign = nullptr;
        game::OpenWindow<game::UI_DailyReward>(game::UI_DailyReward::kName, "PopUp",
                                               [&](game::UI_DailyReward& w) { sign = &w; });
        Frames(2);
        ASSERT_NE(sign, nullptr);
        bool signedToday = false;
        for (const auto& cell : sign->mSignItemList)
            if (cell && cell->mIndex == sign->dayWeekIndex) {
                cell->OnSign();
                signedToday = true;
            }
        if (!signedToday) sign->OnFinalDay();
        Frames(10);

        m.AddBaseItemToStorage(m.CreateBaseItem(11, static_cast<int>(ItemType::eChristmasStocking), 10, 1, 0), false,
                               "");
        game::UI_Holiday_Christmas* xmas = nullptr;
        game::OpenWindow<game::UI_Holiday_Christmas>(game::UI_Holiday_Christmas::kName, "PopUp",
                                                     [&](game::UI_Holiday_Christmas& w) { xmas = &w; });
        Frames(2);
        ASSERT_NE(xmas, nullptr);
        xmas->RefreshExchangeMoreUI(0);
        xmas->SetMoreCount(2);
        EXPECT_TRUE(xmas->Exchange());
        Frames(60);
        gm.UpLoadUserData(true);
    };
    const Rewards first = Boot(true, {}, inMenu);
    EXPECT_NE(first.signBits, 0);
    EXPECT_EQ(first.signedDays, 1);
    ASSERT_FALSE(first.exchanges.empty());
    EXPECT_EQ(first.exchanges[0], 2);
    EXPECT_EQ(first.stockings, 0);
    EXPECT_EQ(first.Hash(), 5613434919855081662ull) << first.Hash();

    const Rewards second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    EXPECT_EQ(second.signBits, first.signBits);
    EXPECT_EQ(second.signedDays, first.signedDays);
    EXPECT_EQ(second.exchanges, first.exchanges);
    EXPECT_EQ(second.stockings, first.stockings);
    EXPECT_EQ(second.gold, first.gold);
}

}  // namespace

// The packaged main road on a scripted device that answers every analytics event and pays every purchase: the
// road's events in the order it sent them, then two product purchases through the controller, whose first sends
// the one-shot purchase events and saves their flags; a second process start and a third purchase repeat none.
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/FakeSdk.h"
#include "screens/road/RoadLog.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::GameManager;
using Events = std::vector<std::pair<std::string, std::string>>;

constexpr std::int64_t kDay = 1'773'136'800'000;  // 2026-03-10 10:00 UTC, in ms
constexpr int kDiamondPack1 = 15, kDiamondPack2 = 16, kDiamondPack3 = 17;

using PurchaseRoadTest = apptest::RoadTest;

int Count(const Events& events, const std::string& name) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == name; }));
}

// Buys the product of `chargeType` through the controller; the device pays it a few frames later.
void Buy(GameManager& gm, int chargeType) {
    const auto product = gm.GetRunningData()->GetChargeInfoByType(chargeType);
    ASSERT_NE(product, nullptr) << chargeType;
    ASSERT_TRUE(gm.PayChargePoint(*product)) << chargeType;
    EXPECT_FALSE(gm.PayChargePoint(*product)) << "one purchase at a time";
    apptest::StepFrames(5);
    EXPECT_FALSE(gm.IsPurchaseInFlight());
    for (int i = 0; i < 5 && game::UI_Manager::GetInstance()->IsWindowExist("UI_GotItem"); ++i) {
        game::UI_Manager::GetInstance()->RemoveWindowByName("UI_GotItem", true, 0.0f);
        apptest::StepFrames(2);
    }
}

TEST_F(PurchaseRoadTest, TheRoadsEventsAndOneShotPurchaseEventsAcrossARestart) {
    testsupport::TempPersistentRoot data;
    auto sdk = apptest::PayingDevice();
    game::RoadLog road;
    ASSERT_TRUE(apptest::PlayRoadToMenu(road, sdk, kDay));
    GameManager& gm = *GameManager::GetInstance();
    const Events roadEvents = testsupport::TrackedEvents(*sdk);
    EXPECT_EQ(Count(roadEvents, "first_purchase"), 0);
    EXPECT_GE(Count(roadEvents, "chapter_1"), 10) << "one event a wave";

    apptest::UseTestPayloadKey();
    const int diamonds = gm.GetRunningData()->DiamondCount();
    Buy(gm, kDiamondPack1);
    Buy(gm, kDiamondPack2);
    EXPECT_GT(gm.GetRunningData()->DiamondCount(), diamonds);
    EXPECT_EQ(sdk->CallCount("pay"), 2u);
    const Events all = testsupport::TrackedEvents(*sdk);
    const Events bought(all.begin() + static_cast<std::ptrdiff_t>(roadEvents.size()), all.end());
    EXPECT_EQ(Count(bought, "first_purchase"), 1);
    EXPECT_EQ(Count(bought, "purchase_before_lvl2"), 1) << "bought with stage 1 just cleared";
    EXPECT_TRUE(gm.mFirstPurchase_);
    EXPECT_TRUE(gm.mPurChaseBeforeLvl2_);
    testsupport::PinnedFields fields;
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& [name, value] : all) {
        fields.Add(name, value);
        for (const char c : name + "=" + value + "|") h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // The road's events in order, pinned: the start-up's "FirstTime1_loading", stage 1's "level_end" and the stage
    // starts' "energyChange" and "level_begin" among them.
    EXPECT_EQ(fields.Moved("PurchaseRoad.Events", h, 4033550633696916336ull), "");
    const int diamondsLeft = gm.GetRunningData()->DiamondCount();
    engine::Runtime::Quit();

    // The flags come back from the save: a later purchase sends no one-shot again.
    auto device = apptest::PayingDevice();
    game::RoadLog again;
    ASSERT_TRUE(apptest::RestartToMenu(again, device, kDay + 60'000));
    GameManager& gm2 = *GameManager::GetInstance();
    EXPECT_TRUE(gm2.mFirstPurchase_);
    EXPECT_TRUE(gm2.mPurChaseBeforeLvl2_);
    EXPECT_EQ(gm2.GetRunningData()->DiamondCount(), diamondsLeft);
    apptest::UseTestPayloadKey();
    Buy(gm2, kDiamondPack3);
    const Events later = testsupport::TrackedEvents(*device);
    EXPECT_EQ(Count(later, "first_purchase"), 0);
    EXPECT_EQ(Count(later, "purchase_before_lvl2"), 0);
    for (const auto& [name, value] : later)
        if (name.rfind("FirstTime", 0) == 0) {
            EXPECT_EQ(Count(all, name), 0) << name << " sent twice";
        }
    engine::Runtime::Quit();
}

}  // namespace

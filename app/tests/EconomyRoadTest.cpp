// The packaged main road with the economy on top: the start-up's new day, then, in the menu the road ends in, an
// equipment upgrade, a fuse, ten legend-box openings and two time-limit boxes, one timing and one queued; a second
// process start finds the tasks, the boxes and the pity counters the first one left, and stage 1 still cleared.
#include "app/tests/InProcessBoot.h"
#include "app/tests/RoadSteps.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "screens/road/RoadLog.h"
#include "tests/support/BattleStateHash.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PinnedFields.h"
#include "tests/support/TempPersistentRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

using game::DailyTaskType;
using game::GameManager;
using game::GameRunningData;

struct Economy {
    bool newDay = false;  // the start-up reset the daily tasks
    int loginCount = 0;
    int upgradeCount = 0;
    int forgeCount = 0;
    int pity = 0;
    int pityLevel = 0;
    int luckyDraws = 0;
    std::vector<int> boxRows;     // by slot
    std::vector<int> boxStates;   // by slot
    std::vector<bool> boxQueued;  // by slot
    int achieveStage = 0;
    std::uint64_t hash = 0;  // the pieces drawn and the box slots
    testsupport::PinnedFields fields;
};

class EconomyRoadTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    // One process start, stepped until the script quits or `until` holds; `inMenu` runs before the game quits.
    static Economy Boot(bool playRoad, const std::function<bool(const game::RoadLog&)>& until,
                        const std::function<void(GameManager&, Economy&)>& inMenu) {
        game::RoadLog road;
        EXPECT_TRUE(apptest::RunRoad(playRoad, until, road));
        Economy e;
        GameManager* gm = game::LiveGameManager();
        if (gm && gm->GetRunningData()) {
            GameRunningData& m = *gm->GetRunningData();
            if (inMenu) inMenu(*gm, e);
            e.newDay = gm->mLastResetDailyTaskTimestamp != 0;
            const auto count = [&m](DailyTaskType t) {
                const auto* task = m.GetDailyTaskDic().Find(t);
                return task ? task->mAchiveCount_ : -1;
            };
            e.loginCount = count(DailyTaskType::eLogin);
            e.upgradeCount = count(DailyTaskType::eUpgradeEquip);
            e.forgeCount = count(DailyTaskType::eForgeEquip);
            e.pity = gm->mOpenEpicBoxNoPurpleTimes_;
            e.pityLevel = gm->mOpenEpicProtectLevel;
            e.luckyDraws = gm->mLuckyDrawDoTimes_;
            for (const auto& [slot, box] : m.GetTimeLimitBoxDic()) {
                e.boxRows.push_back(box.mIndex_);
                e.boxStates.push_back(static_cast<int>(box.mState_));
                e.boxQueued.push_back(box.mQueueTag_);
            }
            e.achieveStage = m.mAchieveStage_;
        }
        engine::Runtime::Quit();
        return e;
    }
};

TEST_F(EconomyRoadTest, TheEconomysStateOutlivesARestart) {
    testsupport::TempPersistentRoot data;
    const auto inMenu = [](GameManager& gm, Economy& e) {
        GameRunningData& m = *gm.GetRunningData();
        std::uint64_t h = testsupport::BattleStateHash::Of(&e.fields);
        // The equipped weapon one level up (the caller pays), three green weapons fused.
        auto weapon = m.GetEquipmentByPos<game::BaseEquipmentData>(game::EquipGoodPos::eWeapon);
        ASSERT_TRUE(weapon);
        EXPECT_TRUE(m.UpgradeEquipment(weapon));
        game::GameRunningData::EquipList three;
        for (int i = 0; i < 3; ++i)
            three.push_back(m.AddEquipmentToStorage(
                std::dynamic_pointer_cast<game::BaseEquipmentData>(m.CreateBaseItem(3, 1, 1, 1, 0)), false));
        std::optional<std::vector<GameRunningData::ItemPtr>> refunds;
        ASSERT_TRUE(m.ForgeEquipments(three, refunds, true));
        // Ten legend openings, as the shop's panel counts them.
        for (int i = 0; i < 10; ++i) {
            gm.mLuckyDrawDoTimes_ = i;
            const auto pieces = m.GetBoxEquipments(game::TreasureType::eTreasureLegend);
            ASSERT_TRUE(pieces);
            for (const auto& piece : *pieces) {
                const int key = piece->mDataTypeIndex_ * 1000 + piece->mDataIndex_;
                e.fields.Mix(h, "opening " + std::to_string(i) + " piece", key);
                m.AddEquipmentToStorage(piece, true);
            }
        }
        gm.mLuckyDrawDoTimes_ = 0;
        // Two boxes: the first timing, the second queued behind it for a pass holder.
        m.mHasPassToken_ = true;
        m.AddTimeLimitBoxToStorage(0);
        m.AddTimeLimitBoxToStorage(1);
        m.UnlockTimeLimitBox(0);
        m.QueueTimeLimitBox(1);
        for (const auto& [slot, box] : m.GetTimeLimitBoxDic()) {
            const int key = slot * 100 + box.mIndex_ * 10 + static_cast<int>(box.mState_);
            e.fields.Mix(h, "box slot", key);
        }
        e.fields.Mix(h, "epic openings without a purple", gm.mOpenEpicBoxNoPurpleTimes_);
        e.fields.Mix(h, "epic protection level", gm.mOpenEpicProtectLevel);
        e.hash = h;
    };
    const Economy first = Boot(true, {}, inMenu);
    EXPECT_TRUE(first.newDay) << "the start-up reset the daily tasks";
    EXPECT_EQ(first.loginCount, 1);
    EXPECT_EQ(first.upgradeCount, 1);
    EXPECT_EQ(first.forgeCount, 1);
    EXPECT_EQ(first.boxRows, (std::vector<int>{0, 1}));
    EXPECT_EQ(first.boxStates, (std::vector<int>{1, 0}));
    EXPECT_EQ(first.boxQueued, (std::vector<bool>{false, true}));
    EXPECT_EQ(first.achieveStage, 1);
    EXPECT_EQ(first.fields.Moved("EconomyRoad.First", first.hash, 14820243408293845931ull), "");

    const Economy second = Boot(
        false, [](const game::RoadLog& r) { return !r.screens().empty() && r.screens().back() == "play page"; }, {});
    EXPECT_TRUE(second.newDay);
    EXPECT_EQ(second.loginCount, first.loginCount);
    EXPECT_EQ(second.upgradeCount, first.upgradeCount);
    EXPECT_EQ(second.forgeCount, first.forgeCount);
    EXPECT_EQ(second.pity, first.pity);
    EXPECT_EQ(second.pityLevel, first.pityLevel);
    EXPECT_EQ(second.boxRows, first.boxRows);
    EXPECT_EQ(second.boxStates, first.boxStates);
    EXPECT_EQ(second.boxQueued, first.boxQueued);
    EXPECT_EQ(second.achieveStage, 1) << "stage 1 is still cleared";
}

}  // namespace

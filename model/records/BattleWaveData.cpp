/*
 * Builds a wave record from one table row, wholly inside the constructor. Columns 0 to 6 are read
 * alike for every table; the table number then decides whether the second-step counts or the
 * direct-up flag follow. The row's links come last: a shop link is kept as a row number, and one
 * of the remaining links becomes the first reward, made by the running model.
 */
#include "model/records/BattleWaveData.h"

#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using V = VornGameDataId;
constexpr int kActivityWaveTable = Num(V::GD_TYPE_Activity_Wave);
constexpr int kHonorRoadWaveTable = Num(V::GD_TYPE_HonorRoad);
constexpr int kShopTable = Num(GameDataId::GD_TYPE_Stage_Shop);
// The mode wave tables carry no second-step values.
constexpr std::array<int, 5> kModeWaveTables{kActivityWaveTable, Num(V::GD_TYPE_Rookie_Wave),
                                             Num(V::GD_TYPE_Expedition), kHonorRoadWaveTable, Num(V::GD_TYPE_PvpLevel)};

}  // namespace

// Every wave table, of either container, shares the layout of its first columns, read here by number.
BattleWaveData::BattleWaveData(const GameDataContainer& container, int table, int row) {
    mWaveCreateRandomStr_ = container.GetGameDataString(table, row, 0);
    mWaveExp_ = container.GetGameDataInt(table, row, 1);
    mWaveEnemyAttackChangeValue_ = container.GetGameDataInt(table, row, 2);
    mWaveEnemyHpChangeValue_ = container.GetGameDataInt(table, row, 3);
    mWaveRecoverHpDropRate_ = container.GetGameDataInt(table, row, 4);
    mWaveRecoverHpDropMaxCount_ = container.GetGameDataInt(table, row, 5);
    mWaveGoldDropCount_ = container.GetGameDataInt(table, row, 6);
    if (std::find(kModeWaveTables.begin(), kModeWaveTables.end(), table) != kModeWaveTables.end()) {
        mSecondStepWaveCount_ = 0;
        mSecondStepWaveRandomRange_ = 0;
        // Column 7 is read as this flag for the activity table alone; records of other tables keep
        // the default false.
        if (table == kActivityWaveTable) mIsDirectUp_ = container.GetGameDataList(table, row, 7) == 1;
    } else {
        mSecondStepWaveCount_ = container.GetGameDataInt(table, row, 9);
        mSecondStepWaveRandomRange_ = container.GetGameDataInt(table, row, 10);
    }
    mLinkShopExpIndex_ = -1;
    mLinkFirstReward_ = nullptr;
    // Honor road rows stop here with no shop row (-1) and no reward; their links are not walked.
    if (table == kHonorRoadWaveTable) return;
    std::vector<std::pair<int, int>> rewards;
    // Shop links are kept out of the reward candidates. If a row has several, the last one sets
    // the index.
    ForEachLink(container, table, row, [&](int linkedTable, int linkedRow, const std::vector<int>&) {
        if (linkedTable == kShopTable)
            mLinkShopExpIndex_ = linkedRow;
        else
            rewards.emplace_back(linkedTable, linkedRow);
    });
    if (rewards.empty()) return;
    // A single candidate takes no draw: the records are made at start, before any seeded battle.
    const auto pick = rewards.size() == 1
                          ? std::size_t{0}
                          : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rewards.size())));
    // The draw's upper bound is exclusive, so three candidates give a pick of 0, 1 or 2.
    const auto [rewardTable, rewardRow] = rewards[pick];
    // Without a running model the reward stays null even though the row has candidates, so users
    // of the record must allow for null.
    if (GameRunningData* model = IModelHost::Model())
        mLinkFirstReward_ = model->CreateBaseItem(rewardTable, rewardRow, 1, 1, 0);
}

}  // namespace game

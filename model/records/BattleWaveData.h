#pragma once

#include <memory>
#include <string>

namespace game {

class BaseItemData;
class GameDataContainer;

// One wave of a stage, read from a wave table row of either container.
class BattleWaveData {
public:
    std::string mWaveCreateRandomStr_;
    int mWaveExp_ = 0;
    int mWaveEnemyAttackChangeValue_ = 0;
    int mWaveEnemyHpChangeValue_ = 0;
    int mWaveRecoverHpDropRate_ = 0;
    int mWaveRecoverHpDropMaxCount_ = 0;
    int mWaveGoldDropCount_ = 0;
    int mSecondStepWaveCount_ = 0;
    int mSecondStepWaveRandomRange_ = 0;
    int mLinkShopExpIndex_ = -1;
    std::shared_ptr<BaseItemData> mLinkFirstReward_;
    bool mIsDirectUp_ = false;

    BattleWaveData() = default;
    BattleWaveData(const GameDataContainer& container, int table, int row);
};

}  // namespace game

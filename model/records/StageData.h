#pragma once

#include "model/GameEnums.h"
#include "model/records/BattleWaveData.h"
#include "model/records/StageDropData.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BaseEquipmentData;
class GameDataContainer;
class ItemData;

// A stage of any mode: its waves, drop candidates, limits and the paths of its display object and music.
class StageData {
public:
    GameModeType mGameModeType_ = GameModeType::eNormalMode;
    StageDifficulty mStageDf_ = StageDifficulty::eSimple;
    int mIndex_ = 0;
    int mSortId_ = -1;
    std::string mNameKey_;
    std::string mDescriptionKey_;
    int mNeedStamina_ = 0;
    int mWaveCount_ = 0;
    int mBaseExp_ = 0;
    int mWaveExp_ = 0;
    std::vector<BattleWaveData> mBattleWaveDataList_;
    bool mIsLocked_ = false;
    int mBaseDropReate_ = 0;
    int mEquipmentDropMaxLimit_ = 0;
    int mItemDropMaxLimit_ = 0;
    std::vector<StageDropData> mDroppableDataList_;
    std::string mStagePrefabPath_ = "StageShowPrefabs/Stage1";
    std::string mStageModelPath_;
    std::string mStageBattleMusicPath_;
    std::string mStageBossMusicPath_;
    std::shared_ptr<BaseEquipmentData> mUnlockWeapon;
    float mGoldRiseVal_ = 0;
    StageType mStageType_ = StageType::eNormalWave;
    std::string mStageRunningPrefabPath_;
    int mEnemyGlobleHpChangePercent_ = 100;
    int mEnemyGlobleAtkChangePercent_ = 100;
    int mLinkedDataID_ = -1;
    ActivityType mActivityType_ = ActivityType::eNormal;
    bool mIsMulitClipStage_ = false;
    int mMulitClipCount_ = 0;
    int mMulitClipIndex_ = 0;
    std::vector<std::string> mMulitClipPrefabPathArray_;
    bool mIsSetNewValue_ = false;
    std::vector<std::shared_ptr<ItemData>> mOverGoodsList_;
    // (event row, value 0, value 1) of each honor-road level event.
    std::vector<std::tuple<int, int, int>> mHREventDataTupleList_;
    std::string mHonorRoadLevelShowSpritePath_;
    int mExpGemExchangeGoldRatio = 0;
    int mDropGoldEachEnemy_ = -1;
    int mDropGoldMinCount_ = -1;
    int mDropGoldMaxCount_ = -1;

    std::string mName_() const;
    std::string mDescription_() const;

    // Normal stage: first container, table 12.
    void Init(const GameDataContainer& container, int table, int row);
    // Activity or first-play stage: second container, table 47 or 51.
    void InitDataFromVorn(const GameDataContainer& container, int table, int row, bool isFirstPlay);
    // Honor-road level: second container, table 73.
    void InitDataFromHonorRoad(const GameDataContainer& container, int table, int row);

    // Loads the display template at mStagePrefabPath_ over frames and hands it (or nothing) to the handler.
    void LoadImageAsync(std::function<void(engine::GameObject*)> handler) const;

    void SetBaseDropRate(int rate);
    void SetItemDropMaxLimit(int count) { mItemDropMaxLimit_ = count; }
    void SetStageWaveCount(int count) { mWaveCount_ = count; }

private:
    void ReadWaves(const GameDataContainer& container, int table, int row, int waveTable);
    // Every link of the drop-list row named by an element cell.
    void ReadDropList(const GameDataContainer& container, std::pair<int, int> element);
};

}  // namespace game

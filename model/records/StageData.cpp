#include "model/records/StageData.h"

#include "framework/data/GameDataCellText.h"
#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"

namespace game {

namespace {

constexpr int kNormalWaveTable = 13;
constexpr int kActivityWaveTable = 48;
constexpr int kFirstPlayWaveTable = 52;
constexpr int kHonorRoadEventTable = 72;
constexpr int kExpRow = static_cast<int>(ItemType::eExp);

GameRunningData* Model() {
    GameManager* gm = GameManager::GetInstance();
    return gm ? gm->GetRunningData() : nullptr;
}

}  // namespace

std::string StageData::mName_() const {
    return Localizer::Get(mNameKey_);
}
std::string StageData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

void StageData::LoadImageAsync(std::function<void(engine::GameObject*)> handler) const {
    if (!handler) return;
    if (mStagePrefabPath_.empty()) return handler(nullptr);
    const auto request = engine::Resources::LoadAsync<engine::GameObject>(mStagePrefabPath_);
    request->OnCompleted([handler = std::move(handler)](engine::AsyncOperation* op) {
        handler(static_cast<engine::ResourceRequest*>(op)->GetAsset<engine::GameObject>());
    });
}

void StageData::SetBaseDropRate(int rate) {
    mBaseDropReate_ = rate;
    mIsSetNewValue_ = true;
}

void StageData::ReadDropList(const GameDataContainer& container, std::pair<int, int> element) {
    const auto [table, row] = element;
    const int links = container.GetGameDataLinkCount(table, row);
    for (int i = 0; i < links; ++i) {
        if (const auto link = container.GetGameDataLink(table, row, i)) mDroppableDataList_.emplace_back(*link);
    }
}

void StageData::ReadWaves(const GameDataContainer& container, int table, int row, int waveTable) {
    mBattleWaveDataList_.clear();
    ForEachLink(container, table, row, [&](int linkedTable, int linkedRow, const std::vector<int>&) {
        if (linkedTable == waveTable) mBattleWaveDataList_.emplace_back(container, waveTable, linkedRow);
    });
}

void StageData::Init(const GameDataContainer& container, int table, int row) {
    mIndex_ = row;
    mStageType_ = GameManager::StageType::eNormalWave;
    mStageRunningPrefabPath_.clear();
    mSortId_ = container.GetGameDataInt(table, row, 24);
    mNameKey_ = container.GetGameDataString(table, row, 0);
    mDescriptionKey_ = container.GetGameDataString(table, row, 12);
    mNeedStamina_ = container.GetGameDataInt(table, row, 2);
    mWaveCount_ = container.GetGameDataInt(table, row, 3);
    mBaseExp_ = container.GetGameDataInt(table, row, 6);
    mWaveExp_ = container.GetGameDataInt(table, row, 7);
    mIsLocked_ = container.GetGameDataList(table, row, 13) == 1;
    mBaseDropReate_ = container.GetGameDataInt(table, row, 9);
    mEquipmentDropMaxLimit_ = container.GetGameDataInt(table, row, 10);
    mItemDropMaxLimit_ = container.GetGameDataInt(table, row, 11);
    mExpGemExchangeGoldRatio = container.GetGameDataInt(table, row, 22);
    switch (container.GetGameDataList(table, row, 16)) {
        case 1:
            mGameModeType_ = GameManager::GameModeType::eDefendMode;
            break;
        case 2:
            mGameModeType_ = GameManager::GameModeType::eBossMode;
            break;
        default:
            mGameModeType_ = GameManager::GameModeType::eNormalMode;
            break;
    }
    switch (container.GetGameDataList(table, row, 23)) {
        case 1:
            mStageDf_ = GameManager::StageDifficulty::eHard;
            break;
        case 2:
            mStageDf_ = GameManager::StageDifficulty::eHell;
            break;
        default:
            mStageDf_ = GameManager::StageDifficulty::eSimple;
            break;
    }
    const auto& vorn = BaseItemData::GetVornData();
    mStagePrefabPath_ = vorn.GetGameDataString(table, row, 0);
    mStageModelPath_ = vorn.GetGameDataString(table, row, 6);
    mStageBattleMusicPath_ = vorn.GetGameDataString(table, row, 1);
    mStageBossMusicPath_ = vorn.GetGameDataString(table, row, 2);
    mGoldRiseVal_ = vorn.GetGameDataFloat(table, row, 5);

    ReadWaves(container, table, row, kNormalWaveTable);
    mDroppableDataList_.clear();
    const auto drops = container.GetGameDataElement(table, row, 8);
    if (drops.first < 0 || drops.second < 0)
        engine::Log::Warning("关卡展示无掉落列表 Index｛0｝ ");  // the full-width braces take no argument
    else
        ReadDropList(container, drops);
    mUnlockWeapon = nullptr;
    if (const auto [weaponTable, weaponRow] = container.GetGameDataElement(table, row, 21); weaponRow > 2)
        mUnlockWeapon = BaseItemData::CreateBaseItem<BaseEquipmentData>(weaponTable, weaponRow);
    mEnemyGlobleHpChangePercent_ = 100;
    mEnemyGlobleAtkChangePercent_ = 100;
}

void StageData::InitDataFromVorn(const GameDataContainer& container, int table, int row, bool isFirstPlay) {
    mIndex_ = row;
    if (isFirstPlay) {
        mStageType_ = GameManager::StageType::eNormalWave;
        mStageRunningPrefabPath_.clear();
    } else {
        mStageType_ = static_cast<GameManager::StageType>(container.GetGameDataList(table, row, 14));
        mStageRunningPrefabPath_ = container.GetGameDataString(table, row, 15);
        mEnemyGlobleAtkChangePercent_ = container.GetGameDataInt(table, row, 18);
        mEnemyGlobleHpChangePercent_ = container.GetGameDataInt(table, row, 19);
        mMulitClipPrefabPathArray_.clear();
        for (const auto part : GameDataCellText::Split(mStageRunningPrefabPath_, "|"))
            mMulitClipPrefabPathArray_.emplace_back(part);
        if (mMulitClipPrefabPathArray_.size() > 1) {
            mIsMulitClipStage_ = true;
            mMulitClipCount_ = static_cast<int>(mMulitClipPrefabPathArray_.size());
            mMulitClipIndex_ = 0;
        }
        if (const int activity = container.GetGameDataList(table, row, 22); activity != -1)
            mActivityType_ = static_cast<GameManager::ActivityType>(activity);
        mDropGoldEachEnemy_ = container.GetGameDataInt(table, row, 24);
        mDropGoldMinCount_ = container.GetGameDataInt(table, row, 25);
        mDropGoldMaxCount_ = container.GetGameDataInt(table, row, 26);
    }
    mNameKey_ = container.GetGameDataString(table, row, 0);
    mDescriptionKey_ = container.GetGameDataString(table, row, 6);
    mNeedStamina_ = container.GetGameDataInt(table, row, 1);
    mWaveCount_ = container.GetGameDataInt(table, row, 11);
    mBaseExp_ = container.GetGameDataInt(table, row, 12);
    mWaveExp_ = container.GetGameDataInt(table, row, 13);
    mIsLocked_ = false;
    mBaseDropReate_ = container.GetGameDataInt(table, row, 3);
    mEquipmentDropMaxLimit_ = container.GetGameDataInt(table, row, 4);
    mItemDropMaxLimit_ = container.GetGameDataInt(table, row, 5);
    mGameModeType_ = isFirstPlay ? GameManager::GameModeType::eFirstPlayMode : GameManager::GameModeType::eActivityMode;
    mStagePrefabPath_.clear();
    mStageModelPath_.clear();
    mStageBattleMusicPath_ = container.GetGameDataString(table, row, 8);
    mStageBossMusicPath_ = container.GetGameDataString(table, row, 9);
    if (!isFirstPlay) {
        if (const auto [linkedTable, linkedRow] = container.GetGameDataElement(table, row, 21); linkedTable == table)
            mLinkedDataID_ = linkedRow;
    }
    const int waveTable = isFirstPlay ? kFirstPlayWaveTable : kActivityWaveTable;
    ReadWaves(container, table, row, waveTable);
    mDroppableDataList_.clear();
    if (const auto drops = container.GetGameDataElement(table, row, 10); drops.first >= 0 && drops.second >= 0)
        ReadDropList(container, drops);
    if (mDroppableDataList_.empty()) engine::Log::Warning("活动关卡无掉落列表");
}

void StageData::InitDataFromHonorRoad(const GameDataContainer& container, int table, int row) {
    mGameModeType_ = GameManager::GameModeType::eHonorRoadMode;
    mBattleWaveDataList_.clear();
    mDroppableDataList_.clear();
    mStageBattleMusicPath_ = container.GetGameDataString(table, row, 1);
    mStageBossMusicPath_ = container.GetGameDataString(table, row, 2);
    mOverGoodsList_.clear();
    mHREventDataTupleList_.clear();
    GameRunningData* model = Model();
    ForEachLink(container, table, row, [&](int linkedTable, int linkedRow, const std::vector<int>& values) {
        if (linkedTable == ItemTable::kItem && linkedRow != kExpRow && model) {
            auto item = model->CreateBaseItem(linkedTable, linkedRow, LinkValue(values, 0), 1, 0);
            if (auto goods = std::dynamic_pointer_cast<ItemData>(item)) mOverGoodsList_.push_back(std::move(goods));
        } else if (linkedTable == kHonorRoadEventTable) {
            mHREventDataTupleList_.emplace_back(linkedRow, LinkValue(values, 0), LinkValue(values, 1));
        }
        if (linkedRow == kExpRow) mBaseExp_ = LinkValue(values, 0);
    });
    mHonorRoadLevelShowSpritePath_ = container.GetGameDataSprite(table, row, 3).value_or("");
}

}  // namespace game

/*
 * Fills a stage by one of three routes: a normal stage, an activity or first-play stage, or an
 * honor-road level. The first two read their columns and then collect waves and drop candidates
 * through shared helpers, while the honor-road route empties both lists and gathers goods and
 * events from the row's links. A field that a route does not write keeps its earlier or default
 * value. Texts are held as keys and localised on request, and the display object is loaded later
 * from the stored path.
 */
#include "model/records/StageData.h"

#include "framework/data/GameDataCellText.h"
#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"

#include <fmt/format.h>

namespace game {

namespace {

using K = GameDataId;
// The wave and event tables below are compared with the table a link points to, which tells the
// kinds of link in one row apart.
constexpr int kNormalWaveTable = Num(K::GD_TYPE_Stage);
constexpr int kActivityWaveTable = Num(VornGameDataId::GD_TYPE_Activity_Wave);
constexpr int kFirstPlayWaveTable = Num(VornGameDataId::GD_TYPE_Rookie_Wave);
constexpr int kHonorRoadEventTable = Num(VornGameDataId::GD_TYPE_HRSpecialEvent);
constexpr int kExpRow = static_cast<int>(ItemType::eExp);

}  // namespace

std::string StageData::mName_() const {
    return Localizer::Get(mNameKey_);
}
std::string StageData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

void StageData::LoadImageAsync(std::function<void(engine::GameObject*)> handler) const {
    if (!handler) return;
    // Without a path the handler runs inside this call with null; with one it runs when the
    // request completes. Callers have to cope with both timings.
    if (mStagePrefabPath_.empty()) return handler(nullptr);
    const auto request = engine::Resources::LoadAsync<engine::GameObject>(mStagePrefabPath_);
    // The callback owns the handler and captures nothing of the stage, so the stage may be
    // destroyed before the load ends. The cast relies on the completed operation being the request
    // made above.
    request->OnCompleted([handler = std::move(handler)](engine::AsyncOperation* op) {
        handler(static_cast<engine::ResourceRequest*>(op)->GetAsset<engine::GameObject>());
    });
}

void StageData::SetBaseDropRate(int rate) {
    mBaseDropReate_ = rate;
    // Marks the rate as set by hand, since the number alone does not tell it from one read out of
    // the table.
    mIsSetNewValue_ = true;
}

// Only appends, so callers clear the list first. They also make sure that neither half of the
// element is negative.
void StageData::ReadDropList(const GameDataContainer& container, std::pair<int, int> element) {
    const auto [table, row] = element;
    const int links = container.GetGameDataLinkCount(table, row);
    for (int i = 0; i < links; ++i) {
        // An unreadable link is skipped, so the list can end up shorter than the link count.
        if (const auto link = container.GetGameDataLink(table, row, i)) mDroppableDataList_.emplace_back(*link);
    }
}

void StageData::ReadWaves(const GameDataContainer& container, int table, int row, int waveTable) {
    mBattleWaveDataList_.clear();
    ForEachLink(container, table, row, [&](int linkedTable, int linkedRow, const std::vector<int>&) {
        // A row may link to other tables too; a link becomes a wave only when it points into
        // waveTable.
        if (linkedTable == waveTable) mBattleWaveDataList_.emplace_back(container, waveTable, linkedRow);
    });
}

void StageData::Init(const GameDataContainer& container, int table, int row) {
    mIndex_ = row;
    // A normal stage is fought in waves and has no running prefab, so what an activity may have
    // left in this object is reset.
    mStageType_ = StageType::eNormalWave;
    mStageRunningPrefabPath_.clear();
    mSortId_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_StageID));
    mNameKey_ = container.GetGameDataString(table, row, Num(K::GD_ID_StageShow_Name_string));
    mDescriptionKey_ = container.GetGameDataString(table, row, Num(K::GD_ID_StageShow_Detail_string));
    mNeedStamina_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_Expend_int));
    mWaveCount_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_Maxwave_int));
    mBaseExp_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_BaseExp_int));
    mWaveExp_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_WaveExp_int));
    mIsLocked_ = container.GetGameDataList(table, row, Num(K::GD_ID_StageShow_TypeLocked_list)) == 1;
    mBaseDropReate_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_DropRate_int));
    mEquipmentDropMaxLimit_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_DropEquipmentMax_int));
    mItemDropMaxLimit_ = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_DropItemMax_int));
    mExpGemExchangeGoldRatio = container.GetGameDataInt(table, row, Num(K::GD_ID_StageShow_CrystalCost));
    // 1 is a defence stage and 2 a boss stage; any other value is played as a normal one.
    switch (container.GetGameDataList(table, row, Num(K::GD_ID_StageShow_IsShield_list))) {
        case 1:
            mGameModeType_ = GameModeType::eDefendMode;
            break;
        case 2:
            mGameModeType_ = GameModeType::eBossMode;
            break;
        default:
            mGameModeType_ = GameModeType::eNormalMode;
            break;
    }
    // Same scheme as above: 1 is hard, 2 is hell, and anything else counts as simple.
    switch (container.GetGameDataList(table, row, Num(K::GD_ID_StageShow_Difficulty))) {
        case 1:
            mStageDf_ = StageDifficulty::eHard;
            break;
        case 2:
            mStageDf_ = StageDifficulty::eHell;
            break;
        default:
            mStageDf_ = StageDifficulty::eSimple;
            break;
    }
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    // The second container is read with the same table number and row, so the stage tables of both
    // containers must stay aligned row by row.
    const auto show = static_cast<V>(table);
    mStagePrefabPath_ = vorn.GetGameDataString(show, row, V::GD_ID_StageShow_StageShowObject_Path_String);
    mStageModelPath_ = vorn.GetGameDataString(show, row, V::GD_ID_StageShow_StageModel_String);
    mStageBattleMusicPath_ = vorn.GetGameDataString(show, row, V::GD_ID_StageShow_Bgm_StageBattleMusic_String);
    mStageBossMusicPath_ = vorn.GetGameDataString(show, row, V::GD_ID_StageShow_Bgm_StageBossMusic_String);
    mGoldRiseVal_ = vorn.GetGameDataFloat(show, row, V::GD_ID_StageShow_WaveAFKCoin_Float);

    ReadWaves(container, table, row, kNormalWaveTable);
    mDroppableDataList_.clear();
    // A negative table or row means the stage names no drop list; the list then stays empty and a
    // warning is logged.
    const auto drops = container.GetGameDataElement(table, row, Num(K::GD_ID_StageShow_Drop_link));
    if (drops.first < 0 || drops.second < 0)
        engine::Log::Warning("关卡展示无掉落列表 Index｛0｝ ");  // the full-width braces take no argument
    else
        ReadDropList(container, drops);
    // Cleared first because the branch below assigns only when there is a weapon. Rows 0 to 2
    // count as no unlock, so row 3 is the first that creates one.
    mUnlockWeapon = nullptr;
    if (const auto [weaponTable, weaponRow] =
            container.GetGameDataElement(table, row, Num(K::GD_ID_StageShow_UnlockWeapon));
        weaponRow > 2)
        mUnlockWeapon = BaseItemData::CreateBaseItem<BaseEquipmentData>(weaponTable, weaponRow);
    // 100 percent leaves enemies unchanged; the normal route reads no such columns.
    mEnemyGlobleHpChangePercent_ = 100;
    mEnemyGlobleAtkChangePercent_ = 100;
}

void StageData::InitDataFromVorn(const GameDataContainer& container, int table, int row, bool isFirstPlay) {
    // The first-play table shares the activity table's first fourteen columns.
    using V = VornGameDataId;
    mIndex_ = row;
    // The columns read in the other branch are activity-only, so a first-play row must not reach
    // them.
    if (isFirstPlay) {
        mStageType_ = StageType::eNormalWave;
        mStageRunningPrefabPath_.clear();
    } else {
        const int type = container.GetGameDataList(table, row, Num(V::GD_ID_Activity_Level_Activity_Type_List_List));
        // The cell's number is cast unchecked, which is why the result is tested against the two
        // playable types right after.
        mStageType_ = static_cast<StageType>(type);
        if (mStageType_ != StageType::eNormalWave && mStageType_ != StageType::eScrollMap) {
            // Neither kind of battle would start, and the run would wait for ever.
            engine::Log::Warning(
                fmt::format("StageData: activity stage {} has stage type {}; played as waves", row, type));
            mStageType_ = StageType::eNormalWave;
        }
        mStageRunningPrefabPath_ =
            container.GetGameDataString(table, row, Num(V::GD_ID_Activity_Level_Activity_PrefabPath_String_String));
        mEnemyGlobleAtkChangePercent_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_Atk_Int));
        mEnemyGlobleHpChangePercent_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_Hp_Int));
        // The path cell may hold several prefabs separated by a bar. "A|B" splits into two parts
        // and makes a multi-clip stage with count 2, starting at index 0; "A" gives one part and
        // does not raise the flag.
        mMulitClipPrefabPathArray_.clear();
        for (const auto part : GameDataCellText::Split(mStageRunningPrefabPath_, "|"))
            mMulitClipPrefabPathArray_.emplace_back(part);
        if (mMulitClipPrefabPathArray_.size() > 1) {
            mIsMulitClipStage_ = true;
            mMulitClipCount_ = static_cast<int>(mMulitClipPrefabPathArray_.size());
            mMulitClipIndex_ = 0;
        }
        // A cell of -1 names no activity type, and mActivityType_ is then not overwritten.
        if (const int activity = container.GetGameDataList(table, row, Num(V::GD_ID_Activity_Level_ActivityType_List));
            activity != -1)
            mActivityType_ = static_cast<ActivityType>(activity);
        mDropGoldEachEnemy_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_DorpCoins_Value_Int));
        mDropGoldMinCount_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_DorpCoins_MinCount_Int));
        mDropGoldMaxCount_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_DorpCoins_MaxCount_Int));
    }
    mNameKey_ = container.GetGameDataString(table, row, Num(V::GD_ID_Activity_Level_Activity_Name_String));
    mDescriptionKey_ = container.GetGameDataString(table, row, Num(V::GD_ID_Activity_Level_Activity_Desc_String));
    mNeedStamina_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_Consume_Stamina_Int));
    mWaveCount_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_Wave_Max_Int));
    mBaseExp_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_BaseExp_Int));
    mWaveExp_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_WaveExp_Int));
    // No lock column is read on this route, so the stage counts as open.
    mIsLocked_ = false;
    mBaseDropReate_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_Drop_Rate_Int));
    mEquipmentDropMaxLimit_ =
        container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_Equipment_MaxDropCount_Int));
    mItemDropMaxLimit_ = container.GetGameDataInt(table, row, Num(V::GD_ID_Activity_Level_Item_MaxDropCount_Int));
    mGameModeType_ = isFirstPlay ? GameModeType::eFirstPlayMode : GameModeType::eActivityMode;
    // This route reads no display paths. Clearing them also removes the header's default prefab,
    // so LoadImageAsync hands its handler null instead of showing an unrelated stage.
    mStagePrefabPath_.clear();
    mStageModelPath_.clear();
    mStageBattleMusicPath_ = container.GetGameDataString(table, row, Num(V::GD_ID_Activity_Level_Battle_Music_String));
    mStageBossMusicPath_ = container.GetGameDataString(table, row, Num(V::GD_ID_Activity_Level_Boss_Music_String));
    if (!isFirstPlay) {
        // The follow-up stage is accepted only when the link points back into this same table,
        // because just the row number is stored and the table would be lost.
        if (const auto [linkedTable, linkedRow] =
                container.GetGameDataElement(table, row, Num(V::GD_ID_Activity_Level_ScrollMap_Next_Data));
            linkedTable == table)
            mLinkedDataID_ = linkedRow;
    }
    // First-play and activity rows link to different wave tables; with the wrong one, ReadWaves
    // would match no link and leave the stage without waves.
    const int waveTable = isFirstPlay ? kFirstPlayWaveTable : kActivityWaveTable;
    ReadWaves(container, table, row, waveTable);
    mDroppableDataList_.clear();
    if (const auto drops = container.GetGameDataElement(table, row, Num(V::GD_ID_Activity_Level_Drop_List_Data));
        drops.first >= 0 && drops.second >= 0)
        ReadDropList(container, drops);
    // Tested after reading, so one warning covers both a missing drop list and one that yielded no
    // entries.
    if (mDroppableDataList_.empty()) engine::Log::Warning("活动关卡无掉落列表");
}

// Writes no index, name, stamina or wave count; those keep whatever the object already holds.
void StageData::InitDataFromHonorRoad(const GameDataContainer& container, int table, int row) {
    using V = VornGameDataId;
    mGameModeType_ = GameModeType::eHonorRoadMode;
    mBattleWaveDataList_.clear();
    mDroppableDataList_.clear();
    mStageBattleMusicPath_ = container.GetGameDataString(table, row, Num(V::GD_ID_HRShow_Bgm_StageBattleMusic_String));
    mStageBossMusicPath_ = container.GetGameDataString(table, row, Num(V::GD_ID_HRShow_Bgm_StageBossMusic_String));
    mOverGoodsList_.clear();
    mHREventDataTupleList_.clear();
    // Goods are created through the running model. When there is none, item links add no goods,
    // but events, experience and paths are still read.
    GameRunningData* model = IModelHost::Model();
    ForEachLink(container, table, row, [&](int linkedTable, int linkedRow, const std::vector<int>& values) {
        // The experience item is kept out of the goods list; its amount becomes the base
        // experience at the end of the loop body.
        if (linkedTable == ItemTable::kItem && linkedRow != kExpRow && model) {
            auto item = model->CreateBaseItem(linkedTable, linkedRow, LinkValue(values, 0), 1, 0);
            // Created items that are not ItemData are dropped here, so the list never holds a
            // null.
            if (auto goods = std::dynamic_pointer_cast<ItemData>(item)) mOverGoodsList_.push_back(std::move(goods));
        } else if (linkedTable == kHonorRoadEventTable) {
            mHREventDataTupleList_.emplace_back(linkedRow, LinkValue(values, 0), LinkValue(values, 1));
        }
        if (linkedRow == kExpRow) mBaseExp_ = LinkValue(values, 0);
    });
    // A row without a sprite gives an empty path.
    mHonorRoadLevelShowSpritePath_ =
        container.GetGameDataSprite(table, row, Num(V::GD_ID_HRShow_StageShow_Image_Sprite)).value_or("");
}

}  // namespace game

/*
 * Turns table rows into the model's records for stage awards, level funds, epic shop awards,
 * evolution recipes and battle pass steps, and answers lookups on them. The Init methods append
 * one record per row, so a record's position in its list is its row number, and loading has to
 * come before any lookup. The current season's pass list and the honor road records are instead
 * built on first request and kept. One shared pointer holds the current stage for the normal,
 * activity and first-play modes alike, so the last setter called decides it.
 */
#include "framework/data/GameDataContainer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "model/records/StageAward.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"

#include <algorithm>

namespace game {

namespace {

// Season n owns the 32 rows that start at n * 32 in the pass table: season 2 reads rows 64 to 95.
constexpr int kPassStepsPerSeason = 32;

bool IsEquipmentTable(int table) {
    return table == ItemTable::kWingman || table == ItemTable::kWeapon || table == ItemTable::kArmor ||
           table == ItemTable::kMicrochip || table == ItemTable::kSkillEquipment;
}

template <class List>
StageData* At(const List& list, int index) {
    // The caller gets a borrowed pointer; the list keeps ownership. Any index outside the list,
    // negatives included, gives null.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

}  // namespace

void GameRunningData::InitStageAwardData() {
    const int rows = BaseItemData::GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_ProgressReward);
    for (int r = 0; r < rows; ++r) {
        auto award = std::make_shared<StageAward>();
        award->Init(r);
        mStageAwardList_.push_back(std::move(award));
    }
}

void GameRunningData::InitLevelFundData() {
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_GrowthFund);
    for (int r = 0; r < rows; ++r) {
        LevelFund fund;
        fund.Init(r);
        mLevelFundList_.push_back(fund);
    }
}

// Bit i belongs to fund row i, the same order that SetmLevelFundGetBits expects back.
std::vector<bool> GameRunningData::mLevelFundGetBits() const {
    std::vector<bool> bits;
    bits.reserve(mLevelFundList_.size());
    for (const LevelFund& fund : mLevelFundList_) bits.push_back(fund.mGotTag_);
    return bits;
}

// Works on the funds already loaded, so it has no effect before InitLevelFundData. A shorter
// vector leaves the remaining funds ungot, and surplus bits are ignored.
void GameRunningData::SetmLevelFundGetBits(const std::vector<bool>& bits) {
    for (std::size_t i = 0; i < mLevelFundList_.size(); ++i) mLevelFundList_[i].mGotTag_ = i < bits.size() && bits[i];
}

void GameRunningData::InitShopEpicAward() {
    constexpr auto t = VornGameDataId::GD_TYPE_TotalDrawBox;
    const auto vorn = BaseItemData::GetVornData();
    const int rows = vorn.GetGameDataCount(t);
    for (int r = 0; r < rows; ++r) {
        ShopEpicAwardData award;
        award.mIndex_ = r;
        award.mCount_ = vorn.GetGameDataInt(t, r, VornGameDataId::GD_ID_TotalDrawBox_Count_Int);
        ForEachLink(vorn, t, r, [&](int table, int row, const std::vector<int>&) {
            // A link that does not produce equipment is skipped, so the list can be shorter than
            // the row's links.
            if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(CreateBaseItem(table, row, 1, 1, 0)))
                award.mEquipList_.push_back(std::move(piece));
        });
        mShopEpicAwardDataList.push_back(std::move(award));
    }
}

void GameRunningData::InitEvolutionInfos() {
    constexpr auto t = GameDataId::GD_TYPE_Compose;
    const auto kesh = BaseItemData::GetKeshData();
    const int rows = kesh.GetGameDataCount(t);
    for (int r = 0; r < rows; ++r) {
        EvolutionData recipe;
        recipe.mIndex = r;
        ForEachLink(kesh, t, r, [&](int table, int row, const std::vector<int>& values) {
            if (IsEquipmentTable(table)) {
                auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(table, row);
                // The fourth link value marks the goal piece with 1. Other equipment fills the
                // first material, then the second, in link order: links flagged 0, 1, 0 become
                // first material, goal, second material.
                if (LinkValue(values, 3) == 1)
                    recipe.mGoalEquip = std::move(piece);
                else if (!recipe.mMtEquip1)
                    recipe.mMtEquip1 = std::move(piece);
                else
                    recipe.mMtEquip2 = std::move(piece);
            } else if (table == ItemTable::kItem && row == static_cast<int>(ItemType::eEvolution)) {
                recipe.mMtCount = LinkValue(values, 0);
            }
        });
        mEvolutionDataList_.push_back(std::move(recipe));
    }
}

void GameRunningData::InitPassAwardData() {
    mAllPassAwardList_.clear();
    const int rows = BaseItemData::GetKeshData().GetGameDataCount(GameDataId::GD_TYPE_BattlePass);
    for (int r = 0; r < rows; ++r) {
        PassAward award;
        award.Init(r);
        mAllPassAwardList_.push_back(std::move(award));
    }
}

// Returns null until the battle pass config is there. After that the season is cut from the full
// table once and the same list is handed out on later calls.
const std::vector<PassAward>* GameRunningData::GetPassAwardList() {
    if (mCurPassAwardList) return &*mCurPassAwardList;
    if (!mBattlePassConfig) return nullptr;
    const int start = mBattlePassConfig->battlepasseindex() * kPassStepsPerSeason;
    std::vector<PassAward> season;
    int sum = 0;
    // The bounds in the condition cut the season short where the table ends; a season that starts
    // past the end gives an empty list, which is kept as well.
    for (int r = start; r < start + kPassStepsPerSeason && r >= 0 && r < static_cast<int>(mAllPassAwardList_.size());
         ++r) {
        // Works on a copy, so the running total never reaches the full list. Steps of 10, 20 and
        // 30 kills get totals of 10, 30 and 60.
        PassAward step = mAllPassAwardList_[static_cast<std::size_t>(r)];
        sum += step.mKillCount_;
        step.SetAcKillCount(sum);
        season.push_back(std::move(step));
    }
    mCurPassAwardList = std::move(season);
    return &*mCurPassAwardList;
}

StageData* GameRunningData::GetStageData(int index) const {
    return At(mAllStageDataList_, index);
}

StageData* GameRunningData::GetAchievedMaxStageData() const {
    if (mAllStageDataList_.empty()) return nullptr;
    const int last = static_cast<int>(mAllStageDataList_.size()) - 1;
    // Clamps the achieved stage into the list: with 20 stages, -1 gives stage 0 and 20 gives stage
    // 19.
    return GetStageData(mAchieveStage_ < 0 ? 0 : std::min(mAchieveStage_, last));
}

void GameRunningData::SetCurrentStageData(int index) {
    mCurrentStageData_ = index >= 0 && index < static_cast<int>(mAllStageDataList_.size())
                             ? mAllStageDataList_[static_cast<std::size_t>(index)]
                             : nullptr;
}

void GameRunningData::SetCurrentActivityStageData(int index) {
    mCurrentStageData_ = index >= 0 && index < static_cast<int>(mActivityModeDataList_.size())
                             ? mActivityModeDataList_[static_cast<std::size_t>(index)]
                             : nullptr;
    // Activity stage 1 drops more the further the player has come, scaled once per record.
    if (index == 1 && mCurrentStageData_ && !mCurrentStageData_->mIsSetNewValue_) {
        // The setters change the record that the activity list shares, not a copy, so the flag
        // test above keeps a second selection from multiplying again. A base rate of 2 with
        // achieved stage 5 becomes 10.
        mCurrentStageData_->SetBaseDropRate(mAchieveStage_ * mCurrentStageData_->mBaseDropReate_);
        mCurrentStageData_->SetItemDropMaxLimit(mAchieveStage_ * mCurrentStageData_->mItemDropMaxLimit_);
    }
}

StageData* GameRunningData::GetActivityStageData(int index) const {
    return At(mActivityModeDataList_, index);
}

StageData* GameRunningData::GetFirstPlayModeStageData(int index) const {
    return At(mFirstPlayModeDataList_, index);
}

void GameRunningData::SetCurrentFirstPlayModeStageData(int index) {
    mCurrentStageData_ = index >= 0 && index < static_cast<int>(mFirstPlayModeDataList_.size())
                             ? mFirstPlayModeDataList_[static_cast<std::size_t>(index)]
                             : nullptr;
}

int GameRunningData::GetStageWaveCountByIndex(int index) const {
    if (index <= 0 || mAllStageDataList_.empty()) return 0;
    // An index past the end counts every stage: waves of 10, 15 and 20 give 45 for index 2 and for
    // index 9.
    index = std::min(index, static_cast<int>(mAllStageDataList_.size()) - 1);
    int sum = 0;
    for (int i = 0; i <= index; ++i) sum += mAllStageDataList_[static_cast<std::size_t>(i)]->mWaveCount_;
    return sum;
}

void GameRunningData::StatisticsKillCount() {
    if (!mBattlePassConfig) return;
    // Without pass steps there is no first threshold to raise the count to.
    const auto* awards = GetPassAwardList();
    const int first = awards && !awards->empty() ? awards->front().mKillCount_ : 0;
    // The stored count is lifted to the first step's threshold before the battle's kills are
    // added: with a count of 0, a threshold of 50 and 12 kills it ends at 62.
    mPassKillCount_ = std::max(mPassKillCount_, first);
    mPassKillCount_ += mKillMonsterCountInBattle_ + mKillBossCountInBattle_;
}

}  // namespace game

namespace game {

// Builds the record for a type on first request. It is stored only once Init has succeeded, so a
// missing table, a refused row or an exception returns null and the next call tries again.
HonorRoadEventData* GameRunningData::GetHonorRoadEventData(HonorRoadEventType type) {
    if (const auto it = mHonorRoadEventDataDic_.find(type); it != mHonorRoadEventDataDic_.end()) return &it->second;
    const GameRunState* run = IModelHost::State();
    const auto vorn = run ? run->GetVornEditorData() : engine::Ref<GameDataContainer>();
    HonorRoadEventData record;
    try {
        if (!vorn || !record.Init(*vorn, type)) return nullptr;
    } catch (const std::exception& e) {
        engine::Log::Warningf("GetHonorRoadEventData {}: {}", static_cast<int>(type), e.what());
        return nullptr;
    }
    return &mHonorRoadEventDataDic_.emplace(type, std::move(record)).first->second;
}

}  // namespace game

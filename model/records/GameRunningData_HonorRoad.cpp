// The honor road's tables (events, level wave sets) and the preparation of a level.
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"
#include "model/records/StageData.h"
#include "platform/engine/Log.h"

#include <fmt/format.h>

namespace game {

namespace {

using V = VornGameDataId;

}  // namespace

void GameRunningData::InitHonorRoadEventData() {
    mHonorRoadEventDataDic_.clear();
    const auto vorn = BaseItemData::GetVornData();
    const int rows = vorn.GetGameDataCount(V::GD_TYPE_HRSpecialEvent);
    for (int r = 0; r < rows; ++r) {
        HonorRoadEventData event;
        // The row number doubles as the event type. A row whose Init reports failure is left out,
        // so the dictionary can have gaps.
        if (event.Init(ContainerOf(vorn), static_cast<HonorRoadEventType>(r)))
            mHonorRoadEventDataDic_.emplace(static_cast<HonorRoadEventType>(r), std::move(event));
    }
}

void GameRunningData::InitHonorRoadLevelData() {
    mHonorRoadBattleWaveDataList_.clear();
    const auto vorn = BaseItemData::GetVornData();
    const GameDataContainer& container = ContainerOf(vorn);
    const int rows = vorn.GetGameDataCount(V::GD_TYPE_HonorRoad);
    // Every row gets an entry, so a wave set's list index equals its table row.
    for (int r = 0; r < rows; ++r) mHonorRoadBattleWaveDataList_.emplace_back(container, Num(V::GD_TYPE_HonorRoad), r);
}

// Wraps the index around the stage list: with 5 stages, index 7 gives stage 2. A negative index or
// an empty list gives null, and the empty check also keeps the modulo from dividing by zero.
StageData* GameRunningData::GetHonorRoadStageData(int index) const {
    const int count = static_cast<int>(mHonorRoadStageDataList_.size());
    if (index < 0 || count == 0) return nullptr;
    return mHonorRoadStageDataList_[static_cast<std::size_t>(index % count)].get();
}

void GameRunningData::SetCurrentHonorRoadData(int index) {
    StageData* stage = GetHonorRoadStageData(index);
    const int sets = static_cast<int>(mHonorRoadBattleWaveDataList_.size());
    if (!stage || (stage->mGameModeType_ == GameModeType::eHonorRoadMode && sets == 0)) {
        // Without a stage record or a wave set there is no level to play.
        engine::Log::Warning(fmt::format("SetCurrentHonorRoadData {}: no honor-road stage ({}) or wave set ({})", index,
                                         mHonorRoadStageDataList_.size(), sets));
        mCurrentStageData_ = nullptr;
        return;
    }
    // This is the same entry that GetHonorRoadStageData found, taken as the shared pointer so that
    // the current stage shares ownership. The index is known to be non-negative here.
    mCurrentStageData_ = mHonorRoadStageDataList_[static_cast<std::size_t>(index) % mHonorRoadStageDataList_.size()];
    // A stage of another mode becomes current too, but keeps its own waves.
    if (stage->mGameModeType_ != GameModeType::eHonorRoadMode) return;
    stage->mBattleWaveDataList_.clear();
    // The sets wrap by their own count, apart from the stages: with 5 stages and 3 sets, index 7
    // plays stage 2 with set 1.
    stage->mBattleWaveDataList_.push_back(mHonorRoadBattleWaveDataList_[static_cast<std::size_t>(index % sets)]);
    stage->SetStageWaveCount(static_cast<int>(stage->mBattleWaveDataList_.size()));
}

}  // namespace game

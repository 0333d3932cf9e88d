// The world-boss exchange lists and the bounty board's configuration.
#include "framework/data/GameDataContainer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"

namespace game {

void GameRunningData::InitWorldBossConversion() {
    mWorldBossConversionDic_.clear();
    const int rows = BaseItemData::GetVornData().GetGameDataCount(VornGameDataId::GD_TYPE_WorldBoss_exchange);
    // Each exchange record is keyed by its table row.
    for (int r = 0; r < rows; ++r) mWorldBossConversionDic_[r].Init(r);
}

void GameRunningData::InitBountyConfig() {
    // The configuration is built once; later calls keep the existing object and whatever state it
    // holds.
    if (mBountyConfig_) return;
    mBountyConfig_ = std::make_shared<BountyConfig>();
    const GameRunState* run = IModelHost::State();
    // Without a run state, Init is given a null editor data pointer.
    mBountyConfig_->Init(run ? run->GetVornEditorData().get() : nullptr);
}

}  // namespace game

// The player's rank: the experience each rank needs and the grant that levels it up.
#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/BaseItemData.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace game {

namespace {

int RankRows() {
    const KeshGameData kesh = BaseItemData::GetKeshData();
    return kesh ? kesh.GetGameDataCount(GameDataId::GD_TYPE_GrowExp) : 0;
}

}  // namespace

int GameRunningData::GetRankUpgradeExp(int rank) const {
    const int rows = RankRows();
    if (rows <= 0) return 0;
    const int row = std::clamp(rank, 0, rows - 1);
    return BaseItemData::GetKeshData().GetGameDataInt(GameDataId::GD_TYPE_GrowExp, row,
                                                      GameDataId::GD_ID_GrowExp_Exp_int);
}

void GameRunningData::AddRankExp(int exp) {
    if (exp <= 0) return;
    const int lastRank = RankRows() - 1;
    if (lastRank < 0) {
        engine::Log::Warning("AddRankExp: no rank table; the experience is not granted");
        return;
    }
    mRankExp_ += exp;
    for (;;) {
        const int need = GetRankUpgradeExp(mRankLevel_);
        // A zero need would level up for ever; it counts as the top.
        if (mRankLevel_ >= lastRank || need <= 0) {
            mRankLevel_ = std::min(mRankLevel_, std::max(lastRank, 0));
            mRankExp_ = std::clamp(mRankExp_, 0, std::max(need - 1, 0));
            return;
        }
        if (mRankExp_ < need) return;
        mRankExp_ -= need;
        ++mRankLevel_;
        FireRefreshEvent("RandLevelUp");
    }
}

}  // namespace game

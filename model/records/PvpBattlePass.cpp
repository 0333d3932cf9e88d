/*
 * Turns one table row into a pass step. The caller supplies the wins of all earlier rows, so rows
 * must be initialised in order, each fed the total of the one before.
 */
#include "model/records/PvpBattlePass.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void PvpBattlePass::Init(int index, int previousAllWins) {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    mNeedWins_ = vorn.GetGameDataInt(V::GD_TYPE_Pvp_BattlePass, index, V::GD_ID_Pvp_BattlePass_NeedWins_Int);
    mCurrentNeedAllWins_ = previousAllWins + mNeedWins_;
    // Links only ever set an award, so without this a second Init could keep one from another row.
    mNormalAward_.reset();
    mTokenAward_.reset();
    ForEachLink(vorn, V::GD_TYPE_Pvp_BattlePass, index, [&](int table, int row, const std::vector<int>& values) {
        const std::array<int, 3> award{table, row, LinkValue(values, 0)};
        const int kind = LinkValue(values, 1);
        if (kind == 0) mNormalAward_ = award;
        if (kind == 1) mTokenAward_ = award;
    });
}

}  // namespace game

/*
 * Reads one step's kills and sorts its linked rewards by their second value.
 */
#include "model/records/PassAward.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void PassAward::Init(int row) {
    constexpr auto t = GameDataId::GD_TYPE_BattlePass;
    constexpr int kKillCountColumn = 0;
    const auto kesh = BaseItemData::GetKeshData();
    mKillCount_ = kesh.GetGameDataInt(t, row, kKillCountColumn);
    // A link to table 3, row 5 with values 10 and 1 becomes the token reward (3, 5, 10); a later
    // link of the same kind replaces it.
    ForEachLink(kesh, t, row, [&](int table, int linkedRow, const std::vector<int>& values) {
        const int kind = LinkValue(values, 1);
        if (kind == 1) mTokenAward_ = {table, linkedRow, LinkValue(values, 0)};
        if (kind == 0) mNormalAward_ = {table, linkedRow, LinkValue(values, 0)};
    });
}

}  // namespace game

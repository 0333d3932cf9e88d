#include "model/records/PassAward.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"
#include "model/items/TableLinks.h"

namespace game {

namespace {
constexpr int kBattlePassTable = 40;
}  // namespace

void PassAward::Init(int row) {
    const auto& kesh = BaseItemData::GetKeshData();
    mKillCount_ = kesh.GetGameDataInt(kBattlePassTable, row, 0);
    ForEachLink(kesh, kBattlePassTable, row, [&](int table, int linkedRow, const std::vector<int>& values) {
        const int kind = LinkValue(values, 1);
        if (kind == 1) mTokenAward_ = {table, linkedRow, LinkValue(values, 0)};
        if (kind == 0) mNormalAward_ = {table, linkedRow, LinkValue(values, 0)};
    });
}

}  // namespace game

#include "model/records/TreasureBox.h"

#include "model/items/BaseItemData.h"

namespace game {

namespace {
// The legend box may be opened free once a week, whatever its row says.
constexpr int kLegendFreeSeconds = 604800;
}  // namespace

void TreasureBox::Init(int row) {
    constexpr auto t = GameDataId::GD_TYPE_Lottery;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    mDataIndex = row;
    mBoxType = static_cast<TreasureType>(row);
    mGetCount = kesh.GetGameDataInt(t, row, GameDataId::GD_ID_Lottery_GetTime_int);
    mCostType = static_cast<ItemType>(kesh.GetGameDataElement(t, row, GameDataId::GD_ID_Lottery_NeedItem_int).second);
    mCostCount = kesh.GetGameDataInt(t, row, GameDataId::GD_ID_Lottery_ItemUse_int);
    mTimimg = mBoxType == TreasureType::eTreasureLegend
                  ? kLegendFreeSeconds
                  : kesh.GetGameDataInt(t, row, GameDataId::GD_ID_Lottery_FreeTime_int);
}

}  // namespace game

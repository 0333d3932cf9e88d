/*
 * Combines a table price with rewards from a server message. The list keeps a fixed order: gold,
 * diamonds, goods, then equipment, where one message entry may yield several pieces. Zero amounts
 * and items that cannot be converted add no entry.
 */
#include "model/records/PayRewardData.h"

#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BackEndItems.h"
#include "model/records/PriceText.h"
#include "protocol/Plane.pb.h"

namespace game {

void PayRewardData::Init(int row, const RewardItems& rewards, float rate) {
    mIndex_ = row;
    const float dollars = BaseItemData::GetVornData().GetGameDataFloat(VornGameDataId::GD_TYPE_Topup_Award, row,
                                                                       VornGameDataId::GD_ID_Topup_Award_Pay_Float);
    // At a rate of 7.1, a table price of 4.99 gives 35.429 and is kept as 35.43.
    mPrice_ = PriceText::RoundTwoDecimals(dollars * rate);
    mAwardList_.clear();
    if (rewards.gold() != 0) mAwardList_.push_back(ItemData::CreateGoldItem(static_cast<int>(rewards.gold())));
    if (rewards.diamond() != 0) mAwardList_.push_back(ItemData::CreateDiamondItem(static_cast<int>(rewards.diamond())));
    for (const GoodsItem& goods : rewards.goods())
        if (auto item = BackEndItems::ConvertGoods(goods)) mAwardList_.push_back(std::move(item));
    for (const EquipmentItem& equipment : rewards.equipments())
        for (auto& piece : BackEndItems::ConvertEquipments(equipment))
            if (piece) mAwardList_.push_back(std::move(piece));
}

}  // namespace game

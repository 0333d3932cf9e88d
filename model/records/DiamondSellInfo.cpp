/*
 * Reads a diamond pack from two containers: text key, count and pay id from the first, the icon's
 * address from the second. Init has to come before GetIcon, which loads from the stored address.
 */
#include "model/records/DiamondSellInfo.h"

#include "framework/localisation/Localizer.h"

namespace game {

void DiamondSellInfo::Init(int row) {
    constexpr auto t = GameDataId::GD_TYPE_Shop_diamond;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    mDescriptionKey_ = std::string(kesh.GetGameDataString(t, row, GameDataId::GD_ID_Shop_diamond_Detail_string));
    mCount = kesh.GetGameDataInt(t, row, GameDataId::GD_ID_Shop_diamond_Quantity_int);
    mFeeIndex = kesh.GetGameDataInt(t, row, GameDataId::GD_ID_Shop_diamond_BillingID_int);
    // The same row number is used in both containers, so their diamond tables must list the packs
    // in the same order.
    const auto icon = BaseItemData::GetVornData().GetGameDataSprite(VornGameDataId::GD_TYPE_Shop_diamond, row,
                                                                    VornGameDataId::GD_ID_Shop_diamond_Icon_Sprite);
    // A missing sprite cell becomes an empty address.
    mIconAAPath_ = icon ? std::string(*icon) : std::string();
}

std::string DiamondSellInfo::mDescription() const {
    return Localizer::Get(mDescriptionKey_);
}

void DiamondSellInfo::GetIcon(BaseItemData::SpriteCallback callback) const {
    BaseItemData::LoadSprite(mIconAAPath_, std::move(callback));
}

}  // namespace game

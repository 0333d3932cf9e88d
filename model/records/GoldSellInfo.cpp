/*
 * Joins one row number across two tables: texts and amounts come from the first container, the
 * icon path from the second, so both tables must keep the same row order. Init has to run before
 * the getters give anything useful.
 */
#include "model/records/GoldSellInfo.h"

#include "framework/localisation/Localizer.h"

namespace game {

void GoldSellInfo::Init(int row) {
    constexpr auto t = GameDataId::GD_TYPE_Shop_gold;
    const KeshGameData kesh = BaseItemData::GetKeshData();
    mIndex = row;
    mDescriptionKey_ = std::string(kesh.GetGameDataString(t, row, GameDataId::GD_ID_Shop_gold_Detail_string));
    mCount = kesh.GetGameDataInt(t, row, GameDataId::GD_ID_Shop_gold_Quantity_int);
    mCost = kesh.GetGameDataInt(t, row, GameDataId::GD_ID_Shop_gold_Cost_int);
    const auto icon = BaseItemData::GetVornData().GetGameDataSprite(VornGameDataId::GD_TYPE_Shop_gold, row,
                                                                    VornGameDataId::GD_ID_Shop_gold_Icon_Sprite);
    mIconAAPath_ = icon ? std::string(*icon) : std::string();
}

// Only the key is stored; the text is looked up at each call, so it follows the Localizer's
// current language.
std::string GoldSellInfo::mDescription() const {
    return Localizer::Get(mDescriptionKey_);
}

void GoldSellInfo::GetIcon(BaseItemData::SpriteCallback callback) const {
    BaseItemData::LoadSprite(mIconAAPath_, std::move(callback));
}

}  // namespace game

/*
 * Gathers the look of one quality grade from the same row number in both containers. Init stores
 * keys and icon addresses only; the name is localised and the sprites are requested when a getter
 * is called.
 */
#include "model/records/QualityData.h"

#include "framework/localisation/Localizer.h"

namespace game {

void QualityData::Init(int row) {
    // LoadIconInfo takes its row from mType_, so this has to be set before that call.
    mType_ = static_cast<QualityType>(row);
    mNameKey_ = std::string(BaseItemData::GetKeshData().GetGameDataString(GameDataId::GD_TYPE_Rare, row,
                                                                          GameDataId::GD_ID_Rare_Name_string));
    mColorNum_ = BaseItemData::GetVornData().GetGameDataInt(VornGameDataId::GD_TYPE_Rare, row,
                                                            VornGameDataId::GD_ID_Rare_TextColor_Int);
    LoadIconInfo();
}

void QualityData::LoadIconInfo() {
    const VornGameData vorn = BaseItemData::GetVornData();
    const int row = static_cast<int>(mType_);
    const auto back =
        vorn.GetGameDataSprite(VornGameDataId::GD_TYPE_Rare, row, VornGameDataId::GD_ID_Rare_BackIcon_Sprite);
    const auto type =
        vorn.GetGameDataSprite(VornGameDataId::GD_TYPE_Rare, row, VornGameDataId::GD_ID_Rare_CircleIcon_Sprite);
    // A row without a sprite gives an empty path instead of an error, and that path is what the
    // icon getters pass to LoadSprite.
    mBackIconAAPath_ = back ? std::string(*back) : std::string();
    mTypeIconAAPath_ = type ? std::string(*type) : std::string();
}

std::string QualityData::mName_() const {
    return Localizer::Get(mNameKey_);
}

void QualityData::GetBackIcon(BaseItemData::SpriteCallback callback) const {
    BaseItemData::LoadSprite(mBackIconAAPath_, std::move(callback));
}

void QualityData::GetTypeIcon(BaseItemData::SpriteCallback callback) const {
    BaseItemData::LoadSprite(mTypeIconAAPath_, std::move(callback));
}

}  // namespace game

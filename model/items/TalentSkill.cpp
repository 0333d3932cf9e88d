/*
 * Fills a talent from its table row and turns the stored localisation keys into text on demand.
 * Init copies numbers and keys out of two data containers, then has LoadIconInfo add the two icon
 * addresses. The text getters look their key up at each call, so no translated text is kept in the
 * object.
 */
#include "model/items/TalentSkill.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {

void TalentSkill::Init(int index) {
    // A repeated Init also clears the level, so a learned level has to be set after it.
    mLv_ = 0;
    // Set before LoadIconInfo runs, because that method takes its row from mType_ and has no index
    // parameter.
    mType_ = static_cast<TalentType>(index);
    using K = GameDataId;
    using V = VornGameDataId;
    const auto kesh = BaseItemData::GetKeshData();
    const auto vorn = BaseItemData::GetVornData();
    mNameKey_ = kesh.GetGameDataString(K::GD_TYPE_Talent, index, K::GD_ID_Talent_Name_String);
    mDetailKey_ = vorn.GetGameDataString(V::GD_TYPE_Talent, index, V::GD_ID_Talent_Detail_String);
    mDescriptionKey_ = vorn.GetGameDataString(V::GD_TYPE_Talent, index, V::GD_ID_Talent_Description_String);
    mBaseVal_ = kesh.GetGameDataInt(K::GD_TYPE_Talent, index, K::GD_ID_Talent_BaseVal_Int);
    mChangeVal_ = kesh.GetGameDataInt(K::GD_TYPE_Talent, index, K::GD_ID_Talent_ChangeVal_Int);
    mMaxLv_ = kesh.GetGameDataInt(K::GD_TYPE_Talent, index, K::GD_ID_Talent_MaxLv_Int);
    LoadIconInfo();
}

void TalentSkill::LoadIconInfo() {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    const int row = static_cast<int>(mType_);
    // A talent without a sprite entry ends up with an empty address.
    mIconAAPath_ = vorn.GetGameDataSprite(V::GD_TYPE_Talent, row, V::GD_ID_Talent_Icon_Sprite).value_or("");
    mBackIconAAPath_ = vorn.GetGameDataSprite(V::GD_TYPE_Talent, row, V::GD_ID_Talent_BackIcon_Sprite).value_or("");
}

std::string TalentSkill::mName_() const {
    return Localizer::Get(mNameKey_);
}
std::string TalentSkill::mDetail_() const {
    return Localizer::Get(mDetailKey_);
}
std::string TalentSkill::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}
std::string TalentSkill::ToString() const {
    return mName_() + " " + std::to_string(mLv_);
}

}  // namespace game

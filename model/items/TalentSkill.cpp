#include "model/items/TalentSkill.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {

namespace {
constexpr int kTalentTable = 30;
}  // namespace

void TalentSkill::Init(int index) {
    mLv_ = 0;
    mType_ = static_cast<TalentType>(index);
    const auto& kesh = BaseItemData::GetKeshData();
    const auto& vorn = BaseItemData::GetVornData();
    mNameKey_ = kesh.GetGameDataString(kTalentTable, index, 0);
    mDetailKey_ = vorn.GetGameDataString(kTalentTable, index, 2);
    mDescriptionKey_ = vorn.GetGameDataString(kTalentTable, index, 3);
    mBaseVal_ = kesh.GetGameDataInt(kTalentTable, index, 6);
    mChangeVal_ = kesh.GetGameDataInt(kTalentTable, index, 7);
    mMaxLv_ = kesh.GetGameDataInt(kTalentTable, index, 8);
    LoadIconInfo();
}

void TalentSkill::LoadIconInfo() {
    const auto& vorn = BaseItemData::GetVornData();
    const int row = static_cast<int>(mType_);
    mIconAAPath_ = vorn.GetGameDataSprite(kTalentTable, row, 0).value_or("");
    mBackIconAAPath_ = vorn.GetGameDataSprite(kTalentTable, row, 1).value_or("");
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

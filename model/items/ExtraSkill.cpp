#include "model/items/ExtraSkill.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {

namespace {
constexpr int kSpecialStatusTable = 9;
}  // namespace

void ExtraSkill::Init(int index, int lIndex, int bVal, int bVal2) {
    mABTtype_ = static_cast<ExtraSkillType>(index);
    mLockIndex_ = lIndex;
    mBaseVal_ = bVal;
    mBaseVal2_ = bVal2;
    const auto& kesh = BaseItemData::GetKeshData();
    mDescriptionKey_ = BaseItemData::GetVornData().GetGameDataString(kSpecialStatusTable, index, 0);
    mValType_ = kesh.GetGameDataInt(kSpecialStatusTable, index, 2);
    mLinkIndex_ = -1;
    if (kesh.GetGameDataLinkCount(kSpecialStatusTable, index) == 1) {
        if (const auto link = kesh.GetGameDataLinkList(kSpecialStatusTable, index, 0)) mLinkIndex_ = std::get<1>(*link);
    }
}

std::string ExtraSkill::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

}  // namespace game

/*
 * Fills one extra ability from the row of its kind in the SpecialStatus table, taking the
 * description key from the second container and the value type and link from the first.
 */
#include "model/items/ExtraSkill.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {

void ExtraSkill::Init(int index, int lIndex, int bVal, int bVal2) {
    using K = GameDataId;
    using V = VornGameDataId;
    mABTtype_ = static_cast<ExtraSkillType>(index);
    mLockIndex_ = lIndex;
    mBaseVal_ = bVal;
    mBaseVal2_ = bVal2;
    const auto kesh = BaseItemData::GetKeshData();
    mDescriptionKey_ = BaseItemData::GetVornData().GetGameDataString(V::GD_TYPE_SpecialStatus, index,
                                                                     V::GD_ID_SpecialStatus_Description_String);
    mValType_ = kesh.GetGameDataInt(K::GD_TYPE_SpecialStatus, index, K::GD_ID_SpecialStatus_ValType_Int);
    // Reset before the lookup, so a second Init on a row without exactly one readable link leaves
    // -1 and not the link of the earlier kind.
    mLinkIndex_ = -1;
    if (kesh.GetGameDataLinkCount(K::GD_TYPE_SpecialStatus, index) == 1) {
        if (const auto link = kesh.GetGameDataLinkList(K::GD_TYPE_SpecialStatus, index, 0))
            mLinkIndex_ = std::get<1>(*link);
    }
}

std::string ExtraSkill::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

}  // namespace game

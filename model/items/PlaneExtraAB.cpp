/*
 * Fills one extra ability of a plane from its table row and keeps the caller's value and
 * activation level beside it.
 */
#include "model/items/PlaneExtraAB.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {

void PlaneExtraAB::Init(int index, int val, int lv) {
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_HeroSpcialStatus;
    const auto kesh = BaseItemData::GetKeshData();
    mDescriptionKey_ = kesh.GetGameDataString(t, index, K::GD_ID_HeroSpcialStatus_Description_String);
    // Read before the value type is examined, because the percent check below may replace this
    // type.
    mType_ = static_cast<PlaneExtraABType>(kesh.GetGameDataList(t, index, K::GD_ID_HeroSpcialStatus_Type_List));
    mValueType_ = kesh.GetGameDataInt(t, index, K::GD_ID_HeroSpcialStatus_ValueType_Int);
    // Exactly 1 sets the flag; 0 or 2 leaves it false.
    mEffectAllTag_ = kesh.GetGameDataInt(t, index, K::GD_ID_HeroSpcialStatus_EffectAll_Int) == 1;
    // A percent value of attack or hit points is its own kind.
    if (mValueType_ == 1) {
        if (mType_ == PlaneExtraABType::pabAttack) mType_ = PlaneExtraABType::pabAttackPer;
        if (mType_ == PlaneExtraABType::pabHP) mType_ = PlaneExtraABType::pabHPPer;
    }
    mABValue_ = val;
    mActiveLv_ = lv;
}

// Resolves the key on each call; the object stores no localised text.
std::string PlaneExtraAB::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

}  // namespace game

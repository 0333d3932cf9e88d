#include "model/items/PlaneExtraAB.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"

namespace game {

namespace {
constexpr int kPlaneAbilityTable = 48;
}  // namespace

void PlaneExtraAB::Init(int index, int val, int lv) {
    const auto& kesh = BaseItemData::GetKeshData();
    mDescriptionKey_ = kesh.GetGameDataString(kPlaneAbilityTable, index, 0);
    mType_ = static_cast<PlaneExtraABType>(kesh.GetGameDataList(kPlaneAbilityTable, index, 1));
    mValueType_ = kesh.GetGameDataInt(kPlaneAbilityTable, index, 2);
    mEffectAllTag_ = kesh.GetGameDataInt(kPlaneAbilityTable, index, 3) == 1;
    // A percent value of attack or hit points is its own kind.
    if (mValueType_ == 1) {
        if (mType_ == PlaneExtraABType::pabAttack) mType_ = PlaneExtraABType::pabAttackPer;
        if (mType_ == PlaneExtraABType::pabHP) mType_ = PlaneExtraABType::pabHPPer;
    }
    mABValue_ = val;
    mActiveLv_ = lv;
}

std::string PlaneExtraAB::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

}  // namespace game

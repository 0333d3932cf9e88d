/*
 * Loads a plane's row from two data tables and computes its level-dependent stats and its
 * readiness for an upgrade. Init sets the row index and the starting state, collects the linked
 * abilities and skills, and ends with the sprite paths. The stat getters combine these loaded
 * values with a bonus asked from the player model at call time, so their results can change
 * without another Init.
 */
#include "model/items/PlayerPlaneData.h"

#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunState.h"
#include "model/GameRunningData.h"
#include "model/IModelHost.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"

namespace game {

void PlayerPlaneData::Init(int index) {
    mDataIndex_ = index;
    // Init puts the plane back to unowned and level 1, so stored progress has to be applied after
    // it; applied earlier, it would be lost.
    mGotTag_ = false;
    mLVSrc_ = 1;
    using K = GameDataId;
    using V = VornGameDataId;
    const auto kesh = BaseItemData::GetKeshData();
    const auto vorn = BaseItemData::GetVornData();
    constexpr auto t = K::GD_TYPE_Planes;
    constexpr auto vt = V::GD_TYPE_Planes;
    mSortID_ = vorn.GetGameDataInt(vt, index, V::GD_ID_Planes_SortID_Int);
    mNameKey_ = kesh.GetGameDataString(t, index, K::GD_ID_Planes_Name_String);
    mDescriptionKey_ = kesh.GetGameDataString(t, index, K::GD_ID_Planes_Description_String);
    mHpBaseValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_Hp_Int);
    mAtkBaseValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_Atk_Int);
    mDefValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_Def_Int);
    mCriPercentValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_CriPercent_Int);
    mCriDmgValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_CriDmg_Int);
    mCostTypeSrc_ = kesh.GetGameDataList(t, index, K::GD_ID_Planes_CostType_List);
    mCostValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_CostVal_Int);
    mHpChangeValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_HpLvUp_Int);
    mAtkChangeValSrc_ = kesh.GetGameDataInt(t, index, K::GD_ID_Planes_AtkLvUp_Int);
    // The hangar and the equipment page show a template of their own, with its seats and show states; a table
    // without that column shows the battle's model.
    constexpr auto show = V::GD_ID_Planes_ShowModel_String;
    // The column index counts from zero, so the column exists only when the count is greater than
    // it: index 12 needs at least 13 columns.
    const bool hasShow = vorn.container().ColumnCount(static_cast<int>(vt)) > static_cast<int>(show);
    const std::string_view shown = hasShow ? vorn.GetGameDataString(vt, index, show) : std::string_view();
    // An empty show model also falls back to the battle model, not just a missing column.
    mModelPath_ = !shown.empty() ? shown : vorn.GetGameDataString(vt, index, V::GD_ID_Planes_Model_String);
    mVideoName_ = vorn.GetGameDataString(vt, index, V::GD_ID_Planes_Video_String);
    mPlaneFxEffect_ = vorn.GetGameDataString(vt, index, V::GD_ID_Planes_PlaneFx_String);
    mQuality_ = vorn.GetGameDataInt(vt, index, V::GD_ID_Planes_Quality_Int);
    // The link callback below only appends, so without these clears a second Init would leave the
    // previous row's abilities and skills in the lists.
    mSkillList_.clear();
    mSkillExtraLinkValues.clear();
    mABList_.clear();
    // Sorts the row's links by target table: ability rows become PlaneExtraAB objects, stage skill
    // rows are noted by number, and links to other tables are passed over.
    ForEachLink(kesh, t, index, [&](int table, int row, const std::vector<int>& values) {
        if (table == static_cast<int>(K::GD_TYPE_HeroSpcialStatus)) {
            PlaneExtraAB ability;
            // The link value at position 0 is the ability's amount, and the one at position 1 is
            // the plane level that activates it.
            ability.Init(row, LinkValue(values, 0), LinkValue(values, 1));
            mABList_.push_back(std::move(ability));
        } else if (table == ItemTable::kStageSkill) {
            // Both lists grow together, so the same position in each describes one skill. Adding
            // to or removing from just one would pair skills with the wrong values.
            mSkillList_.push_back(row);
            mSkillExtraLinkValues.push_back(values);
        }
    });
    LoadIconInfo();
}

// Uses mDataIndex_, which must be set before this runs. A missing sprite entry is stored as an
// empty path.
void PlayerPlaneData::LoadIconInfo() {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    constexpr auto t = V::GD_TYPE_Planes;
    mUnLockedIconAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, V::GD_ID_Planes_UnLockedIcon_Sprite).value_or("");
    mLockedIconAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, V::GD_ID_Planes_LockedIcon_Sprite).value_or("");
    mQualityIconAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, V::GD_ID_Planes_QualityIcon_Sprite).value_or("");
    mQualityBgImgAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, V::GD_ID_Planes_QualityBg_Sprite).value_or("");
    mQualityBgImg2AAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, V::GD_ID_Planes_QualityBg2_Sprite).value_or("");
}

std::string PlayerPlaneData::mName_() const {
    return Localizer::Get(mNameKey_);
}
std::string PlayerPlaneData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

// Growth starts at level 2, since level 1 is the base itself. With extra 5, base 100, growth 10
// and level 3 the result is 5 + 100 + 10 * 2 = 125. Without a model the extra part is 0.
int PlayerPlaneData::GetAtkValue() const {
    GameRunningData* model = IModelHost::Model();
    const int extra = model ? model->GetPlaneAttributeVal(PlaneExtraABType::pabAttack) : 0;
    return extra + mAtkBaseVal_() + mAtkChangeVal_() * (mLv_() - 1);
}

int PlayerPlaneData::GetHpValue() const {
    GameRunningData* model = IModelHost::Model();
    const int extra = model ? model->GetPlaneAttributeVal(PlaneExtraABType::pabHP) : 0;
    return extra + mHpBaseVal_() + mHpChangeVal_() * (mLv_() - 1);
}

// Only tests the conditions; no gold or material is spent and the level stays as it is.
bool PlayerPlaneData::IsAchieveUpgradeContidions() const {
    GameRunningData* model = IModelHost::Model();
    if (!model) return false;
    // Cost rows count from zero while levels count from one: raising a level 3 plane reads row 2
    // and needs a rank of at least 3.
    const int row = mLv_() - 1;
    using K = GameDataId;
    constexpr auto t = K::GD_TYPE_PlaneUpgrade;
    const auto kesh = BaseItemData::GetKeshData();
    // The last level has no cost row: there is nothing to raise it to.
    if (row < 0 || row >= kesh.GetGameDataCount(t)) return false;
    return model->mAchieveStage_ >= GameRunState::UL_PlaneUpgrade && model->mRankLevel_ >= mLv_() &&
           model->GetStorageItemByType(ItemType::eMaterialPlane)->mCount_() >=
               kesh.GetGameDataInt(t, row, K::GD_ID_PlaneUpgrade_Material_Int) &&
           model->GoldCount() >= kesh.GetGameDataInt(t, row, K::GD_ID_PlaneUpgrade_Gold_Int);
}

}  // namespace game

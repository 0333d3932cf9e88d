#include "model/items/PlayerPlaneData.h"

#include "controller/GameManager.h"
#include "framework/data/GameDataContainer.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/TableLinks.h"

namespace game {

namespace {

constexpr int kPlaneUpgradeTable = 47;
constexpr int kPlaneAbilityTable = 48;

GameRunningData* Model() {
    GameManager* gm = GameManager::GetInstance();
    return gm ? gm->GetRunningData() : nullptr;
}

}  // namespace

void PlayerPlaneData::Init(int index) {
    mDataIndex_ = index;
    mGotTag_ = false;
    mLVSrc_ = 1;
    const auto& kesh = BaseItemData::GetKeshData();
    const auto& vorn = BaseItemData::GetVornData();
    constexpr int t = ItemTable::kPlane;
    mSortID_ = vorn.GetGameDataInt(t, index, 3);
    mNameKey_ = kesh.GetGameDataString(t, index, 0);
    mDescriptionKey_ = kesh.GetGameDataString(t, index, 1);
    mHpBaseValSrc_ = kesh.GetGameDataInt(t, index, 4);
    mAtkBaseValSrc_ = kesh.GetGameDataInt(t, index, 5);
    mDefValSrc_ = kesh.GetGameDataInt(t, index, 6);
    mCriPercentValSrc_ = kesh.GetGameDataInt(t, index, 7);
    mCriDmgValSrc_ = kesh.GetGameDataInt(t, index, 8);
    mCostTypeSrc_ = kesh.GetGameDataList(t, index, 9);
    mCostValSrc_ = kesh.GetGameDataInt(t, index, 10);
    mHpChangeValSrc_ = kesh.GetGameDataInt(t, index, 11);
    mAtkChangeValSrc_ = kesh.GetGameDataInt(t, index, 12);
    mModelPath_ = vorn.GetGameDataString(t, index, 0);
    mVideoName_ = vorn.GetGameDataString(t, index, 9);
    mPlaneFxEffect_ = vorn.GetGameDataString(t, index, 10);
    mQuality_ = vorn.GetGameDataInt(t, index, 11);
    mSkillList_.clear();
    mSkillExtraLinkValues.clear();
    mABList_.clear();
    ForEachLink(kesh, t, index, [&](int table, int row, const std::vector<int>& values) {
        if (table == kPlaneAbilityTable) {
            PlaneExtraAB ability;
            ability.Init(row, LinkValue(values, 0), LinkValue(values, 1));
            mABList_.push_back(std::move(ability));
        } else if (table == ItemTable::kStageSkill) {
            mSkillList_.push_back(row);
            mSkillExtraLinkValues.push_back(values);
        }
    });
    LoadIconInfo();
}

void PlayerPlaneData::LoadIconInfo() {
    const auto& vorn = BaseItemData::GetVornData();
    constexpr int t = ItemTable::kPlane;
    mUnLockedIconAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, 1).value_or("");
    mLockedIconAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, 2).value_or("");
    mQualityIconAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, 5).value_or("");
    mQualityBgImgAAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, 6).value_or("");
    mQualityBgImg2AAPath_ = vorn.GetGameDataSprite(t, mDataIndex_, 7).value_or("");
}

std::string PlayerPlaneData::mName_() const {
    return Localizer::Get(mNameKey_);
}
std::string PlayerPlaneData::mDescription_() const {
    return Localizer::Get(mDescriptionKey_);
}

int PlayerPlaneData::GetAtkValue() const {
    GameRunningData* model = Model();
    const int extra = model ? model->GetPlaneAttributeVal(PlaneExtraABType::pabAttack) : 0;
    return extra + mAtkBaseVal_() + mAtkChangeVal_() * (mLv_() - 1);
}

int PlayerPlaneData::GetHpValue() const {
    GameRunningData* model = Model();
    const int extra = model ? model->GetPlaneAttributeVal(PlaneExtraABType::pabHP) : 0;
    return extra + mHpBaseVal_() + mHpChangeVal_() * (mLv_() - 1);
}

bool PlayerPlaneData::IsAchieveUpgradeContidions() const {
    GameRunningData* model = Model();
    if (!model) return false;
    const int row = mLv_() - 1;
    const auto& kesh = BaseItemData::GetKeshData();
    // The last level has no cost row: there is nothing to raise it to.
    if (row < 0 || row >= kesh.GetGameDataCount(kPlaneUpgradeTable)) return false;
    return model->mAchieveStage_ >= GameManager::UL_PlaneUpgrade && model->mRankLevel_ >= mLv_() &&
           model->GetStorageItemByType(ItemType::eMaterialPlane)->mCount_() >=
               kesh.GetGameDataInt(kPlaneUpgradeTable, row, 1) &&
           model->GoldCount() >= kesh.GetGameDataInt(kPlaneUpgradeTable, row, 2);
}

}  // namespace game

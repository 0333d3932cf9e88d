#pragma once

#include "framework/ConfusionInt.h"
#include "model/items/BaseItemData.h"
#include "model/items/PlaneExtraAB.h"

#include <string>
#include <vector>

namespace game {

// One plane of plane table 1: its level, stats, unlock price and extra abilities, and whether the player owns it.
class PlayerPlaneData {
public:
    enum class PlaneQuality : std::int32_t { C = 0, B = 1, A = 2, S = 3, SS = 4, SSS = 5 };
    enum class UnlockType : std::int32_t {
        eNone = -1,
        eLevel = 0,
        eDiamond = 1,
        eBillingPoint = 2,
        eGold = 3,
        eDaySign = 4,
        eWeekRewardObj = 5,
    };

    int mDataIndex_ = 0;
    int mSortID_ = 0;
    std::string mNameKey_;
    std::string mDescriptionKey_;
    ConfusionInt mLVSrc_ = 0;
    ConfusionInt mHpBaseValSrc_ = 0;
    ConfusionInt mHpChangeValSrc_ = 0;
    ConfusionInt mAtkBaseValSrc_ = 0;
    ConfusionInt mAtkChangeValSrc_ = 0;
    ConfusionInt mDefValSrc_ = 0;
    ConfusionInt mCriPercentValSrc_ = 0;
    ConfusionInt mCriDmgValSrc_ = 0;
    ConfusionInt mCostTypeSrc_ = 0;
    ConfusionInt mCostValSrc_ = 0;
    std::string mModelPath_;  // the showroom's model key (the battle reads its own column)
    int mQuality_ = 0;
    std::string mVideoName_;
    std::vector<int> mSkillList_;
    std::vector<std::vector<int>> mSkillExtraLinkValues;
    std::vector<PlaneExtraAB> mABList_;
    std::string mLockedIconAAPath_;
    std::string mUnLockedIconAAPath_;
    std::string mQualityIconAAPath_;
    std::string mQualityBgImgAAPath_;
    std::string mQualityBgImg2AAPath_;
    bool mGotTag_ = false;

    std::string mName_() const;
    std::string mDescription_() const;
    const std::string& PlaneFxEffect() const { return mPlaneFxEffect_; }
    int mLv_() const { return mLVSrc_.Value(); }
    void SetmLv_(int v) { mLVSrc_.SetValue(v); }
    int mHpBaseVal_() const { return mHpBaseValSrc_.Value(); }
    int mHpChangeVal_() const { return mHpChangeValSrc_.Value(); }
    int mAtkBaseVal_() const { return mAtkBaseValSrc_.Value(); }
    int mAtkChangeVal_() const { return mAtkChangeValSrc_.Value(); }
    int mDefVal_() const { return mDefValSrc_.Value(); }
    int mCriPercentVal_() const { return mCriPercentValSrc_.Value(); }
    int mCriDmgVal_() const { return mCriDmgValSrc_.Value(); }
    int mCostType_() const { return mCostTypeSrc_.Value(); }
    int mCostVal_() const { return mCostValSrc_.Value(); }

    void Init(int index);
    void LoadIconInfo();
    // The plane's pictures, loaded over frames.
    void GetLockedIcon(BaseItemData::SpriteCallback cb) const {
        BaseItemData::LoadSprite(mLockedIconAAPath_, std::move(cb));
    }
    void GetUnLockedIcon(BaseItemData::SpriteCallback cb) const {
        BaseItemData::LoadSprite(mUnLockedIconAAPath_, std::move(cb));
    }
    void GetQualityIcon(BaseItemData::SpriteCallback cb) const {
        BaseItemData::LoadSprite(mQualityIconAAPath_, std::move(cb));
    }
    void GetQualityBgImg(BaseItemData::SpriteCallback cb) const {
        BaseItemData::LoadSprite(mQualityBgImgAAPath_, std::move(cb));
    }
    void GetQualityBgImg2(BaseItemData::SpriteCallback cb) const {
        BaseItemData::LoadSprite(mQualityBgImg2AAPath_, std::move(cb));
    }
    // Plane extra-ability total of the kind + value at level 1 + growth per level.
    int GetAtkValue() const;
    int GetHpValue() const;
    // The plane may be raised one level now: stage, rank, plane material and gold suffice.
    bool IsAchieveUpgradeContidions() const;

private:
    std::string mPlaneFxEffect_;
};

}  // namespace game

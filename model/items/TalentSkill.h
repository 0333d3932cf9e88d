#pragma once

#include "model/items/BaseItemData.h"

#include <cstdint>
#include <string>

namespace game {

// The talents; the value is the talent's row of table 30.
enum class TalentType : std::int32_t {
    eRiseLife = 0,
    eRiseAttack = 1,
    eRisePropRecovery = 2,
    eReduceHurt = 3,
    eRiseSpeed = 4,
    eRiseLevelupRecovery = 5,
    eRiseEquipment = 6,
    eTimeCollect = 7,
    eSelectSkill = 8,
    eCount = 9,
};

// One permanent player bonus and its level (0 = not learned).
class TalentSkill {
public:
    std::string mNameKey_;
    std::string mDetailKey_;
    std::string mDescriptionKey_;
    std::string mIconAAPath_;
    std::string mBackIconAAPath_;
    int mBaseVal_ = 0;
    int mChangeVal_ = 0;
    int mMaxLv_ = 0;
    int mLv_ = 0;
    TalentType mType_ = TalentType::eRiseLife;

    void Init(int index);
    void LoadIconInfo();
    void GetIcon(BaseItemData::SpriteCallback cb) const { BaseItemData::LoadSprite(mIconAAPath_, std::move(cb)); }
    void GetBackIcon(BaseItemData::SpriteCallback cb) const {
        BaseItemData::LoadSprite(mBackIconAAPath_, std::move(cb));
    }
    std::string mName_() const;
    std::string mDetail_() const;
    std::string mDescription_() const;
    // The localised name, a blank and the level.
    std::string ToString() const;
};

}  // namespace game

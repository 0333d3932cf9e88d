#pragma once

#include "model/items/ItemEnums.h"

#include <string>

namespace game {

// One extra ability of a piece of equipment, of a kind that is a row of table 9.
class ExtraSkill {
public:
    ExtraSkillType mABTtype_ = ExtraSkillType::eExtraLife;
    int mLockIndex_ = 0;
    int mBaseVal_ = 0;
    int mBaseVal2_ = 0;
    std::string mDescriptionKey_;
    int mValType_ = 0;
    // The row the kind's table-9 row links to when it has exactly one link, else -1.
    int mLinkIndex_ = -1;

    // Stores the four values and reads the kind's row.
    void Init(int index, int lIndex, int bVal, int bVal2);
    std::string mDescription_() const;
};

}  // namespace game

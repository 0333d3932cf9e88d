#pragma once

#include "model/items/ItemEnums.h"

#include <string>

namespace game {

// A plane's extra ability: row `index` of table 48, active from a plane level on.
class PlaneExtraAB {
public:
    PlaneExtraABType mType_ = PlaneExtraABType::pabNone;
    int mValueType_ = 0;
    int mABValue_ = 0;
    int mActiveLv_ = 0;
    // Counts whichever plane is flown; otherwise only while its own plane is the selected one.
    bool mEffectAllTag_ = false;
    std::string mDescriptionKey_;

    void Init(int index, int val, int lv);
    std::string mDescription_() const;
};

}  // namespace game

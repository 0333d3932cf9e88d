#pragma once

#include "model/items/BaseItemData.h"

#include <string>

namespace game {

// A gold pack bought with diamonds (first-container table 36; its icon from the second container's table 36).
class GoldSellInfo {
public:
    int mIndex = 0;
    std::string mDescriptionKey_;
    int mCount = 0;
    int mCost = 0;
    std::string mIconAAPath_;

    // A table miss throws.
    void Init(int row);
    std::string mDescription() const;
    void GetIcon(BaseItemData::SpriteCallback callback) const;
};

}  // namespace game

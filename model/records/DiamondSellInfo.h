#pragma once

#include "model/items/BaseItemData.h"

#include <string>

namespace game {

// A diamond pack sold for money (first-container table 35; its icon from the second container's table 35).
class DiamondSellInfo {
public:
    std::string mDescriptionKey_;
    int mCount = 0;
    // The pay id of the store product that sells it.
    int mFeeIndex = 0;
    std::string mIconAAPath_;

    // A table miss throws.
    void Init(int row);
    std::string mDescription() const;
    void GetIcon(BaseItemData::SpriteCallback callback) const;
};

}  // namespace game

#pragma once

#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"

#include <string>

namespace game {

// The look of one quality grade (table 29 of both containers, row = QualityType): its name, frame and
// type-background icons, and colour number.
class QualityData {
public:
    QualityType mType_ = QualityType::eNone;
    std::string mNameKey_;
    std::string mBackIconAAPath_;
    std::string mTypeIconAAPath_;
    int mColorNum_ = 0;

    // The name key from the first container, the colour and the icon addresses from the second; a table miss
    // throws.
    void Init(int row);
    void LoadIconInfo();
    std::string mName_() const;
    void GetBackIcon(BaseItemData::SpriteCallback callback) const;
    void GetTypeIcon(BaseItemData::SpriteCallback callback) const;
};

}  // namespace game

#pragma once

#include "ui/links/ModelRecords.h"

#include <string>

namespace game {

// One avatar picture the player may choose for the profile (second-container table 56, row `mIndex_`).
class AvatarData : public IAvatarData {
public:
    int mIndex_ = 0;
    std::string mIconAAPath_;

    void Init(int index) { mIndex_ = index; }
    // The picture's address: sprite cell (56, row, 0) of the second container.
    void LoadIconInfo();
    // Loads the picture over frames; nothing for an empty address or a failed load.
    void GetIcon(SpriteCallback callback) override;
};

}  // namespace game

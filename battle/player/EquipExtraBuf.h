#pragma once

#include "model/battle/BufCreator.h"

#include <cstdint>

namespace game {

// One equipment elemental ability in battle (`Player::EquipExtraBuf`): its kind, the elemental effect row of
// table 8 it links, the values summed over the equipped pieces, the trigger radius and period, and the effect it
// inflicts. The fighter's effect step (equipment battle effects) runs it.
class EquipExtraBuf {
public:
    // Radius in table units when the effect row gives none.
    static constexpr int kDefaultRadius = 450;
    // Trigger period when the effect row cannot be read.
    static constexpr float kDefaultTriggerTime = 1.0f;

    std::int32_t mType_ = 0;
    std::int32_t mLinkIndex_ = 0;
    std::int32_t mValue1_ = 0;
    std::int32_t mValue2_ = 0;
    float mRangeRadius_ = 0;
    float mTriggerTime_ = 0;
    // 0 at start, so the first action comes at once.
    float mTriggerTimer_ = 0;
    BufCreator mBuf_;
    bool IsCheckTriggerTimer = true;

    // Stores the values and reads radius and period from table 8 of the first container, row `linkIndex`. A
    // row the table lacks gives one log line, the default radius and period, and no effect.
    void Init(int type, int linkIndex, int value1, int value2);
};

}  // namespace game

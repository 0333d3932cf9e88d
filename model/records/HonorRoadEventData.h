#pragma once

#include "model/records/HonorRoadEventType.h"

#include <cstdint>
#include <string>

namespace game {

class GameDataContainer;

// One honor-road event: a row of the second container's table 72, as a buff or a debuff.
class HonorRoadEventData {
public:
    enum class BuffType : std::int32_t { eBuff = 0, eDebuff = 1 };

    HonorRoadEventType mEventType_ = HonorRoadEventType::eAttack;
    std::string mName_;
    std::string mDescribe_;
    BuffType mBuffType_ = BuffType::eBuff;
    std::int32_t mBuffValue_ = 0;
    std::int32_t mDebuffValue_ = 0;
    bool mIsChangeBuff_ = false;

    // Row `type` of table 72; false (and the record unchanged) when the table lacks the row.
    bool Init(const GameDataContainer& vorn, HonorRoadEventType type);
    // The event's signed whole percent: +buff value for a buff, -debuff value for a debuff.
    int SignedPercent() const { return mBuffType_ == BuffType::eBuff ? mBuffValue_ : -mDebuffValue_; }
};

}  // namespace game

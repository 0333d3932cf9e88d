#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>

namespace game {

// How many enemies the placeholders of one kind get on each pass of their clip.
// {"$type": "LoopMapEnemyGenerateAsset", "mGenerateCount": 3, "mGenerateRange": 1}
class LoopMapEnemyGenerateAsset : public engine::DataAsset {
public:
    std::int32_t mGenerateCount = 1;
    std::int32_t mGenerateRange = 0;
    bool mIsFollowLevelProgress = false;
    std::int32_t mMin = 20;
    std::int32_t mMax = 100;

    // The count of one pass: the base spread by the range, and with the stage progress (0..1, -1 outside
    // tracked modes) the clamped percentage times the count (not divided by 100), at least 1.
    int RandomCount(float progress) const;

    static void Reflect(engine::TypeBuilder<LoopMapEnemyGenerateAsset>& t);
};

}  // namespace game

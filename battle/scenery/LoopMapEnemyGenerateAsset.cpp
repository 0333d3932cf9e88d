/*
 * Draws how many enemies one pass of a clip should get, from a base count, a random spread and, if
 * enabled, the stage progress.
 */
#include "battle/scenery/LoopMapEnemyGenerateAsset.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

namespace game {

int LoopMapEnemyGenerateAsset::RandomCount(float progress) const {
    // A range below 1 means no draw: the count is used as it stands.
    int count = mGenerateRange < 1 ? mGenerateCount
                                   : mGenerateCount - mGenerateRange + engine::Random::Range(0, 2 * mGenerateRange);
    if (mIsFollowLevelProgress) {
        // Progress -1 becomes -100 and is clamped to mMin, so with the defaults it counts as 20.
        const float percent = engine::Mathf::Clamp(progress * 100, static_cast<float>(mMin), static_cast<float>(mMax));
        count = std::max(1, static_cast<int>(std::trunc(percent * static_cast<float>(count))));
    }
    return count;
}

void LoopMapEnemyGenerateAsset::Reflect(engine::TypeBuilder<LoopMapEnemyGenerateAsset>& t) {
    using F = LoopMapEnemyGenerateAsset;
    t.Field("mGenerateCount", &F::mGenerateCount);
    t.Field("mGenerateRange", &F::mGenerateRange);
    t.Field("mIsFollowLevelProgress", &F::mIsFollowLevelProgress);
    t.Field("mMin", &F::mMin);
    t.Field("mMax", &F::mMax);
}

ENGINE_REGISTER_TYPE(LoopMapEnemyGenerateAsset)

}  // namespace game

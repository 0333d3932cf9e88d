#pragma once

#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>

namespace game {

// One thing a scrolling-map segment spawns: which of the segment's source templates, where under it, and what
// a spawned enemy gets (parent, timeline, stage-skill drops, HP and attack factors, activation delay).
struct ScrollMapClipAtomData {
    engine::Vector3 mPos_{};
    // Out of the segment's source list: nothing is spawned.
    std::int32_t mSrcObjectIndex_ = -1;
    engine::Ref<engine::TimelineAsset> mTimeLineAsset_;
    engine::Ref<engine::Transform> mChangeToParent_;
    std::int32_t mDropSkillCount_ = 0;
    // Percents, multiplied with the segment's own factors.
    std::int32_t mHpChange_ = 100;
    std::int32_t mAtkChange_ = 100;
    float mActiveDelayTime_ = 0;

    static void Reflect(engine::TypeBuilder<ScrollMapClipAtomData>& t);
};

}  // namespace game

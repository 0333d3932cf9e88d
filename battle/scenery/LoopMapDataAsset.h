#pragma once

#include "battle/scenery/MulitLayerMapData.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace game {

// The editor asset of a looping background: the clips of one chain (bottom first) with its start point, speed
// per 1/60 s and recycle line, or several parallax layers with their own.
// {"$type": "LoopMapDataAsset", "mDefaultSpeed_": [0, -0.02, 0], "mLoopMapClipData_": [{"$asset": ...}]}
class LoopMapDataAsset : public engine::DataAsset {
public:
    using CheckAxis = MulitLayerMapData::CheckAxis;

    bool mUseMulitLayer_ = false;
    engine::Vector3 mDefaultStartPosition_{};
    engine::Vector3 mDefaultSpeed_{};
    // Only Y recycles.
    CheckAxis mDefaultCheckAxis_ = CheckAxis::Y;
    float mDefaultCheckWorldPosition_ = 0;
    std::vector<engine::Ref<engine::GameObject>> mLoopMapClipData_;
    std::vector<MulitLayerMapData> mMulitLayerMapDatasSet_;

    static void Reflect(engine::TypeBuilder<LoopMapDataAsset>& t);
};

}  // namespace game

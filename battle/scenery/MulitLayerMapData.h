#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace game {

// One parallax layer of a loop-map asset: its clips, start point, speed and recycle line.
struct MulitLayerMapData {
    enum class CheckAxis { X = 0, Y = 1, Z = 2 };

    engine::Vector3 mDefaultStartPosition_{};
    engine::Vector3 mDefaultSpeed_{};
    CheckAxis mDefaultCheckAxis_ = CheckAxis::Y;
    float mDefaultCheckWorldPosition_ = 0;
    std::vector<engine::Ref<engine::GameObject>> mLoopMapClipData_;

    static void Reflect(engine::TypeBuilder<MulitLayerMapData>& t);
};

}  // namespace game

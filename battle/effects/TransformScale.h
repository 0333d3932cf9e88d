#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace game {

// Plays a list of scale steps on its transform whenever its object is enabled; disabling stops them and puts
// back the scale of the enable. A step of no duration sets its axes to `scaleTo_` itself, not multiplied.
class TransformScale : public engine::Behaviour {
public:
    enum EffectFlag { kX = 1, kY = 2, kZ = 4, kAll = 7 };

    struct ScaleData {
        engine::Vector3 scaleTo_{1, 1, 1};
        float duration_ = 0;
        float delay_ = 0;
        int mask_ = kAll;

        static void Reflect(engine::TypeBuilder<ScaleData>& t);
    };

    std::vector<ScaleData> mScaleDataLists_;
    int mLoopTime_ = 1;
    // Scale to `scaleTo_` as it stands, not times the scale at the enable.
    bool mUseUnScale_ = false;
    engine::Vector3 mOriginScale_{1, 1, 1};
    engine::Ref<engine::Transform> mTransform_;
    engine::Sequence mSeq_;

    static void Reflect(engine::TypeBuilder<TransformScale>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

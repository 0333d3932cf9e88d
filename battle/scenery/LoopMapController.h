#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"

namespace game {

// Splices a special clip into the registered looping map at its start and glides the map to it.
class LoopMapController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mClip_;
    engine::Vector3 mMovePos_{};
    float mMoveTime_ = 1;
    engine::Ease mEaseType_ = engine::Ease::OutSine;

    static void Reflect(engine::TypeBuilder<LoopMapController>& t);

protected:
    void Start() override;
};

}  // namespace game

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Gives a cut-scene camera of the camera rig the main camera's field of view when it starts.
class VirtualCameraSyncFOV : public engine::Behaviour {
public:
    bool mSyncFOV_ = true;

    static void Reflect(engine::TypeBuilder<VirtualCameraSyncFOV>& t);

protected:
    void Start() override;
};

}  // namespace game

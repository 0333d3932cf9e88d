#pragma once

#include "platform/anim/LensSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

#include <vector>

namespace engine {

// A cutscene camera of the camera rig: a pose and a lens that the brain on the main camera copies
// while this one is live. In the animation step it moves to `follow` (plus `followOffset`) and
// turns to face `lookAt`, when those are set.
class VirtualCamera : public Behaviour {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset;
    LensSettings lens;

    // Enabled virtual cameras on active objects, oldest enabled first.
    static std::vector<VirtualCamera*> Enabled();

    // The animation step's.
    void UpdatePose();

    static void Reflect(TypeBuilder<VirtualCamera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

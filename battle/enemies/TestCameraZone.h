#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <array>

namespace game {

// An editor aid, not used by the game: draws each frame the corners of its camera's view at `lowerDistance`
// in front of it as debug lines.
class TestCameraZone : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> theCamera;
    float lowerDistance = 5.64f;

    // Bottom-left, top-left, top-right, bottom-right, in world space.
    static std::array<engine::Vector3, 4> ViewCorners(const engine::Camera& camera, float distance);

    static void Reflect(engine::TypeBuilder<TestCameraZone>& t);

protected:
    void Update() override;
};

}  // namespace game

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <utility>
#include <vector>

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

// Keeps the 2D colliders of a ground object where the object is seen on the playfield: the camera may look
// at ground below z = 0, so its colliders are projected onto the battle plane every frame.
class LandObjectColliderPositionAdjust : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // How far a ground point must be raised in y to stand where it is seen on the playfield.
    static float GetLandObjectOffectInYAxis(const engine::Vector3& transPos);

    static void Reflect(engine::TypeBuilder<LandObjectColliderPositionAdjust>& t);

    engine::Ref<engine::Transform> mCameraTrans_;
    engine::Ref<engine::Transform> mCurrentTrans_;
    std::vector<engine::Ref<engine::Collider2D>> mColliders_;
    // Each collider with its world offset from the object, in the order of `mColliders_`.
    std::vector<std::pair<engine::Ref<engine::Collider2D>, engine::Vector3>> mColliderLocalPosDic_;
};

}  // namespace game

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/EdgeCollider2D.h"

#include <vector>

namespace game {

// Keeps a 2D edge collider's points on a list of moving transforms (a beam or chain whose hit line follows its
// anchors), relative to its own position. A list that changes length after the start stops the updates.
class EdgeCollider2DTransformFollow : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> mFollowTransforms_;
    engine::Ref<engine::EdgeCollider2D> mEC2D_;
    std::vector<engine::Vector2> mPoints;
    engine::Ref<engine::Transform> mCurTrans_;

    void RefreshFollowPosition();

    static void Reflect(engine::TypeBuilder<EdgeCollider2DTransformFollow>& t);

protected:
    void Start() override;
    void Update() override { RefreshFollowPosition(); }
};

}  // namespace game

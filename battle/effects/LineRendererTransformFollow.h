#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

#include <vector>

namespace game {

// Keeps a line renderer's points on a list of moving transforms, in world space. A list that changes length
// after the start stops the updates; an empty list leaves the line without points.
class LineRendererTransformFollow : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> mFollowTransforms_;
    engine::Ref<engine::LineRenderer> mLR_;

    void RefreshFollowPosition();

    static void Reflect(engine::TypeBuilder<LineRendererTransformFollow>& t);

protected:
    void Start() override;
    void Update() override { RefreshFollowPosition(); }
};

}  // namespace game

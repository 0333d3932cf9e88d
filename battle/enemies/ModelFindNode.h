#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Marks an enemy's model node, the one that banks in sideways motion, with its largest bank angle.
class ModelFindNode : public engine::Behaviour {
public:
    float ModelRotationMaxV_ = 10;

    static void Reflect(engine::TypeBuilder<ModelFindNode>& t) {
        t.Field("ModelRotationMaxV_", &ModelFindNode::ModelRotationMaxV_);
    }
};

}  // namespace game

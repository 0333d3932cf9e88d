#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace game {

// A component that fetches its transform once and keeps it.
class SceneScriptBase : public engine::Behaviour {
public:
    engine::Transform* transform() {
        if (!CachedTransform) CachedTransform = engine::Behaviour::transform();
        return CachedTransform.get();
    }

protected:
    void Awake() override {
        if (!CachedTransform) CachedTransform = engine::Behaviour::transform();
    }

    engine::Ref<engine::Transform> CachedTransform;
};

}  // namespace game

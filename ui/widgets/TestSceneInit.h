#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// The bootstrap of the test scenes: the SDK bridge, then the configuration data loaded at once.
class TestSceneInit : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TestSceneInit>&) {}

protected:
    void Awake() override;
};

}  // namespace game

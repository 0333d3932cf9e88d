#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// Registers the shared material of its object's mesh renderer with the controller as a background material,
// whose colour changes then reach it.
class MapMaterialRegister : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<MapMaterialRegister>&) {}

protected:
    void Start() override;
};

}  // namespace game

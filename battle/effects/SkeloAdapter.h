#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>

namespace game {

// Stretches a full-screen skeletal effect to the device's screen shape once, at its start: a screen wider than
// the design stretches x, a taller one y (each only when allowed).
class SkeloAdapter : public engine::Behaviour {
public:
    std::int32_t DesignX = 720;
    std::int32_t DesignY = 1280;
    bool AdaptX = true;
    bool AdaptY = true;

    static void Reflect(engine::TypeBuilder<SkeloAdapter>& t);

protected:
    void Start() override;
};

}  // namespace game

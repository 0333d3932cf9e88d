#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A scene component that templates carry; it has no fields and no behaviour of its own.
class GameWaveShower : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<GameWaveShower>& t) { (void)t; }
};

}  // namespace game

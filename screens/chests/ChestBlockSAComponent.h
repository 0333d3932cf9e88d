#pragma once

#include "ui_holders/ChestBlockSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The controls of the shop page's chest block.
class ChestBlockSAComponent : public ChestBlockSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<ChestBlockSAComponent>&) {}
};

}  // namespace game

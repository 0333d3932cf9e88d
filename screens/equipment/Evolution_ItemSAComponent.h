#pragma once

#include "ui_holders/Evolution_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The named children of one evolution recipe row of the forge; the row's cell draws them.
class Evolution_ItemSAComponent : public Evolution_ItemSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Evolution_ItemSAComponent>&) {}
};

}  // namespace game

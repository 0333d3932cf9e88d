#pragma once

#include "ui_holders/Info_Item_Forge_NewSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The new stats row of the forge result window after a success: named children only; the window fills and fades it.
class Info_Item_Forge_NewSAComponent : public Info_Item_Forge_NewSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Forge_NewSAComponent>&) {}
};

}  // namespace game

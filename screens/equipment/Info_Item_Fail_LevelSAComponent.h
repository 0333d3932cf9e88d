#pragma once

#include "ui_holders/Info_Item_Fail_LevelSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The level row of the forge result window after a failure: named children only; the window fills and fades it.
class Info_Item_Fail_LevelSAComponent : public Info_Item_Fail_LevelSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Fail_LevelSAComponent>&) {}
};

}  // namespace game

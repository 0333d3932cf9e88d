#pragma once

#include "ui_holders/Info_Item_Fail_BaseSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The base stats row of the forge result window after a failure: named children only; the window fills and fades it.
class Info_Item_Fail_BaseSAComponent : public Info_Item_Fail_BaseSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Fail_BaseSAComponent>&) {}
};

}  // namespace game

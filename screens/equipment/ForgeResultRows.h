/*
 * Gives each row of the forge result window its own component type, split by outcome (forge or
 * fail) and by content (level, base or new). The types add no state or behaviour to their
 * generated bases; they exist so that each row can be registered under its own name, and a row
 * added here also needs its registration line in the matching source file.
 */
#pragma once

#include "ui_holders/Info_Item_Fail_BaseSAComponent_Generated.h"
#include "ui_holders/Info_Item_Fail_LevelSAComponent_Generated.h"
#include "ui_holders/Info_Item_Fail_NewSAComponent_Generated.h"
#include "ui_holders/Info_Item_Forge_BaseSAComponent_Generated.h"
#include "ui_holders/Info_Item_Forge_LevelSAComponent_Generated.h"
#include "ui_holders/Info_Item_Forge_NewSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The forge result window's rows: named children only; the window fills and fades them.
class Info_Item_Forge_LevelSAComponent : public Info_Item_Forge_LevelSAComponent_Generated {
public:
    // Empty because the type has no fields of its own to describe; the other five rows do the
    // same.
    static void Reflect(engine::TypeBuilder<Info_Item_Forge_LevelSAComponent>&) {}
};
class Info_Item_Forge_BaseSAComponent : public Info_Item_Forge_BaseSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Forge_BaseSAComponent>&) {}
};
class Info_Item_Forge_NewSAComponent : public Info_Item_Forge_NewSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Forge_NewSAComponent>&) {}
};
class Info_Item_Fail_LevelSAComponent : public Info_Item_Fail_LevelSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Fail_LevelSAComponent>&) {}
};
class Info_Item_Fail_BaseSAComponent : public Info_Item_Fail_BaseSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Fail_BaseSAComponent>&) {}
};
class Info_Item_Fail_NewSAComponent : public Info_Item_Fail_NewSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Info_Item_Fail_NewSAComponent>&) {}
};

}  // namespace game

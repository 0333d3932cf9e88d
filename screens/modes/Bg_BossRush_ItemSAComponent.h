/*
 * Binds the generated boss rush holder to the shared ActivityListEntry base, adding no state or
 * behaviour of its own.
 */
#pragma once

#include "ui_holders/Bg_BossRush_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/ActivityListEntry.h"

namespace game {

class Bg_BossRush_ItemSAComponent : public ActivityListEntry<Bg_BossRush_ItemSAComponent_Generated> {
public:
    static void Reflect(engine::TypeBuilder<Bg_BossRush_ItemSAComponent>&) {}
};

}  // namespace game

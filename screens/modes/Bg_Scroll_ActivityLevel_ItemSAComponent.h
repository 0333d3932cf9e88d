/*
 * Binds the generated scrolling activity level holder to the shared ActivityListEntry base, adding
 * no state or behaviour of its own.
 */
#pragma once

#include "ui_holders/Bg_Scroll_ActivityLevel_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/ActivityListEntry.h"

namespace game {

class Bg_Scroll_ActivityLevel_ItemSAComponent
    : public ActivityListEntry<Bg_Scroll_ActivityLevel_ItemSAComponent_Generated> {
public:
    static void Reflect(engine::TypeBuilder<Bg_Scroll_ActivityLevel_ItemSAComponent>&) {}
};

}  // namespace game

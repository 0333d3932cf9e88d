/*
 * Binds the generated activity level holder to the shared ActivityListEntry base, adding only a
 * kind field of its own.
 */
#pragma once

#include "ui_holders/Bg_ActivityLevel_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/modes/ActivityListEntry.h"

namespace game {

class Bg_ActivityLevel_ItemSAComponent : public ActivityListEntry<Bg_ActivityLevel_ItemSAComponent_Generated> {
public:
    // Editor-only kind; nothing reads it.
    enum class ActivityType { eActivityOne = 0, eActivityTwo = 1 };
    ActivityType type_ = ActivityType::eActivityOne;
    // Empty, so type_ is not described to the builder.
    static void Reflect(engine::TypeBuilder<Bg_ActivityLevel_ItemSAComponent>&) {}
};

}  // namespace game

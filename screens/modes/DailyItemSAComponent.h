#pragma once

#include "ui_holders/DailyItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// A generated holder kept for its template; nothing makes or reads it.
class DailyItemSAComponent : public DailyItemSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<DailyItemSAComponent>&) {}
};

}  // namespace game

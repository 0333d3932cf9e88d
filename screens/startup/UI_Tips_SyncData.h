#pragma once

#include "ui_holders/UI_Tips_SyncData_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// A sync question; its buttons are not wired.
class UI_Tips_SyncData : public UI_Tips_SyncData_Generated {
public:
    static void Reflect(engine::TypeBuilder<UI_Tips_SyncData>& t);
};

}  // namespace game

#pragma once

#include "ui_holders/Bg_Lock_TipsSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The two lock tip labels of the activity map page.
class Bg_Lock_TipsSAComponent : public Bg_Lock_TipsSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Bg_Lock_TipsSAComponent>&) {}
};

}  // namespace game

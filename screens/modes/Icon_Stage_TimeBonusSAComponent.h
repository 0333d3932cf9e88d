#pragma once

#include "ui_holders/Icon_Stage_TimeBonusSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// One bonus of the idle window's bonus row: its kind's picture and the bonus as text.
class Icon_Stage_TimeBonusSAComponent : public Icon_Stage_TimeBonusSAComponent_Generated {
public:
    static void Reflect(engine::TypeBuilder<Icon_Stage_TimeBonusSAComponent>&) {}
};

}  // namespace game

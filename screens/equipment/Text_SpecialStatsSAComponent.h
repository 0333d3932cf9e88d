#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// One special-ability row of the all-stats window: the label on its own object.
class Text_SpecialStatsSAComponent : public engine::Behaviour {
public:
    void SetText(const std::string& text);

    static void Reflect(engine::TypeBuilder<Text_SpecialStatsSAComponent>&) {}
};

}  // namespace game

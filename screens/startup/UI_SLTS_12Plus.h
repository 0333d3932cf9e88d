#pragma once

#include "ui_holders/UI_SLTS_12Plus_Generated.h"

#include "platform/engine/TypeRegistry.h"

namespace game {

// The age-rating notice; its close button removes it.
class UI_SLTS_12Plus : public UI_SLTS_12Plus_Generated {
public:
    void Init() override;

    static void Reflect(engine::TypeBuilder<UI_SLTS_12Plus>& t);
};

}  // namespace game

/*
 * Declares a window that adds its name, its wiring and its engine type registration to the
 * generated holder, without state of its own.
 */
#pragma once

#include "ui_holders/UI_Expedition_Rule_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The rules text.
class UI_Expedition_Rule : public UI_Expedition_Rule_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_Expedition_Rule;
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_Expedition_Rule>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game

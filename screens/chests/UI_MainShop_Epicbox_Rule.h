/*
 * Declares a window with no state of its own: a name to open and remove it by, and an Init that
 * wires its exits.
 */
#pragma once

#include "ui_holders/UI_MainShop_Epicbox_Rule_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace game {

// The count epic box's rules: static text.
class UI_MainShop_Epicbox_Rule : public UI_MainShop_Epicbox_Rule_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_MainShop_Epicbox_Rule;
    void Init() override;
    static void Reflect(engine::TypeBuilder<UI_MainShop_Epicbox_Rule>& t) { t.Base<UI_WindowBase>(); }
};

}  // namespace game

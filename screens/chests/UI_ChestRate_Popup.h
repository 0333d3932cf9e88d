#pragma once

#include "ui_holders/UI_ChestRate_Popup_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

namespace engine {
class SkeletonGraphic;
}  // namespace engine

namespace game {

// The drop rates of the two chest kinds, as the template has them.
class UI_ChestRate_Popup : public UI_ChestRate_Popup_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_ChestRate_Popup;

    // 0 or 1 the legend rates, any other value the gold rates.
    void Init(int op);
    void Init() override {}

    static void Reflect(engine::TypeBuilder<UI_ChestRate_Popup>& t) { t.Base<UI_WindowBase>(); }

private:
    void Leave();
};

}  // namespace game

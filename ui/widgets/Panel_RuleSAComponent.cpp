/*
 * Connects the close button and the panel's own tap to one shared hide action.
 */
#include "ui/widgets/Panel_RuleSAComponent.h"

#include "ui/extenders/UI_EventExtend.h"

namespace game {

void Panel_RuleSAComponent::Start() {
    // The closure holds this reference, not the component, and tests it at each tap.
    engine::Ref<engine::GameObject> panel(gameObject());
    auto hide = [panel] {
        if (panel) panel->SetActive(false);
    };
    if (Btn_Close_Rule) Btn_Close_Rule->onClick().AddListener(hide);
    if (auto* extend = GetComponent<UI_EventExtend>()) extend->OnClick = [hide](engine::PointerEventData&) { hide(); };
}

ENGINE_REGISTER_TYPE(Panel_RuleSAComponent);

}  // namespace game

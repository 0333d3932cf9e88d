/*
 * Fills the swap panel's references by looking up its children by name.
 */
#include "screens/equipment/ExcahngePanelSAComponent.h"

#include "platform/engine/GameObject.h"
#include "ui/extenders/UI_EventExtend.h"

namespace game {

// A missing child leaves a button or mask reference as it was, while the two plain transforms take
// whatever Find returns.
void ExcahngePanelSAComponent::BindUIComponents() {
    ExchangeItems = transform()->Find("ExchangeItems");
    TempEquipPos = transform()->Find("TempEquipPos");
    if (engine::Transform* t = transform()->Find("SelectArrow1"))
        SelectArrow1 = t->gameObject()->GetComponent<engine::Button>();
    if (engine::Transform* t = transform()->Find("SelectArrow2"))
        SelectArrow2 = t->gameObject()->GetComponent<engine::Button>();
    if (engine::Transform* t = transform()->Find("Bg_ExchangeMask"))
        Bg_ExchangeMask = t->gameObject()->GetComponent<UI_EventExtend>();
}

ENGINE_REGISTER_TYPE(ExcahngePanelSAComponent);

}  // namespace game

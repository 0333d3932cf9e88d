/*
 * Adds one name-bound child to the plane picture cell once the base class has bound its own; a
 * missing child leaves null.
 */
#include "screens/stages/DelegatePlaneItemSAComponent.h"

#include "platform/engine/Transform.h"
#include "screens/stages/PlanePictureCell.h"

namespace game {

void DelegatePlaneItemSAComponent::Awake() {
    PlanePictureCell::Awake();
    engine::Transform* t = transform()->Find("Bg_Cruiseing");
    Bg_Cruiseing = t ? t->gameObject() : nullptr;
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::DelegatePlaneItemSAComponent)

/*
 * Looks up the touch filter on the mask's object once, in Awake; before that, UI_RayIgnore_()
 * gives null.
 */
#include "ui/tutorial/UI_TutorLayer.h"

#include "platform/engine/GameObject.h"

namespace game {

void UI_TutorLayer::Awake() {
    if (MaskLayer_) rayIgnore_ = MaskLayer_->GetComponent<UI_RayIgnore>();
}

void UI_TutorLayer::Reflect(engine::TypeBuilder<UI_TutorLayer>& t) {
    t.Field("MaskLayer_", &UI_TutorLayer::MaskLayer_);
}

ENGINE_REGISTER_TYPE(UI_TutorLayer);

}  // namespace game

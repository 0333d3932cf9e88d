/*
 * Gives the button, when one is assigned, a click listener with an empty body.
 */
#include "ui/widgets/Btn_InfoSAComponent.h"

namespace game {

void Btn_InfoSAComponent::Start() {
    if (SrcType) SrcType->onClick().AddListener([] {});
}

void Btn_InfoSAComponent::Reflect(engine::TypeBuilder<Btn_InfoSAComponent>& t) {
    t.Field("SrcType", &Btn_InfoSAComponent::SrcType);
}

ENGINE_REGISTER_TYPE(Btn_InfoSAComponent);

}  // namespace game

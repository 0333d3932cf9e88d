/*
 * Switches the solid block on or off and reads the state back from that object, so there is no
 * separate flag to keep in step.
 */
#include "screens/social/LadderPass_HollowBlockSAComponent.h"

#include "screens/ScreenControls.h"
#include "ui/UI_WindowBase.h"

namespace game {

void LadderPass_HollowBlockSAComponent::SetShow(bool solid) {
    UI_WindowBase::SetShown(LadderPass_SolidBlock, solid);
}

bool LadderPass_HollowBlockSAComponent::IsSolid() const {
    // A missing block counts as hollow.
    return LadderPass_SolidBlock && LadderPass_SolidBlock->activeSelf();
}

void LadderPass_HollowBlockSAComponent::Reflect(engine::TypeBuilder<LadderPass_HollowBlockSAComponent>& t) {
    t.Base<engine::Behaviour>();
}

ENGINE_REGISTER_TYPE(LadderPass_HollowBlockSAComponent);

}  // namespace game

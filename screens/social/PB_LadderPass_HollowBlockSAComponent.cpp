/*
 * Registers the window's block with the engine under LadderPass_HollowBlockSAComponent as its
 * base, adding no behaviour.
 */
#include "screens/social/PB_LadderPass_HollowBlockSAComponent.h"

namespace game {

void PB_LadderPass_HollowBlockSAComponent::Reflect(engine::TypeBuilder<PB_LadderPass_HollowBlockSAComponent>& t) {
    t.Base<LadderPass_HollowBlockSAComponent>();
}

ENGINE_REGISTER_TYPE(PB_LadderPass_HollowBlockSAComponent);

}  // namespace game

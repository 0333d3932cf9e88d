/*
 * Registers this rules panel with the engine under Panel_RuleSAComponent, adding no behaviour.
 */
#include "screens/social/Panel_Rule_FriendlySAComponent.h"

namespace game {

void Panel_Rule_FriendlySAComponent::Reflect(engine::TypeBuilder<Panel_Rule_FriendlySAComponent>& t) {
    t.Base<Panel_RuleSAComponent>();
}

ENGINE_REGISTER_TYPE(Panel_Rule_FriendlySAComponent);

}  // namespace game

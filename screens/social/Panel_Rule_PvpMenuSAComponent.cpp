/*
 * Registers this rules panel with the engine under Panel_RuleSAComponent, adding no behaviour.
 */
#include "screens/social/Panel_Rule_PvpMenuSAComponent.h"

namespace game {

void Panel_Rule_PvpMenuSAComponent::Reflect(engine::TypeBuilder<Panel_Rule_PvpMenuSAComponent>& t) {
    t.Base<Panel_RuleSAComponent>();
}

ENGINE_REGISTER_TYPE(Panel_Rule_PvpMenuSAComponent);

}  // namespace game

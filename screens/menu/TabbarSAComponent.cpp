/*
 * Registers the strip's holder type with the engine, reflecting no fields.
 */
#include "screens/menu/TabbarSAComponent.h"

namespace game {

void TabbarSAComponent::Reflect(engine::TypeBuilder<TabbarSAComponent>&) {}

ENGINE_REGISTER_TYPE(TabbarSAComponent);

}  // namespace game

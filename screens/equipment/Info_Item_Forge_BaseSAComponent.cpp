/*
 * Makes this component type known to the engine's type registry.
 */
#include "screens/equipment/Info_Item_Forge_BaseSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Info_Item_Forge_BaseSAComponent);

}  // namespace game

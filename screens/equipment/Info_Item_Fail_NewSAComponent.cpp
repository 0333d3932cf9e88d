/*
 * Adds this component to the engine's type registry, nothing more.
 */
#include "screens/equipment/Info_Item_Fail_NewSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Info_Item_Fail_NewSAComponent);

}  // namespace game

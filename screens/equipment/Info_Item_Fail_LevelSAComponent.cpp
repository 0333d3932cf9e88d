/*
 * Registers the failed-forge level row with the engine's type registry.
 */
#include "screens/equipment/Info_Item_Fail_LevelSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Info_Item_Fail_LevelSAComponent);

}  // namespace game

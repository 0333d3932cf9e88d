/*
 * Puts the successful-forge stats row into the engine's type registry.
 */
#include "screens/equipment/Info_Item_Forge_NewSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Info_Item_Forge_NewSAComponent);

}  // namespace game

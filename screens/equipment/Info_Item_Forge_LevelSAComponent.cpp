/*
 * Enters this component in the type registry the engine uses.
 */
#include "screens/equipment/Info_Item_Forge_LevelSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Info_Item_Forge_LevelSAComponent);

}  // namespace game

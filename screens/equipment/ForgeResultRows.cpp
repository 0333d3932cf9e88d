/*
 * Registers the six row types of the forge result window, three for success and three for failure,
 * with the engine.
 */
#include "screens/equipment/ForgeResultRows.h"

namespace game {

ENGINE_REGISTER_TYPE(Info_Item_Forge_LevelSAComponent);
ENGINE_REGISTER_TYPE(Info_Item_Forge_BaseSAComponent);
ENGINE_REGISTER_TYPE(Info_Item_Forge_NewSAComponent);
ENGINE_REGISTER_TYPE(Info_Item_Fail_LevelSAComponent);
ENGINE_REGISTER_TYPE(Info_Item_Fail_BaseSAComponent);
ENGINE_REGISTER_TYPE(Info_Item_Fail_NewSAComponent);

}  // namespace game

/*
 * Registers the failure window's base stats row with the engine.
 */
#include "screens/equipment/Info_Item_Fail_BaseSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Info_Item_Fail_BaseSAComponent);

}  // namespace game

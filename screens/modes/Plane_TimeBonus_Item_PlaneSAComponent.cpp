/*
 * Registers the plane bonus row's type with the engine, nothing more.
 */
#include "screens/modes/Plane_TimeBonus_Item_PlaneSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Plane_TimeBonus_Item_PlaneSAComponent);

}  // namespace game

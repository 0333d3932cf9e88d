/*
 * Registers Bg_Skill_Item_PauseSAComponent with the engine and adds no logic.
 */
#include "screens/battle/Bg_Skill_Item_PauseSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_Skill_Item_PauseSAComponent);

}  // namespace game

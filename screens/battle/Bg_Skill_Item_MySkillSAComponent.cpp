/*
 * Registers Bg_Skill_Item_MySkillSAComponent with the engine and adds no logic.
 */
#include "screens/battle/Bg_Skill_Item_MySkillSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_Skill_Item_MySkillSAComponent);

}  // namespace game

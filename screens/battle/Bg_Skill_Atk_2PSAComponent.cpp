/*
 * Registers Bg_Skill_Atk_2PSAComponent with the engine and adds no logic.
 */
#include "screens/battle/Bg_Skill_Atk_2PSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_Skill_Atk_2PSAComponent);

}  // namespace game

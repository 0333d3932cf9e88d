/*
 * Registers Bg_Skill_Atk_1PSAComponent with the engine and adds no logic.
 */
#include "screens/battle/Bg_Skill_Atk_1PSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_Skill_Atk_1PSAComponent);

}  // namespace game

/*
 * Registers Bg_Skill_Atk_TipsSAComponent with the engine and adds no logic.
 */
#include "screens/battle/Bg_Skill_Atk_TipsSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_Skill_Atk_TipsSAComponent);

}  // namespace game

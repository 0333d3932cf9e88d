/*
 * Registers the cell with the engine under its own type.
 */
#include "screens/stages/Bg_SkillUnlocked_ItemSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_SkillUnlocked_ItemSAComponent);

}  // namespace game

/*
 * Registers the cell with the engine under its own type.
 */
#include "screens/stages/Bg_NewSkill_ItemSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_NewSkill_ItemSAComponent);

}  // namespace game

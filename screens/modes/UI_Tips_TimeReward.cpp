/*
 * Registers the confirmation window's type with the engine's type registry.
 */
#include "screens/modes/UI_Tips_TimeReward.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_Tips_TimeReward);

}  // namespace game

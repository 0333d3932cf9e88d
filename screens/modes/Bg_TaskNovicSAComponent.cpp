/*
 * Registers the newcomer task row with the engine's type registry.
 */
#include "screens/modes/Bg_TaskNovicSAComponent.h"

namespace game {

ENGINE_REGISTER_TYPE(Bg_TaskNovicSAComponent);

}  // namespace game

/*
 * Registers the task window's type with the engine; nothing else happens here.
 */
#include "screens/modes/UI_TaskNovice.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_TaskNovice);

}  // namespace game

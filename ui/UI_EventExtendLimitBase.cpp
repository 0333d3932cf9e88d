/*
 * Registers UI_EventExtendLimitBase with the engine's type system at this spot.
 */
#include "ui/UI_EventExtendLimitBase.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_EventExtendLimitBase);

}  // namespace game

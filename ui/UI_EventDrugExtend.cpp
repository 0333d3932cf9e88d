/*
 * Registers UI_EventDrugExtend with the engine's type system at this spot.
 */
#include "ui/UI_EventDrugExtend.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_EventDrugExtend);

}  // namespace game

/*
 * Registers UI_EventDrugExtend as an engine type; its handlers are in the header.
 */
#include "ui/extenders/UI_EventDrugExtend.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_EventDrugExtend);

}  // namespace game

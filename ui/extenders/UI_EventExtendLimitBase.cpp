/*
 * Registers the base gate, which lets everything through unless a subclass overrides IsApply.
 */
#include "ui/extenders/UI_EventExtendLimitBase.h"

namespace game {

ENGINE_REGISTER_TYPE(UI_EventExtendLimitBase);

}  // namespace game

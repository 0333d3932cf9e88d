/*
 * Registers SpecialGiftSAComponent with the engine's type registry; the class body is defined
 * whole in its header.
 */
#include "screens/offers/SpecialGiftSAComponent.h"

#include "controller/GameManager.h"
#include "online/BackEnd.h"
#include "screens/ScreenControls.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ENGINE_REGISTER_TYPE(SpecialGiftSAComponent);

}  // namespace game

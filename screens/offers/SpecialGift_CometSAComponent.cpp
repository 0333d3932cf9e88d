/*
 * Registers SpecialGift_CometSAComponent with the engine's type registry; its look and reflection
 * sit inline in the header.
 */
#include "screens/offers/SpecialGift_CometSAComponent.h"

#include "controller/GameManager.h"
#include "online/BackEnd.h"
#include "screens/ScreenControls.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ENGINE_REGISTER_TYPE(SpecialGift_CometSAComponent);

}  // namespace game

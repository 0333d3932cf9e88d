/*
 * Registers the lantern pack button with the engine; the little it adds to the holiday pack button
 * is defined inline in its class.
 */
#include "screens/offers/Btn_BuyLantern_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/BaseItemView.h"
#include "online/BackEnd.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

ENGINE_REGISTER_TYPE(Btn_BuyLantern_ItemSAComponent);

}  // namespace game

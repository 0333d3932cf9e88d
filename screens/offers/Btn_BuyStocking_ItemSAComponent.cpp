/*
 * Registers the stocking pack button and ends its refresh subscription when it is destroyed.
 */
#include "screens/offers/Btn_BuyStocking_ItemSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/BaseItemView.h"
#include "online/BackEnd.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Btn_BuyStocking_ItemSAComponent::OnDestroy() {
    // This override hides the base's teardown, so it has to be called here explicitly.
    HolidayPackButton::OnDestroy();
    // Subscriptions are dropped by object, the same key they are registered under.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(Btn_BuyStocking_ItemSAComponent);

}  // namespace game

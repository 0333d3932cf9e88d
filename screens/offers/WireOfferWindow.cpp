#include "screens/offers/WireOfferWindow.h"

#include "controller/GameManager.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void WireOfferWindow(engine::GameObject& window, engine::Button* close, UI_EventExtend* panel,
                     std::function<void()> leave, std::function<void(const std::string&)> onResult) {
    if (close) close->onClick().AddListener(leave);
    if (panel) panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
    if (BackKeyControl* back = BackKeyControl::GetInstance()) back->registUIWindow(&window, leave);
    if (!onResult) return;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(&window, std::move(onResult), RefreshGroups::kPaymentResultWithPayload);
}

}  // namespace game

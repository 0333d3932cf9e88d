/*
 * Gives windows one shared way to register with the back key, close and leave. A window calls
 * RegisterBack when it opens and LeaveBack when it is destroyed, as both entries are keyed by its
 * game object.
 */
#include "screens/offers/LackShopExits.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/OpenWindow.h"
#include "screens/ScreenControls.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <functional>
#include <utility>

namespace game {

namespace LackShopExits {

// Closing by the window's own way: the back-key gate first, then the window.
void CloseByGate(UI_WindowBase& window) {
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = false;
    window.Close(true);
}

void RegisterBack(UI_WindowBase& window, std::function<void()> close) {
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(window.gameObject(), std::move(close));
}

void LeaveBack(UI_WindowBase& window) {
    // Asks IsInstantiated first, so teardown only reaches singletons that already exist.
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(window.gameObject());
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(window.gameObject());
}

}  // namespace LackShopExits

}  // namespace game

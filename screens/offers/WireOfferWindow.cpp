/*
 * Connects an offer window's close button and panel to one leave action, skipping either if null;
 * each handler keeps its own copy.
 */
#include "screens/offers/WireOfferWindow.h"

#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "ui/extenders/UI_EventExtend.h"

namespace game {

void WireOfferWindow(engine::Button* close, UI_EventExtend* panel, const std::function<void()>& leave) {
    if (close) close->onClick().AddListener(leave);
    if (panel) panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
}

}  // namespace game

/*
 * Raises the kExpRewards_Info_Hide refresh group once when a drag begins, and does nothing while
 * no UI_Manager exists.
 */
#include "ui/widgets/TaskScrollRectDrag.h"

#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

namespace game {

void TaskScrollRectDrag::OnBeginDrag(engine::PointerEventData& /*e*/) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", RefreshGroups::kExpRewards_Info_Hide);
}

ENGINE_REGISTER_TYPE(TaskScrollRectDrag);

}  // namespace game

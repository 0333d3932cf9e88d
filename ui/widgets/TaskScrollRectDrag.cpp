#include "ui/widgets/TaskScrollRectDrag.h"

#include "ui/UI_Manager.h"

namespace game {

void TaskScrollRectDrag::OnBeginDrag(engine::PointerEventData& /*e*/) {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", "ExpRewards_Info_Hide");
}

ENGINE_REGISTER_TYPE(TaskScrollRectDrag);

}  // namespace game

#include "model/links/IUI_GetNewPlane.h"

#include "ui/UI_Manager.h"

namespace game {

bool IUI_GetNewPlane::Open(PlayerPlaneData& planeData) {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return false;
    auto* window = ui->CreateAndAddWindowByName<engine::GameObject>("UI_GetNewPlane", "PopUp",
                                                                    UI_Manager::UIAddType::eSuperposition);
    if (!window) return false;
    if (auto* shown = window->GetComponent<IUI_GetNewPlane>()) shown->InitWithData(planeData);
    return true;
}

}  // namespace game

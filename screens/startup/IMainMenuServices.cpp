/*
 * Gives the neutral answers that need a return value, each noting its call first.
 */
#include "screens/startup/IMainMenuServices.h"

#include "platform/engine/Log.h"

namespace game {

void NeutralMainMenuServices::Note(const char* call) {
    // insert reports true only for a name not yet in the set, so a call repeated every frame logs
    // once.
    if (noted_.insert(call).second) engine::Log::Debug(std::string("UI_MainMenu: ") + call + " is not built yet");
}

std::string NeutralMainMenuServices::Country() {
    Note("GameManager.Country");
    return {};
}

bool NeutralMainMenuServices::IsPayedByChargeType(int) {
    Note("GameRunningData.IsPayedByChargeType");
    return false;
}

bool NeutralMainMenuServices::AutoPopNewComerSign() {
    Note("Page_PlaySAComponent.AutoPopNewComerSign");
    return false;
}

}  // namespace game

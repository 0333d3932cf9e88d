/*
 * Wires the close button and the back key of the rules window to the same dismissal.
 */
#include "screens/modes/UI_Expedition_Rule.h"

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "screens/modes/ExpeditionShared.h"

namespace game {

namespace {

// A button missing from the layout is skipped, so the rest of Init still runs.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

}  // namespace

void UI_Expedition_Rule::Init() {
    Bind(Btn_Close, [this] { CloseRefusingClicks(); });
    RegisterBackKey([this] { CloseRefusingClicks(); });
}

ENGINE_REGISTER_TYPE(UI_Expedition_Rule);

}  // namespace game

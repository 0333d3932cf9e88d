#pragma once

#include "platform/ui/Button.h"

#include <functional>
#include <string>

namespace game {

class UI_EventExtend;

// An offer window's ways out: its close button, a tap on the dimmed panel outside and the back key all run
// `leave`; `onResult` (when set) hears the purchase results while the window lives.
void WireOfferWindow(engine::GameObject& window, engine::Button* close, UI_EventExtend* panel,
                     std::function<void()> leave, std::function<void(const std::string&)> onResult);

}  // namespace game

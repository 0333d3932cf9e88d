#pragma once

#include "platform/ui/Button.h"

#include <functional>

namespace game {

class UI_EventExtend;

// An offer window's ways out: its close button and a tap on the dimmed panel outside run `leave`. The window
// gives the back key the same `leave` (RegisterBackKey).
void WireOfferWindow(engine::Button* close, UI_EventExtend* panel, const std::function<void()>& leave);

}  // namespace game

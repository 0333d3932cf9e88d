#pragma once

#include <functional>

namespace game {

class UI_WindowBase;

// The lack shops' ways out: the back key and closing through its gate.
namespace LackShopExits {

// Closing by the window's own way: the back-key gate first, then the window.
void CloseByGate(UI_WindowBase& window);

void RegisterBack(UI_WindowBase& window, std::function<void()> close);

void LeaveBack(UI_WindowBase& window);

}  // namespace LackShopExits

}  // namespace game

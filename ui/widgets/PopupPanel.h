#pragma once

#include <functional>

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UI_EventExtend;

// A window's rule or detail panel: a hidden one fades in (0.2 s) while its popup scales up with a back ease
// (0.25 s); a shown one fades out (0.3 s) while the popup scales down, and is hidden at the end. The panel's tap and
// its close button stay off until the longer of the two ends, when `done` runs (not once `owner` is gone).
void TogglePopupPanel(UI_EventExtend& panel, engine::Transform& popup, engine::Button* close, engine::GameObject& owner,
                      std::function<void()> done);

}  // namespace game

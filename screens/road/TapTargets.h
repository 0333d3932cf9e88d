#pragma once

#include "platform/engine/Vector2.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// Where an input script's named tap lands: the centre of the active UI object so named (or at that path), when
// it is on screen; nothing otherwise.
std::optional<engine::Vector2> TapTargetOf(const std::string& nameOrPath);
// The screen point at the centre of `rect`'s rectangle.
engine::Vector2 ScreenCentreOf(const engine::RectTransform& rect);
// Why a touch at `p` would not reach `target` (off screen, or the object it lands on); empty when it would.
std::string TouchMisses(engine::Vector2 p, const engine::GameObject& target);
// Makes the input script's named taps land there.
void InstallTapTargets();

}  // namespace game

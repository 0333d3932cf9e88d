#pragma once

#include "platform/engine/Vector2.h"

#include <optional>
#include <string>

namespace game {

// Where an input script's named tap lands: the centre of the active UI object so named (or at that path), when
// it is on screen; nothing otherwise.
std::optional<engine::Vector2> TapTargetOf(const std::string& nameOrPath);
// Makes the input script's named taps land there.
void InstallTapTargets();

}  // namespace game

#pragma once

#include "platform/engine/Ref.h"

#include <functional>

namespace engine {
class Button;
}

namespace game {

class Panel_RuleSAComponent;

// A window's rules panel, shown by its help button, hides itself by its close button and by a tap anywhere on it.
void ExpectRulesCloseThemselves(const engine::Ref<engine::Button>& help,
                                const engine::Ref<Panel_RuleSAComponent>& panel,
                                const std::function<void()>& nextFrame);

}  // namespace game

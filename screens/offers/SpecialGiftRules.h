#pragma once

#include "platform/engine/TypeRegistry.h"

#include <functional>
#include <string>

namespace game {

namespace SpecialGiftRules {

bool IsSpecialGiftOneOrTwo(int kind);

void OnPayment(engine::GameObject* owner, std::function<void(const std::string&)> handler);

}  // namespace SpecialGiftRules

}  // namespace game

#pragma once

namespace game {

namespace SpecialGiftRules {

bool IsSpecialGiftOneOrTwo(int kind);

}  // namespace SpecialGiftRules

}  // namespace game

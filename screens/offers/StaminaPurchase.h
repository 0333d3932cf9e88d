#pragma once

namespace game {

namespace StaminaPurchase {

inline constexpr int kItemDiamond = 5;

}  // namespace StaminaPurchase

}  // namespace game

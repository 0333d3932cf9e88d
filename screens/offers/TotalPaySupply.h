#pragma once

#include <memory>

namespace game {

class ChargePointInfo;

namespace TotalPaySupply {

inline constexpr int kSupplyGold = 1;

std::shared_ptr<ChargePointInfo> SupplyGold();

// The supply's price text with `amount` in place of its number.
std::string PriceWith(const std::string& amount);

}  // namespace TotalPaySupply

}  // namespace game

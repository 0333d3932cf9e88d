#pragma once

#include <memory>
#include <string>

namespace game {

class ChargePointInfo;

namespace TotalPaySupply {

std::shared_ptr<ChargePointInfo> SupplyGold();

// The supply's price text with `amount` in place of its number.
std::string PriceWith(const std::string& amount);

}  // namespace TotalPaySupply

}  // namespace game

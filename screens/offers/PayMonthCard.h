#pragma once

#include <memory>

namespace game {

class ChargePointInfo;

// A month card's purchase: a payload of its diamonds through the offer helper.
bool PayMonthCard(const std::shared_ptr<ChargePointInfo>& product, int diamonds);

}  // namespace game

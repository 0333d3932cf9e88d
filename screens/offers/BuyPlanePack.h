#pragma once

namespace game {

class ChargePointInfo;

// The purchase of a plane pack: its rewards by the direct builder, paid with its pay id.
bool BuyPlanePack(const ChargePointInfo* product);

}  // namespace game

#pragma once

#include "screens/links/OfferWindows.h"

namespace game {

// The purchase of a plane pack: its rewards by the direct builder, paid with its pay id.
bool BuyPlanePack(const ChargePointInfo* product);

}  // namespace game

#pragma once

#include "model/records/PayRewardData.h"

#include <cstdint>

namespace game {

// One tier of the cumulative-spending event: its rewards and its threshold in cents of the store's currency.
struct TotalPayTier {
    PayRewardData data;
    std::int64_t thresholdCents = 0;
};

}  // namespace game

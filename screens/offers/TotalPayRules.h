#pragma once

#include "screens/offers/TotalPayTier.h"

#include <cstdint>
#include <string>
#include <vector>

class TotalPay;

namespace game {

// What the window draws from the sum: tiers, progress-bar segments and fill, all in cents.
class TotalPayRules {
public:
    // The thresholds scale with the local price of the gold supply (kind 1) against 0.99, to the cent.
    static std::int64_t ThresholdCents(float tableDollars, std::int64_t supplyGoldCents);
    static std::vector<TotalPayTier> Tiers(const TotalPay& event, std::int64_t supplyGoldCents);
    // 70 for the first tier, then 129 + 104 × ((rewards of the tier before − 1) / 3).
    static std::vector<float> Segments(const std::vector<TotalPayTier>& tiers);
    // The bar's value (0–1) and the next tier's index (-1 when every tier is reached or nothing is spent).
    static float Fill(const std::vector<TotalPayTier>& tiers, const std::vector<float>& segments, std::int64_t sum,
                      int* nextTier);
    // "12.30": a cent amount as the text that goes into a store price.
    static std::string Amount(std::int64_t cents, bool twoDecimals);
};

}  // namespace game

#pragma once

#include "screens/offers/GiftRewardList.h"

#include <cstdint>

class KAC;

namespace game {

// The daily supply's rule: three claims a day one after another, then one every five minutes, no daily limit.
namespace DailySupply {
constexpr std::int64_t kWaitMs = 300000;
constexpr int kDiamonds = 30;
bool IsReady();
std::int64_t NowMs();
GiftRewardList RewardsOf(const KAC& kac);
}  // namespace DailySupply

}  // namespace game

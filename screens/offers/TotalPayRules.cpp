/*
 * Turns a cumulative-spending event into tiers with local thresholds, and a spent sum into the
 * fill of a progress bar. Tiers runs first; Segments takes its list, and Fill takes both lists
 * plus the sum. Segment i is the stretch of bar that ends at tier i, so the two lists must keep
 * the same order. No state is kept between calls.
 */
#include "screens/offers/TotalPayRules.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/GameDataTables.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "model/records/Cents.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/TotalPayTier.h"
#include "screens/offers/UI_OfferGift_Custom.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/PopupPanel.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

constexpr float kFirstSegment = 70;

constexpr float kSegment = 129;

// Added for each line of rewards after the first in the tier before.
constexpr float kSegmentPerLine = 104;

}  // namespace

// Scales by the ratio of the local supply price to 99 cents. A table value of 10 with a supply
// price of 199 gives 10 × 199 / 99 = 20.10, so 2010 cents.
std::int64_t TotalPayRules::ThresholdCents(float tableDollars, std::int64_t supplyGoldCents) {
    return Cents::Of(static_cast<double>(tableDollars) * static_cast<double>(supplyGoldCents) / 99.0);
}

std::vector<TotalPayTier> TotalPayRules::Tiers(const TotalPay& event, std::int64_t supplyGoldCents) {
    std::vector<TotalPayTier> tiers;
    try {
        const VornGameData vorn = BaseItemData::GetVornData();
        const int rows = vorn.GetGameDataCount(VornGameDataId::GD_TYPE_Topup_Award);
        const float rate = static_cast<float>(static_cast<double>(supplyGoldCents) / 99.0);
        // Stops at the shorter of the table and the event's reward list, since a tier needs an
        // entry from both.
        for (int i = 0; i < rows && i < event.totalpayrewards_size(); ++i) {
            TotalPayTier& tier = tiers.emplace_back();
            tier.data.Init(i, event.totalpayrewards(i), rate);
            const float dollars = vorn.GetGameDataFloat(VornGameDataId::GD_TYPE_Topup_Award, i,
                                                        VornGameDataId::GD_ID_Topup_Award_Pay_Float);
            tier.thresholdCents = ThresholdCents(dollars, supplyGoldCents);
        }
    } catch (const std::exception& e) {
        // A failed table read is only logged; the caller gets the list as built so far, which may
        // be empty.
        engine::Log::Warningf("TotalPay: table 63 cannot be read: {}", e.what());
    }
    return tiers;
}

std::vector<float> TotalPayRules::Segments(const std::vector<TotalPayTier>& tiers) {
    std::vector<float> segments;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (i == 0) {
            segments.push_back(kFirstSegment);
            continue;
        }
        // A segment is sized by the rewards of the tier before it. With 3 rewards there is no
        // extra line and the length is 129; with 4 it is 129 + 104 = 233; with 7 it is 337. An
        // empty list counts as one reward.
        const int n = std::max<int>(1, static_cast<int>(tiers[i - 1].data.mAwardList_.size()));
        const int extraLines = (n - 1) / 3;  // three rewards to a line
        segments.push_back(kSegment + kSegmentPerLine * static_cast<float>(extraLines));
    }
    return segments;
}

// Adds the full share of each reached tier, then a linear part of the first unreached one. With
// thresholds 100 and 300, segments 70 and 129 and a sum of 200, the value is (70 + 0.5 × 129) /
// 199, about 0.68, and nextTier is 1.
float TotalPayRules::Fill(const std::vector<TotalPayTier>& tiers, const std::vector<float>& segments, std::int64_t sum,
                          int* nextTier) {
    if (nextTier) *nextTier = -1;
    float height = 0;
    for (const float s : segments) height += s;
    // Without any length there is nothing to divide by; nextTier has already been set to -1.
    if (height <= 0) return 0;
    float value = 0;
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < tiers.size() && i < segments.size(); ++i) {
        const std::int64_t threshold = tiers[i].thresholdCents;
        if (sum >= threshold) {
            value += segments[i] / height;
            previous = threshold;
            continue;
        }
        if (sum > 0) {
            if (nextTier) *nextTier = static_cast<int>(i);
            // The divisor is above zero here: sum is at least previous and below threshold.
            const double part = static_cast<double>(sum - previous) / static_cast<double>(threshold - previous);
            value += static_cast<float>(part) * segments[i] / height;
        }
        break;
    }
    // Adding up float shares can land slightly above 1.
    return std::clamp(value, 0.0f, 1.0f);
}

std::string TotalPayRules::Amount(std::int64_t cents, bool twoDecimals) {
    if (!twoDecimals) return Cents::Text(cents);
    // The sign is split off first, because -5 / 100 is 0 and would lose it; -5 becomes "-0.05".
    const std::int64_t whole = std::llabs(cents);
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", whole / 100, whole % 100);
}

}  // namespace game

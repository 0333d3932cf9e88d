#pragma once

#include "ui_holders/UI_OfferGift_TotalPay_Generated.h"

#include "model/records/PayRewardData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TotalPay;

namespace game {

class ChargePointInfo;

// One tier of the cumulative-spending event: its rewards and its threshold in cents of the store's currency.
struct TotalPayTier {
    PayRewardData data;
    std::int64_t thresholdCents = 0;
};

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

// A tier row: threshold, rewards, the claim.
class Bg_TotalPay_UnclaimedSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<TotalPayTier> mData;
    std::vector<engine::Ref<engine::GameObject>> mRewardItems;
    std::string mBoxAnimation;

    void InitUI();
    void RefreshStatus(bool animate);
    // Stores the tier's rewards at once and marks it claimed; the dialog only shows them 1.5 s later.
    bool Claim();
    bool IsReached() const;
    bool IsClaimed() const;

    static void Reflect(engine::TypeBuilder<Bg_TotalPay_UnclaimedSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayBox(const char* name, bool loop, const char* then);
};

// The cumulative-spending window: the sum, the bar over the tiers, the next amount, the countdown and the rules.
class UI_OfferGift_TotalPay : public UI_OfferGift_TotalPay_Generated {
public:
    static constexpr const char* kName = "UI_OfferGift_TotalPay";
    static constexpr float kRewardDialogDelay = 1.5f;

    std::vector<std::shared_ptr<TotalPayTier>> mPayRewardDataList;
    bool isRuleAct = false;
    std::string mTimeStr;
    std::int64_t mEndTime = 0;
    float mTimeInterval = 1.0f;
    std::vector<engine::Ref<Bg_TotalPay_UnclaimedSAComponent>> mRows;

    void Init() override;
    void InitBtnListener();
    void InitRewardsData();
    void InitPayItems();
    void OprateRuleDes();
    void Leave();
    static std::string GetTimeStr(std::int64_t seconds);

    static void Reflect(engine::TypeBuilder<UI_OfferGift_TotalPay>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Update() override;

private:
    void ToggleRule();
};

}  // namespace game

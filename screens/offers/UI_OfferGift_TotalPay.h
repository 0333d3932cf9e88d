/*
 * Keeps the tiers, the rows made from them and the countdown state that Init sets up and Update
 * runs down.
 */
#pragma once

#include "ui_holders/UI_OfferGift_TotalPay_Generated.h"

#include "screens/offers/Bg_TotalPay_UnclaimedSAComponent.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The cumulative-spending window: the sum, the bar over the tiers, the next amount, the countdown and the rules.
class UI_OfferGift_TotalPay : public UI_OfferGift_TotalPay_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_TotalPay;
    static constexpr float kRewardDialogDelay = 1.5f;

    // In display order; each entry is shared with the row that shows it.
    std::vector<std::shared_ptr<TotalPayTier>> mPayRewardDataList;
    // True while the rule panel is opening or closing; toggles and the back key are ignored
    // meanwhile.
    bool isRuleAct = false;
    std::string mTimeStr;
    // End in server seconds; 0 without event data, -1 once expired.
    std::int64_t mEndTime = 0;
    // Starts at a full second so the first frames already draw the time.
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

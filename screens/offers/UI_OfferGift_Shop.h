#pragma once

#include "ui_holders/UI_OfferGift_Shop_Generated.h"

#include "controller/services/RewardedVideo.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>

namespace game {

class BaseItemData;

// The daily supply (30 diamonds and the day's item, for a video or a movie ticket) and the day's gift packs.
class UI_OfferGift_Shop : public UI_OfferGift_Shop_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_Shop;
    static constexpr int kMaxSortingOrder = 50;
    static constexpr int kNextSortingOrder = 62;

    std::shared_ptr<BaseItemData> mVariableDailySupplyData;
    std::string mDailyRewardCountDownFormatStr;

    void Init() override;
    void Update() override;
    void InitDailySupply();
    void InitDailyGift();
    void RefreshVideoAdShow();
    void UpdateDailySupplyUI();
    void UpdateVideoSupplyItem();
    void Claim();
    // Marks the claim and grants it in one step.
    void GetVideoRewards();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_Shop>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void OnPaymentPayload(const std::string& payload) override;
    void CloseWindow();
    RewardedVideo video_;
    std::string shownWait_;
    bool built_ = false;
    bool closed_ = false;
};

}  // namespace game

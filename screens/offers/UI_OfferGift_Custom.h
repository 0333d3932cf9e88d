#pragma once

#include "ui_holders/UI_OfferGift_Custom_Generated.h"

#include "screens/offers/CustomGiftSAComponent.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The custom gift offer: three rows and the countdown to the offer's end.
class UI_OfferGift_Custom : public UI_OfferGift_Custom_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_Custom;

    std::uint64_t mEndTime_ = 0;
    std::string mTimeStr_;
    std::vector<engine::Ref<CustomGiftSAComponent>> mList;
    float mTimeInterval = 1.0f;

    void Init() override;
    void Leave();
    // The countdown text of a number of seconds: the two largest units of show texts 23–26.
    static std::string TimeText(std::int64_t seconds);

    static void Reflect(engine::TypeBuilder<UI_OfferGift_Custom>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnPaymentPayload(const std::string& payload) override;
    void Update() override;
};

}  // namespace game

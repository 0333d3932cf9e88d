#pragma once

#include "ui_holders/UI_SpecialGift_Popup_Generated.h"

#include "screens/links/IUI_SpecialGift_Popup.h"
#include "screens/offers/GiftRewardList.h"
#include "ui/WindowNames.h"

#include <memory>

class KAC;

namespace game {

class ChargePointInfo;

// The special gift's pop-up: the pack or the store product, its rewards, one purchase; closes on kinds 25 and 26.
class UI_SpecialGift_Popup : public UI_SpecialGift_Popup_Generated, public IUI_SpecialGift_Popup {
public:
    static constexpr const char* kName = WindowNames::kUI_SpecialGift_Popup;

    std::shared_ptr<KAC> mKac_;
    std::shared_ptr<ChargePointInfo> mChargeData;
    GiftRewardList mRewardList;

    void InitWithKAC(const KAC& kac) override;
    void InitWithChargeInfo(const ChargePointInfo& product) override;
    void Init() override;
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_SpecialGift_Popup>& t) { t.Base<UI_WindowBase>(); }

private:
    void OnPaymentPayload(const std::string& payload) override;
};

}  // namespace game

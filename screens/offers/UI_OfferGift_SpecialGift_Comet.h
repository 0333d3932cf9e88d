#pragma once

#include "ui_holders/UI_OfferGift_SpecialGift_Comet_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "screens/links/IUI_OfferGift_SpecialGift.h"
#include "screens/offers/GiftRewardList.h"
#include "ui/WindowNames.h"

#include <memory>
#include <string>

class KAC;

namespace game {

class ChargePointInfo;

// The special gift in the comet look. Opened by the player's tap or by the menu; its purchase of kind 25 or 26
// ends a running come-back supply.
class UI_OfferGift_SpecialGift_Comet : public UI_OfferGift_SpecialGift_Comet_Generated,
                                       public IUI_OfferGift_SpecialGift {
public:
    static constexpr const char* kName = WindowNames::kUI_OfferGift_SpecialGift_Comet;

    std::shared_ptr<KAC> mKac_;
    std::shared_ptr<ChargePointInfo> mChargeData;
    GiftRewardList mRewardList;
    bool IsClickOpen = false;

    void InitWithKAC(const KAC& kac, bool isClick) override;
    void Init() override;
    // Close button, outside tap and back key: the panel-closing interstitial follows.
    void Leave();

    static void Reflect(engine::TypeBuilder<UI_OfferGift_SpecialGift_Comet>& t) { t.Base<UI_WindowBase>(); }

protected:
    void OnDestroy() override;

private:
    void OnPaymentPayload(const std::string& argument) override;
};

}  // namespace game

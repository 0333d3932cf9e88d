/*
 * Presents one product with its rewards and sells it. Either InitWithKAC or InitWithChargeInfo has
 * to fill mChargeData and mRewardList before Init, which draws from both. A payment result closes
 * the window by its kind alone, whichever screen started the purchase.
 */
#include "screens/offers/UI_SpecialGift_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/AdvertisementHelper.h"
#include "framework/sdk/NimboSdk.h"
#include "model/records/ChargePointInfo.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/offers/GiftPackRewards.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/SpecialGiftRules.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/UI_Manager.h"

namespace game {

// Keeps its own copy of the pack, so the caller's object need not outlive the call.
void UI_SpecialGift_Popup::InitWithKAC(const KAC& kac) {
    mKac_ = std::make_shared<KAC>(kac);
    GiftPackRewards made = GiftPackRewards::Of(kac, true);
    mChargeData = std::move(made.product);
    mRewardList = std::move(made.rewards);
}

// Prefers the record found by pay ID and copies the argument only when the lookup fails. Rewards
// are then read from the chosen record, so price and contents come from the same place.
void UI_SpecialGift_Popup::InitWithChargeInfo(const ChargePointInfo& product) {
    mChargeData = OfferPayment::ProductOfPayId(product.payID);
    if (!mChargeData) mChargeData = std::make_shared<ChargePointInfo>(product);
    mRewardList = mChargeData->rewards;
}

void UI_SpecialGift_Popup::Init() {
    if (mChargeData && Text_Title) Text_Title->SetText(mChargeData->name());
    // Fill both lays out the reward items and returns the localisation key for the description, so
    // it has to run before Text_Desc is set.
    const std::string desc =
        GiftStrip::Fill(SpecialGiftPopup_ItemSAComponent.get(), Img_Plus ? Img_Plus->gameObject() : nullptr,
                        mRewardList, GiftStrip::Mode::Alternating, false, -1);
    if (Text_Desc) Text_Desc->SetText(Localizer::Get(desc));
    OfferPayment::ShowPrices(mChargeData.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { GiftPackRewards::Buy(mChargeData.get(), mRewardList); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    ListenForPaymentPayloads();
}

void UI_SpecialGift_Popup::OnPaymentPayload(const std::string& argument) {
    if (SpecialGiftRules::IsSpecialGiftOneOrTwo(OfferPayment::ChargeTypeOf(argument))) Leave();
}

void UI_SpecialGift_Popup::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_SpecialGift_Popup);

}  // namespace game

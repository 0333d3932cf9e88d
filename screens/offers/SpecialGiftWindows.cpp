/*
 * Runs three gift windows: two that sell a pack and one that hosts an object handed to it. In the
 * selling windows an InitWith method stores the product and rewards first, and Init then draws
 * them and wires the buttons. Buying goes through GiftPackRewards::Buy, and the outcome arrives
 * later as a payment event whose charge kind decides whether the window closes. Kinds 25 and 26
 * close the selling windows, while the host window closes on 26 alone.
 */
#include "screens/offers/SpecialGiftWindows.h"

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
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"

namespace game {

namespace {

bool IsSpecialGiftOneOrTwo(int kind) {
    return kind == 25 || kind == 26;
}

// Subscribes under the owner's game object. With no UI_Manager nothing is registered and the
// handler is dropped.
void OnPayment(engine::GameObject* owner, std::function<void(const std::string&)> handler) {
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(owner, std::move(handler), "PaymentResultWithPayload");
}

}  // namespace

// Keeps its own copy of the pack, so the window does not depend on the caller's object staying
// alive.
void UI_SpecialGift_Popup::InitWithKAC(const KAC& kac) {
    mKac_ = std::make_shared<KAC>(kac);
    GiftPackRewards made = GiftPackRewards::Of(kac, true);
    mChargeData = std::move(made.product);
    mRewardList = std::move(made.rewards);
}

void UI_SpecialGift_Popup::InitWithChargeInfo(const ChargePointInfo& product) {
    mChargeData = OfferPayment::ProductOfPayId(product.payID);
    // A pay id without a product falls back to a copy of the given record, so mChargeData is set
    // when its rewards are read next.
    if (!mChargeData) mChargeData = std::make_shared<ChargePointInfo>(product);
    mRewardList = mChargeData->rewards;
}

// Reads what an InitWith method stored, so it must run after one of them. The buy handler looks at
// mChargeData and mRewardList at click time, not when it is wired.
void UI_SpecialGift_Popup::Init() {
    if (mChargeData && Text_Title) Text_Title->SetText(mChargeData->name());
    const std::string desc =
        GiftStrip::Fill(SpecialGiftPopup_ItemSAComponent.get(), Img_Plus ? Img_Plus->gameObject() : nullptr,
                        mRewardList, GiftStrip::Mode::Alternating, false, -1);
    if (Text_Desc) Text_Desc->SetText(Localizer::Get(desc));
    OfferPayment::ShowPrices(mChargeData.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { GiftPackRewards::Buy(mChargeData.get(), mRewardList); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    OnPayment(gameObject(), [this](const std::string& argument) {
        if (IsSpecialGiftOneOrTwo(OfferPayment::ChargeTypeOf(argument))) Leave();
    });
}

void UI_SpecialGift_Popup::Leave() {
    CloseRefusingClicks();
}

void UI_OfferGift_SpecialGift_Comet::InitWithKAC(const KAC& kac, bool isClick) {
    mKac_ = std::make_shared<KAC>(kac);
    IsClickOpen = isClick;
    GiftPackRewards made = GiftPackRewards::Of(kac, true);
    mChargeData = std::move(made.product);
    mRewardList = std::move(made.rewards);
}

// Draws the stored pack and leaves closing, back and payment wiring to WireOfferWindow. A window
// not opened by a click also reports that it was shown.
void UI_OfferGift_SpecialGift_Comet::Init() {
    if (!IsClickOpen) NimboSdk::Instance().TrackEvent("ShowGameGift", "text,discountpack_initiative");
    const std::string desc = GiftStrip::Fill(SpecialGiftCometPopup_ItemSAComponent.get(), nullptr, mRewardList,
                                             GiftStrip::Mode::Copies, true, -1);
    if (Text_Desc_1) Text_Desc_1->SetText(desc);
    OfferPayment::ShowPrices(mChargeData.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { GiftPackRewards::Buy(mChargeData.get(), mRewardList); });
    WireOfferWindow(
        *gameObject(), Btn_Close.get(), Panel.get(), [this] { Leave(); },
        [this](const std::string& argument) { OnPaymentResult(argument); });
}

void UI_OfferGift_SpecialGift_Comet::OnPaymentResult(const std::string& argument) {
    NimboSdk::Instance().TrackEvent(
        "ShowGameGift", IsClickOpen ? "text,discountpack_buy_interface" : "text,discountpack_buy_initiative");
    if (!IsSpecialGiftOneOrTwo(OfferPayment::ChargeTypeOf(argument))) return;
    GameManager* gm = LiveGameManager();
    // The save runs just when the tag changes. It is zeroed before the call, so the save starts
    // from the cleared state.
    if (gm && gm->mComeBackSupplyTag_ != 0) {
        gm->mComeBackSupplyTag_ = 0;
        gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
    }
    if (gm) gm->IsClickResponse = false;
    Close(true);
}

// The way out without a purchase: unlike the payment path, it also calls the advertisement helper
// after closing.
void UI_OfferGift_SpecialGift_Comet::Leave() {
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = false;
    Close(true);
    AdvertisementHelper::ShowInterPanelClose();
}

void UI_OfferGift_SpecialGift_Comet::OnDestroy() {
    if (GameManager* gm = LiveGameManager()) gm->mIsShowFirstPaymanetGift_ = true;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent("", "PagePlay_CheckFirstPayMarkHint");
    // The singleton is fetched only if it already exists, so teardown does not ask for a new one.
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(gameObject());
    UI_OfferGift_SpecialGift_Comet_Generated::OnDestroy();
}

// Puts the object under Root at local position zero; a null object or a missing Root changes
// nothing.
void UI_SpecialGift2::Add(engine::GameObject* obj) {
    if (!obj || !Root) return;
    obj->transform()->SetParent(Root.get(), false);
    obj->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void UI_SpecialGift2::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { Close(true); });
    OnPayment(gameObject(), [this](const std::string& argument) {
        // Narrower than the other two windows: a result of kind 25 leaves this one open.
        if (OfferPayment::ChargeTypeOf(argument) == 26) Close(true);
    });
}

ENGINE_REGISTER_TYPE(UI_SpecialGift_Popup);
ENGINE_REGISTER_TYPE(UI_OfferGift_SpecialGift_Comet);
ENGINE_REGISTER_TYPE(UI_SpecialGift2);

}  // namespace game

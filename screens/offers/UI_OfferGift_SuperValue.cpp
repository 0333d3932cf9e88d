/*
 * Offers one of two super-value packs and handles the payment that comes back. SetSuperGiftType,
 * if used, must come before Init, which picks the pack, the badge and the buy action from the
 * type. Without that call the window counts as popped by the main menu and shows the normal pack.
 * Closing works even when no pack is found.
 */
#include "screens/offers/UI_OfferGift_SuperValue.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/SuperValuePacks.h"
#include "screens/offers/SuperValueStrip.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kSuperValueNew = 81;

constexpr int kSuperValueSmall = 92;

}  // namespace

void UI_OfferGift_SuperValue::SetSuperGiftType(int type) {
    mType_ = type;
    // Naming a type also marks the window as not opened by the main menu, which changes the badge
    // and what a purchase saves.
    mIsPopByMainMenu_ = false;
    if (type == 2) NimboSdk::Instance().TrackEvent("show_valuepack_small", "");
}

void UI_OfferGift_SuperValue::Init() {
    // PackOf is asked with false for type 1 and true for any other type. With no pack the buy
    // button gets no listener and nothing is drawn.
    if (const KAC* pack = SuperValuePacks::PackOf(mType_ != 1)) {
        // The window keeps its own copy, so a later tap does not depend on the pointer PackOf
        // returned.
        mData = std::make_shared<KAC>(*pack);
        if (Btn_Buy)
            Btn_Buy->onClick().AddListener([this] {
                if (mData) SuperValueStrip::Buy(*mData);
            });
        Draw();
        NimboSdk::Instance().TrackEvent("show_valuepack", "");
    }
    WireOfferWindow(Btn_Close.get(), Panel.get(), [this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    ListenForPaymentPayloads();
    // The three conditions exclude each other. Type 2 set through SetSuperGiftType shows Img_Show2
    // alone; a type other than 1 or 2 set that way shows none of them.
    UI_WindowBase::SetShown(Img_Show, mIsPopByMainMenu_);
    UI_WindowBase::SetShown(Img_Show1, !mIsPopByMainMenu_ && mType_ == 1);
    UI_WindowBase::SetShown(Img_Show2, !mIsPopByMainMenu_ && mType_ == 2);
}

void UI_OfferGift_SuperValue::Draw() {
    engine::GameObject* cell = SuperValuePopup_ItemSAComponent.get();
    engine::GameObject* plus = Img_Plus ? Img_Plus->gameObject() : nullptr;
    // The cell and the plus sign are templates, hidden first so that they stay out of sight even
    // if no product is found and the strip is never filled.
    if (cell) cell->SetActive(false);
    if (plus) plus->SetActive(false);
    mList_ = cell ? cell->transform()->parent() : nullptr;
    const auto product = OfferPayment::ProductOfPayId(static_cast<int>(mData->payid()));
    if (!product) return;
    const std::string desc = SuperValueStrip::Fill(cell, plus, SuperValueStrip::Rewards(*mData));
    if (Text_Desc_1) Text_Desc_1->SetText(desc);
    OfferPayment::ShowPrices(product.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
}

void UI_OfferGift_SuperValue::OnPaymentPayload(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    if (kind != kSuperValueSmall && kind != kSuperValueNew) return;
    GameManager* gm = LiveGameManager();
    // The pop-up cycle restarts only for a window opened with an explicit type; a main-menu pop-up
    // leaves the index alone.
    if (gm && !mIsPopByMainMenu_) {
        gm->mPopUICycleIndex_ = 0;
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    }
    if (kind != kSuperValueSmall) return;
    CloseRefusingClicks();
}

void UI_OfferGift_SuperValue::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_SuperValue);

}  // namespace game

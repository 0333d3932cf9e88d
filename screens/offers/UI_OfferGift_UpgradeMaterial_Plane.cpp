/*
 * Offers upgrade material for a plane and advertises the next ability that levelling it would
 * unlock. InitData supplies the plane and the gift type and must run before Init, which finds the
 * ability, then the product, then fills in the count and prices. Closing and buying are wired
 * first, so the window can be closed even when the rest is cut short.
 */
#include "screens/offers/UI_OfferGift_UpgradeMaterial_Plane.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/EquipmentView.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>

namespace game {

void UI_OfferGift_UpgradeMaterial_Plane::InitData(const std::shared_ptr<PlayerPlaneData>& plane, int giftType) {
    mPlaneData_ = plane;
    mGt_ = giftType;
}

void UI_OfferGift_UpgradeMaterial_Plane::Init() {
    WireOfferWindow(Btn_Close.get(), nullptr, [this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            // Checked at tap time, because the product is looked up only after this listener is
            // added and may not be found.
            if (mChargeInfo_)
                OfferPayment::Pay(mChargeInfo_->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo_->rewards));
        });
    // Without a plane no product is looked up either, so the buy button does nothing.
    if (!mPlaneData_) return;
    const int level = mPlaneData_->mLv_();
    for (const PlaneExtraAB& ability : mPlaneData_->mABList_) {
        // Skips abilities the plane already has, including one unlocked at exactly its level. At
        // level 20, with abilities at 10, 20 and 30, the one at 30 is shown. The first match ends
        // the loop, so the list's order decides which ability counts as next.
        if (ability.mActiveLv_ <= level) continue;
        if (Text_status) Text_status->SetText(ScreenControls::FormatOne(ability.mDescription_(), ability.mABValue_));
        if (Text_UnlockLevel)
            Text_UnlockLevel->SetText(ScreenControls::FormatOne(
                Localizer::Get(WidgetSupport::LabelFormat(Text_UnlockLevel.get())), ability.mActiveLv_));
        UI_WindowBase::SetShown(Bg_Type, ability.mEffectAllTag_);
        break;
    }
    // Gift types 0 to 5 map to product kinds 54 to 59, so type 3 gives 57. Types 4 and 5 also hide
    // the status block, whatever the loop wrote into it. Another type leaves the product null, and
    // no count or price is set.
    if (mGt_ >= 0 && mGt_ <= 5) {
        mChargeInfo_ = OfferPayment::ProductOfType(54 + mGt_);
        if (mGt_ >= 4) UI_WindowBase::SetShown(Bg_Status, false);
    }
    if (mChargeInfo_ && !mChargeInfo_->rewards.empty()) {
        // The count is that of the first reward alone, although a purchase sends the product's
        // whole reward list.
        if (Text_MaterialCount && mChargeInfo_->rewards.front())
            Text_MaterialCount->SetText(fmt::format("x{}", mChargeInfo_->rewards.front()->mCount_()));
        OfferPayment::ShowPrices(mChargeInfo_.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
    }
}

void UI_OfferGift_UpgradeMaterial_Plane::Leave() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_UpgradeMaterial_Plane);

}  // namespace game

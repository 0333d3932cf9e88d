/*
 * Shows one come-back pack with its prices and rewards and starts its payment. Init looks the
 * product up by type and fills the window from it; the buy button only starts the payment and does
 * not close anything. The close button, the back key and a tap on the panel all end in Leave.
 */
#include "screens/offers/UI_ComeBack_GlodFighter.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/items/StageSkill.h"
#include "model/links/BaseItemView.h"
#include "model/links/IUI_GetNewPlane.h"
#include "model/links/ItemDataView.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Toggle.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kGoldFighterPack = 60;

}  // namespace

// The ways out are wired before the product is looked up, so the window can still be left when
// there is no product.
void UI_ComeBack_GlodFighter::Init() {
    const auto leave = [this] { Leave(); };
    if (Btn_Close) Btn_Close->onClick().AddListener(leave);
    RegisterBackKey(leave);
    if (Panel) Panel->OnClick = [leave](engine::PointerEventData&) { leave(); };
    mChargeInfo = OfferPayment::ProductOfType(kGoldFighterPack);
    // The reward cell is a template for the copies made below; hiding it before the early return
    // keeps it from showing when there is no product.
    UI_WindowBase::SetShown(ComeBack_GlodFighter_ItemSAComponent, false);
    if (!mChargeInfo) return;
    if (Btn_Buy)
        Btn_Buy->onClick().AddListener([this] {
            if (mChargeInfo)
                OfferPayment::Pay(mChargeInfo->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo->rewards));
        });
    if (Text_OriginalPrice) Text_OriginalPrice->SetText(mChargeInfo->price_origin);
    if (Text_Price) Text_Price->SetText(mChargeInfo->price_real);
    GiftStrip::FillCopies(ComeBack_GlodFighter_ItemSAComponent.get(), nullptr, mChargeInfo->rewards,
                          GiftItemCell::CountRule::OrdinaryAboveOne, true);
    if (Text_Desc_1) Text_Desc_1->SetText(GiftStrip::DescribeCounted(mChargeInfo->rewards, ","));
}

// Clicks are refused first, so a second tap cannot start leaving again while the window is on its
// way out. With a UI_Window component its out action runs; Close is called directly just when
// there is none.
void UI_ComeBack_GlodFighter::Leave() {
    if (Btn_Close) Btn_Close->SetInteractable(false);
    RefuseClicksUntilDestroyed();
    if (auto* window = GetComponent<UI_Window>())
        window->RunOutAction();
    else
        Close(true);
}

ENGINE_REGISTER_TYPE(UI_ComeBack_GlodFighter);

}  // namespace game

/*
 * Fills one legend pack row and sends its purchase to the store. InitWith looks up the product,
 * takes over its reward list, wires the one visible buy button and builds a cell with a pooled
 * icon for each item reward. A click runs Buy, which draws concrete equipment from that same
 * reward list and hands it to OfferPayment, so InitWith has to run first. OnDestroy gives the
 * pooled icons back.
 */
#include "screens/offers/Legend_GiftSAComponent.h"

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
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/LegendRewardCells.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/UI_OfferGift_LegendReappear.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

// A comeback row borrows its name from another product: type 64 reads the name of 46, 65 that of
// 47, and other types that of 45. The label keeps its text when that product is not found.
void Legend_GiftSAComponent::CheckName(int chargeType) {
    const int normal = chargeType == 64 ? 46 : chargeType == 65 ? 47 : 45;
    const auto product = OfferPayment::ProductOfType(normal);
    if (auto* name = ScreenControls::Find<engine::Text>(transform(), "Text_Name"); name && product)
        name->SetText(product->name());
}

// Meant to run once per row: it adds click listeners and appends to mItemList_ without removing
// earlier entries.
void Legend_GiftSAComponent::InitWith(int chargeType, int box, UI_OfferGift_LegendReappear* window, bool comeBack) {
    engine::Transform* root = transform();
    mFatherWindow_ = window;
    mProduct = OfferPayment::ProductOfType(chargeType);
    // box counts from 0 but the object names count from 1, so box 1 shows Img_Box2 and hides the
    // other two. A value outside 0 to 2 hides all three.
    for (int i = 0; i < 3; ++i) UI_WindowBase::SetShown(root, fmt::format("Img_Box{}", i + 1), i == box);
    // The vector is copied, but its shared pointers still lead to the product's own reward
    // objects.
    mRewardsList_ = mProduct ? mProduct->rewards : std::vector<std::shared_ptr<BaseItemData>>{};
    auto* buy = ScreenControls::Find<engine::Button>(root, "Btn_Buy");
    auto* buyOffer = ScreenControls::Find<engine::Button>(root, "Btn_BuyOffer");
    UI_WindowBase::SetShown(buy, !comeBack);
    UI_WindowBase::SetShown(buyOffer, comeBack);
    if (comeBack) {
        CheckName(chargeType);
        if (mProduct) {
            WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Btn_BuyOffer/Text_OriginalPrice"),
                                   mProduct->price_origin);
            WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Btn_BuyOffer/Price"),
                                   mProduct->price_real);
        }
    } else if (mProduct) {
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Text_Name"), mProduct->name());
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Btn_Buy/Text_Price"), mProduct->price_real);
    }
    // Only the button shown in this mode gets the listener.
    if (engine::Button* active = comeBack ? buyOffer : buy) active->onClick().AddListener([this] { Buy(); });
    if (auto* info = ScreenControls::Find<engine::Button>(root, "Btn_Info"))
        info->onClick().AddListener([this] {
            if (mFatherWindow_) mFatherWindow_->ShowRewardsInfoPanel(&mRewardsList_, transform());
        });
    engine::Transform* cellTemplate = root->Find("Cells/Legend_Equip");
    // The buttons are wired by now, so a row without the template can still be bought and merely
    // shows no cells.
    if (!cellTemplate) return;
    mList_.clear();
    for (const auto& reward : mRewardsList_) {
        // Buy skips rewards by the same type test, so a reward without a cell adds nothing to the
        // payment.
        if (!reward || reward->mBaseItemType_ != BaseItemType::eItem) continue;
        engine::GameObject* cell =
            mList_.empty() ? cellTemplate->gameObject() : engine::Object::Instantiate(cellTemplate->gameObject());
        if (!mList_.empty()) LegendRewardCells::PlaceAtZero(cell->transform(), cellTemplate->parent());
        // Added only after both tests above, which read an empty mList_ as "this is the first
        // cell".
        mList_.emplace_back(cell);
        const auto item = std::dynamic_pointer_cast<ItemData>(reward);
        if (ItemNormal* icon = item ? ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item)) : nullptr) {
            icon->SetCountShow(false);
            icon->SetClickEnable(false);
            icon->SetRaycastTarget(false);
            LegendRewardCells::PlaceAtZero(icon->transform(), cell->transform()->Find("Equip_Pos"));
            mItemList_.emplace_back(icon->gameObject());
        }
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(cell->transform(), "Text_Num"),
                               fmt::format("x{}", reward->mCount_()));
    }
}

bool Legend_GiftSAComponent::Buy() {
    if (!mProduct) return false;
    PaymentItems payload = BackEnd::NewPaymentItems();
    // Emptied first, so pieces drawn for an earlier click do not end up in this payment.
    buyUseTempList.clear();
    for (const auto& reward : mRewardsList_) {
        auto* item = dynamic_cast<ItemData*>(reward.get());
        if (!item || reward->mBaseItemType_ != BaseItemType::eItem) continue;
        // A reward with count 3 is drawn three times, and only the front entry of each draw is
        // used. An empty draw or an entry that is not equipment adds nothing.
        for (int i = 0; i < reward->mCount_(); ++i) {
            const auto& drawn = item->GetNewRandomList();
            if (drawn.empty()) continue;
            if (auto piece = std::dynamic_pointer_cast<BaseEquipmentData>(drawn.front()))
                buyUseTempList.push_back(std::move(piece));
        }
    }
    for (const EquipmentItem& e : BackEnd::ConvertFrom(buyUseTempList)) *payload.add_equipments() = e;
    return OfferPayment::Pay(mProduct->payID, payload);
}

void Legend_GiftSAComponent::OnDestroy() {
    for (auto& icon : mItemList_)
        if (icon) WidgetSupport::ReturnToPool(icon.get());
    mItemList_.clear();
}

ENGINE_REGISTER_TYPE(Legend_GiftSAComponent);

}  // namespace game

/*
 * Draws the normal super-value pack on the shop page and sells it from the section's own button.
 * Fill picks the pack, copies it into mData, draws strip and prices, and wires the events on its
 * first success. Later clicks and price refreshes work from mData, so a repeated Fill changes what
 * they use without new listeners.
 */
#include "screens/offers/SuperValueEntry.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/SuperValuePacks.h"
#include "screens/offers/SuperValueStrip.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/BackKeyControl.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

namespace game {

bool SuperValueEntry::Fill() {
    const KAC* pack = SuperValuePacks::PackOf(false);
    // Both checks come before any change, so a false result leaves the earlier mData and drawing
    // as they were.
    if (!pack || !OfferPayment::ProductOfPayId(static_cast<int>(pack->payid()))) return false;
    // A private copy, so the handlers below do not rely on the pointer that PackOf returned.
    mData = std::make_shared<KAC>(*pack);
    engine::Transform* root = transform();
    engine::Transform* cell = root->Find("SuperValueList/SuperValue_ItemSAComponent");
    engine::Transform* plus = root->Find("SuperValueList/Img_Plus");
    const std::string desc = SuperValueStrip::Fill(
        cell ? cell->gameObject() : nullptr, plus ? plus->gameObject() : nullptr, SuperValueStrip::Rewards(*mData));
    if (auto* text = ScreenControls::Find<engine::Text>(root, "Text_Desc")) text->SetText(desc);
    ShowPrices();
    // Fill may run again; without this flag each run would add another click listener, and one tap
    // would then start several purchases.
    if (!mWired) {
        mWired = true;
        if (auto* button = gameObject()->GetComponent<engine::Button>())
            button->onClick().AddListener([this] {
                if (mData) SuperValueStrip::Buy(*mData);
            });
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->RegisterRefreshEvent(
                gameObject(),
                [this](const std::string&) {
                    // A hidden section skips the redraw.
                    if (mData && gameObject()->activeInHierarchy()) ShowPrices();
                },
                RefreshGroups::kNimboSdk_RefreshChargePriceInfo);
    }
    return true;
}

// Looks the product up again on each call instead of keeping it, so a refresh event shows the
// prices then current.
void SuperValueEntry::ShowPrices() {
    if (!mData) return;
    const auto product = OfferPayment::ProductOfPayId(static_cast<int>(mData->payid()));
    engine::Transform* root = transform();
    engine::Transform* group = root->Find("PriceGroup");
    OfferPayment::ShowPrices(product.get(), ScreenControls::Find<engine::Text>(root, "PriceGroup/Text_Price"),
                             ScreenControls::Find<engine::Text>(root, "PriceGroup/Text_Origin"),
                             group ? dynamic_cast<engine::RectTransform*>(group) : nullptr);
}

// The refresh handler captures this, so it must be unregistered before the object goes away.
void SuperValueEntry::OnDestroy() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(SuperValueEntry);

}  // namespace game

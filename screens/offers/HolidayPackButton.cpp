/*
 * Draws one holiday currency pack and sells it on a tap. InitWithData picks the product by charge
 * type, and Start then fills in the price, count and fifth-pack mark and connects the button.
 * Subclasses decide which pack is the fifth and whether a completed payment is tracked.
 */
#include "screens/offers/HolidayPackButton.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/WorldBossConversion.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace game {

void HolidayPackButton::InitWithData(int chargeType) {
    mChargeInfo = OfferPayment::ProductOfType(chargeType);
}

void HolidayPackButton::Start() {
    // InitWithData must have found a product before Start runs; otherwise the button gets neither
    // texts nor listeners, and a later InitWithData does not add them.
    if (!mChargeInfo) return;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            // The payment carries the product's whole reward list, although only the first
            // reward's count is shown.
            if (mChargeInfo)
                OfferPayment::Pay(mChargeInfo->payID, BackEnd::ConstructNewPaymentItems(mChargeInfo->rewards));
        });
    engine::Transform* root = transform();
    WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Text_Price"), mChargeInfo->price_real);
    if (!mChargeInfo->rewards.empty() && mChargeInfo->rewards.front()) {
        mCount = mChargeInfo->rewards.front()->mCount_();
        WidgetSupport::SetText(ScreenControls::Find<engine::Text>(root, "Text_Count"), fmt::format("x{}", mCount));
    }
    UI_WindowBase::SetShown(root, "Bg_5th", mChargeInfo->index == FifthPack());
    if (TracksPurchase())
        payments_.Listen(gameObject(), [this](const std::string& argument) {
            // The listener hears payments for other products too, so the pay id in the argument
            // must match this pack's.
            if (mChargeInfo && OfferPayment::PayIdOf(argument) == mChargeInfo->payID)
                NimboSdk::Instance().TrackEvent("ChristmasBuy", fmt::format("value,{}", mCount));
        });
}

void HolidayPackButton::OnDestroy() {
    payments_.OwnerDestroyed();
}

}  // namespace game

/*
 * Lets the player pick how many times to exchange one item of the week and then carries the
 * exchange out. RefreshExchangeMoreUI has to come first: it selects the item, works out the
 * largest count and resets the choice to 1. The buttons and the input field then change the count
 * through SetCount, which clamps it and redraws the field and the redeem button. Redeem hides the
 * dialog only when the exchange was accepted.
 */
#include "screens/offers/Panel_Redeem_MoreSAComponent.h"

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
#include "screens/offers/ExchangeRows.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WorldBossExchange.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace game {

void Panel_Redeem_MoreSAComponent::Start() {
    engine::Transform* root = transform();
    const auto button = [root](const char* name) { return ScreenControls::Find<engine::Button>(root, name); };
    if (auto* close = button("Btn_Close"))
        close->onClick().AddListener([this] { UI_WindowBase::SetShown(gameObject(), false); });
    if (auto* minus = button("Btn_Minus"))
        minus->onClick().AddListener([this] {
            if (mMoreCount > 1) SetCount(mMoreCount - 1);
        });
    if (auto* plus = button("Btn_Plus"))
        plus->onClick().AddListener([this] {
            if (mMoreCount < mMaxCount) SetCount(mMoreCount + 1);
        });
    if (auto* maximum = button("Btn_Maximum")) maximum->onClick().AddListener([this] { SetCount(mMaxCount); });
    // Typed text is applied when editing ends, not on each key, so a half-typed number is not
    // clamped while the player is still typing.
    if (auto* input = ScreenControls::Find<engine::InputField>(root, "Input_Count"))
        input->onEndEdit().AddListener(
            [this](const std::string& text) { SetCount(WorldBossExchange::ParseCount(text)); });
    if (auto* redeem = button("Btn_Redeem")) redeem->onClick().AddListener([this] { Redeem(); });
}

// mMaxCount must be current before this is called, since it is the bound for the clamp.
void Panel_Redeem_MoreSAComponent::SetCount(int count) {
    mMoreCount = WorldBossExchange::ClampCount(count, mMaxCount);
    ShowCount();
}

void Panel_Redeem_MoreSAComponent::ShowCount() {
    // SetTextWithoutNotify keeps this write from raising the field's change event as if the player
    // had typed.
    if (auto* input = ScreenControls::Find<engine::InputField>(transform(), "Input_Count"))
        input->SetTextWithoutNotify(std::to_string(mMoreCount));
    // A count below 1 leaves the button disabled, so an empty exchange cannot be sent from it.
    if (auto* redeem = ScreenControls::Find<engine::Button>(transform(), "Btn_Redeem"))
        redeem->SetInteractable(mMoreCount >= 1);
}

void Panel_Redeem_MoreSAComponent::RefreshExchangeMoreUI(int index) {
    std::vector<WorldBossItemData>* list = WorldBossExchange::WeekList();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return;
    // Points into the week list itself, so it stays valid only while that vector keeps its
    // elements in place.
    mWorldData = &(*list)[static_cast<std::size_t>(index)];
    const int owned = WorldBossExchange::Coins();
    mMaxCount = WorldBossExchange::MaxCount(*mWorldData, owned);
    SetCount(1);
    // Shows the coins owned against the price of a single exchange, not of the chosen count: 250
    // owned at a price of 100 reads 250/100.
    if (auto* own = ScreenControls::Find<engine::Text>(transform(), "Text_BossCoin_Own"))
        own->SetText(fmt::format("{}/{}", owned, mWorldData->mConsumeCount_));
    ExchangeRows::IconUnder(mItem, mWorldData->mItemData_, transform()->Find("Reward_Item_Pos"), false);
}

bool Panel_Redeem_MoreSAComponent::Redeem() {
    if (!mWorldData || !WorldBossExchange::Redeem(*mWorldData, mMoreCount)) return false;
    UI_WindowBase::SetShown(gameObject(), false);
    return true;
}

// The item view goes back to the pool before the reference to it is dropped.
void Panel_Redeem_MoreSAComponent::OnDestroy() {
    if (mItem) WidgetSupport::ReturnToPool(mItem.get());
    mItem = nullptr;
}

ENGINE_REGISTER_TYPE(Panel_Redeem_MoreSAComponent);

}  // namespace game

/*
 * Runs one row of a holiday exchange: what it gives, what it costs and how many exchanges are
 * left. InitWithData stores the row's numbers, and Start connects the button and refresh event,
 * then draws. A tap only fires the holiday's event with the row index; the counts change when the
 * heard event brings RefreshStates back. The currency, times list and event names come from the
 * subclass's Kind.
 */
#include "screens/offers/HolidayRedeemRow.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/records/WorldBossConversion.h"
#include "online/BackEnd.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/offers/ExchangeRows.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

void HolidayRedeemRow::InitWithData(const std::array<int, 5>& data, int index) {
    mData = data;
    mHasData = true;
    mIndex = index;
}

void HolidayRedeemRow::Start() {
    const std::vector<int>* times = KindOf().times();
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // of the range.
    if (!mHasData || !times || static_cast<std::size_t>(mIndex) >= times->size()) return;
    if (auto* redeem = ScreenControls::Find<engine::Button>(transform(), "Btn_Redeem"))
        redeem->onClick().AddListener([this] { ExchangeRows::Fire(KindOf().fired, std::to_string(mIndex)); });
    ExchangeRows::Listen(gameObject(), KindOf().heard, [this](const std::string&) { RefreshStates(); });
    // The label's format must be read before RefreshStates, which overwrites the same label with
    // finished text.
    mExchangeTimesStr =
        Localizer::Get(WidgetSupport::LabelFormat(ScreenControls::Find<engine::Text>(transform(), "Text_Redeemed")));
    InitUI();
    RefreshStates();
}

void HolidayRedeemRow::InitUI() {
    GameRunningData* model = LiveRunningData();
    mReward = model ? model->CreateBaseItem(mData[0], mData[1], mData[2], 1, 0) : nullptr;
    const bool piece = dynamic_cast<BaseEquipmentData*>(mReward.get()) != nullptr;
    // Only equipment pieces and plain items get an icon; for another type, or no item, mIcon stays
    // empty.
    if (piece || dynamic_cast<ItemData*>(mReward.get()))
        ExchangeRows::IconUnder(mIcon, mReward, transform()->Find("Reward_Item_Pos"), !piece);
}

void HolidayRedeemRow::RefreshStates() {
    const Kind& kind = KindOf();
    const std::vector<int>* times = kind.times();
    // The list is fetched and checked again on each refresh, because it may be missing or shorter
    // than it was in Start.
    if (!times || static_cast<std::size_t>(mIndex) >= times->size()) return;
    engine::Transform* root = transform();
    const int owned = ExchangeRows::Owned(kind.currency);
    const int price = mData[3];
    const int maximum = mData[4];
    // An amount short of the price is shown in red: 3 owned at price 10 gives a red 3 before
    // "/10", while 12 owned gives plain "12/10".
    if (auto* count = ScreenControls::Find<engine::Text>(root, kind.countLabel))
        count->SetText(owned < price ? fmt::format("<color=#FF0000>{}</color>/{}", owned, price)
                                     : fmt::format("{}/{}", owned, price));
    // Exchanges done are taken from the maximum and held at 0: 2 of 5 done leaves 3, and 6 of 5
    // leaves 0.
    mLeftExchangeTimes = std::max(0, maximum - (*times)[static_cast<std::size_t>(mIndex)]);
    if (auto* left = ScreenControls::Find<engine::Text>(root, "Text_Redeemed"))
        left->SetText(ExchangeRows::Format2(mExchangeTimesStr, mLeftExchangeTimes, maximum));
    // Exactly one of the three flags is true: affordable, too expensive, or none left. Running out
    // wins over the price.
    if (mLeftExchangeTimes > 0)
        ExchangeRows::ShowButtons(root, owned >= price, owned < price, false);
    else
        ExchangeRows::ShowButtons(root, false, false, true);
}

void HolidayRedeemRow::OnDestroy() {
    // The icon goes back to the pool rather than being destroyed with the row, and the reference
    // is dropped so it cannot be returned twice.
    if (mIcon) WidgetSupport::ReturnToPool(mIcon.get());
    mIcon = nullptr;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

}  // namespace game

/*
 * Fills one exchange row from its entry and keeps the coin count, buttons and remaining count
 * current. Init stores the entry and draws the row; Start subscribes to the refresh group, whose
 * events run RefreshUI again. The redeem button performs no exchange here: it fires an event
 * carrying the row's index for a listener to handle. OnDestroy gives the icon back and ends the
 * subscription.
 */
#include "screens/offers/Redeem_ItemSAComponent.h"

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
#include "platform/engine/Color.h"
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
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace game {

void Redeem_ItemSAComponent::Init(WorldBossItemData* entry, int index) {
    mWbData_ = entry;
    mIndex_ = index;
    engine::Transform* root = transform();
    if (auto* need = ScreenControls::Find<engine::Text>(root, "Text_BossCoin_Need"); need && entry)
        need->SetText(
            ScreenControls::FormatOne(Localizer::Get(WidgetSupport::LabelFormat(need)), entry->mConsumeCount_));
    if (entry) ExchangeRows::IconUnder(mItem, entry->mItemData_, root->Find("Reward_Item_Pos"), true);
    // The format is taken from the label before RefreshUI writes the filled-in text to that same
    // label. The empty check lets a later Init keep the format it already has.
    if (mRedeemedStr_.empty())
        mRedeemedStr_ =
            Localizer::Get(WidgetSupport::LabelFormat(ScreenControls::Find<engine::Text>(root, "Text_Redeemed")));
    RefreshUI();
}

void Redeem_ItemSAComponent::Start() {
    ExchangeRows::Listen(gameObject(), RefreshGroups::kWordBossConversionUI,
                         [this](const std::string&) { RefreshUI(); });
    UI_Manager::ResetWindowsSortingOder(3);
    // The index is read at the click, not when the listener is added, so a row given a new entry
    // by Init sends its new index.
    if (auto* redeem = ScreenControls::Find<engine::Button>(transform(), "Btn_Redeem"))
        redeem->onClick().AddListener(
            [this] { ExchangeRows::Fire(RefreshGroups::kWorldBossRedeemMore, std::to_string(mIndex_)); });
}

void Redeem_ItemSAComponent::RefreshUI() {
    // A refresh event may arrive before Init has supplied an entry; the row then stays as it is.
    if (!mWbData_) return;
    engine::Transform* root = transform();
    const int owned = WorldBossExchange::Coins();
    const bool enough = owned >= mWbData_->mConsumeCount_;
    if (auto* own = ScreenControls::Find<engine::Text>(root, "Text_BossCoin_Own")) {
        own->SetText(std::to_string(owned));
        own->SetColor(enough ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
    }
    // The colour depends on coins alone, the buttons also on what remains. With a cost of 50, 60
    // coins and 0 left, the count is green but ShowButtons gets false, true, true; with 40 coins
    // and 2 left, it is red and the call gets false, true, false.
    const bool redeem = enough && mWbData_->mRemainConversionCount_ > 0;
    ExchangeRows::ShowButtons(root, redeem, !redeem, mWbData_->mRemainConversionCount_ <= 0);
    if (auto* left = ScreenControls::Find<engine::Text>(root, "Text_Redeemed"))
        left->SetText(
            ExchangeRows::Format2(mRedeemedStr_, mWbData_->mRemainConversionCount_, mWbData_->mCanConversionCount_));
}

void Redeem_ItemSAComponent::OnDestroy() {
    if (mItem) WidgetSupport::ReturnToPool(mItem.get());
    mItem = nullptr;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(Redeem_ItemSAComponent);

}  // namespace game

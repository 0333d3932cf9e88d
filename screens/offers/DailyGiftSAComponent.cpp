/*
 * Shows one real-money gift pack and reacts to its payment. InitWithData stores the pack, and
 * InitUI looks up its product by pay id, then fills the title, price, box picture and reward
 * cells. Buy passes the stored pack to OfferPayment, and the outcome comes back separately through
 * the payment listener set in Start. Widgets are bound in Start, so drawing waits until then.
 */
#include "screens/offers/DailyGiftSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyTaskType.h"
#include "online/BackEnd.h"
#include "persistence/config/GiftPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/DailySupply.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace game {

void DailyGiftSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind("DailyGiftSAComponent", transform());
    bind(Box1, "Box1", "Box1", "GameObject");
    bind(Box2, "Box2", "Box2", "GameObject");
    bind(Box3, "Box3", "Box3", "GameObject");
    bind(Box4, "Box4", "Box4", "GameObject");
    bind(Box5, "Box5", "Box5", "GameObject");
    bind(Text_Title, "Text_Title", "Text_Title", "Text");
    bind(Text_Price_Growth, "Text_Price_Growth", "Text_Price_Growth", "Text");
    bind(Gift_Content, "Gift_Content", "Gift_Content", "GameObject");
    bind(Btn_Buy, "Btn_Buy", "Btn_Buy", "Button");
}

// Keeps its own copy, so the caller's message need not outlive the call. Before Start the widgets
// are not bound yet, so the data is only stored and Start draws it; a later call redraws at once.
void DailyGiftSAComponent::InitWithData(const KAC& kac) {
    mData = std::make_shared<KAC>(kac);
    if (started_) InitUI();
}

void DailyGiftSAComponent::Start() {
    started_ = true;
    BindUIComponents();
    payments_.Listen(gameObject(), [this](const std::string& a) { OnPaymentResult(a); });
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    InitUI();
}

// Leaves the panel as it is while there is no data. When the pay id matches no product, mProduct
// is null, so Buy does nothing either.
void DailyGiftSAComponent::InitUI() {
    if (!mData) return;
    mProduct = OfferPayment::ProductOfPayId(static_cast<int>(mData->payid()));
    if (!mProduct) return;
    WidgetSupport::SetText(Text_Title.get(), mProduct->name());
    WidgetSupport::SetText(Text_Price_Growth.get(), mProduct->price_real);
    const int kind = mProduct->index;
    // Pairs each box with the product index it stands for; Box5 takes 71, ahead of the others. An
    // index of 73 shows Box2 and hides the other four, and an index outside 71 to 75 hides all
    // five.
    const std::array<std::pair<engine::GameObject*, int>, 5> boxes = {
        {{Box1.get(), 72}, {Box2.get(), 73}, {Box3.get(), 74}, {Box4.get(), 75}, {Box5.get(), 71}}};
    for (const auto& [box, boxKind] : boxes) UI_WindowBase::SetShown(box, kind == boxKind);
    mRewards = DailySupply::RewardsOf(*mData);
    engine::Transform* cell = Gift_Content ? Gift_Content->transform()->Find("Cell") : nullptr;
    GiftStrip::FillCopies(cell ? cell->gameObject() : nullptr, nullptr, mRewards, GiftItemCell::CountRule::Always,
                          false);
}

void DailyGiftSAComponent::Buy() {
    if (!mData || !mProduct) return;
    OfferPayment::PayKAC(*mData);
}

// The result is matched by pay id, because a payment for another pack may be reported here too. On
// a match the panel hides first, then the refresh event tells its listeners to check the daily
// gifts again.
void DailyGiftSAComponent::OnPaymentResult(const std::string& argument) {
    if (!mData || OfferPayment::PayIdOf(argument) != static_cast<int>(mData->payid())) return;
    UI_WindowBase::SetShown(gameObject(), false);
    FireRefreshEvent(RefreshGroups::kCheckDailyGift_Refresh);
}

void DailyGiftSAComponent::OnDestroy() {
    // The listener's callback holds this, so it is told that its owner is going away.
    payments_.OwnerDestroyed();
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

ENGINE_REGISTER_TYPE(DailyGiftSAComponent);

}  // namespace game

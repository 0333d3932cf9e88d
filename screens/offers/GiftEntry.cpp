/*
 * Runs one entry of the gift carousel from its data to its purchase. An Init method stores the
 * product and rewards, Draw turns them into title, badges, reward strip and prices, and a tap
 * hands the same two to GiftPackRewards::Buy. The kinds share this code and differ through
 * GetLook, which decides what is bound, drawn and listened to. Data has to arrive before the
 * single Draw, which Start runs unless the stage gift's InitWithData already has.
 */
#include "screens/offers/GiftEntry.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/sdk/NimboSdk.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHolderBinding.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftPackRewards.h"
#include "screens/offers/GiftRewardList.h"
#include "screens/offers/GiftStrip.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The flag lets both Awake and Draw call this, so an entry drawn before its Awake still has its
// parts. GetLook is virtual, which is why this work is not done in a constructor.
void GiftEntry::Bind() {
    if (bound_) return;
    bound_ = true;
    const Look look = GetLook();
    engine::UiHolderBinding bind("GiftEntry", transform());
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Text_Title, "Text_Title", "Text_Title", "Text");
    if (look.badges) {
        bind(Img_Offer_1, "Img_Offer_1", "Img_Offer_1", "GameObject");
        bind(Img_Offer_2, "Img_Offer_2", "Img_Offer_2", "GameObject");
    }
    if (look.stage) {
        bind(Img_Green, "Img_Green", "Img_Green", "GameObject");
        bind(Img_Purple, "Img_Purple", "Img_Purple", "GameObject");
    }
    bind(Cell, look.cellName, std::string("Content/") + look.cellName, "GameObject");
    if (look.plusSigns) bind(Img_Plus, "Img_Plus", "Content/Img_Plus", "GameObject");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(PriceGroup, "PriceGroup", "PriceGroup", "RectTransform");
    bind(Text_Price, "Text_Price", "PriceGroup/Text_Price", "Text");
    bind(Text_Origin, "Text_Origin", "PriceGroup/Text_Origin", "Text");
}

void GiftEntry::Awake() {
    Bind();
}

// Only stores, so it must come before Start to be seen. The pack is copied, so the caller's may go
// away; in-game entries leave out its plane.
void GiftEntry::InitWithKAC(const KAC& kac) {
    mKac_ = std::make_shared<KAC>(kac);
    GiftPackRewards made = GiftPackRewards::Of(kac, !GetLook().inGame);
    mChargeData = std::move(made.product);
    mRewardList = std::move(made.rewards);
}

void GiftEntry::InitWithData(const GiftRewardList& dataList, int payID) {
    mRewardList = dataList;
    if (auto product = OfferPayment::ProductOfPayId(payID)) mChargeData = std::move(product);
}

// Null data clears the product and returns before the draw, so the old index and rewards stay and
// Start draws later, without a buy listener.
void GiftEntry::InitWithData(const std::shared_ptr<ChargePointInfo>& data, int index) {
    mChargeData = data;
    if (!data) return;
    mIndex = index;
    mRewardList = data->rewards;
    Draw();
}

void GiftEntry::Start() {
    Draw();
    const Look look = GetLook();
    if (look.inGame) return;
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    // The handlers capture `this`, so they must not outlive the entry; OnDestroy ends them.
    // Without a UI_Manager, or in game, neither is set up.
    payments_.Listen(gameObject(), [this](const std::string& argument) { OnPaymentResult(argument); });
    ui->RegisterRefreshEvent(
        gameObject(),
        [this](const std::string&) {
            if (mChargeData) RelayoutPrices();
        },
        RefreshGroups::kNimboSdk_RefreshChargePriceInfo);
}

void GiftEntry::OnDestroy() {
    // Runs for in-game entries too, although they never called Listen.
    payments_.OwnerDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

// Marked as drawn before the data is looked at, so a draw without a product also uses up the one
// pass, and data set later does not reach the strip or the title.
void GiftEntry::Draw() {
    if (drawn_) return;
    drawn_ = true;
    Bind();
    const Look look = GetLook();
    if (look.stage && Text_Title) {
        const std::string format = look.inGame ? Text_Title->text() : Localizer::Get("Text_Shop_StageGift_Title");
        // For index 4 the shop title gets 5 and the in-game title 6.
        Text_Title->SetText(ScreenControls::FormatOne(format, mIndex + (look.inGame ? 2 : 1)));
    } else if (Text_Title && mChargeData) {
        Text_Title->SetText(mChargeData->name());
    }
    if (look.badges && mChargeData) {
        // With a product, exactly one of the two badges shows; without one, both stay as the
        // prefab has them.
        UI_WindowBase::SetShown(Img_Offer_2.get(), mChargeData->priceRatio == 8);
        UI_WindowBase::SetShown(Img_Offer_1.get(), mChargeData->priceRatio != 8);
    }
    if (look.stage) {
        UI_WindowBase::SetShown(Img_Green.get(), mIndex % 3 == 1);
        UI_WindowBase::SetShown(Img_Purple.get(), mIndex % 3 == 2);
    }
    // Entries that are no stage gifts pass -1, which keeps the green and purple markers off their
    // cells.
    mDescription = GiftStrip::Fill(Cell.get(), Img_Plus.get(), mRewardList, GiftStrip::Mode::Alternating,
                                   look.countAboveOneOnly, look.stage ? mIndex : -1);
    if (Text_Desc) Text_Desc->SetText(mDescription);
    RelayoutPrices();
    // Without a product or with an empty list the button gets no listener, so a tap starts no
    // purchase.
    if (Btn && mChargeData && !mRewardList.empty()) Btn->onClick().AddListener([this] { Buy(); });
}

void GiftEntry::RelayoutPrices() {
    OfferPayment::ShowPrices(mChargeData.get(), Text_Price.get(), Text_Origin.get(), PriceGroup.get());
}

void GiftEntry::Buy() {
    GiftPackRewards::Buy(mChargeData.get(), mRewardList);
}

void GiftEntry::OnPaymentResult(const std::string& argument) {
    if (GetLook().comet) {
        // Results reach every listening entry, so a comet entry compares pay ids first; otherwise
        // another product's purchase would be tracked as its own.
        if (!mChargeData || OfferPayment::PayIdOf(argument) != mChargeData->payID) return;
        NimboSdk::Instance().TrackEvent("ShowGameGift", "text,discountpack_buy_shop");
    }
    RelayoutPrices();
}

}  // namespace game

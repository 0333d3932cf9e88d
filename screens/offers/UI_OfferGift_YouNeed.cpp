/*
 * Offers gold or equipment for real money on one of three panels. Each Show method starts with
 * ShowPanel, which switches the panels, looks up the product and does the one-time wiring; the
 * method then fills in the goods and connects the buttons. The buy handlers build their payload
 * from the same members that the panel was filled from, so the player pays for what is shown.
 * Buying does not close the window: that happens when a matching result reaches OnPaymentPayload.
 */
#include "screens/offers/UI_OfferGift_YouNeed.h"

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
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/WireOfferWindow.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <array>

namespace game {

namespace {

// These charge types serve twice: ShowPanel finds the product by them and OnPaymentPayload
// recognises the finished purchase by them, so both places must use the same values.
constexpr int kSupplyEquipBlue = 0;

constexpr int kSupplyGold = 1;

constexpr int kSupplyEquipPurple = 24;

// Non-owning pointers into one panel. The panels use the same child names, so a single lookup
// serves gold and equipment alike.
struct PanelControls {
    engine::Button* buy = nullptr;
    engine::Button* close = nullptr;
    engine::Text* price = nullptr;
    engine::Text* origin = nullptr;
    engine::RectTransform* group = nullptr;
};

PanelControls ControlsOf(engine::Transform* panel) {
    PanelControls c;
    c.buy = ScreenControls::Find<engine::Button>(panel, "Btn_Buy");
    c.close = ScreenControls::Find<engine::Button>(panel, "Btn_Close");
    c.price = ScreenControls::Find<engine::Text>(panel, "PriceGroup/Text_Price");
    c.origin = ScreenControls::Find<engine::Text>(panel, "PriceGroup/Text_Origin");
    c.group = ScreenControls::Find<engine::RectTransform>(panel, "PriceGroup");
    return c;
}

}  // namespace

// The remainder decides the direction: 1499 gives 1000, 1500 gives 2000, and 499 falls to 0 and is
// lifted to 1000. A positive multiple of 1000 comes back unchanged, so rounding a stored amount
// again does no harm.
int UI_OfferGift_YouNeed::RoundGold(int amount) {
    const int rest = amount % 1000;
    const int base = amount - rest;
    const int rounded = rest >= 500 ? base + 1000 : base;
    return rounded == 0 ? 1000 : rounded;
}

// Activates the given panel and hides the other two, then returns its transform for the caller to
// fill. A null panel hides all three and yields null, but the product is still loaded and the back
// key still works.
engine::Transform* UI_OfferGift_YouNeed::ShowPanel(engine::GameObject* panel, int kind) {
    for (engine::GameObject* p :
         {YouNeed_CoinSAComponent.get(), YouNeed_RareEquipSAComponent.get(), YouNeed_EpicEquipSAComponent.get()})
        if (p) p->SetActive(p == panel);
    mChargeInfo = OfferPayment::ProductOfType(kind);
    // One window can be asked to show more than once; without this flag the back key and the
    // payment listener would be registered again each time.
    if (!wired_) {
        wired_ = true;
        RegisterBackKey([this] { ExitWindow(); });
        ListenForPaymentPayloads();
    }
    if (!panel) return nullptr;
    engine::Transform* root = panel->transform();
    const PanelControls c = ControlsOf(root);
    OfferPayment::ShowPrices(mChargeInfo.get(), c.price, c.origin, c.group);
    return root;
}

// Starts from the amount already in supplyGoldCount and replaces it only when the sell list has
// exactly three entries. The rounded value is stored back because BuyGold charges for the member:
// 12600 becomes 13000, shows as "x13000" and is paid out as 13000.
void UI_OfferGift_YouNeed::ShowGoldSupply() {
    engine::Transform* panel = ShowPanel(YouNeed_CoinSAComponent.get(), kSupplyGold);
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    int amount = supplyGoldCount;
    if (model && model->mGoldSellDataList_.size() == 3) amount = CurrencyPacks::GoldCount(2);
    supplyGoldCount = RoundGold(amount);
    if (auto* label = ScreenControls::Find<engine::Text>(panel, "Text_GoldCount"))
        label->SetText(fmt::format("x{}", supplyGoldCount));
    const PanelControls c = ControlsOf(panel);
    if (c.buy) c.buy->onClick().AddListener([this] { BuyGold(); });
    if (c.close) c.close->onClick().AddListener([this] { Remove(); });
}

void UI_OfferGift_YouNeed::ShowBlueEquipSupply() {
    engine::Transform* panel = ShowPanel(YouNeed_RareEquipSAComponent.get(), kSupplyEquipBlue);
    FillEquipment(panel, 2, "SupplyEquips-Data-Err!");
}

void UI_OfferGift_YouNeed::ShowPurpleEquipSupply() {
    engine::Transform* panel = ShowPanel(YouNeed_EpicEquipSAComponent.get(), kSupplyEquipPurple);
    FillEquipment(panel, 1, "SupplyEquips-Data2-Err!");
    // Must follow FillEquipment, which creates the piece whose name goes into the tip. Calling
    // front() on an empty list would be undefined behaviour, hence the check.
    if (auto* tip = ScreenControls::Find<engine::Text>(panel, "Text_Tip"); tip && !mEquipDataList.empty()) {
        tip->SetText(ScreenControls::FormatText(Localizer::Get(WidgetSupport::LabelFormat(tip)),
                                                mEquipDataList.front()->mName_()));
    }
}

// Turns the stored pairs into equipment, adding each piece to the icon list and to mEquipDataList,
// which BuyEquipment later converts into the payload.
void UI_OfferGift_YouNeed::FillEquipment(engine::Transform* panel, std::size_t expected, const char* errorLine) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const auto& pairs = gm->mSupplyEquipments_;
    // A wrong count is logged but does not stop the offer. The smaller number wins: with 2
    // expected, 1 stored pair shows one piece and 3 stored pairs show the first two.
    if (pairs.size() != expected) engine::Log::Error(errorLine);
    const std::size_t used = std::min(pairs.size(), expected);
    engine::Transform* list = panel ? panel->Find("List") : nullptr;
    for (std::size_t i = 0; i < used; ++i) {
        auto piece = BaseItemData::CreateBaseItem<BaseEquipmentData>(pairs[i].first, pairs[i].second);
        // A pair that makes nothing is left out of both lists, so it is neither displayed nor
        // sold.
        if (!piece) {
            engine::Log::Warningf("SupplyEquips: table {} row {} makes no equipment", pairs[i].first, pairs[i].second);
            continue;
        }
        mEquipItemList.Add(piece, list, false, false);
        // The move has to come after Add, because it leaves piece null.
        mEquipDataList.push_back(std::move(piece));
    }
    const PanelControls c = ControlsOf(panel);
    if (c.buy) c.buy->onClick().AddListener([this] { BuyEquipment(); });
    if (c.close) c.close->onClick().AddListener([this] { ExitWindow(); });
}

// The test for a positive count also keeps the unsigned cast from turning a negative amount into a
// huge one.
void UI_OfferGift_YouNeed::BuyGold() {
    if (supplyGoldCount <= 0 || !mChargeInfo) return;
    PaymentItems payload = BackEnd::NewPaymentItems();
    payload.set_gold(static_cast<std::uint32_t>(supplyGoldCount));
    OfferPayment::Pay(mChargeInfo->payID, payload);
}

// When no pair could be made into equipment the list is empty and no payment starts.
void UI_OfferGift_YouNeed::BuyEquipment() {
    if (mEquipDataList.empty() || !mChargeInfo) return;
    PaymentItems payload = BackEnd::NewPaymentItems();
    for (const EquipmentItem& e : BackEnd::ConvertFrom(mEquipDataList)) *payload.add_equipments() = e;
    OfferPayment::Pay(mChargeInfo->payID, payload);
}

// Results of other charge types are ignored. After an equipment purchase the stored supply is
// cleared and saved before the window closes, so the sold pairs do not remain as a pending offer;
// gold has no such state to reset.
void UI_OfferGift_YouNeed::OnPaymentPayload(const std::string& argument) {
    const int kind = OfferPayment::ChargeTypeOf(argument);
    if (kind == kSupplyEquipBlue || kind == kSupplyEquipPurple) {
        if (GameManager* gm = LiveGameManager()) {
            gm->mEquipSupplyType_ = 0;
            gm->mSupplyEquipments_.clear();
            gm->SaveSupplyInfo(gm->mArchiveData_.get(), true);
        }
        ExitWindow();
    } else if (kind == kSupplyGold) {
        ExitWindow();
    }
}

// Clicks are refused first, so no button can start another action while the icons are handed back
// and the window closes.
void UI_OfferGift_YouNeed::ExitWindow() {
    RefuseClicksUntilDestroyed();
    mEquipItemList.Return();
    Close(true);
}

// The gold panel's close button ends here; that panel borrows no icons, so there is nothing to
// return before closing.
void UI_OfferGift_YouNeed::Remove() {
    CloseRefusingClicks();
}

// Covers endings that bypass ExitWindow. After ExitWindow this is a second Return, so Return has
// to tolerate an already emptied list.
void UI_OfferGift_YouNeed::OnDestroy() {
    mEquipItemList.Return();
    UI_OfferGift_YouNeed_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_YouNeed);

}  // namespace game

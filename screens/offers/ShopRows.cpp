/*
 * Binds the rows' fields to their child controls by path and registers the row types with the
 * engine. Binding normally runs from Awake, but CloneRow also calls it on a fresh clone before
 * showing it, so it must stay repeatable: it only assigns fields. Two rows do more: the gold lack
 * shop's row redraws its video or ticket icon on a refresh event, and the login gift's cell shows
 * its item at Start.
 */
#include "screens/offers/ShopRows.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "platform/ui/UiHolderBinding.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>

namespace game {

void Btn_BuyGemSAComponent::BindUIComponents() {
    // The name comes from a virtual call, so the diamond lack shop's row runs this same binding
    // under its own name.
    engine::UiHolderBinding bind(HolderName(), transform());
    // The button sits on the row object itself, so it is fetched directly instead of through a
    // child path.
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Icon_Gem, "Icon_Gem", "Icon_Gem", "Image");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(Text_Num, "Text_Num", "Text_Num", "Text");
    // The path is relative to the row, so a control nested in another one needs its parent's name
    // in front.
    bind(Text_Extra, "Text_Extra", "Bg_Extra/Text_Extra", "Text");
    bind(Bg_Extra, "Bg_Extra", "Bg_Extra", "GameObject");
    bind(Bg_Extra2, "Bg_Extra2", "Bg_Extra2", "GameObject");
    bind(Text_Price, "Text_Price", "Text_Price", "Text");
    bind(Text_Video, "Text_Video", "Text_Video", "GameObject");
}

// Binds the controls shared by the gold rows. Each derived row passes its own holder name, then
// binds its additional controls through a second binding of that name.
void CoinRowControls::BindCoinRow(const char* holder) {
    engine::UiHolderBinding bind(holder, transform());
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Icon_Coin, "Icon_Coin", "Icon_Coin", "Image");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(Text_Num, "Text_Num", "Text_Num", "Text");
    bind(Text_Price, "Text_Price", "Text_Price", "Text");
    bind(Img_Offer, "Img_Offer", "Img_Offer", "GameObject");
    bind(Text_Offer10, "Text_Offer10", "Img_Offer/Text_Offer10", "GameObject");
    bind(Text_Offer20, "Text_Offer20", "Img_Offer/Text_Offer20", "GameObject");
}

void Btn_BuyCoinSAComponent::BindUIComponents() {
    BindCoinRow("Btn_BuyCoinSAComponent");
    engine::UiHolderBinding bind("Btn_BuyCoinSAComponent", transform());
    bind(Img_Gem, "Img_Gem", "Img_Gem", "GameObject");
    bind(Text_Video, "Text_Video", "Text_Video", "GameObject");
}

void Btn_BuyCoin_LackShop_VideoSAComponent::BindUIComponents() {
    BindCoinRow("Btn_BuyCoin_LackShop_VideoSAComponent");
    engine::UiHolderBinding bind("Btn_BuyCoin_LackShop_VideoSAComponent", transform());
    bind(Text_VideoFree, "Text_VideoFree", "Text_VideoFree", "GameObject");
    bind(Icon_Video, "Icon_Video", "Icon_Video", "GameObject");
    bind(Icon_VideoTicket, "Icon_VideoTicket", "Icon_VideoTicket", "GameObject");
    bind(Text_VideoTicket_Num, "Text_VideoTicket_Num", "Icon_VideoTicket/Text_VideoTicket_Num", "Text");
    bind(Text_VideoTicket_Count, "Text_VideoTicket_Count", "Text_VideoTicket_Count", "Text");
}

// Draws the icon once at the start, since the event only reports later changes.
void Btn_BuyCoin_LackShop_VideoSAComponent::Start() {
    RefreshVideoIcon();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshVideoIcon(); }, "RefreshShow_AD");
}

// The registered callback captures this row, so it must be removed before the row goes away, or a
// later event would call into a destroyed object.
void Btn_BuyCoin_LackShop_VideoSAComponent::OnDestroy() {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

// A missing model counts as no tickets. With 3 tickets the ticket icon shows with "3" and the
// video icon hides; with 0 they swap, and the number keeps its old text.
void Btn_BuyCoin_LackShop_VideoSAComponent::RefreshVideoIcon() {
    const GameRunningData* model = LiveRunningData();
    const int tickets = model ? model->GetMovieTicketCount() : 0;
    if (Icon_VideoTicket) Icon_VideoTicket->SetActive(tickets > 0);
    if (Icon_Video) Icon_Video->SetActive(tickets <= 0);
    if (tickets > 0) WidgetSupport::SetText(Text_VideoTicket_Num.get(), std::to_string(tickets));
}

// The holder name is fixed here, so both in-battle rows bind under the base's name, unlike the
// diamond rows.
void PlainRowControls::BindUIComponents() {
    engine::UiHolderBinding bind("PlainRowControls", transform());
    Btn = gameObject()->GetComponent<engine::Button>();
    bind(Icon_Row, "Icon_Row", "Icon_Row", "Image");
    bind(Text_Desc, "Text_Desc", "Text_Desc", "Text");
    bind(Text_Num, "Text_Num", "Text_Num", "Text");
    bind(Text_Price, "Text_Price", "Text_Price", "Text");
}

void Daily_ItemSAComponent::Awake() {
    engine::UiHolderBinding bind("Daily_ItemSAComponent", transform());
    bind(Icon_Item, "Icon_Item", "Icon_Item", "Image");
    bind(Text_Count, "Text_Count", "Text_Count", "Text");
}

// Only stores the item. It has to be called before Start, which reads it once; later data would
// not be drawn.
void Daily_ItemSAComponent::InitWithData(std::shared_ptr<BaseItemData> data) {
    mData = std::move(data);
}

void Daily_ItemSAComponent::Start() {
    // Without an item the cell keeps whatever its controls already show. A count of 5 is written
    // as "x5".
    if (!mData) return;
    WidgetSupport::SetText(Text_Count.get(), "x" + std::to_string(mData->mCount_()));
    if (Icon_Item) mData->GetIcon(WidgetSupport::IntoImage(Icon_Item.get()));
}

// Unlike the pack rows, this entry has no button field to fill.
void Btn_BuyLoyaltyCardSAComponent::BindUIComponents() {
    engine::UiHolderBinding bind(HolderName(), transform());
    bind(imgIcon, "imgIcon", "imgIcon", "Image");
    bind(Text_TMP_Price, "Text_TMP_Price", "Text_TMP_Price", "Text");
    bind(Text_EndTime, "Text_EndTime", "Text_EndTime", "Text");
    bind(Text_LoyaltyCard_View, "Text_LoyaltyCard_View", "Text_LoyaltyCard_View", "Text");
}

// The shared bases are registered along with the rows, whose Reflect functions name them as their
// base type.
ENGINE_REGISTER_TYPE(Btn_BuyGemSAComponent);
ENGINE_REGISTER_TYPE(Btn_BuyGem_LackShopSAComponent);
ENGINE_REGISTER_TYPE(CoinRowControls);
ENGINE_REGISTER_TYPE(Btn_BuyCoinSAComponent);
ENGINE_REGISTER_TYPE(Btn_BuyCoin_LackShop_VideoSAComponent);
ENGINE_REGISTER_TYPE(PlainRowControls);
ENGINE_REGISTER_TYPE(Btn_BuyGem_GameSAComponent);
ENGINE_REGISTER_TYPE(Btn_BuyCoin_GameSAComponent);
ENGINE_REGISTER_TYPE(Daily_ItemSAComponent);
ENGINE_REGISTER_TYPE(Btn_BuyLoyaltyCardSAComponent);
ENGINE_REGISTER_TYPE(Btn_BuyLoyaltyCard_LackShopSAComponent);

}  // namespace game

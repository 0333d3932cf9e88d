/*
 * Prices and sells the diamond and gold packs and builds the diamond rows that show them. Diamond
 * packs go out as a payment whose payload is filled here, while gold packs are settled at once
 * against the player's diamonds or a ticket. Gold amounts are worked out from the live idle rate
 * on each call, so the same row can be worth more later. DiamondRows::Build fills the widget list
 * first, and the two refresh methods then walk that list, so they can be run again whenever the
 * purchase tag or the store's products change.
 */
#include "screens/offers/CurrencyPacks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/items/ItemData.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyTaskType.h"
#include "model/records/DiamondSellInfo.h"
#include "model/records/GoldSellInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Btn_BuyGemSAComponent.h"
#include "screens/offers/CloneRow.h"
#include "screens/offers/OfferPayment.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr int kItemGold = 4;
constexpr int kItemDiamond = 5;

}  // namespace

int CurrencyPacks::GoldCount(const std::vector<GoldSellInfo>& rows, int index, float idleRate) {
    if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
    // With a rate of 0, index 2 and a bonus of 100 this runs 1, 3, 9, then 4320, and returns 4420.
    float g = idleRate + 1.0f;
    for (int i = 0; i < index; ++i) g *= 3.0f;
    g *= 8.0f * 60.0f;
    // The rounding up comes before the bonus is added: a rate of 0.01 at index 0 gives 484.8, so
    // 485 plus the bonus.
    const float base = std::ceil(g);
    return static_cast<int>(std::floor(base + static_cast<float>(rows[static_cast<std::size_t>(index)].mCount)));
}

int CurrencyPacks::GoldCount(int index) {
    // Without a manager or a player model the amount is 0, the same answer as for an index outside
    // the list.
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    return model ? GoldCount(model->mGoldSellDataList_, index, model->GetTimeCollecGoldVal()) : 0;
}

int CurrencyPacks::PayloadDiamonds(int count, bool bought) {
    return bought ? count : count * 2;
}

bool CurrencyPacks::BuyDiamondRow(const DiamondSellInfo& row) {
    GameManager* gm = LiveGameManager();
    if (!gm) return false;
    PaymentItems payload = BackEnd::NewPaymentItems();
    // The purchase tag is read at the moment of paying, so a list drawn before an earlier purchase
    // can't carry the doubled amount into this payload.
    payload.set_diamond(static_cast<std::uint32_t>(PayloadDiamonds(row.mCount, gm->mBoughtDiamondTag_)));
    return OfferPayment::Pay(row.mFeeIndex, payload);
}

bool CurrencyPacks::BuyGoldRow(int index, const std::string& grantReason, bool spend) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || index < 0 || index >= static_cast<int>(model->mGoldSellDataList_.size())) return false;
    const int cost = model->mGoldSellDataList_[static_cast<std::size_t>(index)].mCost;
    // Cost and gold are fixed before anything is spent or granted, so the grant and the records
    // below report the same numbers even if the idle rate changes.
    const int gold = GoldCount(index);
    if (spend) {
        // Holding exactly the cost is enough. This test must stay ahead of the consume call,
        // because the gold is granted below without a further check.
        if (model->DiamondCount() < cost) {
            model->ShowTips(kTipNoDiamonds, true, "");
            return false;
        }
        model->ConsumeStorageItem(ItemType::eDiamond, cost, true, fmt::format("gem_BuyGold_{}", gold));
    }
    gm->GrantItems({ItemData::CreateGoldItem(gold)}, grantReason, false);
    gm->GoodsChangeByTypeDoDot(kItemGold, "buy_gold", gold, false);
    // A ticket spends no diamonds, so it reports no diamond spend.
    if (!spend) return true;
    NimboSdk::Instance().TrackEvent("gems_buy_coins", fmt::format("value,{}", gold));
    NimboSdk::Instance().TrackEvent("buy_coins_gems", fmt::format("value,{}", cost));
    gm->GoodsChangeByTypeDoDot(kItemDiamond, "buy_gold", -cost, false);
    return true;
}

void CurrencyPacks::GrantVideoReward(bool diamonds, int count, const std::string& action, const std::string& videoTag,
                                     bool watchedVideo) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    // A ticket passes false here: it earns no watch-ad progress, yet still gets the grant and the
    // resource record.
    if (watchedVideo) gm->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eWatchAD), 1);
    gm->GrantItems({diamonds ? ItemData::CreateDiamondItem(count) : ItemData::CreateGoldItem(count)}, "", false);
    gm->GoodsChangeByTypeDoDot(diamonds ? kItemDiamond : kItemGold, action, count, false);
    if (!videoTag.empty()) TrackEventHelper::TrackRewardVideo(videoTag);
}

void CurrencyPacks::DiamondRows::Build(Btn_BuyGemSAComponent* rowTemplate, const std::vector<DiamondSellInfo>& rows,
                                       const std::function<void(int)>& onBuy, const std::function<void()>& onVideo) {
    widgets.clear();
    videoRow = nullptr;
    if (!rowTemplate) return;
    rowTemplate->BindUIComponents();
    // Both formats are taken before the loop, because row 0 writes its finished text into these
    // same template labels.
    const std::string extraFormat = WidgetSupport::LabelFormat(rowTemplate->Text_Extra.get());
    const std::string priceFormat = WidgetSupport::LabelFormat(rowTemplate->Text_Price.get());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DiamondSellInfo& row = rows[i];
        // Row 0 reuses the template and later rows are clones of it, made after row 0 was written.
        // A clone starts with row 0's content, so whatever differs by row has to be set again
        // below.
        Btn_BuyGemSAComponent* w = i == 0 ? rowTemplate : CloneRow(*rowTemplate);
        if (!w) continue;
        if (w->Icon_Gem) row.GetIcon(WidgetSupport::IntoImage(w->Icon_Gem.get()));
        WidgetSupport::SetText(w->Text_Desc.get(), row.mDescription());
        WidgetSupport::SetText(w->Text_Num.get(), std::to_string(row.mCount));
        WidgetSupport::SetText(w->Text_Extra.get(), ScreenControls::FormatOne(extraFormat, row.mCount));
        WidgetSupport::SetText(w->Text_Price.get(),
                               ScreenControls::FormatOne(priceFormat, PlaceholderPrice(static_cast<int>(i))));
        UI_WindowBase::SetShown(w->Text_Video, false);
        UI_WindowBase::SetShown(w->Bg_Extra2, i > 2);
        if (w->Btn) {
            // The template survives from one Build to the next; without this, a rebuilt list would
            // call onBuy twice for one click.
            w->Btn->onClick().RemoveAllListeners();
            // The click keeps its own copies of the callback and the index, since the loop
            // variable and the references are gone by then.
            const int index = static_cast<int>(i);
            w->Btn->onClick().AddListener([onBuy, index] {
                if (onBuy) onBuy(index);
            });
        }
        widgets.emplace_back(w);
    }
    // Row 0 is never sold for money here: the template that carries it is hidden.
    UI_WindowBase::SetShown(rowTemplate, false);
    // Both refreshes need the filled widget list, and the price refresh has to follow the loop to
    // replace the placeholders.
    RefreshBadges();
    RefreshPrices();
    if (!onVideo) return;
    Btn_BuyGemSAComponent* v = CloneRow(*rowTemplate);
    if (!v) return;
    // The video row leads the list on screen but stays out of `widgets`, so the refreshes neither
    // give it a badge nor a store price, and row k still matches its charge type.
    v->transform()->SetAsFirstSibling();
    if (!rows.empty() && v->Icon_Gem) rows.front().GetIcon(WidgetSupport::IntoImage(v->Icon_Gem.get()));
    UI_WindowBase::SetShown(v->Bg_Extra, false);
    UI_WindowBase::SetShown(v->Bg_Extra2, false);
    WidgetSupport::SetText(v->Text_Desc.get(), "");
    WidgetSupport::SetText(v->Text_Extra.get(), "");
    WidgetSupport::SetText(v->Text_Price.get(), "");
    WidgetSupport::SetText(v->Text_Num.get(), std::to_string(kVideoDiamondCount));
    UI_WindowBase::SetShown(v->Text_Video, true);
    if (v->Btn) {
        v->Btn->onClick().RemoveAllListeners();
        v->Btn->onClick().AddListener([onVideo] { onVideo(); });
    }
    videoRow = v;
}

void CurrencyPacks::DiamondRows::RefreshBadges() const {
    const GameManager* gm = LiveGameManager();
    // Without a manager the pack counts as not bought, so the badges are shown.
    const bool bought = gm && gm->mBoughtDiamondTag_;
    for (const auto& w : widgets)
        if (w) UI_WindowBase::SetShown(w->Bg_Extra, !bought);
}

void CurrencyPacks::DiamondRows::RefreshPrices() const {
    for (std::size_t k = 0; k < widgets.size(); ++k) {
        if (!widgets[k]) continue;
        // Row 2, for example, asks for type 16. A row without a product keeps the text it has,
        // which after Build is the placeholder.
        if (const auto product = OfferPayment::ProductOfType(kFirstDiamondChargeType + static_cast<int>(k)))
            WidgetSupport::SetText(widgets[k]->Text_Price.get(), product->price_real);
    }
}

}  // namespace game

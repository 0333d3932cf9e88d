/*
 * Sells gold to a player who has run short, with one extra free position ahead of the packs paid
 * in diamonds. Init clones a single template for all positions, and the position, not the pack
 * index, decides whether a tap asks to spend diamonds or takes the free path. The free path uses a
 * movie ticket if there is one and otherwise a rewarded video. Gold amounts are worked out again
 * on each refresh event, since they depend on a value in the model.
 */
#include "screens/offers/UI_LackShop_Coin.h"

#include "ui_holders/UI_LackShop_Coin_Generated.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/services/RewardedVideo.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/GoldSellInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Btn_BuyCoin_LackShop_VideoSAComponent.h"
#include "screens/offers/CloneRow.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/TicketLabel.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

namespace {

// The tip shown when the player has no ticket and no video is ready.
constexpr int kTipNoVideo = 41;

}  // namespace

int UI_LackShop_Coin::GetGoldCount(int index) const {
    GameRunningData* model = LiveRunningData();
    return model ? CurrencyPacks::GoldCount(goldSellDataList, index, model->GetTimeCollecGoldVal()) : 0;
}

void UI_LackShop_Coin::Init() {
    // Wired before the early return below, so the window can be closed even when there is nothing
    // to sell.
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    GameRunningData* model = LiveRunningData();
    Btn_BuyCoin_LackShop_VideoSAComponent* templ = Btn_BuyCoin_LackShop_Video.get();
    if (!model || model->mGoldSellDataList_.empty() || !templ) return;
    goldSellDataList = model->mGoldSellDataList_;
    templ->BindUIComponents();
    UI_WindowBase::SetShown(templ, false);
    // The number of free positions in front of the paid ones; it must be set before positions and
    // the row mapping are computed.
    mAddValue_ = 1;
    const int tickets = model->GetMovieTicketCount();
    engine::Ref<UI_LackShop_Coin> self(this);
    const int positions = mAddValue_ + static_cast<int>(goldSellDataList.size());
    for (int p = 0; p < positions; ++p) {
        // With three packs there are four positions, 0 to 3, and they map to packs 0, 0, 1 and 2.
        // Pack 0 thus appears twice: free at position 0 and for diamonds at position 1.
        const int index = p <= mAddValue_ ? 0 : p - mAddValue_;
        const GoldSellInfo& row = goldSellDataList[static_cast<std::size_t>(index)];
        Btn_BuyCoin_LackShop_VideoSAComponent* w = CloneRow(*templ);
        if (!w) continue;
        if (w->Icon_Coin) row.GetIcon(WidgetSupport::IntoImage(w->Icon_Coin.get()));
        WidgetSupport::SetText(w->Text_Desc.get(), row.mDescription());
        WidgetSupport::SetText(w->Text_Num.get(), std::to_string(GetGoldCount(index)));
        UI_WindowBase::SetShown(w->Text_VideoFree, p == 0);
        UI_WindowBase::SetShown(w->Text_VideoTicket_Count, false);
        WidgetSupport::SetText(w->Text_VideoTicket_Count.get(), TicketLabel(tickets));
        UI_WindowBase::SetShown(w->Text_Price, p >= mAddValue_);
        WidgetSupport::SetText(w->Text_Price.get(), std::to_string(row.mCost));
        UI_WindowBase::SetShown(w->Img_Offer, p > mAddValue_);
        // These two labels go by pack, so they land on positions 2 and 3.
        UI_WindowBase::SetShown(w->Text_Offer10, index == 1);
        UI_WindowBase::SetShown(w->Text_Offer20, index == 2);
        if (w->Btn) {
            engine::Ref<Btn_BuyCoin_LackShop_VideoSAComponent> widget(w);
            w->Btn->onClick().RemoveAllListeners();
            w->Btn->onClick().AddListener([self, widget, index, p] {
                if (self) self->GoldSellBtnEvent(widget.get(), index, 0, p);
            });
        }
        goldSellItemList.emplace_back(w);
    }
    // Rewrites only the amounts, with the same mapping from position to pack as above; the two
    // must be changed together. Rows that no longer exist are skipped.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                for (std::size_t p = 0; p < goldSellItemList.size(); ++p) {
                    const int index = static_cast<int>(p) <= mAddValue_ ? 0 : static_cast<int>(p) - mAddValue_;
                    if (goldSellItemList[p])
                        WidgetSupport::SetText(goldSellItemList[p]->Text_Num.get(),
                                               std::to_string(GetGoldCount(index)));
                }
            },
            RefreshGroups::kCheckOpen);
}

void UI_LackShop_Coin::GoldSellBtnEvent(Btn_BuyCoin_LackShop_VideoSAComponent* widget, int index, int goldCount,
                                        int position) {
    (void)goldCount;  // the rows pass 0: the amount is the row's at the moment of the grant
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || index < 0 || index >= static_cast<int>(goldSellDataList.size())) return;
    // Paid positions only open the confirmation here, and the purchase happens in its callback.
    // That callback carries just the index, so it does not need this window to be alive.
    if (position >= mAddValue_) {
        const int cost = goldSellDataList[static_cast<std::size_t>(index)].mCost;
        OpenWindow<UI_Tips_SpendGem>(UI_Tips_SpendGem::kName, WidgetSupport::kPopUp,
                                     [index, cost](UI_Tips_SpendGem& tip) {
                                         tip.mSpendGem_ = cost;
                                         tip.mConfirmCallBack_ = [index] { CurrencyPacks::BuyGoldRow(index, ""); };
                                     });
        return;
    }
    // Tickets go first: the video is offered only when none is left.
    if (model->GetMovieTicketCount() < 1) {
        if (!RewardedVideo::IsReady()) {
            model->ShowTips(kTipNoVideo, true, "");
            return;
        }
        // The video path neither counts down the free rows nor hides them.
        video_.Show(
            [] { CurrencyPacks::GrantVideoReward(false, CurrencyPacks::GoldCount(0), "lackShop_getCoin_byAd", ""); });
        return;
    }
    model->ConsumeMovieTicket(1, "consume_MovieTicket");
    // Comes after the ticket is consumed, so the label shows what is left. The row may be gone by
    // now, hence the test.
    if (widget) WidgetSupport::SetText(widget->Text_VideoTicket_Count.get(), TicketLabel(model->GetMovieTicketCount()));
    // The counter belongs to the game manager, so it outlasts this window; the test keeps it from
    // going below zero.
    if (gm->mAdGetCoinTimesByLackCoin > 0) --gm->mAdGetCoinTimesByLackCoin;
    if (gm->mAdGetCoinTimesByLackCoin < 1)
        for (std::size_t p = 0; p < goldSellItemList.size() && p < 2; ++p)
            if (goldSellItemList[p]) UI_WindowBase::SetShown(goldSellItemList[p], false);
    // The free position stands for pack 0, as mapped in Init.
    CurrencyPacks::BuyGoldRow(0, "", false);
}

void UI_LackShop_Coin::CloseWindow() {
    CloseRefusingClicks();
}

void UI_LackShop_Coin::OnDestroy() {
    // The video is cancelled before the base class tears the window down, so a pending one is not
    // left tied to it.
    video_.Cancel();
    UI_LackShop_Coin_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LackShop_Coin);

}  // namespace game

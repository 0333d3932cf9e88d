/*
 * Runs three windows for a player short of currency: a diamond shop, a gold shop and a popup that
 * trades diamonds for the missing gold. The shops copy their sell lists from the model in Init,
 * build a row per offer and pass purchases to CurrencyPacks. Each window registers its close
 * action with the back key in Init, and its OnDestroy undoes the registrations before calling the
 * generated base.
 */
#include "screens/offers/LackShops.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DiamondSellInfo.h"
#include "model/records/GoldSellInfo.h"
#include "platform/engine/Log.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Btn_BuyCoin_LackShop_VideoSAComponent.h"
#include "screens/offers/CloneRow.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/TicketLabel.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <utility>

namespace game {

namespace {

constexpr int kTipNoVideo = 41;
// Type numbers for GoodsChangeByTypeDoDot, which is called beside each storage change in the
// popup's Buy.
constexpr int kItemGold = 4;
constexpr int kItemDiamond = 5;

// Closing by the window's own way: the back-key gate first, then the window.
void CloseByGate(UI_WindowBase& window) {
    if (GameManager* gm = LiveGameManager()) gm->IsClickResponse = false;
    window.Close(true);
}

void RegisterBack(UI_WindowBase& window, std::function<void()> close) {
    if (BackKeyControl* back = BackKeyControl::GetInstance())
        back->registUIWindow(window.gameObject(), std::move(close));
}

void LeaveBack(UI_WindowBase& window) {
    if (BackKeyControl::IsInstantiated()) BackKeyControl::GetInstance()->removeUIWindow(window.gameObject());
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(window.gameObject());
}

}  // namespace

// ---- UI_LackShop_Gem ----

void UI_LackShop_Gem::SetComeFrom(const std::string& str) {
    // Kept so that OnDestroy can lower the same tag that is raised here. Other origins raise none.
    mComeFrom_ = str;
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (str == "fromLuckyOnce") gm->mShowLuckyOnceShopTag_ = true;
    if (str == "fromLuckyTen") gm->mShowLuckyTenShopTag_ = true;
}

int UI_LackShop_Gem::IndexConvertToPayId(int index) const {
    const auto it = indexToPayIdDict_.find(index);
    // An index without a row gives -1 instead of adding an entry, as operator[] would.
    return it == indexToPayIdDict_.end() ? -1 : it->second;
}

void UI_LackShop_Gem::Init() {
    if (GameRunningData* model = LiveRunningData()) diamondSellDataList = model->mDiamondSellDataList_;
    // Rows report taps by list position, so each position is tied to its product's fee index here.
    for (std::size_t i = 0; i < diamondSellDataList.size(); ++i)
        indexToPayIdDict_[static_cast<int>(i)] = diamondSellDataList[i].mFeeIndex;
    ScreenControls::SetShown(Btn_BuyLoyaltyCard_LackShop, false);
    ScreenControls::SetShown(Title_Gem_Activity, true);
    ScreenControls::SetShown(Title_Gem_NoActivity, false);
    // The row callbacks hold a Ref and test it, because they may be called when the window is
    // gone.
    engine::Ref<UI_LackShop_Gem> self(this);
    rows.Build(
        Btn_BuyGem_LackShop.get(), diamondSellDataList,
        [self](int index) {
            if (self) self->OnBuy(index);
        },
        [self] {
            if (!self) return;
            // The count is copied before the video starts, so the grant does not need to read the
            // window.
            const int count = self->videoDiamondCount;
            self->video_.Show([count] { CurrencyPacks::GrantVideoReward(true, count, "shop_getDiamond_byAd", ""); });
        });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // A payment can change which badges apply, so they are redrawn on its result.
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { rows.RefreshBadges(); }, "PaymentResultWithPayload");
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { ScreenControls::SetShown(Btn_BuyLoyaltyCard_LackShop, false); },
            "RefreshMonthCard");
    }
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBack(*this, [this] { CloseWindow(); });
}

void UI_LackShop_Gem::OnBuy(int index) {
    if (!OfferPayment::CanBuy() || index < 0 || index >= static_cast<int>(diamondSellDataList.size())) return;
    // Works on a copy, so setting the fee index leaves the shop's own list unchanged.
    DiamondSellInfo row = diamondSellDataList[static_cast<std::size_t>(index)];
    row.mFeeIndex = IndexConvertToPayId(index);
    CurrencyPacks::BuyDiamondRow(row);
}

void UI_LackShop_Gem::CloseWindow() {
    CloseByGate(*this);
}

void UI_LackShop_Gem::OnDestroy() {
    // Cancelled first, so the video's callback is dropped before the window is taken apart.
    video_.Cancel();
    if (GameManager* gm = LiveGameManager()) {
        if (mComeFrom_ == "fromLuckyOnce") gm->mShowLuckyOnceShopTag_ = false;
        if (mComeFrom_ == "fromLuckyTen") gm->mShowLuckyTenShopTag_ = false;
    }
    LeaveBack(*this);
    UI_LackShop_Gem_Generated::OnDestroy();
}

// ---- UI_LackShop_Coin ----

int UI_LackShop_Coin::GetGoldCount(int index) const {
    // Worked out on each call, since the amount depends on the model's current
    // GetTimeCollecGoldVal. Without a model it is 0.
    GameRunningData* model = LiveRunningData();
    return model ? CurrencyPacks::GoldCount(goldSellDataList, index, model->GetTimeCollecGoldVal()) : 0;
}

void UI_LackShop_Coin::Init() {
    // The ways out are connected before the early return below, so the window can be closed even
    // with nothing to sell.
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBack(*this, [this] { CloseWindow(); });
    GameRunningData* model = LiveRunningData();
    Btn_BuyCoin_LackShop_VideoSAComponent* templ = Btn_BuyCoin_LackShop_Video.get();
    if (!model || model->mGoldSellDataList_.empty() || !templ) return;
    goldSellDataList = model->mGoldSellDataList_;
    templ->BindUIComponents();
    // The template only serves as the source of the clones and is not a row itself.
    templ->gameObject()->SetActive(false);
    mAddValue_ = 1;
    const int tickets = model->GetMovieTicketCount();
    engine::Ref<UI_LackShop_Coin> self(this);
    // One video row comes before the sell rows and borrows the data of the first. With three sell
    // rows, positions 0, 1, 2, 3 use indexes 0, 0, 1, 2.
    const int positions = mAddValue_ + static_cast<int>(goldSellDataList.size());
    for (int p = 0; p < positions; ++p) {
        const int index = p <= mAddValue_ ? 0 : p - mAddValue_;
        const GoldSellInfo& row = goldSellDataList[static_cast<std::size_t>(index)];
        Btn_BuyCoin_LackShop_VideoSAComponent* w = CloneRow(*templ);
        if (!w) continue;
        if (w->Icon_Coin) row.GetIcon(WidgetSupport::IntoImage(w->Icon_Coin.get()));
        WidgetSupport::SetText(w->Text_Desc.get(), row.mDescription());
        WidgetSupport::SetText(w->Text_Num.get(), std::to_string(GetGoldCount(index)));
        // Position 0 is the free video row, so it shows no price. The offer mark starts after the
        // first paid row, and the 10 and 20 labels belong to indexes 1 and 2.
        ScreenControls::SetShown(w->Text_VideoFree, p == 0);
        ScreenControls::SetShown(w->Text_VideoTicket_Count, false);
        WidgetSupport::SetText(w->Text_VideoTicket_Count.get(), TicketLabel(tickets));
        ScreenControls::SetShown(w->Text_Price, p >= mAddValue_);
        WidgetSupport::SetText(w->Text_Price.get(), std::to_string(row.mCost));
        ScreenControls::SetShown(w->Img_Offer, p > mAddValue_);
        ScreenControls::SetShown(w->Text_Offer10, index == 1);
        ScreenControls::SetShown(w->Text_Offer20, index == 2);
        if (w->Btn) {
            engine::Ref<Btn_BuyCoin_LackShop_VideoSAComponent> widget(w);
            // Cleared first so that a tap runs only the handler added below.
            w->Btn->onClick().RemoveAllListeners();
            w->Btn->onClick().AddListener([self, widget, index, p] {
                if (self) self->GoldSellBtnEvent(widget.get(), index, 0, p);
            });
        }
        // Later code reads a place in this list as the row position, so the rows must stay in the
        // order they were built, video row first.
        goldSellItemList.emplace_back(w);
    }
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // Only the amounts are written again, using the same position-to-index rule as
                // when the rows were built.
                for (std::size_t p = 0; p < goldSellItemList.size(); ++p) {
                    const int index = static_cast<int>(p) <= mAddValue_ ? 0 : static_cast<int>(p) - mAddValue_;
                    if (goldSellItemList[p])
                        WidgetSupport::SetText(goldSellItemList[p]->Text_Num.get(),
                                               std::to_string(GetGoldCount(index)));
                }
            },
            "CheckOpen");
}

void UI_LackShop_Coin::GoldSellBtnEvent(Btn_BuyCoin_LackShop_VideoSAComponent* widget, int index, int goldCount,
                                        int position) {
    (void)goldCount;  // the rows pass 0: the amount is the row's at the moment of the grant
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model || index < 0 || index >= static_cast<int>(goldSellDataList.size())) return;
    // The position has to decide, because the video row and the first paid row share index 0.
    if (position >= mAddValue_) {
        const int cost = goldSellDataList[static_cast<std::size_t>(index)].mCost;
        // The purchase waits for the tip's confirmation. The callbacks hold only numbers, so they
        // do not depend on this window still being open.
        OpenWindow<UI_Tips_SpendGem>(UI_Tips_SpendGem::kName, "PopUp", [index, cost](UI_Tips_SpendGem& tip) {
            tip.mSpendGem_ = cost;
            tip.mConfirmCallBack_ = [index] { CurrencyPacks::BuyGoldRow(index, ""); };
        });
        return;
    }
    // A ticket replaces the video. Without one, a video must be ready, or the player just gets a
    // tip.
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
    // The ticket is used before the label is written, so the label shows the new count.
    model->ConsumeMovieTicket(1, "consume_MovieTicket");
    if (widget) WidgetSupport::SetText(widget->Text_VideoTicket_Count.get(), TicketLabel(model->GetMovieTicketCount()));
    // Stops at 0 however many tickets are used afterwards.
    if (gm->mAdGetCoinTimesByLackCoin > 0) --gm->mAdGetCoinTimesByLackCoin;
    if (gm->mAdGetCoinTimesByLackCoin < 1)
        for (std::size_t p = 0; p < goldSellItemList.size() && p < 2; ++p)
            if (goldSellItemList[p]) goldSellItemList[p]->gameObject()->SetActive(false);
    CurrencyPacks::BuyGoldRow(0, "", false);
}

void UI_LackShop_Coin::CloseWindow() {
    CloseByGate(*this);
}

void UI_LackShop_Coin::OnDestroy() {
    video_.Cancel();
    LeaveBack(*this);
    UI_LackShop_Coin_Generated::OnDestroy();
}

// ---- UI_CoinLack_Popup ----

void UI_CoinLack_Popup::Init() {
    // The close button, a tap on the panel and the back key all end in the same CloseWindow.
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBack(*this, [this] { CloseWindow(); });
}

void UI_CoinLack_Popup::Init(int missingGold, std::function<void()> actionAfterSuccess) {
    mGoldCount_ = missingGold;
    // The price is the missing gold divided by 16 times mHangEarning_, rounded down: 1000 gold at
    // an mHangEarning_ of 5 is 1000 / 80, so 12 diamonds. A zero divisor is caught, as the
    // division would otherwise fail.
    const int divisor = mHangEarning_ * 16;
    mDiamondCount_ = divisor != 0 ? missingGold / divisor : 0;
    success_ = std::move(actionAfterSuccess);
    WidgetSupport::SetText(Text_GemNum.get(), fmt::format("X{}", mDiamondCount_));
}

void UI_CoinLack_Popup::Buy() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    // Checked before anything changes, so a refused purchase leaves storage as it was and the
    // popup open.
    if (model->DiamondCount() < mDiamondCount_) {
        model->ShowTips(CurrencyPacks::kTipNoDiamonds, true, "");
        return;
    }
    model->ConsumeStorageItem(ItemType::eDiamond, mDiamondCount_, true, fmt::format("gem_BuyGold_{}", mGoldCount_));
    // The spent amount is reported as a negative number and the gained gold below as a positive
    // one.
    gm->GoodsChangeByTypeDoDot(kItemDiamond, "BuyCoin", -mDiamondCount_, false);
    model->AddItemToStorage(ItemType::eGold, mGoldCount_, true);
    gm->GoodsChangeByTypeDoDot(kItemGold, "BuyCoin", mGoldCount_, false);
    // Moved to a local because closing may destroy the window along with its members. The callback
    // then runs last, with the gold already in storage and the popup told to close.
    std::function<void()> success = std::move(success_);
    CloseWindow();
    if (success) success();
}

void UI_CoinLack_Popup::CloseWindow() {
    CloseByGate(*this);
}

void UI_CoinLack_Popup::OnDestroy() {
    LeaveBack(*this);
    UI_CoinLack_Popup_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_LackShop_Gem);
ENGINE_REGISTER_TYPE(UI_LackShop_Coin);
ENGINE_REGISTER_TYPE(UI_CoinLack_Popup);

}  // namespace game

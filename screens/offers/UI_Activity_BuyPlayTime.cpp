/*
 * Sells one more entry for diamonds, either to a server activity or to the endless mode. The
 * opener calls InitByActivity or InitByEndless to fill in the price and the remaining purchases,
 * and OnBuy later picks its branch by whether mActivity_ is set. The activity branch leaves the
 * purchase to the game manager, while the endless branch changes the counters and takes the
 * diamonds itself. Both report the spending and close the window.
 */
#include "screens/offers/UI_Activity_BuyPlayTime.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IOnlineLink.h"
#include "framework/sdk/NimboSdk.h"
#include "framework/sdk/TrackEventHelper.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/links/OpenWindow.h"
#include "model/records/DailyTaskType.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/PointerEventData.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/StaminaPurchase.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <utility>

namespace game {

void UI_Activity_BuyPlayTime::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_BuyPlayTime) Btn_BuyPlayTime->onClick().AddListener([this] { OnBuy(); });
}

// Keeps a share of the activity, because OnBuy reads the price and the remaining purchases from it
// again.
void UI_Activity_BuyPlayTime::InitByActivity(std::shared_ptr<Activity> activity) {
    mActivity_ = std::move(activity);
    GameManager* gm = LiveGameManager();
    if (!mActivity_ || !gm) return;
    WidgetSupport::SetText(Text_GemNum.get(), fmt::format("X{}", mActivity_->diamondcount()));
    WidgetSupport::SetText(
        Text_Content_3.get(),
        ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_Content_3.get()),
                                  static_cast<int>(gm->GetActivityRemainingBuyEnterTime(*mActivity_))));
}

// The price is kept because OnBuy charges this same figure. mActivity_ is left as it is, so the
// endless branch of OnBuy relies on it being null.
void UI_Activity_BuyPlayTime::InitByEndless(int price) {
    mEndlessDiamond = price;
    GameManager* gm = LiveGameManager();
    WidgetSupport::SetText(Text_GemNum.get(), fmt::format("X{}", price));
    WidgetSupport::SetText(Text_Content_3.get(),
                           ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_Content_3.get()),
                                                     gm ? gm->mEndlessDiamondBuyTimes_ : 0));
}

void UI_Activity_BuyPlayTime::OnBuy() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    if (mActivity_) {
        // No purchases left: the click is ignored without a tip.
        if (gm->GetActivityRemainingBuyEnterTime(*mActivity_) == 0) return;
        const int price = static_cast<int>(mActivity_->diamondcount());
        // Having exactly the price is enough.
        if (model->DiamondCount() < price) {
            model->ShowTips(CurrencyPacks::kTipNoDiamonds, true, "");
            return;
        }
        // A refused purchase spent nothing: nothing is announced or reported.
        if (!gm->BuyActivityEnterTime(*mActivity_)) return;
        // Fired only once the purchase has gone through, so listeners read the state after it.
        FireRefreshEvent(RefreshGroups::kDefault);
        FireRefreshEvent(RefreshGroups::kRefreshActivities);
        FireRefreshEvent(RefreshGroups::kWordBossRefreshUI);
        CloseWindow();
        NimboSdk::Instance().TrackEvent("limited_level_gems", fmt::format("value,{}", price));
        gm->GoodsChangeByTypeDoDot(StaminaPurchase::kItemDiamond, "buy_activity_enter_number", -price, false);
        return;
    }
    if (gm->mEndlessDiamondBuyTimes_ < 1) {
        model->ShowTips(kTipNoEndlessPurchase, true, "");
        return;
    }
    if (model->DiamondCount() < mEndlessDiamond) {
        model->ShowTips(CurrencyPacks::kTipNoDiamonds, true, "");
        return;
    }
    // With 2 runs and 3 purchases left, a purchase leaves 3 runs and 2 purchases. The save below
    // comes after both counters and the diamonds have changed, so it must stay last of the four
    // steps.
    gm->SetEndlessRemainingTimes(gm->EndlessRemainingTimes() + 1);
    gm->SetEndlessDiamondBuyTimes(gm->EndlessDiamondBuyTimes() - 1);
    model->ConsumeStorageItem(ItemType::eDiamond, mEndlessDiamond, true, "gem_BuyEndlessEnterTime");
    gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    // Spending is reported as a negative amount, so a price of 50 is sent as -50.
    gm->GoodsChangeByTypeDoDot(StaminaPurchase::kItemDiamond, "buy_endless_enter_number", -mEndlessDiamond, false);
    NimboSdk::Instance().TrackEvent("endless_remain_gems", fmt::format("value,{}", mEndlessDiamond));
    CloseWindow();
}

void UI_Activity_BuyPlayTime::CloseWindow() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_Activity_BuyPlayTime);

}  // namespace game

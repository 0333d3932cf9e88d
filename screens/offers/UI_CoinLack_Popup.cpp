/*
 * Trades diamonds for a missing amount of gold and then lets the caller carry on. The opener
 * passes the amount and a follow-up action to the second Init, which must run before Buy, since
 * Buy uses the figures stored there. Closing without buying never runs the action.
 */
#include "screens/offers/UI_CoinLack_Popup.h"

#include "ui_holders/UI_CoinLack_Popup_Generated.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/PointerEventData.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Btn_BuyCoin_LackShop_VideoSAComponent.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

namespace game {

namespace {

// Used only in the goods reports, as is kItemDiamond; the storage calls take ItemType.
constexpr int kItemGold = 4;

constexpr int kItemDiamond = 5;

}  // namespace

void UI_CoinLack_Popup::Init() {
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
}

// The price is the gold divided by mHangEarning_ × 16: with the default 10, 3200 gold costs 3200 /
// 160 = 20 diamonds.
void UI_CoinLack_Popup::Init(int missingGold, std::function<void()> actionAfterSuccess) {
    mGoldCount_ = missingGold;
    const int divisor = mHangEarning_ * 16;
    // Avoids a division by zero when mHangEarning_ is 0.
    mDiamondCount_ = divisor != 0 ? missingGold / divisor : 0;
    success_ = std::move(actionAfterSuccess);
    WidgetSupport::SetText(Text_GemNum.get(), fmt::format("X{}", mDiamondCount_));
}

void UI_CoinLack_Popup::Buy() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    if (model->DiamondCount() < mDiamondCount_) {
        model->ShowTips(CurrencyPacks::kTipNoDiamonds, true, "");
        return;
    }
    model->ConsumeStorageItem(ItemType::eDiamond, mDiamondCount_, true, fmt::format("gem_BuyGold_{}", mGoldCount_));
    gm->GoodsChangeByTypeDoDot(kItemDiamond, "BuyCoin", -mDiamondCount_, false);
    model->AddItemToStorage(ItemType::eGold, mGoldCount_, true);
    gm->GoodsChangeByTypeDoDot(kItemGold, "BuyCoin", mGoldCount_, false);
    // Moved to a local first, because closing may destroy the window and its members before the
    // action runs.
    std::function<void()> success = std::move(success_);
    CloseWindow();
    if (success) success();
}

void UI_CoinLack_Popup::CloseWindow() {
    CloseRefusingClicks();
}

ENGINE_REGISTER_TYPE(UI_CoinLack_Popup);

}  // namespace game

/*
 * Fills a window with diamond packs and one video row, and passes purchases on to CurrencyPacks.
 * Init copies the pack list from the running data, records the pay id of each row and builds the
 * rows. A row click returns through OnBuy, which looks the pay id up again by row position.
 * SetComeFrom raises a shop tag on the GameManager for two known origins, and OnDestroy uses the
 * stored origin to lower the same tag.
 */
#include "screens/offers/UI_LackShop_Gem.h"

#include "ui_holders/UI_LackShop_Gem_Generated.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/OpenWindow.h"
#include "model/records/DiamondSellInfo.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Btn_BuyCoin_LackShop_VideoSAComponent.h"
#include "screens/offers/CloneRow.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

void UI_LackShop_Gem::SetComeFrom(const std::string& str) {
    mComeFrom_ = str;
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (str == "fromLuckyOnce") gm->mShowLuckyOnceShopTag_ = true;
    if (str == "fromLuckyTen") gm->mShowLuckyTenShopTag_ = true;
}

// Gives -1 for a row position that Init did not record, so callers need no separate check for
// presence.
int UI_LackShop_Gem::IndexConvertToPayId(int index) const {
    const auto it = indexToPayIdDict_.find(index);
    return it == indexToPayIdDict_.end() ? -1 : it->second;
}

void UI_LackShop_Gem::Init() {
    if (GameRunningData* model = LiveRunningData()) diamondSellDataList = model->mDiamondSellDataList_;
    // Keys are list positions counted from 0, the same index that the row callback hands to OnBuy.
    for (std::size_t i = 0; i < diamondSellDataList.size(); ++i)
        indexToPayIdDict_[static_cast<int>(i)] = diamondSellDataList[i].mFeeIndex;
    UI_WindowBase::SetShown(Btn_BuyLoyaltyCard_LackShop, false);
    UI_WindowBase::SetShown(Title_Gem_Activity, true);
    UI_WindowBase::SetShown(Title_Gem_NoActivity, false);
    // The row callbacks hold this Ref and test it before use, so they return early when it no
    // longer refers to a window.
    engine::Ref<UI_LackShop_Gem> self(this);
    rows.Build(
        Btn_BuyGem_LackShop.get(), diamondSellDataList,
        [self](int index) {
            if (self) self->OnBuy(index);
        },
        [self] {
            if (!self) return;
            // The count is copied into a local, so the reward callback touches no member of the
            // window.
            const int count = self->videoDiamondCount;
            self->video_.Show([count] { CurrencyPacks::GrantVideoReward(true, count, "shop_getDiamond_byAd", ""); });
        });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        ListenForPaymentPayloads();
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { UI_WindowBase::SetShown(Btn_BuyLoyaltyCard_LackShop, false); },
            RefreshGroups::kRefreshMonthCard);
    }
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_LackShop_Gem::OnBuy(int index) {
    // With six packs the indexes 0 to 5 pass; a negative index or 6 is dropped before the list is
    // read.
    if (!OfferPayment::CanBuy() || index < 0 || index >= static_cast<int>(diamondSellDataList.size())) return;
    // Works on a copy, so writing the pay id leaves the entry in diamondSellDataList unchanged.
    DiamondSellInfo row = diamondSellDataList[static_cast<std::size_t>(index)];
    row.mFeeIndex = IndexConvertToPayId(index);
    CurrencyPacks::BuyDiamondRow(row);
}

void UI_LackShop_Gem::CloseWindow() {
    CloseRefusingClicks();
}

void UI_LackShop_Gem::OnDestroy() {
    video_.Cancel();
    if (GameManager* gm = LiveGameManager()) {
        // Any other origin raised no tag in SetComeFrom, so neither flag is touched here.
        if (mComeFrom_ == "fromLuckyOnce") gm->mShowLuckyOnceShopTag_ = false;
        if (mComeFrom_ == "fromLuckyTen") gm->mShowLuckyTenShopTag_ = false;
    }
    UI_LackShop_Gem_Generated::OnDestroy();
}

void UI_LackShop_Gem::OnPaymentPayload(const std::string& /*payload*/) {
    rows.RefreshBadges();
}

ENGINE_REGISTER_TYPE(UI_LackShop_Gem);

}  // namespace game

/*
 * Runs the in-game shop: a top bar, a carousel of gift cells, and rows of diamond and gold packs.
 * Init copies the sell lists and the gift data from the running model, and the carousel and the
 * rows are then built from those copies. Diamond packs and gold packs are bought through
 * CurrencyPacks, and payment results come back through OnPaymentResult, which rebuilds the
 * carousel when a gift was bought. A static frame-rate check flag is off from Init until
 * OnDestroy.
 */
#include "screens/offers/UI_InGame_Shop.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DiamondSellInfo.h"
#include "model/records/GoldSellInfo.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/Btn_BuyCoin_GameSAComponent.h"
#include "screens/offers/Btn_BuyGem_GameSAComponent.h"
#include "screens/offers/CloneRow.h"
#include "screens/offers/CurrencyPacks.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/OfferSections.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ScrollRectCenter.h"
#include "ui/widgets/TopMenu.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

// The charge type whose payment also removes the special gift from this window's data.
constexpr int kSpecialGift = 25;
// Without the common purchase type, gifts 0 to 7 count as reached, whatever the player's stage.
constexpr int kUnlockedGiftsWithoutPurchaseType = 8;

}  // namespace

// While this holds, Leave does nothing. The manager is tested first, so GetInstance is not called
// when there is none.
bool UI_InGame_Shop::CheckCollectUIExist() {
    return UI_Manager::IsInstantiated() &&
           UI_Manager::GetInstance()->GetWindow<engine::GameObject>(WindowNames::kUI_CollectItem, "TopMost") != nullptr;
}

// The amount depends on a value the model works out at the time of the call, so it is computed for
// the label and not stored with the row. Without a model it is 0.
int UI_InGame_Shop::GetGoldCount(int index) const {
    GameRunningData* model = LiveRunningData();
    return model ? CurrencyPacks::GoldCount(goldSellDataList, index, model->GetTimeCollecGoldVal()) : 0;
}

void UI_InGame_Shop::Init() {
    ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
    // Needed by InitStageGiftInfo, which builds no cells without it.
    sections_ = ShopSectionsSlot::Make();
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { Leave(); });
    RegisterBackKey([this] { Leave(); });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        for (const char* group : {RefreshGroups::kDefault, RefreshGroups::kChangeGoldOrDiamond})
            ui->RegisterRefreshEvent(
                gameObject(), [this](const std::string&) { RefreshTopInfo(); }, group);
    }
    ListenForPaymentResults();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // On a notched screen the bar is shifted by the notch height, and the spacer is shown with
    // that same height to take up the room.
    if (gm && NimboSdk::Instance().HasNotch()) {
        if (AdaptUI) {
            engine::Vector2 p = AdaptUI->anchoredPosition();
            p.y -= gm->mNotchAdaptY_;
            AdaptUI->SetAnchoredPosition(p);
        }
        if (AdaptEmpty) {
            UI_WindowBase::SetShown(AdaptEmpty, true);
            AdaptEmpty->SetSizeDelta(engine::Vector2(100, gm->mNotchAdaptY_));
        }
    } else {
        UI_WindowBase::SetShown(AdaptEmpty, false);
    }
    if (model) {
        // With 30 points of 120 the bar stands at 0.25. A requirement of 0 or less shows a full
        // bar, which also avoids dividing by zero.
        const int needed = model->GetRankUpgradeExp(model->mRankLevel_);
        if (Bg_Exp)
            Bg_Exp->SetValue(needed > 0 ? static_cast<float>(model->mRankExp_) / static_cast<float>(needed) : 1.0f);
        // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
        WidgetSupport::SetText(
            Text_TMP_PlayerLevel.get(),
            ScreenControls::FormatOne(WidgetSupport::LabelFormat(Text_TMP_PlayerLevel.get()), model->mRankLevel_ + 1));
        // A separate copy of the message, so that clearing the special gift in OnPaymentResult
        // leaves the model's data as it is.
        if (model->mPaymentKAC_) netGiftData = std::make_shared<PaymentKAC>(*model->mPaymentKAC_);
        diamondSellDataList = model->mDiamondSellDataList_;
        goldSellDataList = model->mGoldSellDataList_;
    }
    RefreshTopInfo();
    TopMenu::ShowAvatar(Img_Avatar.get());
    InitStageGiftInfo();
    InitRows();
}

void UI_InGame_Shop::RefreshTopInfo() {
    TopMenu::ShowBalances(Text_TMP_SpNum.get(), Text_TMP_GemNum.get(), Text_TMP_CoinNum.get());
}

// Builds the carousel from scratch. It runs at Init and again after gift payments, so it first
// hides the templates, removes the old cells and resets the count.
void UI_InGame_Shop::InitStageGiftInfo() {
    UI_WindowBase::SetShown(StageGiftGroup, true);
    UI_WindowBase::SetShown(StageGift_Game, false);
    UI_WindowBase::SetShown(SpecialGift_Game, false);
    // Going from the last child to the first keeps the remaining indices valid if a child is
    // removed at once.
    if (StageGiftContent)
        for (int i = StageGiftContent->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(StageGiftContent->GetChild(i)->gameObject());
    giftCells = 0;
    GameRunningData* model = LiveRunningData();
    // Both kinds of gift pass through here, so giftCells counts just the cells that were really
    // made; a null cell is ignored.
    const auto keep = [this](engine::GameObject* cell) {
        if (!cell) return;
        cell->transform()->SetParent(StageGiftContent.get(), false);
        cell->SetActive(true);
        ++giftCells;
    };
    if (model && sections_ && StageGiftContent) {
        if (netGiftData && SpecialGift_Game) {
            // An unset protobuf field would still read as an empty message, hence the explicit
            // test. When it is not set, the first special gift the model holds is used instead.
            const KAC* special = netGiftData->has_specialgift() ? &netGiftData->specialgift() : nullptr;
            if (!special)
                for (const auto& kac : {model->mSpecialKAC2_, model->mSpecialKAC3_, model->mSpecialKAC4_})
                    if (kac) {
                        special = kac.get();
                        break;
                    }
            if (special) keep(sections_->MakeSpecialGiftCell(*special, *SpecialGift_Game, *StageGiftContent));
        }
        // "A purchase type set" is the common edition; the review edition sees the first eight.
        const bool common = model->mPurchaseType_ == GameRunningData::PurchaseType::eCommon;
        // With mAchieveStage_ at 5, reached is 4 and gifts 0 to 3 are open. At stage 1 it is 0 and
        // none is open this way.
        const int reached = common ? model->mAchieveStage_ - 1 : kUnlockedGiftsWithoutPurchaseType;
        const auto& gifts = model->mStageLimitBuyGiftList_;
        for (std::size_t i = 0; i < gifts.size() && StageGift_Game; ++i) {
            const auto& info = gifts[i];
            if (!info) continue;
            // The static switch opens the gifts regardless of the stage, but it does not bypass
            // the tests below: a gift whose pay id was already bought stays out.
            const bool open = static_cast<int>(i) < reached || GameManager::isOpenChapterGift;
            if (!open || !model->IsCheckPayId || model->mHadPayIdForChapterGift_.count(info->payID)) continue;
            // The cell gets the gift's place in the full list, not its place in the carousel, so
            // skipped gifts do not shift the numbers.
            keep(sections_->MakeStageGiftCell(info, static_cast<int>(i), *StageGift_Game, *StageGiftContent));
        }
    }
    if (giftCells == 0) {
        UI_WindowBase::SetShown(StageGiftGroup, false);
        return;
    }
    if (StageGiftGroup) StageGiftGroup->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    auto* center =
        StageGift_ScrollView ? StageGift_ScrollView->gameObject()->GetComponent<ScrollRectCenter>() : nullptr;
    if (!center) return;
    // Must come before the first call of arrows, which reads cellCount.
    center->SetCellCount();
    // The listeners below hold references instead of raw pointers, and test them, because they may
    // run after these objects are gone.
    engine::Ref<ScrollRectCenter> c(center);
    engine::Ref<engine::Button> l(Btn_StageGift_L.get());
    engine::Ref<engine::Button> r(Btn_StageGift_R.get());
    // With four cells, index 0 shows only the right arrow, 1 and 2 show both, and 3 shows only the
    // left. With one or two cells there are no arrows.
    const auto arrows = [c, l, r](int index) {
        const int cells = c ? c->cellCount : 0;
        UI_WindowBase::SetShown(l, cells >= 3 && index != 0);
        UI_WindowBase::SetShown(r, cells >= 3 && index != cells - 1);
    };
    center->SetOnIndexChanged([arrows](int, int index) { arrows(index); });
    // Sets the arrows for the starting position, without waiting for the first scroll; a negative
    // index counts as 0.
    arrows(std::max(0, center->CurIndex()));
    for (const auto& [button, step] : {std::pair{l, -1}, std::pair{r, 1}}) {
        if (!button) continue;
        // This method can run more than once on the same buttons, so earlier listeners are removed
        // to keep them from piling up.
        button->onClick().RemoveAllListeners();
        const int by = step;
        button->onClick().AddListener([c, by] {
            const int next = c ? c->CurIndex() + by : -1;
            if (c && next >= 0 && next < c->cellCount) c->ScrollToIndex(next);
        });
    }
}

void UI_InGame_Shop::InitRows() {
    DiamondSellItemList.clear();
    goldSellItemList.clear();
    if (Btn_BuyGem_Game) {
        Btn_BuyGem_Game->BindUIComponents();
        // Read from the template before any row is made, since the rows' price labels are filled
        // in from this format.
        mDiamondPriceStr = WidgetSupport::LabelFormat(Btn_BuyGem_Game->Text_Price.get());
        UI_WindowBase::SetShown(Btn_BuyGem_Game, false);
        for (std::size_t i = 0; i < diamondSellDataList.size(); ++i) {
            Btn_BuyGem_GameSAComponent* w = CloneRow(*Btn_BuyGem_Game);
            if (!w) continue;
            const DiamondSellInfo& row = diamondSellDataList[i];
            if (w->Icon_Row) row.GetIcon(WidgetSupport::IntoImage(w->Icon_Row.get()));
            WidgetSupport::SetText(w->Text_Desc.get(), row.mDescription());
            WidgetSupport::SetText(w->Text_Num.get(), std::to_string(row.mCount));
            // The whole part of 2^(i-1), times 5: 0 for row 0.
            const int placeholder = i == 0 ? 0 : (1 << (i - 1)) * 5;
            // A provisional price: rows 1, 2 and 3 get 5, 10 and 20. The loop after the rows
            // replaces it wherever a product is found, so it stays visible only for rows without
            // one.
            WidgetSupport::SetText(w->Text_Price.get(), ScreenControls::FormatOne(mDiamondPriceStr, placeholder));
            if (w->Btn) {
                // The listener owns a copy of the pack, so it does not depend on
                // diamondSellDataList or on this window when it runs.
                const DiamondSellInfo pack = row;
                w->Btn->onClick().AddListener([pack] {
                    if (OfferPayment::CanBuy()) CurrencyPacks::BuyDiamondRow(pack);
                });
            }
            DiamondSellItemList.emplace_back(w);
        }
    }
    UI_WindowBase::SetShown(Title_Gem_Activity, true);
    UI_WindowBase::SetShown(Title_Gem_NoActivity, false);
    for (std::size_t k = 0; k < DiamondSellItemList.size(); ++k)
        if (const auto product =
                OfferPayment::ProductOfType(CurrencyPacks::kFirstDiamondChargeType + static_cast<int>(k)))
            WidgetSupport::SetText(DiamondSellItemList[k]->Text_Price.get(), product->price_real);
    // The gold rows come last, so this return skips nothing else.
    if (!Btn_BuyCoin_Game) return;
    Btn_BuyCoin_Game->BindUIComponents();
    UI_WindowBase::SetShown(Btn_BuyCoin_Game, false);
    engine::Ref<UI_InGame_Shop> self(this);
    for (std::size_t i = 0; i < goldSellDataList.size(); ++i) {
        Btn_BuyCoin_GameSAComponent* w = CloneRow(*Btn_BuyCoin_Game);
        if (!w) continue;
        const GoldSellInfo& row = goldSellDataList[i];
        const int index = static_cast<int>(i);
        if (w->Icon_Row) row.GetIcon(WidgetSupport::IntoImage(w->Icon_Row.get()));
        WidgetSupport::SetText(w->Text_Desc.get(), row.mDescription());
        WidgetSupport::SetText(w->Text_Num.get(), std::to_string(GetGoldCount(index)));
        WidgetSupport::SetText(w->Text_Price.get(), std::to_string(row.mCost));
        if (w->Btn)
            w->Btn->onClick().AddListener([self, index] {
                if (self) self->GoldSellBtnEvent(index, 0);
            });
        goldSellItemList.emplace_back(w);
    }
}

void UI_InGame_Shop::GoldSellBtnEvent(int index, int goldCount) {
    (void)goldCount;  // the rows pass 0: the amount is the row's
    // The index is checked here because it is used to read the cost after the purchase.
    if (index < 0 || index >= static_cast<int>(goldSellDataList.size())) return;
    // The message is shown only if BuyGoldRow reports success, and it states the cost of the row.
    if (CurrencyPacks::BuyGoldRow(index, "gem_ShopDiamond"))
        GameManager::ShowErrorMsg(
            fmt::format("buy Gold consume diamond count :{}", goldSellDataList[static_cast<std::size_t>(index)].mCost));
}

// Only the listed charge types rebuild the carousel. For type 25 the special gift is cleared
// first, so the rebuild does not take it from the window's copy again.
void UI_InGame_Shop::OnPaymentResult(int chargeType, int /*payId*/) {
    if (chargeType == kSpecialGift) {
        if (netGiftData) netGiftData->clear_specialgift();
        InitStageGiftInfo();
    } else if ((chargeType >= 7 && chargeType <= 13) || chargeType == 26 || chargeType == 28 || chargeType == 29) {
        InitStageGiftInfo();
    }
    UI_WindowBase::SetShown(Title_Gem_Activity, true);
    UI_WindowBase::SetShown(Title_Gem_NoActivity, false);
}

void UI_InGame_Shop::Leave() {
    if (CheckCollectUIExist()) return;
    // An empty std::function throws when called, and SetCallBack may not have been used. The
    // callback runs before the window starts to close.
    if (ExitAc) ExitAc();
    CloseRefusingClicks();
}

void UI_InGame_Shop::OnDestroy() {
    // Switches the check back on here and not in Leave, so it happens however the window is
    // destroyed.
    ChangeResolutionByCheckFPSLink::mCheckActived_ = true;
    UI_InGame_Shop_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_InGame_Shop);

}  // namespace game

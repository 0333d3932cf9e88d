/*
 * Runs the shop page. Start copies the sell lists and gift data out of the running model, builds
 * the rows and cells of each section and then subscribes to refresh events. From there on, events
 * re-run the section checks, and Update makes a pass about once a second for countdowns, the
 * custom gift's time window and the buy buttons. Gift sections read netGiftData, the page's own
 * copy, while claims are written to the model and copied back. Chest, stage gift and fighter cells
 * come from sections_, and those steps are skipped while it is null.
 */
#include "screens/shop/Page_ShopSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneType.h"
#include "model/links/OpenWindow.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/DailyTaskType.h"
#include "model/records/DiamondSellInfo.h"
#include "model/records/GoldSellInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CloneRow.h"
#include "screens/offers/OfferPayment.h"
#include "screens/offers/OfferSections.h"
#include "screens/offers/UI_Tips_SpendGem.h"
#include "screens/shop/Btn_BuyCoinSAComponent.h"
#include "screens/shop/Daily_ItemSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/tutorial/UI_TutorManager.h"
#include "ui/widgets/ScrollRectCenter.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game {

namespace {

// The fighter packs in their strip order, with the plane each sells.
struct FighterOffer {
    // Looked up through OfferPayment::ProductOfType; a pack whose lookup fails gets no cell.
    int chargeType;
    PlaneType plane;
};
constexpr std::array<FighterOffer, 3> kFighterPacks = {
    {{82, PlaneType::PlaneLightWing}, {38, PlaneType::PlaneDarkblade}, {34, PlaneType::PlaneGrey}}};
constexpr int kSpecialGift = 25;

// Charge types after which the stage gift strip is rebuilt: 7 to 13 inclusive, 26, 28 and 29. The
// special gift's type is absent because OnPaymentResult tests for it first and rebuilds the strip
// in that branch.
bool RebuildsStageGifts(int chargeType) {
    return (chargeType >= 7 && chargeType <= 13) || chargeType == 26 || chargeType == 28 || chargeType == 29;
}

// Walks from the last child down, so the indexes still to visit stay valid even if a removal
// shortens the list.
void DestroyChildren(engine::Transform* t) {
    if (!t) return;
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

// An object without a RectTransform counts as zero and adds nothing to a scroll offset.
float Height(const engine::GameObject& go) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go.transform());
    return rect ? rect->sizeDelta().y : 0.0f;
}

}  // namespace

// Gives -1 for a row that had no entry when Start filled the map.
int Page_ShopSAComponent::IndexConvertToPayId(int index) const {
    const auto it = indexToPayIdDict_.find(index);
    return it == indexToPayIdDict_.end() ? -1 : it->second;
}

// Computed afresh from the model's current gold value on each call, so the result can differ from
// a label written earlier. Without a model it is 0.
int Page_ShopSAComponent::GetGoldCount(int index) const {
    GameRunningData* model = LiveRunningData();
    return model ? CurrencyPacks::GoldCount(goldSellDataList, index, model->GetTimeCollecGoldVal()) : 0;
}

void Page_ShopSAComponent::Start() {
    Page_ShopSAComponent_Generated::Start();
    // Has to come before the section steps below: the chest check, the gift cells and the fighter
    // packs do nothing while sections_ is null.
    sections_ = ShopSectionsSlot::Make();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (AdaptEmpty) {
        UI_WindowBase::SetShown(AdaptEmpty, true);
        if (NimboSdk::Instance().HasNotch() && gm) AdaptEmpty->SetSizeDelta(engine::Vector2(100, gm->mNotchAdaptY_));
    }
    // The order of the direct children at this moment fixes the indexes that ScrollToItem accepts.
    // Moving a section in the layout therefore changes what an index, kChestSection included,
    // points at.
    if (ShopContent)
        for (int i = 0; i < ShopContent->childCount(); ++i)
            mScrollItems.emplace_back(ShopContent->GetChild(i)->gameObject());
    if (model) {
        goldSellDataList = model->mGoldSellDataList_;
        diamondSellDataList = model->mDiamondSellDataList_;
    }
    for (std::size_t i = 0; i < diamondSellDataList.size(); ++i)
        indexToPayIdDict_[static_cast<int>(i)] = diamondSellDataList[i].mFeeIndex;
    // Hidden first, because CheckTreasureBlock leaves the group as it is when sections_ is
    // missing.
    UI_WindowBase::SetShown(TreasureGroup, false);
    CheckTreasureBlock();
    // A deep copy, so clearing a gift on the page leaves the model's record as it was.
    if (model && model->mPaymentKAC_) netGiftData = std::make_shared<PaymentKAC>(*model->mPaymentKAC_);
    UI_WindowBase::SetShown(Btn_BuyLoyaltyCard, false);
    InitDiamondSellInfo();
    InitGoldSellInfo();
    InitStageGiftInfo();
    InitLoginGiftInfo();
    if (Btn_CustomGift)
        Btn_CustomGift->onClick().AddListener(
            [] { OpenWindow(WindowNames::kUI_OfferGift_Custom, WidgetSupport::kPopUp); });
    CheckCustomGift();
    // The fighter cells must exist before CheckSuperValuePack, which ends by placing them
    // according to the planes owned.
    InitFighterPack();
    CheckSuperValuePack();
    ForceLayout();
    RegisterEvents();
    if (TreasureGroup && sections_) sections_->RefreshShowAd(*TreasureGroup);
    // The chest-rate pop-ups belong to the chest block; until it is built they stay hidden.
    UI_WindowBase::SetShown(Btn_ChestRate_Gold, false);
    UI_WindowBase::SetShown(Btn_ChestRate_Legend, false);
}

// Handlers are registered under the page's game object, and OnDestroy removes them with that same
// object. This matters because they capture a bare this pointer and must not be called once the
// page is gone. Without a UI_Manager nothing is subscribed, the tutorial callback included.
void Page_ShopSAComponent::RegisterEvents() {
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!ui) return;
    engine::GameObject* owner = gameObject();
    engine::Ref<Page_ShopSAComponent> self(this);
    const auto on = [ui, owner](const char* group, UI_Manager::RefreshHandler handler) {
        ui->RegisterRefreshEvent(owner, std::move(handler), group);
    };
    on(RefreshGroups::kUpdateShopUI_ScrollTo,
       [this](const std::string& a) { StartCoroutine(ScrollToItem(OfferPayment::PayIdOf(a), 0)); });
    // A hidden chest group is checked again before its key count is refreshed, so the event can
    // also bring the group up.
    on(RefreshGroups::kUpdateShopUI_RefreshKeyCount, [this](const std::string&) {
        if (TreasureGroup && !TreasureGroup->activeSelf()) {
            CheckTreasureBlock();
            ForceLayout();
        }
        if (TreasureGroup && sections_) sections_->RefreshKeyCount(*TreasureGroup);
    });
    on(RefreshGroups::kCheckOpen, [this](const std::string&) { OnCheckOpen(false); });
    on(RefreshGroups::kRefreshPageShop, [this](const std::string&) { OnCheckOpen(true); });
    payments_.Listen(owner, [this](const std::string& a) { OnPaymentResult(a); });
    on(RefreshGroups::kPaymentResultFailed, [this](const std::string&) { RefreshBuyButtons(); });
    on(RefreshGroups::kNimboSdk_RefreshChargePriceInfo, [this](const std::string&) { RefreshDiamondChargeInfo(); });
    on(RefreshGroups::kShopDodot, [this](const std::string&) {
        // Tests activeInHierarchy rather than the button's own flag: a button under a hidden
        // parent is not reported as shown.
        const auto shown = [this](const char* path) {
            const engine::Transform* t = TreasureGroup ? TreasureGroup->transform()->Find(path) : nullptr;
            return t && t->gameObject()->activeInHierarchy();
        };
        if (shown("Btn_FreeGold")) NimboSdk::Instance().TrackEvent("legendarychest_show", "");
        if (shown("Btn_FreeLegend")) NimboSdk::Instance().TrackEvent("epicchest_show", "");
    });
    on(RefreshGroups::kCheckPaymentKAC_Refresh, [this](const std::string&) { CheckLoginGiftInfo(); });
    on(RefreshGroups::kCheckCustomGift, [this](const std::string&) { CheckCustomGift(); });
    on(RefreshGroups::kRefreshFighterPackAndSuperValuePack,
       [this](const std::string&) { RefreshFighterPackAndSuperValuePack(); });
    on(RefreshGroups::kRefreshMonthCard,
       [this](const std::string&) { UI_WindowBase::SetShown(Btn_BuyLoyaltyCard, false); });
    on(RefreshGroups::kCheckSuperValueGift_Refresh, [this](const std::string&) { CheckSuperValuePack(); });
    on(RefreshGroups::kCheckLuckyEpicBoxData, [this](const std::string&) {
        if (TreasureGroup && sections_) sections_->CheckCountEpicBox(*TreasureGroup);
    });
    on(RefreshGroups::kRefreshShow_AD, [this](const std::string&) {
        if (TreasureGroup && sections_) sections_->RefreshShowAd(*TreasureGroup);
    });
    // This callback is stored with the tutorial manager and not under the page's game object. It
    // therefore holds a Ref that it tests before use, and OnDestroy removes it by its name.
    if (UI_TutorManager* tutor = UI_TutorManager::GetInstance())
        tutor->AddAssignCallback("_Roll", [self] {
            if (self) self->StartCoroutine(self->ScrollToItem(kChestSection, 0));
        });
}

// Takes a fresh copy of the gift data before the gift sections are rebuilt from it, which also
// replaces what OnPaymentResult cleared in the old copy. The flag only moves the chest check ahead
// of the other sections or behind them; the layout pass stays last, when visibility is settled.
void Page_ShopSAComponent::OnCheckOpen(bool chestsFirst) {
    GameRunningData* model = LiveRunningData();
    netGiftData = model && model->mPaymentKAC_ ? std::make_shared<PaymentKAC>(*model->mPaymentKAC_) : nullptr;
    engine::Log::Debug(std::string("Page_Shop netGiftData: ") + (netGiftData ? "present" : "none"));
    if (chestsFirst) CheckTreasureBlock();
    InitStageGiftInfo();
    InitLoginGiftInfo();
    RefreshDiamondFirstBuyInfo();
    RefreshFighterPackAndSuperValuePack();
    if (!chestsFirst) CheckTreasureBlock();
    CheckCustomGift();
    ForceLayout();
}

void Page_ShopSAComponent::CheckTreasureBlock() {
    if (!TreasureGroup || !sections_) return;
    TreasureGroup->SetActive(sections_->CheckOpenTreasureBoxUI(*TreasureGroup));
}

void Page_ShopSAComponent::ForceLayout() {
    if (ShopContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ShopContent.get());
}

void Page_ShopSAComponent::Update() {
    Step(static_cast<float>(engine::Time::deltaTime()));
}

// Works once the collected time exceeds one second and then restarts from zero, dropping the
// excess. Two steps of 0.6 reach 1.2 and trigger a pass, and the next count begins at 0, not 0.2.
void Page_ShopSAComponent::Step(float dt) {
    timeInterval += dt;
    if (timeInterval <= 1.0f) return;
    timeInterval = 0;
    if (TreasureGroup && sections_) sections_->UpdateChestTimers(*TreasureGroup);
    if (updateLoginGiftTag) UpdateLoginGiftTime();
    // Only a gift that is showing is watched here, so this poll notices the end of its window. A
    // window that opens later is picked up by CheckCustomGift on an event or when the page is
    // opened.
    if (mUpdateCustomGiftTag_ && mCustomGift_) {
        const auto now = ServerClock::GetTimeStamp(true);
        if (now < mCustomGift_->starttime() || now > mCustomGift_->endtime()) CheckCustomGift();
    }
    if (TreasureGroup && sections_) sections_->CheckCountEpicBox(*TreasureGroup);
    RefreshBuyButtons();
}

// Does its work only when CanBuy has changed since the last call, which keeps the call on each
// pass cheap. Only the diamond rows are switched; gold rows and gift buttons are not touched.
void Page_ShopSAComponent::RefreshBuyButtons() {
    const bool on = OfferPayment::CanBuy();
    if (on == buyButtonsOn_) return;
    buyButtonsOn_ = on;
    for (const auto& w : diamondRows.widgets)
        if (w && w->Btn) w->Btn->SetInteractable(on);
}

// ---- diamond and gold packs ----

void Page_ShopSAComponent::InitDiamondSellInfo() {
    // The row callbacks hold a Ref and test it, because a button may call them after the page has
    // gone.
    engine::Ref<Page_ShopSAComponent> self(this);
    diamondRows.Build(
        Btn_BuyGem.get(), diamondSellDataList,
        [self](int index) {
            if (self) self->OnBuyDiamondRow(index);
        },
        [self] {
            if (self) self->OnAdBuyDiamond();
        });
    RefreshDiamondFirstBuyInfo();
}

void Page_ShopSAComponent::OnBuyDiamondRow(int index) {
    // Asked again at the tap, since the buttons follow CanBuy only at the next refresh and may
    // still look active.
    if (!OfferPayment::CanBuy()) return;
    if (index < 0 || index >= static_cast<int>(diamondSellDataList.size())) return;
    // Works on a copy, so putting in the pay id recorded by Start does not alter the list the rows
    // were built from.
    DiamondSellInfo row = diamondSellDataList[static_cast<std::size_t>(index)];
    row.mFeeIndex = IndexConvertToPayId(index);
    // Refreshes at once instead of leaving the buttons as they are until the next timed pass.
    if (CurrencyPacks::BuyDiamondRow(row)) RefreshBuyButtons();
}

void Page_ShopSAComponent::RefreshDiamondFirstBuyInfo() {
    UI_WindowBase::SetShown(Title_Gem_Activity, true);
    UI_WindowBase::SetShown(Title_Gem_NoActivity, false);
    diamondRows.RefreshBadges();
}

void Page_ShopSAComponent::RefreshDiamondChargeInfo() {
    diamondRows.RefreshPrices();
}

void Page_ShopSAComponent::OnAdBuyDiamond() {
    // The reward callback captures nothing from the page. OnDestroy cancels video_ when the page
    // goes.
    video_.Show([] {
        CurrencyPacks::GrantVideoReward(true, CurrencyPacks::kVideoDiamondCount, "shop_getDiamond_byAd",
                                        "shop_free_gems");
    });
}

void Page_ShopSAComponent::OnAdBuyCoin() {
    // GoldCount(0) is evaluated inside the callback, so the amount is worked out when the reward
    // is granted, not when the button is tapped.
    video_.Show([] {
        CurrencyPacks::GrantVideoReward(false, CurrencyPacks::GoldCount(0), "shop_getCoin_byAd", "shop_free_coins");
    });
}

void Page_ShopSAComponent::InitGoldSellInfo() {
    goldSellItemList.clear();
    Btn_BuyCoinSAComponent* templ = Btn_BuyCoin.get();
    if (!templ) return;
    // Bound explicitly, because the template's fields are read and cloned right away and its own
    // Awake may not have run yet.
    templ->BindUIComponents();
    engine::Ref<Page_ShopSAComponent> self(this);
    for (std::size_t i = 0; i < goldSellDataList.size(); ++i) {
        const GoldSellInfo& row = goldSellDataList[i];
        const int index = static_cast<int>(i);
        // Row 0 is the template itself, set up as the video row; each later row is a clone of it.
        Btn_BuyCoinSAComponent* w = i == 0 ? templ : CloneRow(*templ);
        if (!w) continue;
        if (w->Icon_Coin) row.GetIcon(WidgetSupport::IntoImage(w->Icon_Coin.get()));
        WidgetSupport::SetText(w->Text_Desc.get(), row.mDescription());
        WidgetSupport::SetText(w->Text_Num.get(), std::to_string(GetGoldCount(index)));
        const bool video = i == 0;
        // The template has already been changed into the video row when the clones are made, so
        // each flag is set both ways instead of relying on a default. Row 1 shows Text_Offer10,
        // row 2 shows Text_Offer20, and rows from 3 on show neither.
        UI_WindowBase::SetShown(w->Text_Price, !video);
        UI_WindowBase::SetShown(w->Img_Offer, !video);
        UI_WindowBase::SetShown(w->Img_Gem, !video);
        UI_WindowBase::SetShown(w->Text_Video, video);
        UI_WindowBase::SetShown(w->Text_Offer10, i == 1);
        UI_WindowBase::SetShown(w->Text_Offer20, i == 2);
        if (!video) WidgetSupport::SetText(w->Text_Price.get(), std::to_string(row.mCost));
        if (w->Btn) {
            // Clears listeners left from an earlier build or carried over from the template;
            // otherwise one tap could run several actions.
            w->Btn->onClick().RemoveAllListeners();
            if (video) {
                w->Btn->onClick().AddListener([self] {
                    if (self) self->OnAdBuyCoin();
                });
            } else {
                // Copied by value because row is a reference into goldSellDataList and the
                // listener outlives this loop.
                const int cost = row.mCost;
                w->Btn->onClick().AddListener([self, index, cost] {
                    // A paid row does not buy on the tap. It opens the confirmation window with
                    // the cost, and only the confirm callback goes on to GoldSellBtnEvent. That
                    // callback carries just the row index, as the amount is worked out at the
                    // purchase.
                    OpenWindow<UI_Tips_SpendGem>(UI_Tips_SpendGem::kName, WidgetSupport::kPopUp,
                                                 [self, index, cost](UI_Tips_SpendGem& tip) {
                                                     tip.mSpendGem_ = cost;
                                                     tip.mConfirmCallBack_ = [self, index] {
                                                         if (self) self->GoldSellBtnEvent(index, 0);
                                                     };
                                                 });
                });
            }
        }
        goldSellItemList.emplace_back(w);
    }
}

void Page_ShopSAComponent::GoldSellBtnEvent(int index, int goldCount) {
    (void)goldCount;  // the amount is always the row's, computed now
    CurrencyPacks::BuyGoldRow(index, "gem_DiamondShop");
}

// ---- stage gifts and the special gift ----

void Page_ShopSAComponent::InitStageGiftInfo() {
    // Rebuilds the strip from nothing on each call: the special gift's cell first, then a cell for
    // each stage gift that is reached and not yet bought. The cells are gathered in a list and
    // attached at the end, which also tells whether the group has anything to show.
    if (!StageGiftGroup) return;
    StageGiftGroup->SetActive(true);
    UI_WindowBase::SetShown(StageGift, false);
    UI_WindowBase::SetShown(SpecialGift, false);
    UI_WindowBase::SetShown(SpecialGift_Comet, false);
    // Removes every child of the content, so the templates hidden above have to live outside it to
    // survive a rebuild.
    DestroyChildren(StageGiftContent.get());
    bool filled = false;
    std::vector<engine::GameObject*> cells;
    GameRunningData* model = LiveRunningData();
    if (netGiftData && model && sections_ && StageGiftContent) {
        // The special gift in netGiftData wins, and a plane index of 2 selects the comet template.
        // Failing that, the first non-null of the model's three fallbacks is used, with the
        // ordinary template. The raw pointer taken from a fallback stays valid because the model
        // still holds the object. With no netGiftData the fallbacks are not tried either.
        const KAC* special = netGiftData->has_specialgift() ? &netGiftData->specialgift() : nullptr;
        bool comet = special && special->planeindexes() == 2;
        if (!special)
            for (const auto& kac : {model->mSpecialKAC2_, model->mSpecialKAC3_, model->mSpecialKAC4_})
                if (kac) {
                    special = kac.get();
                    comet = false;
                    break;
                }
        engine::GameObject* templ = comet ? SpecialGift_Comet.get() : SpecialGift.get();
        if (special && templ)
            if (engine::GameObject* cell = sections_->MakeSpecialGiftCell(*special, *templ, *StageGiftContent))
                cells.push_back(cell);
    }
    if (model && sections_ && StageGift && StageGiftContent) {
        const auto& gifts = model->mStageLimitBuyGiftList_;
        for (std::size_t i = 0; i < gifts.size(); ++i) {
            const auto& info = gifts[i];
            if (!info) continue;
            // With mAchieveStage_ at 3, gifts 0, 1 and 2 are reached and gift 3 is not. The
            // chapter gift switch or the examine purchase type opens all of them regardless of
            // progress.
            const bool reached = static_cast<int>(i) < model->mAchieveStage_ || GameManager::isOpenChapterGift ||
                                 model->mPurchaseType_ == GameRunningData::PurchaseType::eIOS_Examine;
            // Being reached is not enough: IsCheckPayId must be set too, and a pay id already in
            // the purchased set drops the gift.
            if (!reached || !model->IsCheckPayId || model->mHadPayIdForChapterGift_.count(info->payID)) continue;
            if (engine::GameObject* cell =
                    sections_->MakeStageGiftCell(info, static_cast<int>(i), *StageGift, *StageGiftContent))
                cells.push_back(cell);
        }
    }
    for (engine::GameObject* cell : cells) {
        cell->transform()->SetParent(StageGiftContent.get(), false);
        cell->SetActive(true);
        filled = true;
    }
    // An empty strip is scaled to zero and switched off, then the layout is rebuilt to close the
    // gap. The arrows need no wiring, so the method ends here.
    if (!filled) {
        StageGiftGroup->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
        StageGiftGroup->SetActive(false);
        ForceLayout();
        return;
    }
    // Undoes the zero scale that an earlier empty build may have left.
    StageGiftGroup->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    WireStrip(StageGift_ScrollView.get(), Btn_StageGift_L.get(), Btn_StageGift_R.get());
}

// Connects a strip's arrows to its ScrollRectCenter. It may run many times on one strip, as it
// does after each rebuild. The cells are counted first because the arrows depend on that count.
void Page_ShopSAComponent::WireStrip(engine::ScrollRect* strip, engine::Button* left, engine::Button* right) {
    auto* center = strip ? strip->gameObject()->GetComponent<ScrollRectCenter>() : nullptr;
    if (!center) return;
    center->SetCellCount();
    engine::Ref<ScrollRectCenter> c(center);
    engine::Ref<engine::Button> l(left);
    engine::Ref<engine::Button> r(right);
    // With three cells, index 0 shows only the right arrow, index 1 shows both and index 2 only
    // the left. With a single cell or none, both stay hidden.
    const auto arrows = [c, l, r](int index) {
        if (!c) return;
        const int cells = c->cellCount;
        UI_WindowBase::SetShown(l, cells > 1 && index != 0);
        UI_WindowBase::SetShown(r, cells > 1 && index != cells - 1);
    };
    center->SetOnIndexChanged([arrows](int, int index) { arrows(index); });
    // Sets the arrows once by hand, as no index change has been reported yet. A negative current
    // index is treated as 0.
    arrows(std::max(0, center->CurIndex()));
    if (left) {
        // Repeated wiring would otherwise stack listeners, and one tap would ask for several
        // scrolls.
        left->onClick().RemoveAllListeners();
        left->onClick().AddListener([c] {
            if (c && c->CurIndex() - 1 >= 0) c->ScrollToIndex(c->CurIndex() - 1);
        });
    }
    if (right) {
        right->onClick().RemoveAllListeners();
        right->onClick().AddListener([c] {
            if (c && c->CurIndex() + 1 < c->cellCount) c->ScrollToIndex(c->CurIndex() + 1);
        });
    }
}

engine::Routine Page_ShopSAComponent::ScrollStageGiftRect() {
    const engine::WaitForSeconds wait(0.2);
    co_await wait;
    // The page may have been destroyed or the group hidden during the wait, so the conditions are
    // tested only after it.
    if (mIsDestory_ || !StageGiftGroup || !StageGiftGroup->activeInHierarchy() || !StageGiftContent) co_return;
    if (auto* center =
            StageGift_ScrollView ? StageGift_ScrollView->gameObject()->GetComponent<ScrollRectCenter>() : nullptr) {
        center->_isScrollStoped = false;
        center->_isCentering = false;
    }
    engine::Ref<engine::RectTransform> content(StageGiftContent.get());
    const float width = content->rect().width;
    engine::Vector2 at = content->anchoredPosition();
    // Jumps to the start offset, then glides to 0 in half a second. With a screen width of 1000
    // and content 1800 wide, x starts at -800.
    content->SetAnchoredPosition(engine::Vector2(kScreenWidth - width, at.y));
    // The tween can outlive the page, so both callbacks go through a Ref that they test.
    engine::Tweens::To([content] { return content ? content->anchoredPosition().x : 0.0f; },
                       [content](float x) {
                           if (content) content->SetAnchoredPosition(engine::Vector2(x, content->anchoredPosition().y));
                       },
                       0.0f, 0.5f);
}

// ---- login gift ----

void Page_ShopSAComponent::InitLoginGiftInfo() {
    std::vector<std::shared_ptr<BaseItemData>> items;
    // The label's format is read a single time, because UpdateLoginGiftTime later overwrites the
    // label with the finished countdown and the {0} would be lost.
    if (!loginGiftTimeStrRead_) {
        LoginGiftTimeStr = WidgetSupport::LabelFormat(Text_DailyEndTime.get());
        loginGiftTimeStrRead_ = true;
    }
    // Without a login gift the old cells are left in place; CheckLoginGiftInfo at the end hides
    // the whole group.
    if (netGiftData && netGiftData->has_logingift()) {
        for (auto& cell : mLoginGiftItems_)
            if (cell) engine::Object::Destroy(cell.get());
        mLoginGiftItems_.clear();
        const KAC& gift = netGiftData->logingift();
        // Items are shown and granted in this order: gold, diamonds, then goods. Zero amounts and
        // goods that convert to null are left out.
        if (gift.gold() != 0) items.push_back(ItemData::CreateGoldItem(static_cast<int>(gift.gold())));
        if (gift.diamond() != 0) items.push_back(ItemData::CreateDiamondItem(static_cast<int>(gift.diamond())));
        for (const auto& goods : gift.goods())
            if (auto item = BackEnd::ConvertFrom(goods)) items.push_back(item);
        engine::GameObject* cellTemplate = Daily_Item ? Daily_Item->gameObject() : nullptr;
        engine::Transform* parent = cellTemplate ? cellTemplate->transform()->parent() : nullptr;
        // The template is off while it is cloned, so each cell receives its item before being
        // switched on, and the cell's Start finds the data.
        if (cellTemplate) cellTemplate->SetActive(false);
        std::string desc;
        for (std::size_t i = 0; i < items.size() && cellTemplate; ++i) {
            // A plus goes before each cell but the first: three items give cell, plus, cell, plus,
            // cell. The pluses join mLoginGiftItems_ as well, so the next rebuild destroys them
            // with the cells.
            if (i > 0 && Img_DailyPlus) {
                engine::GameObject* plus = engine::Object::Instantiate(Img_DailyPlus->gameObject(), parent);
                if (plus) {
                    plus->SetActive(true);
                    mLoginGiftItems_.emplace_back(plus);
                }
            }
            engine::GameObject* cell = engine::Object::Instantiate(cellTemplate, parent);
            if (!cell) continue;
            if (auto* daily = cell->GetComponent<Daily_ItemSAComponent>()) daily->InitWithData(items[i]);
            cell->SetActive(true);
            mLoginGiftItems_.emplace_back(cell);
            if (!desc.empty()) desc += ", ";
            desc += fmt::format("{} x{}", items[i]->mName_(), items[i]->mCount_());
        }
        WidgetSupport::SetText(Text_DailyDesc.get(), desc);
    }
    if (Btn_Daily) {
        Btn_Daily->onClick().RemoveAllListeners();
        engine::Ref<Page_ShopSAComponent> self(this);
        // The listener keeps its own copy of the list, as items ends with this call. With no gift
        // the list is empty and the claim returns at once.
        Btn_Daily->onClick().AddListener([self, items] {
            if (self) self->ClaimLoginGift(items);
        });
    }
    CheckLoginGiftInfo();
}

void Page_ShopSAComponent::CheckLoginGiftInfo() {
    GameRunningData* model = LiveRunningData();
    if (!netGiftData) {
        UI_WindowBase::SetShown(DailyGroup, false);
        return;
    }
    // Brings over only the login gift from the model. The special gift in the page's copy is left
    // alone, so one already cleared after a purchase does not return here.
    if (model && model->mPaymentKAC_ && model->mPaymentKAC_->has_logingift())
        *netGiftData->mutable_logingift() = model->mPaymentKAC_->logingift();
    else
        netGiftData->clear_logingift();
    if (!netGiftData->has_logingift()) {
        UI_WindowBase::SetShown(DailyGroup, false);
        return;
    }
    UI_WindowBase::SetShown(DailyGroup, true);
    const std::uint64_t start = netGiftData->logingift().starttime();
    // The start time holds the moment of the last claim in seconds, and 0 means unclaimed.
    // IsOneDay is given milliseconds, hence the factor: 5000 becomes 5000000. The gift is
    // claimable again once that moment no longer falls on the current day.
    const bool claimable = start == 0 || !ServerClock::IsOneDay(start * 1000, 0, true);
    if (Btn_Daily) Btn_Daily->SetInteractable(claimable);
    UI_WindowBase::SetShown(Obj_DailyMask, !claimable);
    UI_WindowBase::SetShown(Text_DailyEndTime, !claimable);
    UI_WindowBase::SetShown(Text_DailyClaim, claimable);
    UI_WindowBase::SetShown(Mark_Hint_Daily, claimable);
    updateLoginGiftTag = !claimable;
    // No countdown value equals -1, so the next update is sure to write the label.
    loginGiftShownSeconds_ = -1;
    if (!claimable) UpdateLoginGiftTime();
}

void Page_ShopSAComponent::UpdateLoginGiftTime() {
    if (!netGiftData || !netGiftData->has_logingift()) return;
    const std::uint64_t start = netGiftData->logingift().starttime();
    if (start != 0 && ServerClock::IsOneDay(start * 1000, 0, true)) {
        const std::int64_t seconds = ServerClock::TodayReamaingSeconds();
        // The text changes only with the second shown: no new text, no work.
        if (seconds == loginGiftShownSeconds_) return;
        loginGiftShownSeconds_ = seconds;
        const std::string left = GameManager::FormatTimeHMS(seconds);
        std::string shown = LoginGiftTimeStr;
        // Replaces the three characters of the placeholder with the time left. A format without it
        // is shown unchanged.
        if (const auto at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, left);
        if (Text_DailyEndTime && Text_DailyEndTime->text() != shown) Text_DailyEndTime->SetText(shown);
        return;
    }
    // The day has turned, so the countdown stops and the state is worked out again.
    // CheckLoginGiftInfo calls back here only if the model's gift still counts as claimed today.
    updateLoginGiftTag = false;
    CheckLoginGiftInfo();
}

void Page_ShopSAComponent::ClaimLoginGift(const std::vector<std::shared_ptr<BaseItemData>>& items) {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (items.empty() || !gm || !model) return;
    // A tap that arrives after the claim (the button is already off) grants nothing more.
    if (const auto& kac = model->mPaymentKAC_; kac && kac->has_logingift() && kac->logingift().starttime() != 0 &&
                                               ServerClock::IsOneDay(kac->logingift().starttime() * 1000, 0, true))
        return;
    // The claim is stamped and saved before anything is granted, so a further tap is stopped by
    // the check above. The stamp goes into the model, because CheckLoginGiftInfo copies the login
    // gift from there.
    const auto now = static_cast<std::int64_t>(ServerClock::GetTimeStamp(false));
    gm->mLastGetLoginGitTimestamp = now;
    if (model->mPaymentKAC_ && model->mPaymentKAC_->has_logingift()) {
        KAC* gift = model->mPaymentKAC_->mutable_logingift();
        gift->set_starttime(static_cast<std::uint64_t>(now));
        gift->set_endtime(static_cast<std::uint64_t>(now));
        gm->SaveOtherInfo(gm->mArchiveData_.get(), true, false);
    }
    // Takes over the new stamp, which turns the button off and starts the countdown.
    CheckLoginGiftInfo();
    const auto granted = gm->GrantItems(items, "gem_LoginGift", false);
    gm->UpdateDailyTaskByType(static_cast<int>(DailyTaskType::eGetShopFreeGift), 1);
    // Reports what GrantItems returned, not what was offered. Only ItemData of the eItem kind is
    // counted, and diamonds send one more event, with "value,50" for a count of 50.
    for (const auto& item : granted) {
        const auto* stack = dynamic_cast<const ItemData*>(item.get());
        if (!stack || item->mBaseItemType_ != BaseItemType::eItem) continue;
        const int type = static_cast<int>(stack->mItemType_());
        gm->GoodsChangeByTypeDoDot(type, "get_login_gift", item->mCount_(), false);
        if (stack->mItemType_() == ItemType::eDiamond)
            NimboSdk::Instance().TrackEvent("daily_shop_gems", fmt::format("value,{}", item->mCount_()));
    }
}

// ---- custom gift, fighter packs, super-value pack ----

void Page_ShopSAComponent::CheckCustomGift() {
    GameRunningData* model = LiveRunningData();
    mCustomGift_ = model ? model->mCustomGift_ : nullptr;
    const auto now = ServerClock::GetTimeStamp(true);
    // Both ends belong to the window: for 100 to 200 the button shows at 100 and at 200 and is
    // gone at 201. Step tests the same limits, so the two agree.
    const bool open = mCustomGift_ && now >= mCustomGift_->starttime() && now <= mCustomGift_->endtime();
    UI_WindowBase::SetShown(Btn_CustomGift, open);
    mUpdateCustomGiftTag_ = open;
    ForceLayout();
}

void Page_ShopSAComponent::InitFighterPack() {
    UI_WindowBase::SetShown(FighterGroup, false);
    UI_WindowBase::SetShown(FighterPack, false);
    if (sections_ && FighterPack && FighterPackContent) {
        for (const FighterOffer& pack : kFighterPacks) {
            const auto product = OfferPayment::ProductOfType(pack.chargeType);
            // A skipped pack leaves its PlanePack_ reference empty, which the later placing step
            // allows for.
            if (!product) continue;
            engine::GameObject* cell = sections_->MakeFighterPackCell(product, *FighterPack, *FighterPackContent);
            if (!cell) continue;
            cell->transform()->SetParent(FighterPackContent.get(), false);
            cell->SetActive(true);
            if (pack.plane == PlaneType::PlaneLightWing) PlanePack_Light = cell;
            if (pack.plane == PlaneType::PlaneDarkblade) PlanePack_Dark = cell;
            if (pack.plane == PlaneType::PlaneGrey) PlanePack_Grey = cell;
        }
    }
    // Comes after the cells are attached, because the wiring counts them.
    WireStrip(FighterPack_ScrollView.get(), Btn_Fighter_L.get(), Btn_Fighter_R.get());
}

void Page_ShopSAComponent::CheckSuperValuePack() {
    UI_WindowBase::SetShown(SuperValueGroup, false);
    if (SuperValueGroup && sections_ && sections_->FillSuperValuePack(*SuperValueGroup)) isSuperValueGiftInit = true;
    RefreshFighterPackAndSuperValuePack();
}

void Page_ShopSAComponent::RefreshFighterPackAndSuperValuePack() {
    GameManager* gm = LiveGameManager();
    // Without a GameManager each plane counts as not owned, so the packs stay on offer.
    const auto got = [gm](PlaneType p) { return gm && gm->IsPlaneGot(static_cast<int>(p)); };
    const bool grey = got(PlaneType::PlaneGrey);
    const bool dark = got(PlaneType::PlaneDarkblade);
    const bool light = got(PlaneType::PlaneLightWing);
    const bool all = grey && dark && light;
    // The super-value group needs a successful fill first and then appears only when all three
    // planes are owned.
    if (isSuperValueGiftInit) UI_WindowBase::SetShown(SuperValueGroup, all);
    bool moved = false;
    // Hides an owned pack and moves it out of the scroll content into FighterGroup, and brings it
    // back if it is no longer owned. The tag holds the last state: with the tag true, an unowned
    // plane changes nothing, while an owned one moves the cell and sets the tag to false.
    const auto place = [&](engine::Ref<engine::GameObject>& cell, bool owned, bool& shownTag) {
        if (!cell) return;
        cell->SetActive(!owned);
        if (owned == !shownTag) return;
        engine::Transform* target = owned ? (FighterGroup ? FighterGroup->transform() : nullptr)
                                          : static_cast<engine::Transform*>(FighterPackContent.get());
        if (target) cell->transform()->SetParent(target, false);
        shownTag = !owned;
        moved = true;
    };
    place(PlanePack_Grey, grey, lastShowFighterTag);
    place(PlanePack_Dark, dark, lastShowDarkFighterTag);
    place(PlanePack_Light, light, lastShowLightFighterTag);
    if (moved) {
        auto* center =
            FighterPack_ScrollView ? FighterPack_ScrollView->gameObject()->GetComponent<ScrollRectCenter>() : nullptr;
        if (center && center->CellCount() >= 1) {
            // A moved cell changes the count, so the strip is counted again and set to index 0
            // before the arrows are wired from that index.
            center->SetCellCount();
            center->SetCurIndex(0);
            WireStrip(FighterPack_ScrollView.get(), Btn_Fighter_L.get(), Btn_Fighter_R.get());
            center->ScrollToIndex(0);
        } else {
            UI_WindowBase::SetShown(FighterGroup, false);
        }
    }
    // Asks whether any pack cell was built, not whether one is visible. Owning two of three planes
    // keeps the group up; the third hides it and lets the super-value group take its place.
    const bool anyCell = PlanePack_Grey || PlanePack_Dark || PlanePack_Light;
    UI_WindowBase::SetShown(FighterGroup, anyCell && !all);
}

// ---- scrolling and the purchase result ----

engine::Routine Page_ShopSAComponent::ScrollToItem(int index, float yoffset) {
    const engine::WaitForSeconds wait(0.1);
    co_await wait;
    // Tested after the wait, as the page may be gone by then. An index outside the recorded items
    // ends the scroll without an effect.
    if (mIsDestory_ || index < 0 || index >= static_cast<int>(mScrollItems.size()) || !ShopContent) co_return;
    // Adds up the active items above the target. With heights of 100, 300 and 200 and the second
    // one hidden, index 3 gives 300.
    float sum = 0;
    for (int i = 0; i < index; ++i)
        if (mScrollItems[static_cast<std::size_t>(i)] && mScrollItems[static_cast<std::size_t>(i)]->activeSelf())
            sum += Height(*mScrollItems[static_cast<std::size_t>(i)]);
    engine::Ref<engine::RectTransform> content(ShopContent.get());
    // The target is held between 0 and this limit so that the page does not scroll past its end:
    // content 3000 high on a screen of 2000 stops at 1000 even for a sum of 1500. The offset is
    // added after that and is not limited.
    const float limit = content->sizeDelta().y - kScreenHeight;
    if (content->anchoredPosition().y < 1)
        content->SetAnchoredPosition(engine::Vector2(content->anchoredPosition().x, 1));
    engine::Tweens::To([content] { return content ? content->anchoredPosition().y : 0.0f; },
                       [content](float y) {
                           if (content) content->SetAnchoredPosition(engine::Vector2(content->anchoredPosition().x, y));
                       },
                       std::max(0.0f, std::min(sum, limit)) + yoffset, 0.3f);
}

void Page_ShopSAComponent::OnPaymentResult(const std::string& argument) {
    const int chargeType = OfferPayment::ChargeTypeOf(argument);
    if (chargeType == kSpecialGift) {
        // Cleared in the page's copy only, and before the rebuild, which would otherwise make the
        // bought gift's cell again.
        if (netGiftData) netGiftData->clear_specialgift();
        InitStageGiftInfo();
    } else if (RebuildsStageGifts(chargeType)) {
        InitStageGiftInfo();
    }
    GameManager* gm = LiveGameManager();
    // A chest group still hidden is checked again once the equip menu is open, and the layout is
    // rebuilt to make room for it.
    if (TreasureGroup && !TreasureGroup->activeSelf() && gm && gm->mEquipMenuOpenTag_) {
        CheckTreasureBlock();
        ForceLayout();
    }
    // These run for every charge type, since badges, owned planes and CanBuy are read afresh
    // rather than derived from the purchase.
    RefreshDiamondFirstBuyInfo();
    RefreshFighterPackAndSuperValuePack();
    RefreshBuyButtons();
}

void Page_ShopSAComponent::OnDestroy() {
    // Coroutines still waiting read this flag when they resume and stop before touching the page's
    // objects.
    mIsDestory_ = true;
    payments_.OwnerDestroyed();
    video_.Cancel();
    // The managers may already be gone during teardown, so each is asked for only if it exists.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    if (UI_TutorManager::IsInstantiated()) UI_TutorManager::GetInstance()->RemoveAssignCallback("_Roll");
}

void Page_ShopSAComponent::Reflect(engine::TypeBuilder<Page_ShopSAComponent>& t) {
    t.Field("timeInterval", &Page_ShopSAComponent::timeInterval);
}

ENGINE_REGISTER_TYPE(Page_ShopSAComponent);

}  // namespace game

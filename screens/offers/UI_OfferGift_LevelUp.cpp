/*
 * Sells the level fund and lists its rungs. Init adapts the layout to a notch, registers for the
 * payment event, marks the daily visit, then fills the price and the list. Buy only starts a
 * payment; the button is hidden when the kPayedLevelFund event arrives. List cells work on
 * LevelFundView objects, which look up their rung in the model at each call. The flags built_ and
 * closed_ tie the main menu and late taps to the window's life.
 */
#include "screens/offers/UI_OfferGift_LevelUp.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/records/ChargePointInfo.h"
#include "model/records/LevelFund.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScroller.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/offers/OfferPayment.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/ModelRecords.h"
#include "ui/widgets/LevelFundCell.h"
#include "ui/widgets/WidgetSupport.h"

#include <vector>

namespace game {

namespace {

constexpr const char* kCellTemplate = "UI/Widgets/LevelFundCell";

// A rung of the model's ladder as the list shows it; a claim marks the model's own record.
class LevelFundView : public ILevelFund {
public:
    // Keeps an index instead of a pointer to the rung, so a list that reallocates does not leave
    // it dangling. The model must outlive the view.
    LevelFundView(GameRunningData& model, std::size_t index) : model_(model), index_(index) {}
    int GetIndex() const override { return Fund() ? Fund()->mIndex_ : 0; }
    int GetLevel() const override { return Fund() ? Fund()->mLevel_ : 0; }
    int GetGenCount() const override { return Fund() ? Fund()->mGenCount_ : 0; }
    bool GetGotTag() const override { return Fund() && Fund()->mGotTag_; }
    void SetGotTag(bool got) override {
        // If the index is no longer in the list, the claim is dropped, just as the getters then
        // answer 0 or false.
        if (LevelFund* f = Fund()) f->mGotTag_ = got;
    }

private:
    LevelFund* Fund() const {
        auto& list = model_.GetLevelFundList();
        return index_ < list.size() ? &list[index_] : nullptr;
    }
    GameRunningData& model_;
    std::size_t index_;
};

}  // namespace

int UI_OfferGift_LevelUp::FirstClaimable() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model || !gm->mBuyLevelFundTag_) return 0;
    const auto& ladder = model->GetLevelFundList();
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        // A rung counts as reached one level early: for mLevel_ 10, rank level 9 is enough and 8
        // ends the walk. Stopping here relies on a ladder sorted by rising level.
        if (model->mRankLevel_ < ladder[i].mLevel_ - 1) break;
        if (!ladder[i].mGotTag_) return static_cast<int>(i);
    }
    // The result 0 also stands for a claimable first rung; the caller treats both alike and leaves
    // the list at its top.
    return 0;
}

void UI_OfferGift_LevelUp::Init() {
    GameManager* gm = LiveGameManager();
    if (gm && NimboSdk::Instance().HasNotch()) {
        if (Title) {
            engine::Vector3 p = Title->transform()->localPosition();
            p.y -= gm->mNotchAdaptY_;
            Title->transform()->SetLocalPosition(p);
        }
        if (LevelUp_List)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(LevelUp_List->transform())) {
                // Lowering offsetMax moves just the top edge, so the list gets shorter while its
                // bottom stays put. The title above is moved as a whole.
                engine::Vector2 top = rect->offsetMax();
                top.y -= gm->mNotchAdaptY_;
                rect->SetOffsetMax(top);
            }
    }
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    // The handler is registered under this game object, and OnDestroy removes it by the same key;
    // otherwise it would outlive the window it captures.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                UI_WindowBase::SetShown(Btn_Buy, false);
                FireRefreshEvent(RefreshGroups::kRefreshLevelFundMark);
            },
            RefreshGroups::kPayedLevelFund);
    // Only the first visit gets in here. The tag is set and saved before the event fires, so
    // listeners already see the new value.
    if (gm && !gm->mLevelFundDailyMarkTag_) {
        gm->mLevelFundDailyMarkTag_ = true;
        gm->SaveSectionNow(IModelHost::Section::SaveOtherInfo);
        FireRefreshEvent(RefreshGroups::kRefreshLevelFundMark);
    }
    if (Btn_Buy) Btn_Buy->onClick().AddListener([this] { Buy(); });
    InitPayInfo();
    InitFundItemList();
    // Set just before the main menu is hidden, so OnDestroy brings the menu back only if Init got
    // this far.
    built_ = true;
    if (gm) gm->ShowOrHideMainMenu(false);
}

void UI_OfferGift_LevelUp::InitPayInfo() {
    GameManager* gm = LiveGameManager();
    product_ = OfferPayment::ProductOfType(kChargeType);
    if (product_ && Text_Title1)
        Text_Title1->SetText(
            engine::StringFormat::Format(WidgetSupport::LabelFormat(Text_Title1.get()), product_->price_real));
    // A missing product, a missing game manager or a fund already bought is each enough to hide
    // the buy button.
    const bool sell = product_ && gm && !gm->mBuyLevelFundTag_;
    if (sell) WidgetSupport::SetText(Text_Price.get(), product_->price_real);
    UI_WindowBase::SetShown(Btn_Buy, sell);
}

void UI_OfferGift_LevelUp::Buy() {
    GameManager* gm = LiveGameManager();
    // Ownership is tested again at the tap, because the test in InitPayInfo dates from the opening
    // of the window.
    if (closed_ || !product_ || !gm || gm->mBuyLevelFundTag_) return;
    OfferPayment::Pay(product_->payID, BackEnd::ConstructNewPaymentItems(product_->rewards));
}

void UI_OfferGift_LevelUp::InitFundItemList() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    auto* list = PanelFund.get();
    if (!model || !list) return;
    // The scroller and the cell prefab are filled in only where the panel has none yet.
    if (!list->scroller && LevelUp_List) list->scroller = LevelUp_List.get();
    if (!list->cellViewPrefab)
        if (auto cell = engine::Resources::Load<engine::GameObject>(kCellTemplate))
            list->cellViewPrefab = cell->GetComponent<LevelFundCell>();
    std::vector<std::shared_ptr<ILevelFund>> rungs;
    rungs.reserve(model->GetLevelFundList().size());
    // View i stands for rung i, which lets the index from FirstClaimable serve as the row to jump
    // to.
    for (std::size_t i = 0; i < model->GetLevelFundList().size(); ++i)
        rungs.push_back(std::make_shared<LevelFundView>(*model, i));
    if (list->scroller) list->scroller->SetDelegate(list);
    list->SetData(rungs);
    jumpIndex = FirstClaimable();
    // Rungs 0 and 1 need no jump, and the target of index minus two would be negative for them: 1
    // - 2 = -1.
    if (jumpIndex > 1) StartCoroutine(JumpNextFrame(this));
}

// Waits one frame after the list got its data, then tests the panel and scroller again before
// using them.
engine::Routine UI_OfferGift_LevelUp::JumpNextFrame(UI_OfferGift_LevelUp* self) {
    co_await engine::NextFrame();
    if (self->PanelFund && self->PanelFund->scroller)
        // The first claimable rung shows as the third row.
        self->PanelFund->scroller->JumpToDataIndex(self->jumpIndex - 2, 0, 0, true);
}

void UI_OfferGift_LevelUp::CloseWindow() {
    // The close button and the back key share this path; the flag turns a second call into a no-op
    // and also stops Buy.
    if (closed_) return;
    closed_ = true;
    CloseRefusingClicks();
}

void UI_OfferGift_LevelUp::OnDestroy() {
    // Destruction can come without CloseWindow, so the flag is set here as well.
    closed_ = true;
    if (GameManager* gm = LiveGameManager(); gm && built_) gm->ShowOrHideMainMenu(true);
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_OfferGift_LevelUp_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_LevelUp);

}  // namespace game

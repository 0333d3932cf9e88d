/*
 * Lets the player choose the two items of one gift row. SetShowUIByIndex must follow Init; it
 * loads the row's candidates and current picks and builds two slot views. RefreshList builds the
 * candidate cells for the slot being edited, and a chosen cell goes through
 * RefreshMaskUIAndSelectUI to RefreshUI, which updates the working picks, texts and buttons. Those
 * picks live in mCurSelectNewData_ and reach the row only in Confirm, so leaving by another way
 * changes nothing there.
 */
#include "screens/offers/UI_OfferGift_Custom_Selected.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/items/TableLinks.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CustomGiftCells.h"
#include "screens/offers/CustomGiftPicks.h"
#include "screens/offers/CustomGiftSAComponent.h"
#include "screens/offers/Item_SelectedSAComponent.h"
#include "screens/offers/Mask_SelectedSAComponent.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kNoPickText = 74;

}  // namespace

void UI_OfferGift_Custom_Selected::Init() {
    // Both objects serve only as templates for cloning; the copies made later are activated one by
    // one.
    UI_WindowBase::SetShown(Item_Selected, false);
    UI_WindowBase::SetShown(Mask_Selected, false);
    if (Btn_Cancel) Btn_Cancel->onClick().AddListener([this] { Close(true); });
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { Confirm(); });
    if (Btn_Next) Btn_Next->onClick().AddListener([this] { Next(); });
    RegisterBackKey([this] { Leave(); });
}

void UI_OfferGift_Custom_Selected::SetShowUIByIndex(int slot, CustomGiftSAComponent* row) {
    mIndex_ = slot;
    mCostomGift = row;
    if (!row) return;
    mAllNewData_ = row->mAllItemData_;
    for (int s = 0; s < 2 && Item_Selected; ++s) {
        engine::GameObject* copy =
            engine::Object::Instantiate(Item_Selected.get(), Item_Selected->transform()->parent());
        copy->SetActive(true);
        auto* view = copy->AddComponent<Item_SelectedSAComponent>();
        const NewComerSign* pick = CustomGiftCells::Find(row->mSelectNewData_, s);
        view->InitUIInfo(pick, s, s == slot, this);
        // Existing picks seed the working copy, so editing one slot keeps the other slot's item.
        // An empty slot gets no entry.
        if (pick) mCurSelectNewData_.insert_or_assign(s, *pick);
        mItemSelect_.emplace_back(view);
    }
    const std::size_t picks = row->mSelectNewData_.size();
    // No picks shows the disabled confirm button, one shows Next and two show Confirm. RefreshList
    // at the end may set these again through RefreshUI.
    UI_WindowBase::SetShown(Btn_Confirm, picks >= 2);
    UI_WindowBase::SetShown(Btn_Confirm_Dis, picks == 0);
    UI_WindowBase::SetShown(Btn_Next, picks == 1);
    std::string title;
    std::string description;
    const NewComerSign* edited = CustomGiftCells::Find(row->mSelectNewData_, slot);
    if (edited && CustomGiftPicks::Describe(*edited, title, description)) {
        UI_WindowBase::SetShown(Text_Title, true);
        if (Text_Title) Text_Title->SetText(title);
        if (Text_Desc) Text_Desc->SetText(description);
    } else {
        ShowNoPick();
    }
    ShowArrows();
    // Comes last because it needs the slot, the candidates, the working picks and the slot views
    // set above.
    RefreshList(true);
}

void UI_OfferGift_Custom_Selected::ShowNoPick() {
    UI_WindowBase::SetShown(Text_Title, false);
    GameRunningData* model = LiveRunningData();
    if (Text_Desc) Text_Desc->SetText(model ? model->GetShowText(kNoPickText) : std::string());
}

void UI_OfferGift_Custom_Selected::ShowArrows() {
    UI_WindowBase::SetShown(Arrow_L, mIndex_ == 0);
    UI_WindowBase::SetShown(Arrow_R, mIndex_ == 1);
}

void UI_OfferGift_Custom_Selected::SetShowIndex(int slot) {
    mIndex_ = slot;
    ShowArrows();
    // The other slot is 1 - slot, which is valid only when both views were built; slot 0 clears
    // view 1 and slot 1 clears view 0.
    if (mItemSelect_.size() == 2)
        if (auto& other = mItemSelect_[static_cast<std::size_t>(1 - slot)]) other->SetIsChoose(false);
    RefreshList(false);
}

void UI_OfferGift_Custom_Selected::RefreshList(bool) {
    // The old cells are removed at once, so they do not share the parent with the new ones created
    // below.
    for (auto& cell : mAllMaskSelect_)
        if (cell) engine::Object::DestroyImmediate(cell->gameObject());
    mAllMaskSelect_.clear();
    // Candidate groups are numbered from 1 and slots from 0, so slot 0 reads group 1 and slot 1
    // reads group 2.
    const auto group = mAllNewData_.find(mIndex_ + 1);
    if (group == mAllNewData_.end()) return;
    std::optional<NewComerSign> matched;
    for (const NewComerSign& candidate : group->second) {
        // A plane the player already owns is left out of the list; candidates from other tables
        // are not tested for ownership.
        if (candidate.mRewardTypeIndex_ == CustomGiftPicks::kPlaneTable) {
            bool owned = false;
            CustomGiftPicks::KnownPlane(candidate.mRewardDataIndex_, &owned);
            if (owned) continue;
        }
        if (!Mask_Selected) break;
        engine::GameObject* copy =
            engine::Object::Instantiate(Mask_Selected.get(), Mask_Selected->transform()->parent());
        copy->SetActive(true);
        bool chosen = false;
        // Comparison stops after the first match, so at most one cell starts as chosen.
        if (!matched)
            for (const auto& [slot, pick] : mCurSelectNewData_)
                if (CustomGiftPicks::Same(candidate, pick)) {
                    chosen = true;
                    matched = pick;
                    break;
                }
        auto* cell = copy->AddComponent<Mask_SelectedSAComponent>();
        cell->InitUIInfo(candidate, chosen, this);
        mAllMaskSelect_.emplace_back(cell);
    }
    if (matched) {
        // Passes a match through the same path as a click, which also sets mIsSelectNewItem_.
        // Without a match only the title and description change.
        RefreshUI(&*matched);
    } else {
        RefreshUI(nullptr);
    }
}

void UI_OfferGift_Custom_Selected::RefreshUI(const NewComerSign* pick) {
    if (!pick) {
        ShowNoPick();
        return;
    }
    // Copied first because the pointer may lead into a cell or another object; the calls below
    // then work on a value that cannot change under them.
    const NewComerSign chosen = *pick;
    mIsSelectNewItem_ = true;
    mCurSelectNewData_.insert_or_assign(mIndex_, chosen);
    if (static_cast<std::size_t>(mIndex_) < mItemSelect_.size())
        if (auto& view = mItemSelect_[static_cast<std::size_t>(mIndex_)]) view->SetShowUIState(&chosen);
    std::string title;
    std::string description;
    if (CustomGiftPicks::Describe(chosen, title, description)) {
        UI_WindowBase::SetShown(Text_Title, true);
        if (Text_Title) Text_Title->SetText(title);
        if (Text_Desc) Text_Desc->SetText(description);
    }
    // The empty check is needed because all_of is true for an empty list, which would enable
    // Confirm with no slot views.
    const bool all = !mItemSelect_.empty() && std::all_of(mItemSelect_.begin(), mItemSelect_.end(),
                                                          [](const auto& v) { return v && v->mIsHaveData_; });
    UI_WindowBase::SetShown(Btn_Confirm, all);
    UI_WindowBase::SetShown(Btn_Confirm_Dis, !all);
    UI_WindowBase::SetShown(Btn_Next, !all);
}

void UI_OfferGift_Custom_Selected::RefreshMaskUIAndSelectUI(Mask_SelectedSAComponent* cell) {
    if (!cell) return;
    // Gives true to the clicked cell and false to all the others, so a single cell stays marked.
    for (auto& other : mAllMaskSelect_)
        if (other) other->SetMaskUIShow(other.get() == cell);
    RefreshUI(&cell->mData_);
}

void UI_OfferGift_Custom_Selected::Next() {
    // Swaps the slots: 0 gives 1 and 1 gives 0.
    const int other = 1 - mIndex_;
    if (static_cast<std::size_t>(other) < mItemSelect_.size())
        if (auto& view = mItemSelect_[static_cast<std::size_t>(other)]) view->SetIsChoose(true);
    SetShowIndex(other);
}

void UI_OfferGift_Custom_Selected::Confirm() {
    // With no row to receive the picks, the window just closes.
    if (!mCostomGift) {
        Close(true);
        return;
    }
    // Nothing is written unless RefreshUI stored a pick. When one was stored, the picks of both
    // slots are handed over, including one that did not change.
    if (!mCurSelectNewData_.empty() && mIsSelectNewItem_)
        for (const auto& [slot, pick] : mCurSelectNewData_) mCostomGift->SetSelectNewData(&pick, slot);
    // Sent after the picks are in the row, so listeners read the new ones. The payload is the row
    // number as text, such as "2".
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(std::to_string(mCostomGift->mIndex_), RefreshGroups::kRefreshItemDataShow);
    Close(true);
}

void UI_OfferGift_Custom_Selected::Leave() {
    CloseRefusingClicks();
}

void UI_OfferGift_Custom_Selected::OnDestroy() {
    // The cells are destroyed and their list cleared before the base class tears down the window.
    for (auto& cell : mAllMaskSelect_)
        if (cell) engine::Object::DestroyImmediate(cell->gameObject());
    mAllMaskSelect_.clear();
    UI_OfferGift_Custom_Selected_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_OfferGift_Custom_Selected);

}  // namespace game

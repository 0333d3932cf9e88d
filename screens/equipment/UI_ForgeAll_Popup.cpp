/*
 * Groups stored equipment into threes that share a base, lists each group with the piece it would
 * fuse into, and fuses the ticked groups on confirm. Groups, results, ticks and rows sit in
 * parallel lists, so one index means the same group in each of them. CheckThreeSame2 has to
 * rebuild the groups before RefreshListView draws them; the pair runs on opening and again after a
 * fuse. The window leaves through CloseWindow, or from ForgeAll itself once no group is left.
 */
#include "screens/equipment/UI_ForgeAll_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/BaseItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/equipment/ForgeAll_ItemSAComponent.h"
#include "screens/equipment/UI_Equip_Forge.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

void UI_ForgeAll_Popup::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    RegisterBackKey([this] { CloseWindow(); });
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { ForgeAll(); });
    if (CheckThreeSame2()) RefreshListView();
}

// Stores one row's tick and shows the confirm button while at least one group is ticked. An index
// outside the list changes no tick, which is why RefreshListView can pass -1 just to bring the
// button up to date.
void UI_ForgeAll_Popup::CheckSelectedTag(int index, bool tag) {
    if (index >= 0 && index < static_cast<int>(mSelectedTagList.size()))
        mSelectedTagList[static_cast<std::size_t>(index)] = tag;
    const bool any = std::find(mSelectedTagList.begin(), mSelectedTagList.end(), true) != mSelectedTagList.end();
    if (Btn_Confirm) UI_WindowBase::SetShown(Btn_Confirm, any);
}

bool UI_ForgeAll_Popup::CheckThreeSame2() {
    mForgeDatasList.clear();
    mGoalDataList.clear();
    GameRunningData* model = LiveRunningData();
    if (!model) return false;
    std::vector<int> keys;
    std::map<int, std::vector<EquipPtr>> byKey;
    const auto storage = model->GetAllEquipmentList();
    for (auto it = storage.rbegin(); it != storage.rend(); ++it) {
        // mForgeIndex_ is the row handed to CreateBaseItem for the result, so a piece with a
        // negative one cannot join a group.
        if ((*it)->mForgeIndex_ < 0) continue;
        const int key = UI_Equip_Forge::CalculateIndex(**it);
        // The map iterates by key value; keys keeps the order of first appearance instead, so
        // bases follow their last piece in storage.
        if (!byKey.count(key)) keys.push_back(key);
        byKey[key].push_back(*it);
    }
    for (const int key : keys) {
        const auto& pieces = byKey[key];
        // Takes full threes and leaves the remainder out: seven pieces give groups starting at 0
        // and 3, and the seventh stays unlisted.
        for (std::size_t i = 0; i + 3 <= pieces.size(); i += 3) {
            std::vector<EquipPtr> group(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                                        pieces.begin() + static_cast<std::ptrdiff_t>(i + 3));
            // Two swaps bring the highest level to the front without sorting the rest: levels 2,
            // 5, 9 become 5, 2, 9 and then 9, 2, 5. The front piece then supplies the result's
            // table, row and level.
            if (group[1]->mLv_.Value() > group[0]->mLv_.Value()) std::swap(group[0], group[1]);
            if (group[2]->mLv_.Value() > group[0]->mLv_.Value()) std::swap(group[0], group[2]);
            auto goal = std::dynamic_pointer_cast<BaseEquipmentData>(
                model->CreateBaseItem(group[0]->mDataTypeIndex_, group[0]->mForgeIndex_, 1, 1, 0));
            // A fuse line naming no row yields nothing: that group is left out.
            if (!goal) continue;
            goal->mLv_ = group[0]->mLv_.Value();
            mForgeDatasList.push_back(std::move(group));
            mGoalDataList.push_back(std::move(goal));
        }
    }
    return !mForgeDatasList.empty();
}

// Ticks each group afresh and reuses rows from earlier calls, copying the template just for those
// still lacking. The template is switched on for the copying and off at the end, so it does not
// appear as a row itself.
void UI_ForgeAll_Popup::RefreshListView() {
    mSelectedTagList.clear();
    if (!ForgeAll_Item) return;
    ForgeAll_Item->SetActive(true);
    for (std::size_t i = 0; i < mForgeDatasList.size(); ++i) {
        mSelectedTagList.push_back(true);
        if (i >= mForgeItemList.size()) {
            engine::GameObject* copy =
                engine::Object::Instantiate(ForgeAll_Item.get(), ForgeAll_Item->transform()->parent());
            auto* row = copy ? copy->GetComponent<ForgeAll_ItemSAComponent>() : nullptr;
            if (!row) break;
            row->mCheckAction = [this](int index, bool tag) { CheckSelectedTag(index, tag); };
            mForgeItemList.emplace_back(row);
        }
        ForgeAll_ItemSAComponent* row = mForgeItemList[i].get();
        UI_WindowBase::SetShown(row, true);
        row->InitWithData(mForgeDatasList[i], mGoalDataList[i], static_cast<int>(i));
    }
    // Surplus rows are hidden but stay in the list for reuse: with three rows and one group, rows
    // 1 and 2 are hidden.
    for (std::size_t i = mForgeDatasList.size(); i < mForgeItemList.size(); ++i)
        if (mForgeItemList[i]) UI_WindowBase::SetShown(mForgeItemList[i], false);
    ForgeAll_Item->SetActive(false);
    CheckSelectedTag(-1, false);
}

// Fuses the ticked groups in list order, gathering each refund followed by its result for one
// shared dialog. A group the model turns down adds nothing to that dialog.
void UI_ForgeAll_Popup::ForgeAll() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    if (!gm || !model) return;
    std::vector<std::shared_ptr<BaseItemData>> shown;
    for (std::size_t i = 0; i < mForgeDatasList.size(); ++i) {
        if (i >= mSelectedTagList.size() || !mSelectedTagList[i]) continue;
        std::optional<std::vector<std::shared_ptr<BaseItemData>>> refund;
        if (!model->ForgeEquipments(mForgeDatasList[i], refund, false)) continue;
        if (refund) shown.insert(shown.end(), refund->begin(), refund->end());
        shown.push_back(mGoalDataList[i]);
    }
    gm->Sync();
    UI_Manager* ui = UI_Manager::GetInstance();
    if (auto* got = ui->CreateAndAddWindowByName<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp,
                                                             UI_Manager::UIAddType::eSuperposition)) {
        // The fuses granted all of it already: the dialog only shows.
        got->InitWithData(BaseItemView::Of(shown), false, false, "");
        got->ShowItems();
    }
    // Runs after the whole loop, so the callback sees the storage with the fuses done.
    if (mRerreshForgeCall) mRerreshForgeCall();
    StoreRows();
    if (CheckThreeSame2()) {
        RefreshListView();
        return;
    }
    // Makes a later CloseWindow return at once, because the window is removed here by name and not
    // through its run-out.
    left_ = true;
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Btn_Confirm) Btn_Confirm->SetInteractable(false);
    ui->RemoveWindowByName(WidgetSupport::kPopUp, kName, true);
}

// Leaves mForgeItemList filled, so RefreshListView can initialise the same rows again after a
// fuse.
void UI_ForgeAll_Popup::StoreRows() {
    for (auto& row : mForgeItemList)
        if (row) row->PoolStore();
}

// Close button, panel and back key all end here; left_ lets just the first of them start the
// run-out.
void UI_ForgeAll_Popup::CloseWindow() {
    if (left_) return;
    left_ = true;
    RefuseClicksUntilDestroyed();
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Btn_Confirm) Btn_Confirm->SetInteractable(false);
    if (Panel) Panel->OnClick = nullptr;
    StoreRows();
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

ENGINE_REGISTER_TYPE(UI_ForgeAll_Popup);

}  // namespace game

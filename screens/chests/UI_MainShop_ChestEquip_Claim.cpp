/*
 * Asks the player to confirm one piece of equipment as a milestone reward of the epic box.
 * InitWithData supplies the piece and the milestone index, Init shows them, and each way out runs
 * through Leave. Only the confirm button claims there; OnDestroy returns the shown item to its
 * pool.
 */
#include "screens/chests/UI_MainShop_ChestEquip_Claim.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/EquipmentView.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/EpicBoxProgress.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <utility>
#include <vector>

namespace game {

namespace {

// The milestone counts in the order of the model's list, which `mIndex` is passed along with;
// empty when no model is live.
std::vector<int> Goals() {
    std::vector<int> goals;
    if (GameRunningData* model = LiveRunningData())
        for (const auto& milestone : model->GetShopEpicAwardList()) goals.push_back(milestone.mCount_);
    return goals;
}

}  // namespace

// Has to come before Init, which builds the title and the item from this data and shows neither
// without it.
void UI_MainShop_ChestEquip_Claim::InitWithData(std::shared_ptr<BaseEquipmentData> data, int index) {
    mData = std::move(data);
    mIndex = index;
}

void UI_MainShop_ChestEquip_Claim::Init() {
    if (mData) {
        WidgetSupport::SetText(Text_Title.get(), Format(WidgetSupport::LabelFormat(Text_Title.get()), mData->mName_()));
        if ((mItem = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(mData)))) {
            mItem->JustShowEquipment();
            if (Bg) mItem->transform()->SetParent(Bg.get(), false);
            mItem->transform()->SetLocalPosition({0, 0, 0});
        }
    }
    if (Btn_Reselect) Btn_Reselect->onClick().AddListener([this] { Leave(false); });
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { Leave(true); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { Leave(false); };
    RejoinBackKey([this] { Leave(false); });
}

void UI_MainShop_ChestEquip_Claim::Leave(bool claim) {
    // The first call decides: once the player has backed out, a late confirm cannot claim.
    if (left_) return;
    left_ = true;
    // Every way out closes with the first tap: a second confirm during the exit claims nothing.
    for (const auto* b : {&Btn_Reselect, &Btn_Confirm})
        if (*b) (*b)->SetInteractable(false);
    if (Panel) Panel->OnClick = nullptr;
    LeaveBackKeyNow();
    GameManager* gm = LiveGameManager();
    GameRunningData* model = LiveRunningData();
    // Claim stands last in the condition, so the milestone is not touched unless everything needed
    // to grant the piece is present. When it refuses, nothing is saved or granted and the window
    // just closes.
    if (claim && gm && model && mData && EpicBoxProgress::Claim(*gm, Goals(), mIndex)) {
        claimed_ = true;
        gm->SaveSection("SaveLuckyEpicBoxData", gm->mArchiveData_.get(), true, false);
        gm->Sync();
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->InvokeRefreshEvent("", RefreshGroups::kRefreshCountEipcBoxState);
        if (auto award = model->CreateBaseItem(mData->mDataTypeIndex_, mData->mDataIndex_, 1, 1, 0))
            gm->GrantItems({award}, "LuckyEpicBox", true);
    }
    CloseRefusingClicks();
}

void UI_MainShop_ChestEquip_Claim::OnDestroy() {
    if (mItem) WidgetSupport::ReturnToPool(mItem->gameObject());
    // The pool has the object again, so the pointer is dropped to keep this window from reaching
    // it.
    mItem = nullptr;
    UI_MainShop_ChestEquip_Claim_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_MainShop_ChestEquip_Claim);

}  // namespace game

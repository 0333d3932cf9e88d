/*
 * Shows one piece with the refund it would give, and dismantles it on confirmation. InitWithData
 * fills the popup with pooled widgets and the previewed refund; Confirm asks the model to do the
 * work and replaces the preview with what was really returned. Both ways out go through
 * ClearWhenExit, which gives the widgets back, and left_ makes sure that only the first of them
 * takes effect. Destroying the popup uploads the user data, whether or not anything was
 * dismantled.
 */
#include "screens/equipment/UI_Equip_Dismantle_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/ItemData.h"
#include "model/links/BaseItemView.h"
#include "model/links/EquipmentView.h"
#include "model/links/ItemDataView.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"
#include "ui/WindowNames.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

namespace {

void PlaceUnder(engine::GameObject* go, engine::Transform* parent) {
    if (!go || !parent) return;
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition({0, 0, 0});
}

}  // namespace

void UI_Equip_Dismantle_Popup::InitWithData(const std::shared_ptr<BaseEquipmentData>& data) {
    mEquipData = data;
    // With no piece the popup stays empty, and Confirm later ends in its warning branch.
    if (!data) return;
    if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(std::make_shared<EquipmentView>(data))) {
        PlaceUnder(icon->gameObject(), Equip_Pos.get());
        icon->SetClickEnable(false);
        mEquipItem = icon;
    }
    GameRunningData* model = LiveRunningData();
    const auto refund = model ? model->GetDismantleRefund(*data) : std::nullopt;
    // Without a refund the piece is still shown but no materials are listed.
    if (!refund) return;
    mGetItemDataList = *refund;
    for (const auto& item : mGetItemDataList) {
        if (ItemNormal* cell = ItemNormal::CreateItemFromPool(std::make_shared<ItemDataView>(item))) {
            PlaceUnder(cell->gameObject(), Material_ItemList.get());
            cell->SetClickEnable(false);
            mGetItemList.emplace_back(cell);
        }
    }
}

void UI_Equip_Dismantle_Popup::Init() {
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { CloseWindow(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { CloseWindow(); };
    if (Btn_Confirm) Btn_Confirm->onClick().AddListener([this] { Confirm(); });
    RegisterBackKey([this] { CloseWindow(); });
}

void UI_Equip_Dismantle_Popup::Confirm() {
    if (left_) return;
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    const auto refund = model && mEquipData ? model->DismantleEquipmentWithRefund(mEquipData, true) : std::nullopt;
    // Covers a missing manager, model or piece as well as a refusal by the model. left_ is still
    // false here, so CloseWindow runs in full.
    if (!refund) {
        engine::Log::Warning("[ UI_Equip_Dismantle_Popup:] the piece cannot be dismantled; nothing changed");
        CloseWindow();
        return;
    }
    // doDot reports from this list, so it must hold the refund actually granted, not the preview.
    mGetItemDataList = *refund;
    // The views are built from base item pointers, and a vector of derived pointers does not
    // convert by itself.
    std::vector<std::shared_ptr<BaseItemData>> shown(mGetItemDataList.begin(), mGetItemDataList.end());
    auto* got = UI_Manager::GetInstance()->CreateAndAddWindowByName<UI_GotItem>(
        WindowNames::kUI_GotItem, WidgetSupport::kPopUp, UI_Manager::UIAddType::eSuperposition);
    if (got) {
        // Already stored by the model: the dialog only shows the refund.
        got->InitWithData(BaseItemView::Of(shown), false, false, "gem_Dismantle");
        got->RefreshEquipUIWhenExit();
    } else {
        // With no dialog to refresh the equipment screens when it closes, the refresh is raised
        // here at once.
        UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kUpdateEquipUI);
    }
    // gm cannot be null here: a refund exists only if the model was reached through it.
    gm->Sync();
    ClearWhenExit();
    // ClearWhenExit leaves mEquipData and mGetItemDataList alone, so both can still be reported.
    doDot();
    left_ = true;
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
    UI_Manager::GetInstance()->RemoveWindowByName(WidgetSupport::kPopUp, WindowNames::kUI_Equip_Popup, true);
}

void UI_Equip_Dismantle_Popup::CloseWindow() {
    if (left_) return;
    left_ = true;
    RefuseClicksUntilDestroyed();
    ClearWhenExit();
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

// Can run twice without harm, since the references are emptied once the widgets are back in the
// pool.
void UI_Equip_Dismantle_Popup::ClearWhenExit() {
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Panel) Panel->OnClick = nullptr;
    if (mEquipItem) WidgetSupport::ReturnToPool(mEquipItem->gameObject());
    mEquipItem = nullptr;
    for (auto& cell : mGetItemList)
        if (cell) WidgetSupport::ReturnToPool(cell->gameObject());
    mGetItemList.clear();
}

void UI_Equip_Dismantle_Popup::doDot() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    for (const auto& item : mGetItemDataList) {
        // Gold is reported twice, once as its own event and once with the other goods below.
        if (item->mItemType_() == ItemType::eGold)
            NimboSdk::Instance().TrackEvent("disassemble_coins", "value," + std::to_string(item->mCount_()));
        gm->GoodsChangeByTypeDoDot(static_cast<int>(item->mItemType_()), "decompose_equipment", item->mCount_(), false);
    }
    if (mEquipData) gm->doEquipmentChangeDot(false, "disassemble_equip", {mEquipData});
}

void UI_Equip_Dismantle_Popup::OnDestroy() {
    UI_Equip_Dismantle_Popup_Generated::OnDestroy();
    if (GameManager* gm = LiveGameManager()) gm->UpLoadUserData(false);
}

ENGINE_REGISTER_TYPE(UI_Equip_Dismantle_Popup);

}  // namespace game

/*
 * Fills one recipe cell: a goal name, up to three equipment icons and a mark for a recipe that can
 * be made. SetData may come before or after Start, so the record is stored at once and InitUI
 * draws it only when Start has run. Start also hooks up the two buttons, whose handlers read mData
 * at click time and so act on the cell's latest record.
 */
#include "ui/widgets/EvolutionCell.h"

#include "platform/engine/Transform.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/WidgetSupport.h"

#include <string>

namespace game {

namespace {

// The icon of `equipment` under `place`: made from the pool the first time, redrawn after that.
void ShowIcon(engine::Ref<ItemEquip>& icon, const std::shared_ptr<IBaseEquipmentData>& equipment,
              engine::GameObject* place) {
    if (!icon) {
        icon = ItemEquip::CreateItemEquipFromPool(equipment);
        // With no icon from the pool the Ref stays null, and the next redraw tries again.
        if (!icon) return;
        if (place) icon->transform()->SetParent(place->transform(), false);
        icon->transform()->SetLocalPosition(engine::Vector3::zero());
    } else {
        icon->InitWithData(equipment);
    }
    // Set after both branches, so a redrawn icon ends up unclickable as well as a new one.
    icon->SetClickEnable(false);
}

}  // namespace

void EvolutionCell::SetData(const std::shared_ptr<IEvolutionData>& record) {
    mData = record;
    if (isStart) InitUI();
}

void EvolutionCell::Start() {
    isStart = true;
    InitUI();
    if (Btn_Make_Evolution) Btn_Make_Evolution->onClick().AddListener([this] { OnMake(); });
    if (Btn_Goal_Info) Btn_Goal_Info->onClick().AddListener([this] { OnGoalInfo(); });
}

void EvolutionCell::InitUI() {
    if (!mData) return;
    if (auto goal = mData->GetGoalEquip()) {
        WidgetSupport::SetText(Text_Name_Evolution.get(), goal->GetName());
        ShowIcon(mGoalEquip, goal, Equip_Ultimate_Pos.get());
    }
    if (auto m = mData->GetMtEquip1()) ShowIcon(mEquip1, m, Equip_Legendary_Pos1.get());
    if (auto m = mData->GetMtEquip2()) ShowIcon(mEquip2, m, Equip_Legendary_Pos2.get());
    UI_WindowBase::SetShown(Mark_EvolutionMake.get(), mData->GetMakeTag());
}

void EvolutionCell::OnMake() {
    if (!mData) return;
    // The recipe's index travels as decimal text, such as "12", to the listeners of the refresh
    // group.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(std::to_string(mData->GetIndex()), RefreshGroups::kEvolution_Todo);
}

void EvolutionCell::OnGoalInfo() {
    if (!mData) return;
    if (auto* popup = WidgetSupport::OpenPopUp<IUI_Equip_Popup>(WindowNames::kUI_Equip_Popup)) {
        popup->SetIsChatShow(true);
        popup->InitWithData(mData->GetGoalEquip(), -1);
    }
}

// The pooled icons go back to the pool when the cell is destroyed.
void EvolutionCell::OnDestroy() {
    for (engine::Ref<ItemEquip>* icon : {&mGoalEquip, &mEquip1, &mEquip2})
        if (*icon) (*icon)->PoolStore();
}

ENGINE_REGISTER_TYPE(EvolutionCell);

}  // namespace game

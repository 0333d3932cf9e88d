/*
 * Builds a cell's reward row and later grants what it holds. RefreshTaskRewards fills mAwardList
 * and the pooled icons, and GrantAwards hands that same list to the dialog, so the row must be
 * built before a claim.
 */
#include "ui/widgets/RewardCellBase.h"

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/UI_GotItem.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

// Icons go back to their pools before the lists are emptied, since the lists are how this cell
// finds them.
void RewardCellBase::ClearRewards() {
    for (const auto& icon : mAwardItemList)
        if (icon) icon->PoolStore();
    for (const auto& icon : mAwardEquipList)
        if (icon) icon->PoolStore();
    mAwardList.clear();
    mAwardItemList.clear();
    mAwardEquipList.clear();
}

void RewardCellBase::RefreshTaskRewards(const std::vector<AwardEntry>& awards, engine::Transform* parent) {
    // Cells are reused for other records, so the previous icons and awards must go first.
    ClearRewards();
    for (const AwardEntry& a : awards) {
        auto record = RunningData().CreateBaseItem(a.table, a.row, a.count, true, 0);
        // An award that yields no record is left out of both the row and the grant.
        if (!record) continue;
        // Added before the kind is checked, so an award without an icon is still granted.
        mAwardList.push_back(record);
        if (record->GetBaseItemType() == BaseItemType::eEquipment) {
            if (ItemEquip* icon = ItemEquip::CreateItemEquipFromPool(RecordAs<IBaseEquipmentData>(record))) {
                // Passing false keeps the icon's local placement under the new parent.
                if (parent) icon->transform()->SetParent(parent, false);
                icon->SetClickEnable(false);
                mAwardEquipList.emplace_back(icon);
            }
        } else if (record->GetBaseItemType() == BaseItemType::eItem) {
            if (ItemNormal* icon = ItemNormal::CreateItemFromPool(RecordAs<IItemData>(record))) {
                if (parent) icon->transform()->SetParent(parent, false);
                mAwardItemList.emplace_back(icon);
            }
        }
    }
}

// Callers must mark their record only after true; false means that no dialog opened and the awards
// are still due.
bool RewardCellBase::GrantAwards(const std::string& label) {
    UI_Manager* ui = UI_Manager::GetInstance();
    auto* dialog = ui ? ui->CreateAndAddWindowByName<UI_GotItem>(WindowNames::kUI_GotItem, WidgetSupport::kPopUp,
                                                                 UI_Manager::UIAddType::eSuperposition)
                      : nullptr;
    if (!dialog) {
        engine::Log::Warning("[" + gameObject()->name() + "] no items-obtained dialog; the reward stays claimable");
        return false;
    }
    dialog->InitWithData(mAwardList, true, true, label);
    return true;
}

}  // namespace game

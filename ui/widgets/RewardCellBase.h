#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RecyclingScroller.h"
#include "ui/UI_WindowBase.h"
#include "ui/links/IBaseItemData.h"
#include "ui/links/ModelRecords.h"

#include <string>
#include <vector>

namespace game {

class ItemEquip;
class ItemNormal;

// A list cell with a reward row and a claim button (stage achievements, PvP tiers). The claim marks its record
// only after the items-obtained dialog has granted the rewards; without the dialog the record stays claimable.
class RewardCellBase : public engine::RecyclingCellView {
public:
    BaseItemList mAwardList;
    std::vector<engine::Ref<ItemNormal>> mAwardItemList;
    std::vector<engine::Ref<ItemEquip>> mAwardEquipList;
    bool isStart = false;

    // Gives the icons back to their pools and empties the three lists.
    void ClearRewards();
    // Makes the awards and pooled icons under `parent`: equipment icons ignore taps, item icons keep theirs;
    // other kinds get no icon but are granted with the rest.
    void RefreshTaskRewards(const std::vector<AwardEntry>& awards, engine::Transform* parent);

    // The claimed look of the four children both cells carry.
    template <class Cell>
    static void ChangeUIAfterGetRewards(Cell& cell) {
        UI_WindowBase::SetShown(cell.Text_Claimed.get(), true);
        UI_WindowBase::SetShown(cell.Btn_Claim.get(), false);
        UI_WindowBase::SetShown(cell.Bg_Achievement_Claimed.get(), true);
        UI_WindowBase::SetShown(cell.Bg_Achievement_Claim.get(), false);
    }
    // The children of a claimed, a reached or an unreached record.
    template <class Cell>
    static void ShowClaimState(Cell& cell, bool claimed, bool reached) {
        UI_WindowBase::SetShown(cell.Text_Claimed.get(), claimed);
        UI_WindowBase::SetShown(cell.Btn_Claim.get(), !claimed && reached);
        UI_WindowBase::SetShown(cell.Btn_Unclaimed.get(), !claimed && !reached);
        UI_WindowBase::SetShown(cell.Bg_Achievement_Claimed.get(), claimed);
        UI_WindowBase::SetShown(cell.Bg_Achievement_Claim.get(), !claimed && reached);
    }

protected:
    // Opens the items-obtained dialog with the awards (title shown, stored, `label`); false when no dialog could
    // be made, and then nothing was granted.
    bool GrantAwards(const std::string& label);
    void OnDestroy() override { ClearRewards(); }
};

}  // namespace game

/*
 * Draws one candidate of the custom gift picker and reports clicks on it. InitUIInfo shows either
 * plane art or a pooled item icon, sets the mask that marks the chosen cell, and wires the button.
 * A click on an unmasked cell passes the cell to the picker, which can move the mark through
 * SetMaskUIShow. OnDestroy gives the pooled icon back.
 */
#include "screens/offers/Mask_SelectedSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/ItemEnums.h"
#include "model/items/PlayerPlaneData.h"
#include "model/links/BaseItemView.h"
#include "model/links/OpenWindow.h"
#include "online/BackEnd.h"
#include "persistence/PlayerSnapshot.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CustomGiftCells.h"
#include "screens/offers/CustomGiftPicks.h"
#include "screens/offers/UI_OfferGift_Custom_Selected.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Mask_SelectedSAComponent::InitUIInfo(const NewComerSign& candidate, bool chosen,
                                          UI_OfferGift_Custom_Selected* picker) {
    mData_ = candidate;
    mParent_ = picker;
    engine::Transform* root = transform();
    engine::Transform* plane = root->Find("Plane");
    const bool isPlane = candidate.mRewardTypeIndex_ == CustomGiftPicks::kPlaneTable;
    // Three outcomes follow: a plane that is found gets its art, a plane that is not found leaves
    // the cell without a picture, and other types get an item icon.
    const auto planeData = isPlane ? CustomGiftCells::PlaneOf(candidate.mRewardDataIndex_) : nullptr;
    if (plane) UI_WindowBase::SetShown(plane, planeData != nullptr);
    if (planeData) {
        CustomGiftCells::DrawPlaneArt(plane, *planeData);
    } else if (!isPlane) {
        if (auto item = CustomGiftCells::ItemOf(candidate)) {
            // Candidates from the kItem table keep the count that ItemOf gave them; other types
            // take it from the candidate here.
            if (candidate.mRewardTypeIndex_ != ItemTable::kItem) item->SetmCount_(candidate.mRewardCount_);
            if (engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item))) {
                icon_ = icon->gameObject();
                icon->transform()->SetParent(root->Find("Item_Choose"), false);
                icon->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
                icon->transform()->SetLocalScale(engine::Vector3::one());
                // The icon's controls and graphics stop taking input, so that a click on the
                // picture reaches the cell's own button.
                for (auto* selectable : icon_->GetComponentsInChildren<engine::Selectable>(true))
                    selectable->SetInteractable(false);
                for (auto* graphic : icon_->GetComponentsInChildren<engine::Graphic>(true))
                    graphic->SetRaycastTarget(false);
            }
        }
    }
    SetMaskUIShow(chosen);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            // A cell that already carries the mask ignores the click, so choosing the same
            // candidate twice changes nothing.
            if (mParent_ && !MaskShown()) mParent_->RefreshMaskUIAndSelectUI(this);
        });
}

void Mask_SelectedSAComponent::SetMaskUIShow(bool shown) {
    UI_WindowBase::SetShown(transform(), "Img_mask", shown);
}

// The mask object itself holds the chosen state, with no separate flag to keep in step. A cell
// without Img_mask counts as not chosen.
bool Mask_SelectedSAComponent::MaskShown() const {
    engine::Transform* mask = transform()->Find("Img_mask");
    return mask && mask->gameObject()->activeSelf();
}

void Mask_SelectedSAComponent::OnDestroy() {
    // The pooled icon goes back before the cell takes it down.
    if (icon_) WidgetSupport::ReturnToPool(icon_.get());
    // Cleared so that the cell keeps no hold on an icon the pool may hand out again.
    icon_ = nullptr;
}

ENGINE_REGISTER_TYPE(Mask_SelectedSAComponent);

}  // namespace game

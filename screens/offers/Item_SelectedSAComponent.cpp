/*
 * Draws one slot view inside the picker and reports taps to it. InitUIInfo stores the picker and
 * slot, draws the pick and its selection box, and connects the button.
 */
#include "screens/offers/Item_SelectedSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/links/BaseItemView.h"
#include "online/BackEnd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "screens/ScreenControls.h"
#include "screens/offers/CustomGiftPicks.h"
#include "screens/offers/UI_OfferGift_Custom_Selected.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Item_SelectedSAComponent::InitUIInfo(const NewComerSign* pick, int slot, bool chosen,
                                          UI_OfferGift_Custom_Selected* picker) {
    mParent_ = picker;
    mIndex_ = slot;
    SetShowUIState(pick);
    SetIsChoose(chosen);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            // Tapping the slot the picker already shows does nothing. Otherwise this view turns on
            // its own box, then hands its index to the picker; it does not touch the box of the
            // earlier slot.
            if (!mParent_ || mParent_->mIndex_ == mIndex_) return;
            SetIsChoose(true);
            mParent_->SetShowIndex(mIndex_);
        });
}

void Item_SelectedSAComponent::SetShowUIState(const NewComerSign* pick) {
    CustomGiftPicks::Draw(transform(), pick);
    // A null pick means an empty slot.
    mIsHaveData_ = pick != nullptr;
}

void Item_SelectedSAComponent::SetIsChoose(bool chosen) {
    UI_WindowBase::SetShown(transform(), "Img_Box", chosen);
}

ENGINE_REGISTER_TYPE(Item_SelectedSAComponent);

}  // namespace game

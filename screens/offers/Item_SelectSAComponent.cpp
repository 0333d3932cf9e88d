/*
 * Draws one pick slot of a custom gift row and opens the row's picker when tapped.
 */
#include "screens/offers/Item_SelectSAComponent.h"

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
#include "screens/offers/CustomGiftSAComponent.h"
#include "ui/widgets/WidgetSupport.h"

namespace game {

void Item_SelectSAComponent::InitUIInfo(const NewComerSign* pick, int slot, CustomGiftSAComponent* row, bool) {
    mParent_ = row;
    mItemIndex_ = slot;
    CustomGiftPicks::Draw(transform(), pick);
    // A slot can be filled repeatedly, but its listener is added once, so one tap opens one
    // picker. The listener reads the parent and index at tap time, so they are updated before this
    // return.
    if (wired_) return;
    wired_ = true;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([this] {
            if (mParent_) mParent_->OpenPicker(mItemIndex_);
        });
}

ENGINE_REGISTER_TYPE(Item_SelectSAComponent);

}  // namespace game

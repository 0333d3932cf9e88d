/*
 * Declares a picker slot that can be redrawn or marked on its own after InitUIInfo has tied it to
 * its picker.
 */
#pragma once

#include "model/records/NewComerSign.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

class UI_OfferGift_Custom_Selected;

// A slot view of the picker.
class Item_SelectedSAComponent : public engine::Behaviour {
public:
    engine::Ref<UI_OfferGift_Custom_Selected> mParent_;
    int mIndex_ = 0;
    // Follows the pick last passed to SetShowUIState.
    bool mIsHaveData_ = false;

    void InitUIInfo(const NewComerSign* pick, int slot, bool chosen, UI_OfferGift_Custom_Selected* picker);
    void SetShowUIState(const NewComerSign* pick);
    void SetIsChoose(bool chosen);
    static void Reflect(engine::TypeBuilder<Item_SelectedSAComponent>&) {}
};

}  // namespace game

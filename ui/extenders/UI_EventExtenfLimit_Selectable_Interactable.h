#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Selectable.h"
#include "ui/extenders/UI_EventExtendLimitBase.h"

namespace game {

// Passes while the control's own interactable flag equals mInteractableEnableUIEvent_ (always without one).
class UI_EventExtenfLimit_Selectable_Interactable : public UI_EventExtendLimitBase {
public:
    engine::Ref<engine::Selectable> mSelectable_;
    bool mInteractableEnableUIEvent_ = true;
    bool IsApply() const override {
        return !mSelectable_ || mSelectable_->interactable() == mInteractableEnableUIEvent_;
    }
    static void Reflect(engine::TypeBuilder<UI_EventExtenfLimit_Selectable_Interactable>& t);
};

}  // namespace game

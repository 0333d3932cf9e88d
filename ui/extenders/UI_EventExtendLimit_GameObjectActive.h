#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/extenders/UI_EventExtendLimitBase.h"

namespace game {

// Passes while the target's own active flag equals mActiveEnableUIEvent_ (always without a target).
class UI_EventExtendLimit_GameObjectActive : public UI_EventExtendLimitBase {
public:
    engine::Ref<engine::GameObject> mDestGO_;
    bool mActiveEnableUIEvent_ = true;
    bool IsApply() const override { return !mDestGO_ || mDestGO_->activeSelf() == mActiveEnableUIEvent_; }
    static void Reflect(engine::TypeBuilder<UI_EventExtendLimit_GameObjectActive>& t);
};

}  // namespace game

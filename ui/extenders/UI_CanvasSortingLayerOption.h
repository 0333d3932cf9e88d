#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace game {

// Draws a canvas just above another one (same layer, order plus a step), optionally moving the window
// manager's order counter past it.
class UI_CanvasSortingLayerOption : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> mTargetCanvas_;
    engine::Ref<engine::Canvas> mSrcCanvas_;
    int mChangeValue_ = 1;
    bool mSyncUIManagerSortingOrder_ = false;

    static void Reflect(engine::TypeBuilder<UI_CanvasSortingLayerOption>& t);

protected:
    void Start() override;
};

}  // namespace game

/*
 * On start, copies one canvas's sorting layer to another and places it a set step away in order.
 */
#include "ui/extenders/UI_CanvasSortingLayerOption.h"

#include "ui/UI_Manager.h"

namespace game {

void UI_CanvasSortingLayerOption::Start() {
    // Without an explicit target, the canvas on this same object is used.
    engine::Canvas* target = mTargetCanvas_ ? mTargetCanvas_.get() : GetComponent<engine::Canvas>();
    if (!target || !mSrcCanvas_) return;
    target->SetOverrideSorting(true);
    target->SetSortingLayerName(mSrcCanvas_->sortingLayerName());
    target->SetSortingOrder(mSrcCanvas_->sortingOrder() + mChangeValue_);
    // With a source order of 10 and a step of 1, the target gets 11 and the manager's counter is
    // reset to 12.
    if (mSyncUIManagerSortingOrder_) UI_Manager::ResetWindowsSortingOder(target->sortingOrder() + 1);
}

void UI_CanvasSortingLayerOption::Reflect(engine::TypeBuilder<UI_CanvasSortingLayerOption>& t) {
    t.Field("mTargetCanvas_", &UI_CanvasSortingLayerOption::mTargetCanvas_);
    t.Field("mSrcCanvas_", &UI_CanvasSortingLayerOption::mSrcCanvas_);
    t.Field("mChangeValue_", &UI_CanvasSortingLayerOption::mChangeValue_);
    t.Field("mSyncUIManagerSortingOrder_", &UI_CanvasSortingLayerOption::mSyncUIManagerSortingOrder_);
}

ENGINE_REGISTER_TYPE(UI_CanvasSortingLayerOption);

}  // namespace game

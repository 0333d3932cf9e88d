/*
 * Runs the callbacks and described actions behind a control's pointer events. A click has its own
 * path; the other four events share Pointer, and both look actions up through PlayDescribed.
 */
#include "ui/extenders/UI_EventExtend.h"

#include "platform/engine/GameObject.h"
#include "ui/actions/GameActionManager.h"

namespace game {

void UI_EventExtend::Start() {
    // Picks up a gate on the same object, replacing whatever was assigned before; without one the
    // reference is empty and events pass.
    mLimitCom_ = GetComponent<UI_EventExtendLimitBase>();
}

void UI_EventExtend::PlayDescribed(const std::string& description) {
    if (description.empty()) return;
    GameAction* action = GameActionManager::GetInstance()->GetActionByDescription(description);
    // An unknown description or an action without children plays nothing. The action runs with
    // this control's object as its target.
    if (action && action->m_Action.getActionCount() > 0) action->m_Action.Run(gameObject(), nullptr);
}

// The click plays its action whatever mUseExMode_ says; the other four only in that mode.
void UI_EventExtend::OnPointerClick(engine::PointerEventData& e) {
    if (Gated()) return;
    // For a click the action starts before the callback; Pointer does it the other way round.
    PlayDescribed(mClickActionDescription_);
    if (OnClick) OnClick(e);
}

void UI_EventExtend::Pointer(engine::PointerEventData& e, const DragDelegate& delegate,
                             const std::string& description) {
    // A closed gate drops the callback as well as the action.
    if (Gated()) return;
    if (delegate) delegate(e);
    if (mUseExMode_) PlayDescribed(description);
}

void UI_EventExtend::Reflect(engine::TypeBuilder<UI_EventExtend>& t) {
    t.Field("mUseExMode_", &UI_EventExtend::mUseExMode_);
    t.Field("mClickActionDescription_", &UI_EventExtend::mClickActionDescription_);
    t.Field("mPointerEnterActionDescription_", &UI_EventExtend::mPointerEnterActionDescription_);
    t.Field("mPointerExitActionDescription_", &UI_EventExtend::mPointerExitActionDescription_);
    t.Field("mPointerUpActionDescription_", &UI_EventExtend::mPointerUpActionDescription_);
    t.Field("mPointerDownActionDescription_", &UI_EventExtend::mPointerDownActionDescription_);
}

ENGINE_REGISTER_TYPE(UI_EventExtend);

}  // namespace game

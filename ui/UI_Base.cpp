/*
 * Plays a control's enter and exit actions and puts the control back where it started. Awake
 * captures the start position, which every run restores before its sequence begins, so repeated
 * runs do not drift. Actions are looked up by description in GameActionManager at the moment of
 * playing. OnDestroy takes the control's object off the manager's refresh bus.
 */
#include "ui/UI_Base.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/actions/GameActionManager.h"

namespace game {

namespace {
// The registered sequence for a description, when it has at least one step.
ActionSequence* PlayableSequence(const std::string& description) {
    // An empty description means no action is set, so the manager is not asked. The returned
    // pointer points into the registered GameAction, which keeps ownership.
    if (description.empty()) return nullptr;
    GameAction* action = GameActionManager::GetInstance()->GetActionByDescription(description);
    if (!action || action->m_Action.getActionCount() < 1) return nullptr;
    return &action->m_Action;
}
}  // namespace

void UI_Base::Awake() {
    m_initPosition = transform()->position();
    m_initLocalPosition = transform()->localPosition();
    // Under a RectTransform the anchored position is what gets restored; other transforms reuse
    // the local position, so the field is filled either way.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        m_initAnchoredPosition3D = rt->anchoredPosition3D();
    else
        m_initAnchoredPosition3D = m_initLocalPosition;
    if (notActive_) UI_WindowBase::SetShown(gameObject(), false);
}

void UI_Base::OnDestroy() {
    if (UI_Manager::IsInstantiated()) {
        if (UI_Manager* manager = UI_Manager::GetInstance()) manager->UnRegisterRefreshEvent(gameObject());
    }
    if (OnDestroyCallBack) OnDestroyCallBack();
}

void UI_Base::ResetToInitPosition() {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        rt->SetAnchoredPosition3D(m_initAnchoredPosition3D);
    else
        transform()->SetLocalPosition(m_initLocalPosition);
}

// Only the non-recursive path goes through RunOwnAction, which tracks its tween. The recursive
// path starts each control's sequence without touching enterAction_ or outAction_, and controls
// without a playable sequence are not moved.
void UI_Base::RunAction(UIActionType type, bool recursionChildren) {
    if (!recursionChildren) {
        RunOwnAction(type);
        return;
    }
    for (UI_Base* control : GetComponentsInChildren<UI_Base>()) {
        ActionSequence* sequence = PlayableSequence(control->Description(type));
        if (!sequence) continue;
        control->ResetToInitPosition();
        sequence->Run(control->gameObject(), nullptr);
    }
}

void UI_Base::RunOwnAction(UIActionType type) {
    ActionSequence* sequence = PlayableSequence(Description(type));
    if (!sequence) return;
    bool enter = type == UIActionType::eEnter;
    engine::Tween& first = enter ? enterAction_ : outAction_;
    engine::Tween& second = enter ? outAction_ : enterAction_;
    // Both directions are stopped before the reset, otherwise a running tween could move the
    // control away from the start position again.
    if (first) first.Kill(true);
    if (second) second.Kill(true);
    ResetToInitPosition();
    engine::Sequence played = sequence->Run(gameObject(), nullptr);
    if (!played) return;
    // The callback may fire after the control is gone, so it holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<UI_Base> self(this);
    played.OnComplete([self, enter] {
        if (self) (enter ? self->enterAction_ : self->outAction_) = engine::Tween();
    });
    (enter ? enterAction_ : outAction_) = played;
}

// An empty description is valid and gives false; only a non-empty one that is not registered gives
// true.
bool UI_Base::IsEnterActionInvalid() const {
    return !enterActionDescription_.empty() &&
           GameActionManager::GetInstance()->IsActionDescriptionNotRegisted(enterActionDescription_);
}

bool UI_Base::IsOutActionInvalid() const {
    return !outActionDescription_.empty() &&
           GameActionManager::GetInstance()->IsActionDescriptionNotRegisted(outActionDescription_);
}

void UI_Base::Reflect(engine::TypeBuilder<UI_Base>& t) {
    t.Field("generateMember_", &UI_Base::generateMember_);
    t.Field("componentName_", &UI_Base::componentName_);
    t.Field("generateStandaloneComponent_", &UI_Base::generateStandaloneComponent_);
    t.Field("componentDescription_", &UI_Base::componentDescription_);
    t.Field("notActive_", &UI_Base::notActive_);
    t.Field("enterActionDescription_", &UI_Base::enterActionDescription_);
    t.Field("outActionDescription_", &UI_Base::outActionDescription_);
}

ENGINE_REGISTER_TYPE(UI_Base);

}  // namespace game

/*
 * Runs the tween a subclass supplies through `StartTween`, adds the common delay, ease and owner
 * tag, and ends the task at once or on completion.
 */
#include "bullets/tasks/TransformTweenAction.h"

#include "bullets/tasks/TaskFieldAttributes.h"
#include "platform/engine/GameObject.h"

namespace game {

void TransformTweenAction::OnExecute() {
    engine::Transform* target = agent();
    if (!target) {
        EndAction(true);
        return;
    }
    engine::Tween tween = StartTween(target);
    tween.SetDelay(delay.value()).SetEase(ease).SetId(target->gameObject());
    // An empty tween could never complete, so waiting on it would hang the task; `finishEvent`
    // goes out only on the waiting path.
    if (!waitFinish.value() || !tween) {
        EndAction(true);
        return;
    }
    tween.OnComplete(EndActionLater(finishEvent.value()));
}

void TransformTweenAction::Reflect(engine::TypeBuilder<TransformTweenAction>& t) {
    t.Base<engine::ActionTask<engine::Transform>>();
}

void TransformMoveAction::Reflect(engine::TypeBuilder<TransformMoveAction>& t) {
    t.Base<TransformTweenAction>();
    CommonFields(t, {"移动坐标系:", "是否相对移动:", "移动时间:"}, &TransformMoveAction::snapping);
}

}  // namespace game

#include "bullets/tasks/TransformTweenAction.h"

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
    if (!waitFinish.value() || !tween) {
        EndAction(true);
        return;
    }
    tween.OnComplete(EndActionLater(finishEvent.value()));
}

void TransformTweenAction::Reflect(engine::TypeBuilder<TransformTweenAction>& t) {
    using C = TransformTweenAction;
    t.Base<engine::ActionTask<engine::Transform>>();
    t.Field("space", &C::space);
    t.Field("mRelativeMove_", &C::mRelativeMove_);
    t.Field("duration", &C::duration);
    t.Field("ease", &C::ease);
    t.Field("delay", &C::delay);
    t.Field("waitFinish", &C::waitFinish);
    t.Field("finishEvent", &C::finishEvent);
}

void TransformMoveAction::Reflect(engine::TypeBuilder<TransformMoveAction>& t) {
    t.Base<TransformTweenAction>();
    t.Field("snapping", &TransformMoveAction::snapping);
}

}  // namespace game

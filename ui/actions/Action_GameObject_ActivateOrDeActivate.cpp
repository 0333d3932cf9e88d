/*
 * Switches the linked object on or off, or flips its state, when the parent sequence reaches the
 * callback.
 */
#include "ui/actions/Action_GameObject_ActivateOrDeActivate.h"

namespace game {

engine::TweenHandle Action_GameObject_ActivateOrDeActivate::GetAndLinkTween(engine::GameObject* obj,
                                                                            engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [target = engine::Ref<engine::GameObject>(obj), on = activate, flip = reverseSet] {
            if (!target) return;
            // reverseSet wins over activate. The state is read when the callback fires, so an
            // object active at that moment is switched off and an inactive one on, whatever it was
            // at link time.
            target->SetActive(flip ? !target->activeSelf() : on);
        },
        false);
    return {};
}

void Action_GameObject_ActivateOrDeActivate::Reflect(engine::TypeBuilder<Action_GameObject_ActivateOrDeActivate>& t) {
    ReflectBase(t);
    t.Field("activate", &Action_GameObject_ActivateOrDeActivate::activate);
    t.Field("reverseSet", &Action_GameObject_ActivateOrDeActivate::reverseSet);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_GameObject_ActivateOrDeActivate)

}  // namespace game

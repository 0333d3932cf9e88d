#include "ui/actions/Action_GameObject_ActivateOrDeActivate.h"

#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_GameObject_ActivateOrDeActivate::GetAndLinkTween(engine::GameObject* obj,
                                                                            engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent,
        [target = engine::Ref<engine::GameObject>(obj), on = activate, flip = reverseSet] {
            if (!target) return;
            target->SetActive(flip ? !target->activeSelf() : on);
        },
        false);
    return {};
}

std::unique_ptr<ActionBase> Action_GameObject_ActivateOrDeActivate::Clone() const {
    auto copy = std::make_unique<Action_GameObject_ActivateOrDeActivate>();
    copy->CopyBaseFrom(*this);
    copy->activate = activate;
    copy->reverseSet = reverseSet;
    return copy;
}

void Action_GameObject_ActivateOrDeActivate::Reflect(engine::TypeBuilder<Action_GameObject_ActivateOrDeActivate>& t) {
    ReflectBase(t);
    t.Field("activate", &Action_GameObject_ActivateOrDeActivate::activate);
    t.Field("reverseSet", &Action_GameObject_ActivateOrDeActivate::reverseSet);
}

GAME_REGISTER_ACTION_KIND(Action_GameObject_ActivateOrDeActivate);

}  // namespace game

#include "ui/actions/Action_GameObject_Destory.h"

#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_GameObject_Destory::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent || !WillDestoryGameObject_) return {};
    PlaceCallback(
        *parent, [target = WillDestoryGameObject_, delay = delayTime_] { engine::Object::Destroy(target, delay); },
        false);
    return {};
}

std::unique_ptr<ActionBase> Action_GameObject_Destory::Clone() const {
    auto copy = std::make_unique<Action_GameObject_Destory>();
    copy->CopyBaseFrom(*this);
    copy->WillDestoryGameObject_ = WillDestoryGameObject_;
    return copy;
}

void Action_GameObject_Destory::Reflect(engine::TypeBuilder<Action_GameObject_Destory>& t) {
    ReflectBase(t);
    t.Field("WillDestoryGameObject_", &Action_GameObject_Destory::WillDestoryGameObject_);
}

GAME_REGISTER_ACTION_KIND(Action_GameObject_Destory);

}  // namespace game

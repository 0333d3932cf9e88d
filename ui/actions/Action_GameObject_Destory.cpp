/*
 * Destroys a chosen object, which may differ from the one it is linked for, from a callback in the
 * parent sequence.
 */
#include "ui/actions/Action_GameObject_Destory.h"

namespace game {

engine::TweenHandle Action_GameObject_Destory::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    // With no target set at link time, nothing is placed in the sequence.
    if (!obj || !parent || !WillDestoryGameObject_) return {};
    PlaceCallback(
        *parent, [target = WillDestoryGameObject_, delay = delayTime_] { engine::Object::Destroy(target, delay); },
        false);
    return {};
}

void Action_GameObject_Destory::Reflect(engine::TypeBuilder<Action_GameObject_Destory>& t) {
    ReflectBase(t);
    t.Field("WillDestoryGameObject_", &Action_GameObject_Destory::WillDestoryGameObject_);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_GameObject_Destory)

}  // namespace game

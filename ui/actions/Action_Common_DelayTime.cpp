/*
 * Puts a pause of delayTime_ into the parent sequence and hands that pause back to the caller.
 */
#include "ui/actions/Action_Common_DelayTime.h"

#include "platform/tween/Tweens.h"

namespace game {

engine::TweenHandle Action_Common_DelayTime::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    engine::Sequence wait = engine::Tweens::Sequence();
    wait.AppendInterval(delayTime_).SetUpdate(ignoreTimeScale_);
    // Append puts the wait at the parent's end, so steps appended later start once it has elapsed.
    parent->Append(wait);
    return wait;
}

void Action_Common_DelayTime::Reflect(engine::TypeBuilder<Action_Common_DelayTime>& t) {
    ReflectBase(t);
    t.Field("ignoreTimeScale_", &Action_Common_DelayTime::ignoreTimeScale_, engine::OnClone::KeepDefault);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_DelayTime)

}  // namespace game

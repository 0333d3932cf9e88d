#include "ui/actions/Action_Common_DelayTime.h"

#include "platform/tween/Tweens.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_DelayTime::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    engine::Sequence wait = engine::Tweens::Sequence();
    wait.AppendInterval(delayTime_).SetUpdate(ignoreTimeScale_);
    parent->Append(wait);
    return wait;
}

std::unique_ptr<ActionBase> Action_Common_DelayTime::Clone() const {
    auto copy = std::make_unique<Action_Common_DelayTime>();
    copy->CopyBaseFrom(*this);
    return copy;
}

void Action_Common_DelayTime::Reflect(engine::TypeBuilder<Action_Common_DelayTime>& t) {
    ReflectBase(t);
    t.Field("ignoreTimeScale_", &Action_Common_DelayTime::ignoreTimeScale_);
}

GAME_REGISTER_ACTION_KIND(Action_Common_DelayTime);

}  // namespace game

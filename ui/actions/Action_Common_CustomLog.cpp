#include "ui/actions/Action_Common_CustomLog.h"

#include "platform/engine/Log.h"
#include "ui/actions/ActionKindRegistry.h"

namespace game {

engine::TweenHandle Action_Common_CustomLog::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    PlaceCallback(
        *parent, [text = logInfo] { engine::Debug::Log(text); }, true);
    return {};
}

std::unique_ptr<ActionBase> Action_Common_CustomLog::Clone() const {
    auto copy = std::make_unique<Action_Common_CustomLog>();
    copy->CopyBaseFrom(*this);
    copy->logInfo = logInfo;
    return copy;
}

void Action_Common_CustomLog::Reflect(engine::TypeBuilder<Action_Common_CustomLog>& t) {
    ReflectBase(t);
    t.Field("logInfo", &Action_Common_CustomLog::logInfo);
}

GAME_REGISTER_ACTION_KIND(Action_Common_CustomLog);

}  // namespace game

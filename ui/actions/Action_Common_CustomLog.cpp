/*
 * Logs a text from a callback placed in the parent sequence.
 */
#include "ui/actions/Action_Common_CustomLog.h"

#include "platform/engine/Log.h"

namespace game {

engine::TweenHandle Action_Common_CustomLog::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parent) {
    if (!obj || !parent) return {};
    // The text is copied into the callback, so later edits to logInfo leave a linked sequence
    // unchanged.
    PlaceCallback(
        *parent, [text = logInfo] { engine::Debug::Log(text); }, true);
    return {};
}

void Action_Common_CustomLog::Reflect(engine::TypeBuilder<Action_Common_CustomLog>& t) {
    ReflectBase(t);
    t.Field("logInfo", &Action_Common_CustomLog::logInfo);
}

ENGINE_REGISTER_RECORD(ActionBase, Action_Common_CustomLog)

}  // namespace game

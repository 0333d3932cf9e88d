/*
 * Fires template-bound listeners by resolving target and handler name at call time, so a stale
 * binding logs a warning and is skipped.
 */
#include "platform/engine/PersistentCall.h"

#include "platform/engine/Log.h"

namespace engine {

bool PersistentCall::Invoke() const {
    Object* self = target.get();
    if (!self) {
        Log::Warningf("Listener \"{}\": its target is gone", method);
        return false;
    }
    const MessageHandler* handler = TypeRegistry::FindHandler(self, method);
    if (!handler) {
        Log::Warningf("Listener \"{}\": {} has no such handler", method, self->name());
        return false;
    }
    (*handler)(self, argument.empty() ? MessageArg{} : MessageArg{argument});
    // Means only that the handler ran; an empty argument reached it as a default MessageArg, not
    // as empty text.
    return true;
}

void PersistentCall::InvokeAll(const std::vector<PersistentCall>& calls) {
    // A copy: a handler may change the list it was called from.
    const std::vector<PersistentCall> snapshot = calls;  // NOLINT(performance-unnecessary-copy-initialization)
    // Results are dropped, so one failed listener does not stop those after it.
    for (const PersistentCall& c : snapshot) c.Invoke();
}

void PersistentCall::Reflect(TypeBuilder<PersistentCall>& t) {
    // These strings are the keys templates use, so renaming one breaks existing bindings.
    t.Field("target", &PersistentCall::target)
        .Field("method", &PersistentCall::method)
        .Field("argument", &PersistentCall::argument);
}

}  // namespace engine

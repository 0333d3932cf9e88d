/*
 * Completes an operation once and runs its callbacks through guarded calls, at once for those
 * added after completion.
 */
#include "platform/engine/AsyncOperation.h"

#include "platform/engine/GameCall.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation*)> fn) {
    if (!fn) return;
    if (done_) {
        GameCall::Run("completion callback", [&] { fn(this); });
        return;
    }
    completed.Add(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the handlers run, so a nested Complete returns and a callback added by a handler
    // runs immediately.
    done_ = true;
    progress_ = 1.0f;
    auto keep = weak_from_this().lock();  // a handler may drop the last owner
    completed.InvokeGuarded("completion callback", this);
}

}  // namespace engine

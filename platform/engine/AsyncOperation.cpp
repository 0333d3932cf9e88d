#include "platform/engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation*)> fn) {
    if (!fn) return;
    if (done_) {
        fn(this);
        return;
    }
    completed.Add(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    auto keep = weak_from_this().lock();  // a handler may drop the last owner
    completed.Invoke(this);
}

}  // namespace engine

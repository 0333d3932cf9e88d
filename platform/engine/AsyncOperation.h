#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <concepts>
#include <functional>
#include <memory>

namespace engine {

// Work that completes on a later frame (scene loads, resource loads, requests).
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done_; }
    // 0.9 while a finished load waits for activation.
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool v) { allowSceneActivation_ = v; }
    int priority = 0;

    Event<AsyncOperation*> completed;
    // Runs at once when already done, else on completion.
    void OnCompleted(std::function<void(AsyncOperation*)> fn);

    // For the producer.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    bool allowSceneActivation_ = true;
};

namespace detail {
struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// `co_await operation;` waits until it is done.
template <class T>
requires std::derived_from<T, AsyncOperation> detail::AsyncOperationAwaiter operator co_await(
    const std::shared_ptr<T>& op) {
    return detail::AsyncOperationAwaiter{op};
}

}  // namespace engine

/*
 * Runs an action from Execute through updates to EndAction or Stop, with `status_` deciding which
 * calls take effect. Hooks go through CallHook, and a false answer from starting or updating ends
 * the run as failed. Callbacks for later hold a weak token, so they do nothing once the task is
 * gone.
 */
#include "platform/graph/ActionTaskBase.h"

namespace engine {

Status ActionTaskBase::Execute() {
    if (status_ == Status::Running) return status_;
    if (!EnsureInit()) return status_ = Status::Failure;
    // Set before the hook, because EndAction called inside OnExecute is ignored unless the run is
    // on.
    status_ = Status::Running;
    elapsed_ = 0;
    paused_ = false;
    // An action that throws has failed.
    if (!CallHook("OnExecute", [this] { OnExecute(); })) EndAction(false);
    return status_;
}

Status ActionTaskBase::Update(double dt) {
    if (status_ != Status::Running) return status_;
    paused_ = false;
    elapsed_ += dt;
    if (!CallHook("OnUpdate", [this] { OnUpdate(); })) EndAction(false);
    return status_;
}

void ActionTaskBase::EndAction(bool success) {
    if (status_ != Status::Running) return;
    // Set before OnStop, so an EndAction from within that hook returns at once.
    status_ = success ? Status::Success : Status::Failure;
    paused_ = false;
    CallHook("OnStop", [this] { OnStop(); });
}

void ActionTaskBase::Stop() {
    if (status_ != Status::Running) return;
    status_ = Status::Resting;
    paused_ = false;
    interrupted_ = true;
    CallHook("OnStop", [this] { OnStop(); });
    interrupted_ = false;
}

void ActionTaskBase::Pause() {
    if (status_ != Status::Running || paused_) return;
    paused_ = true;
    CallHook("OnPause", [this] { OnPause(); });
}

void ActionTaskBase::Reset() {
    if (status_ != Status::Running) status_ = Status::Resting;
}

std::function<void()> ActionTaskBase::EndActionLater() {
    return [this, alive = std::weak_ptr<bool>(life_.alive)] {
        // The token is tested first, since isRunning reads through `this`.
        if (!alive.expired() && isRunning()) EndAction(true);
    };
}

std::function<void()> ActionTaskBase::EndActionLater(std::string eventName) {
    return [this, eventName = std::move(eventName), alive = std::weak_ptr<bool>(life_.alive)] {
        if (alive.expired() || !isRunning()) return;
        SendEvent(eventName);
        EndAction(true);
    };
}

std::function<void()> ActionTaskBase::WhileAlive(std::function<void()> fn) const {
    return [fn = std::move(fn), alive = std::weak_ptr<bool>(life_.alive)] {
        if (!alive.expired()) fn();
    };
}

}  // namespace engine

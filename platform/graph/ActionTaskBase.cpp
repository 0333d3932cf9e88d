#include "platform/graph/ActionTaskBase.h"

namespace engine {

Status ActionTaskBase::Execute() {
    if (status_ == Status::Running) return status_;
    if (!EnsureInit()) return status_ = Status::Failure;
    status_ = Status::Running;
    elapsed_ = 0;
    paused_ = false;
    OnExecute();
    return status_;
}

Status ActionTaskBase::Update(double dt) {
    if (status_ != Status::Running) return status_;
    paused_ = false;
    elapsed_ += dt;
    OnUpdate();
    return status_;
}

void ActionTaskBase::EndAction(bool success) {
    if (status_ != Status::Running) return;
    status_ = success ? Status::Success : Status::Failure;
    paused_ = false;
    OnStop();
}

void ActionTaskBase::Stop() {
    if (status_ != Status::Running) return;
    status_ = Status::Resting;
    paused_ = false;
    interrupted_ = true;
    OnStop();
    interrupted_ = false;
}

void ActionTaskBase::Pause() {
    if (status_ != Status::Running || paused_) return;
    paused_ = true;
    OnPause();
}

void ActionTaskBase::Reset() {
    if (status_ != Status::Running) status_ = Status::Resting;
}

}  // namespace engine

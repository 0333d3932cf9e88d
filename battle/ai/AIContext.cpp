/*
 * Advances a machine's run counters and restarts the group ones when the group changes.
 */
#include "battle/ai/AIContext.h"

#include "platform/engine/Time.h"

namespace game {

void AIContext::Step(float dt) {
    mCounter_ += 1;
    mCounterFloat_ += dt;
    mCounterByPcSet_ += 1;
    // Must precede the addition, so that the last and current times bracket this run for
    // CondGroupTimerFloatTest.
    mLastCountFloatByPcSet_ = mCountFloatByPcSet_;
    mCountFloatByPcSet_ += dt;
    // A target lasts for one run and must be set again after each step.
    mTargetObject_ = nullptr;
}

void AIContext::OnRun(AIMachine&) {
    Step(static_cast<float>(engine::Time::deltaTime()));
}

void AIContext::OnChangeGroup(AIMachine&) {
    mCounterByPcSet_ = 0;
    mCountFloatByPcSet_ = 0;
    mLastCountFloatByPcSet_ = 0;
}

std::int32_t AIContext::Get(const std::string& name) const {
    const auto it = mDict_.find(name);
    return it == mDict_.end() ? -1 : it->second;
}

}  // namespace game

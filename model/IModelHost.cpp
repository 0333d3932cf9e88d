/*
 * Keeps the one attached host as a borrowed pointer, from which the accessors reach the run state
 * and the player model; the engine's reset hook clears it without a Detach.
 */
#include "model/IModelHost.h"

#include "model/GameRunState.h"
#include "platform/engine/Runtime.h"

namespace game {

GameRunState* IModelHost::State() {
    return host_ ? &host_->RunState() : nullptr;
}

GameRunningData* IModelHost::Model() {
    return host_ ? host_->RunState().GetRunningData() : nullptr;
}

void IModelHost::Attach(IModelHost& host) {
    if (!host_) host_ = &host;
}

void IModelHost::Detach(const IModelHost& host) {
    if (host_ == &host) host_ = nullptr;
}

void IModelHost::Internal_Reset() {
    host_ = nullptr;
}

ENGINE_RESET_HOOK(&IModelHost::Internal_Reset)

}  // namespace game

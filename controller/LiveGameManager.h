#pragma once

#include "controller/GameManager.h"

namespace game {

// The controller when one is alive. Never makes one: screens and bodies torn down after the controller ask too,
// and a lookup must not bring it back.
inline GameManager* LiveGameManager() {
    return GameManager::IsInstantiated() ? GameManager::GetInstance() : nullptr;
}

// The live controller's player model; null when either is missing.
inline GameRunningData* LiveRunningData() {
    GameManager* gm = LiveGameManager();
    return gm ? gm->GetRunningData() : nullptr;
}

}  // namespace game

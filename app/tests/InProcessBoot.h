#pragma once

// One process start inside the test binary, as the game's own main makes it: fixed seed, no SDK, "Scene_Boot".
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/Sdk.h"
#include "screens/road/RoadLog.h"

#include <memory>

namespace apptest {

// Resets the engine and boots; with `playRoad` the packaged input script drives the run and `road` expects the
// player's progress in the save (a second start). The caller steps the frames. False: the script did not load.
[[nodiscard]] inline bool StartInProcess(bool playRoad, game::RoadLog& road) {
    engine::Runtime::Reset();
    engine::Application::SetIsPlaying(true);
    engine::Sdk::SetBackend(std::make_shared<engine::AbsentSdk>());
    engine::Random::InitState(7);
    const bool loaded = !playRoad || game::RoadLog::LoadPackagedScript();
    road.SetReturningPlayer(playRoad);
    engine::Runtime::Boot("Scene_Boot");
    return loaded;
}

}  // namespace apptest

#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

#include <functional>

namespace game {

// Would show the pre-download tip a while after a stage was entered; its start does nothing, so nothing starts
// the delay. The tip's routine belongs to the start-up screens, which set `StartPreLoadTip` when they build it.
class GameEntering : public engine::Behaviour {
public:
    static inline std::function<engine::Routine(int stageIndex)> StartPreLoadTip;

    // Waits `delay` seconds of game time, then runs the tip routine for the current stage (its index + 1).
    engine::Routine DelayCoroutine(float delay);

    static void Reflect(engine::TypeBuilder<GameEntering>& t) { (void)t; }
    static void Internal_Reset() { StartPreLoadTip = nullptr; }
};

}  // namespace game

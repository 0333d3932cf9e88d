#pragma once

#include "platform/engine/Routine.h"

namespace game {

// Runs a routine to its end on the calling thread: waits for the next frame go on at once, a nested routine runs
// to its end, and any other wait (seconds, a condition, an operation) stops it there with the rest unrun.
class CouroutineManager {
public:
    // True when the routine ran to its end.
    static bool WaitCoroutine(engine::Routine func);
};

}  // namespace game
